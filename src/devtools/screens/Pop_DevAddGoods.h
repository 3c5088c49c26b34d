/*
 * Pairs a selectable goods cell with the popup that owns the selection, so the award buttons act
 * on whichever id the popup holds at the tap.
 */
#pragma once

#include "ui/screens/PopBase.h"
#include "ui/screens/SolBase.h"

class GoodsTemplete;
class InputField;
class KVText;
class UIButton;
struct InBagItemCfgsItem;

// One goods of the bag table; tapping it selects it.
class Sol_DevAddGoods : public SolBase {
  COMPONENT(Sol_DevAddGoods, SolBase, Goods_Templete, KVImg_Select, UIBtn_Select, m_KVTxt_Name)

 public:
  // The cell keeps no selection of its own: it is marked when the row's ID equals curSelect, and
  // onSelect receives that ID.
  void Init(const Shared<InBagItemCfgsItem>& row, const std::string& curSelect, Action<std::string> onSelect);

 private:
  Ref<GoodsTemplete> Goods_Templete;
  Ref<Node> KVImg_Select;
  Ref<UIButton> UIBtn_Select;
  Ref<KVText> m_KVTxt_Name;
};

// Gives or clears any goods of the bag, four to a row.
class Pop_DevAddGoods : public PopBase {
  COMPONENT(Pop_DevAddGoods, PopBase, UIBtn_Close, TV_Content, UIBtn_Add1, UIBtn_Add10, UIBtn_Add100, UIBtn_Add1000,
            UIBtn_AddCus, UIBtn_Clear, Inpt_AddCus, m_KVTxt_Title)

 public:
  static Ref<Pop_DevAddGoods> Open();
  void Init(const OpenData& data) override;
  void OnOpen(const OpenData& data) override;
  void RefreshUI(const OpenData& data = {}) override;

  // Empty when the goods table has no rows.
  std::string curSelectGoodsId;
  int64_t cusAddAmount = 0;

 private:
  void Award(int64_t amount);
  // Copied again from the config at each opening; the table's cell indices point into it.
  std::vector<Shared<InBagItemCfgsItem>> inBagItemCfgsItems;
  Ref<UIButton> UIBtn_Close, UIBtn_Add1, UIBtn_Add10, UIBtn_Add100, UIBtn_Add1000, UIBtn_AddCus, UIBtn_Clear;
  Ref<TableView> TV_Content;
  Ref<InputField> Inpt_AddCus;
  Ref<KVText> m_KVTxt_Title;
};
