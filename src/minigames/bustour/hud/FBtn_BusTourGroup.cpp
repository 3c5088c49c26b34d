/*
 * While enabled, a routine compares the passengers with the seat limit and checks for a running
 * trip, then shows or hides the button's node; a click opens the setup pop-up.
 */
#include "minigames/bustour/hud/FBtn_BusTourGroup.h"

#include "data/GameDataMgr.h"
#include "hall/model/AffectUserData.h"
#include "minigames/bustour/model/BusTourGroupUserData.h"
#include "minigames/bustour/screens/Pop_BusTGroupTGSet.h"
#include "ui/Widgets.h"

REGISTER(FBtn_BusTourGroup)

namespace {
constexpr float kBusCheckSeconds = 5;
}  // namespace

void FBtn_BusTourGroup::OnEnabled() {
  Base::OnEnabled();
  StartRoutine("CheckCanTourGroup", CheckCanTourGroup());
}

Routine FBtn_BusTourGroup::CheckCanTourGroup() {
  while (true) {
    const int64_t limit = GameDataMgr::_AffectUserData()->vehicleCusNumLimit();
    const auto bus = GameDataMgr::_BusTourGroupUserData();
    // With a limit of 0 an empty bus would pass as full (0 >= 0), so at least one seat is
    // required.
    if (m_Tran_Btn) m_Tran_Btn->SetActive(limit >= 1 && bus->inBusCusNum() >= limit && !bus->curInBusTourGroupData());
    co_await WaitSeconds(kBusCheckSeconds);
  }
}

void FBtn_BusTourGroup::OnClickButton() { Pop_BusTGroupTGSet::Open(); }
