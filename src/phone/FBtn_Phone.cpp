/*
 * Opens the phone from a HUD button and, the first time, leads the player on to the page of tips.
 * The seen flag in the temporary user data decides both whether that tour runs and whether the
 * button's tips marker shows.
 */
#include "phone/FBtn_Phone.h"

#include "data/GameDataMgr.h"
#include "data/player/TempUserData.h"
#include "phone/Group_PhoneDesk.h"
#include "phone/Pop_Phone.h"
#include "ui/hud/HudScreens.h"
#include "ui/widgets/UIButton.h"

REGISTER(FBtn_Phone)

namespace {

// The constant exists to run the assignment at load; the instance is looked up at each call.
const bool kButtonHooked = (
    HudScreens::phoneButton = []() -> Ref<Node> {
      const auto phone = FBtn_Phone::Instance();
      return phone ? phone->node() : nullptr;
    },
    true);

}  // namespace

void FBtn_Phone::OnEnabled() {
  Base::OnEnabled();
  RefreshUI();
}

void FBtn_Phone::RefreshUI() { m_Tran_Tips->SetActive(!GameDataMgr::_TempUserData()->GetIsSeeGameSecret()); }

Routine FBtn_Phone::OpenPhone() {
  const Ref<Pop_Phone> phone = Pop_Phone::Open();
  if (!GameDataMgr::_TempUserData()->GetIsSeeGameSecret()) {
    // Set before the waits, so a second tap during the tour does not start another.
    GameDataMgr::_TempUserData()->SetIsSeeGameSecret(true);
    const auto isLocked = [phone] { return phone && phone->m_Group_LockScreen->IsActiveAndEnabled(); };
    // The lock screen may not be up yet; without this wait the next one would end at once.
    co_await WaitUntil([phone, isLocked] { return !phone || isLocked(); });
    co_await WaitWhile(isLocked);
    // Going through the button gives the same zoom as a real tap.
    if (phone && phone->IsActiveAndEnabled()) phone->m_Group_PhoneDesk->m_UIBtn_Cheats->onClick.Invoke();
  }
  RefreshUI();
}
