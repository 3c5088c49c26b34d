/*
 * Shows the bag's goods table with one row selected and awards the selected goods in fixed or
 * typed amounts, or hands its id to DevBag to be emptied. The popup owns the selection: a tapped
 * cell reports its id, the popup stores it and reloads the table, and the cells draw their marks
 * from it again.
 */
#include "devtools/screens/Pop_DevAddGoods.h"

#include "core/EngineExtensions.h"
#include "core/ExtendMethods.h"
#include "data/GameDataMgr.h"
#include "data/goods/AwardHelper.h"
#include "data/goods/GoodsItem.h"
#include "data/goods/InBagItemCfgs.h"
#include "devtools/DevBag.h"
#include "engine/ui/InputField.h"
#include "ui/Widgets.h"
#include "ui/screens/PopMgr.h"
#include "ui/widgets/GoodsTemplete.h"

REGISTER(Sol_DevAddGoods)
REGISTER(Pop_DevAddGoods)

void Sol_DevAddGoods::Init(const Shared<InBagItemCfgsItem>& row, const std::string& curSelect,
                           Action<std::string> onSelect) {
  // The count is zero because this item only supplies the slot and the name; nothing is awarded
  // from it.
  const GoodsItem goods(row->ID, 0);
  Goods_Templete->Init(goods).RefreshUI();
  m_KVTxt_Name->SetText(goods.GetGoodsName());
  const bool selected = row->ID == curSelect;
  KVImg_Select->SetActive(selected);
  // A tap on the selected goods opens its tip, as the slot does anywhere.
  UIBtn_Select->SetActive(!selected);
  SetOnClick(UIBtn_Select, Bind(this, [onSelect, id = row->ID] { onSelect(id); }), "SoundEffect_Click");
}

Ref<Pop_DevAddGoods> Pop_DevAddGoods::Open() { return PopMgr::Instance()->Open<Pop_DevAddGoods>(); }

void Pop_DevAddGoods::Init(const OpenData&) {
  SetOnClick(UIBtn_Close, Bind(this, &Pop_DevAddGoods::Close), "SoundEffect_Click");
  m_KVTxt_Title->SetText("道具物品");
  SetOnClick(UIBtn_Add1, Bind(this, [this] { Award(1); }));
  SetOnClick(UIBtn_Add10, Bind(this, [this] { Award(10); }));
  SetOnClick(UIBtn_Add100, Bind(this, [this] { Award(100); }));
  SetOnClick(UIBtn_Add1000, Bind(this, [this] { Award(1000); }));
  // The amount is read at the tap, not when the button is wired, so the last edit counts.
  SetOnClick(UIBtn_AddCus, Bind(this, [this] { Award(cusAddAmount); }));
  SetOnClick(UIBtn_Clear, Bind(this, [this] { DevBag::Empty(curSelectGoodsId); }));
  Inpt_AddCus->onEndEdit.Add(Bind(this, [this](const std::string& text) { cusAddAmount = ToLong(text, 0); }));
}

void Pop_DevAddGoods::OnOpen(const OpenData& data) {
  PopBase::OnOpen(data);
  inBagItemCfgsItems = GameDataMgr::InBagItemCfgs()->GetListCopy();
  // The first row starts selected; an empty table leaves an empty id, which Award ignores.
  curSelectGoodsId = inBagItemCfgsItems.empty() ? "" : inBagItemCfgsItems.front()->ID;
  // Read here because onEndEdit reports only edits, and the field may already hold text.
  cusAddAmount = ToLong(Inpt_AddCus->GetText(), 0);
}

void Pop_DevAddGoods::Award(int64_t amount) {
  if (!curSelectGoodsId.empty() && amount != 0) AwardHelper::GetAward(GoodsItem(curSelectGoodsId, amount));
}

void Pop_DevAddGoods::RefreshUI(const OpenData&) {
  TV_Content->Show<Sol_DevAddGoods>(
      static_cast<int>(inBagItemCfgsItems.size()), Bind(this, [this](Sol_DevAddGoods& cell, int index) {
        cell.Init(inBagItemCfgsItems.at(index), curSelectGoodsId, Bind(this, [this](std::string id) {
                    curSelectGoodsId = std::move(id);
                    // Rebinding the cells moves the mark, as each compares its row with the new
                    // id.
                    TV_Content->Reload();
                  }));
      }));
}
