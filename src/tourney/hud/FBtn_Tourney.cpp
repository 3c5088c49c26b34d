/*
 * Opens the tourney selection once the feature is unlocked, and counts down on the button to the
 * next round. OnEnabled starts the countdown routine, which reads the run afresh on each pass.
 */
#include "tourney/hud/FBtn_Tourney.h"

#include "core/TimeHelper.h"
#include "core/Tools.h"
#include "data/unlocks/SystemUnlockHelper.h"
#include "tourney/model/TourneyUserData.h"
#include "tourney/screens/Pop_TourneySelect.h"
#include "ui/Widgets.h"

REGISTER(FBtn_Tourney)

void FBtn_Tourney::OnClickButton() {
  if (SystemUnlockHelper::CheckIsUnlock("TourneyFunc", true)) Pop_TourneySelect::OpenForPlayer();
}

void FBtn_Tourney::OnEnabled() {
  Base::OnEnabled();
  StartRoutine("ITimerSet", ITimerSet());
}

Routine FBtn_Tourney::ITimerSet() {
  while (true) {
    int64_t left = 0;
    if (SystemUnlockHelper::CheckIsUnlock("TourneyFunc")) {
      const auto run = GameDataMgr::_TourneyUserData()->inRaceData();
      const auto next = run ? run->GetNextCompeteData() : nullptr;
      if (next) left = next->startTime() - TimeHelper::GetServerTime();
    }
    if (m_Tran_TimerContent) m_Tran_TimerContent->SetActive(left > 0);
    if (left > 0) {
      if (m_KVTxt_Timer) m_KVTxt_Timer->SetText(Tools::FormatTime1(left));
      co_await WaitSeconds(1);
    } else {
      // With nothing to count down the timer is hidden and the run is checked every frame, so a
      // new wait shows up without delay.
      co_await NextFrame();
    }
  }
}
