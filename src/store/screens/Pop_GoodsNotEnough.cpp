/*
 * Tells the player which goods are lacking and shows the buttons that lead to a source of them.
 * Other code comes in through the opener stored in StoreDialogs, which sets the goods and the
 * action and then draws. Each source ties a button to a goods id and a jump, and only those for
 * the lacking goods are shown.
 */
#include "store/screens/Pop_GoodsNotEnough.h"

#include "core/ExtendMethods.h"
#include "data/GameDataMgr.h"
#include "data/goods/InBagItemUserData.h"
#include "store/model/ConsumeHelper.h"
#include "store/model/StoreDialogs.h"
#include "ui/Widgets.h"
#include "ui/jumps/JumpHelper.h"
#include "ui/screens/PopMgr.h"
#include "ui/widgets/GoodsTemplete.h"
#include "ui/widgets/GrayCT.h"

REGISTER(Pop_GoodsNotEnough)

namespace {

void OpenGoodsNotEnough(GoodsItem need, Action<> onJump) {
  const Ref<Pop_GoodsNotEnough> popup = Pop_GoodsNotEnough::Open();
  popup->SetNeedGoods(std::move(need));
  // A popup still open keeps the action it was given.
  if (onJump) popup->SetOnJump(std::move(onJump));
  // The setters only store, so a popup that was already open would otherwise go on showing the
  // earlier goods.
  popup->RefreshUI();
}
const bool kShortageHooked = (StoreDialogs::openGoodsNotEnough = &OpenGoodsNotEnough, true);

}  // namespace

Ref<Pop_GoodsNotEnough> Pop_GoodsNotEnough::Open() { return PopMgr::Instance()->Open<Pop_GoodsNotEnough>(); }

Pop_GoodsNotEnough& Pop_GoodsNotEnough::SetNeedGoods(GoodsItem goods) {
  m_GoodsItem = std::move(goods);
  return *this;
}

Pop_GoodsNotEnough& Pop_GoodsNotEnough::SetOnJump(Action<> action) {
  m_OnJump = std::move(action);
  return *this;
}

void Pop_GoodsNotEnough::Init(const OpenData&) {
  for (const Source& source : m_Sources) {
    // The jump is copied into the action, as the loop's variable is gone by the time of the tap.
    SetOnClick(source.button, Bind(this, [this, type = source.jump] { Jump(type); }));
  }
}

void Pop_GoodsNotEnough::RefreshUI(const OpenData&) {
  m_Slot->SetActive(m_GoodsItem.has_value());
  m_ImgTxt_Tip->SetActive(m_GoodsItem.has_value());
  for (const Source& source : m_Sources) {
    const bool isShown = m_GoodsItem && m_GoodsItem->GoodsID == source.goodsId;
    source.button->SetActive(isShown);
    // Grey marks a jump that is not possible at the time of drawing; Jump asks again at the tap.
    if (isShown) UIGrayCT::Apply(source.button->node(), !JumpHelper::CheckCanJump(DefaultJump(source.jump)));
  }
  // Without goods the slot, the tip and all source buttons are hidden by now, and the code below
  // reads the goods unchecked.
  if (!m_GoodsItem) return;

  const int64_t shortfall = ConsumeHelper::PayConsome(*m_GoodsItem, false).NeedCount;
  m_Slot->Init(*m_GoodsItem).RefreshUI();
  m_ImgTxt_Tip->SetText(GameDataMgr::_InBagItemUserData()->GetGoodsNotEnoughTip(m_GoodsItem->GoodsID, shortfall));
}

void Pop_GoodsNotEnough::Jump(const JumpKind& kind) {
  const DefaultJump jump(kind);
  // A refused jump leaves the popup open and the action uncalled.
  if (!JumpHelper::CheckCanJump(jump, true)) return;
  m_OnJump();
  // Closes the popups before the jump, so that one opened by the jump is not closed with them.
  PopMgr::Instance()->CloseAll();
  JumpHelper::Jump(jump);
}
