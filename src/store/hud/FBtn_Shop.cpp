/*
 * Connects the shop button and the currency bar to the store, and marks the red dots of the ad
 * awards from today's ad count. The dots are set when the button is enabled and again at each day
 * change while it stays enabled.
 */
#include "store/hud/FBtn_Shop.h"

#include "core/Constant.h"
#include "core/MEventCentre.h"
#include "data/player/TempUserData.h"
#include "data/shop/ShopAdsAwardCfgs.h"
#include "data/shop/StoreUserData.h"
#include "data/unlocks/SystemUnlockHelper.h"
#include "store/model/StoreEntrance.h"
#include "store/model/StoreRedDots.h"
#include "store/model/StoreSysIDs.h"
#include "store/screens/Pop_Store.h"
#include "ui/Widgets.h"
#include "ui/hud/SystemUnlockSwitchForBtn.h"
#include "ui/reddot/ReddotMgr.h"
#include "ui/screens/TopResCT.h"

REGISTER(FBtn_Shop)

namespace {

void OpenStoreFromCounter() {
  if (!SystemUnlockHelper::CheckIsUnlock(SysID::FBtn_Shop, true)) return;
  // The store has counters of its own, so a bar that a popup has lifted makes way until it closes.
  const Ref<TopResCT> bar = TopResCT::ins();
  // Read before the bar is put back, and captured by the close handler, so that only a bar that
  // was lifted is lifted again.
  const bool wasLifted = bar && bar->IsLifted();
  if (wasLifted) bar->RecoverTopGroupOrder();
  Pop_Store::Open()->SetOnClose([wasLifted] {
    if (wasLifted) TopResCT::LiftAbovePopups();
  });
}
// The comma expression sets the hook while the program loads; the constant exists only to run it.
const bool kStoreEntranceHooked = (StoreEntrance::openFromCounter = &OpenStoreFromCounter, true);

}  // namespace

void FBtn_Shop::ClickInvoke() {
  if (const auto button = Instance()) button->OnClickButton();
}

void FBtn_Shop::ZeroTimeCheck() {
  if (!ReddotMgr::Instance()->IsInit()) return;
  const int64_t watched = GameDataMgr::_TempUserData()->GetLong(Constant::tempKey_AdsDailyCountKey());
  for (const auto& rung : GameDataMgr::ShopAdsAwardCfgs()->datas) {
    // With 5 ads watched, an unclaimed rung that needs 3 gets its dot and one that needs 10 has it
    // cleared. Rungs reached and already claimed are skipped.
    const bool isReached = watched >= rung->NeedAdCount;
    if (isReached && GameDataMgr::_StoreUserData()->IsAdsAwardGet(rung->ID)) continue;
    ReddotMgr::Instance()->MarkReddot(RedDotTypes::ShopAdsAward_Complete, isReached, rung->ID);
  }
}

void FBtn_Shop::OnClickButton() {
  if (SystemUnlockHelper::CheckIsUnlock(node(), true)) Pop_Store::Open();
}

void FBtn_Shop::OnEnabled() {
  Base::OnEnabled();
  StartRoutine("ICheck", HideUntilUnlocked(node(), redDotObj));
  MEventCentre::AddListener(this, MEventType::OnZeroTime, Bind(this, &FBtn_Shop::ZeroTimeCheck));
  // The day may have changed while the button was disabled and not listening, so the dots are
  // brought up to date at once.
  ZeroTimeCheck();
}

void FBtn_Shop::OnDisabled() {
  Base::OnDisabled();
  MEventCentre::RemoveListener(this);
}
