#pragma once

#include "phone/PhonePage.h"
#include "ui/screens/SolBase.h"

struct MoreGameUrlItem;

// One of the maker's other games; a tap opens its store page.
class Sol_MoreGameCell : public SolBase {
  COMPONENT(Sol_MoreGameCell, SolBase, m_KVImg_Icon, m_KVTxt_Name, m_Button)

 public:
  void Init(const Shared<MoreGameUrlItem>& game);

 private:
  void OpenStorePage();

  Ref<KVImage> m_KVImg_Icon;
  Ref<KVText> m_KVTxt_Name;
  Ref<UIButton> m_Button;
  Shared<MoreGameUrlItem> m_moreGameUrlItem;
};

// The page that lists the maker's other games.
class Group_MoreGame : public PhonePage {
  COMPONENT(Group_MoreGame, PhonePage, m_RTran_MoreGame, m_UIBtn_CloseGroup, m_UIBtn_Close, m_Scrr_MoreGame,
            m_Sol_MoreGameCell, m_Tran_Empty)

 public:
  void OnCreated() override;
  void RefreshUI() override;

  Ref<Node> m_RTran_MoreGame;

 private:
  Ref<UIButton> m_UIBtn_CloseGroup, m_UIBtn_Close;
  Ref<ScrollView> m_Scrr_MoreGame;
  Ref<Sol_MoreGameCell> m_Sol_MoreGameCell;
  Ref<Node> m_Tran_Empty;
  std::vector<Ref<Sol_MoreGameCell>> m_MoreGameCells;
};
