#pragma once

#include "ui/screens/PopBase.h"
#include "ui/screens/SolBase.h"

struct TourneySkillCfgsItem;

// One skill of the list: its icon, name and what it does.
class Sol_TourneySkillCell : public SolBase {
  COMPONENT(Sol_TourneySkillCell, SolBase, m_KVImg_IconBg, m_KVImg_Icon, m_KVTxt_Name, m_KVTxt_Des)

 public:
  void Init(const Shared<TourneySkillCfgsItem>& skill);

  Shared<TourneySkillCfgsItem> tourneySkillCfg;

 private:
  void RefreshUI();

  OptionalRef<KVImage> m_KVImg_IconBg;
  Ref<KVImage> m_KVImg_Icon;
  Ref<KVText> m_KVTxt_Name, m_KVTxt_Des;
};

// What the skill pieces on the boards do, opened from the match's help button.
class Pop_TourneySkillList : public PopBase {
  COMPONENT(Pop_TourneySkillList, PopBase, m_UIBtn_Close, m_TV_List, m_Sol_TourneySkillCell)

 public:
  static Ref<Pop_TourneySkillList> Open();

  void Init(const OpenData& data) override;
  void OnOpen(const OpenData& data) override;
  void RefreshUI(const OpenData& data = {}) override;

  std::vector<Shared<TourneySkillCfgsItem>> m_TourneySkillTypeL;

 private:
  Ref<UIButton> m_UIBtn_Close;
  Ref<TableView> m_TV_List;
  OptionalRef<Sol_TourneySkillCell> m_Sol_TourneySkillCell;
};
