/*
 * Keeps the machine's gauge in step with the tickets held and the tickets the next draw needs. A
 * change in the bag arrives as an event, while a change of price is polled by a routine. Both
 * paths end in RefreshTicketsNum, which reads the two numbers afresh, so no copy of them can go
 * stale here.
 */
#include "hall/scene/street/Slot_ViewMain_Lottery.h"

#include "core/MEventCentre.h"
#include "data/DataEvents.h"
#include "data/GameDataMgr.h"
#include "data/daily/DailyUserData.h"
#include "data/draws/LotteryDailyUserDataArgs.h"
#include "data/goods/Bag.h"
#include "data/goods/GoodsID.h"
#include "engine/animation/Animator.h"
#include "engine/input/SceneSelectable.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Text.h"
#include "store/model/StoreDialogs.h"

REGISTER(Slot_ViewMain_Lottery)

namespace {

int64_t TicketsForNextDraw() {
  return GameDataMgr::_DailyUserData()->Get<LotteryDailyUserDataArgs>()->GetCurLotteryNeedTicketNum();
}

}  // namespace

void Slot_ViewMain_Lottery::OnEnabled() {
  MEventCentre::AddListener<OnBagGoodsItemCountChangedArgs>(this, MEventType::OnBagGoodsItemCountChangedArgs,
                                                            Bind(this, [this](auto& goods) {
                                                              if (goods.id == GoodsID::ID_Ticket) RefreshTicketsNum();
                                                            }));
  m_LotterySelect->onTap.Add(Bind(this, &Slot_ViewMain_Lottery::OnSelectUp));
  StartRoutine("FollowPrice", FollowPrice());
}

// The price of a draw rises with each one, and falls again with the day.
Routine Slot_ViewMain_Lottery::FollowPrice() {
  for (;;) {
    RefreshTicketsNum();
    // The capture reads the price once, when the wait begins, while the body reads it again at
    // each test, so the loop goes round only after the price has moved.
    co_await WaitUntil([shown = TicketsForNextDraw()] { return TicketsForNextDraw() != shown; });
  }
}

void Slot_ViewMain_Lottery::OnDisabled() {
  MEventCentre::RemoveListener(this);
  m_LotterySelect->onTap.RemoveOwnedBy(this);
}

void Slot_ViewMain_Lottery::RefreshTicketsNum() {
  const int64_t needed = TicketsForNextDraw();
  const int64_t held = Bag::Ticket()->Count();
  if (m_Anim->ActiveSelf()) m_Anim->Play(held < needed ? "LotteryFalse_Animation_Idle" : "LotteryTrue_Animation_Idle");
  // A need of zero gives a share of 0 instead of a division by zero. With 6 tickets held and 4
  // needed the text reads 150.0%, while the bar stops at 1.
  const float share = needed >= 1 ? static_cast<float>(held) / static_cast<float>(needed) : 0;
  m_TicketsNumText->SetText(fmt::format("{:.1f}%", 100 * share));
  m_ProgressSp->fillAmount = std::min(share, 1.0f);
}

void Slot_ViewMain_Lottery::OnSelectUp() { StoreDialogs::OpenLottery(); }
