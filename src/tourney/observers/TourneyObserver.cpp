/*
 * Runs one coroutine that first waits for a quiet moment to offer an unfinished round again, then
 * refreshes the two red dots at intervals. The dots' conditions are worked out anew from the saved
 * run, the tables and the server time. Accepting the offer opens the race through OpenRace;
 * declining deletes the run.
 */
#include "tourney/observers/TourneyObserver.h"

#include "core/CoroutineMgr.h"
#include "core/Log.h"
#include "core/TimeHelper.h"
#include "data/conditions/ConditionHelper.h"
#include "data/goods/Bag.h"
#include "data/observers/GameObserverMgr.h"
#include "data/unlocks/SystemUnlockHelper.h"
#include "tourney/model/TourneyCfgs.h"
#include "tourney/model/TourneyRedDots.h"
#include "tourney/model/TourneyUserData.h"
#include "tourney/scene/View_Tourney.h"
#include "tourney/screens/Window_Tourney.h"
#include "ui/GameRun.h"
#include "ui/UIMgr.h"
#include "ui/reddot/ReddotMgr.h"
#include "ui/screens/Pop_CommonTip.h"
#include "ui/screens/UITransitions.h"
#include "ui/screens/WindowMgr.h"
#include "ui/views/ViewMgr.h"

REGISTER_OBSERVER(TourneyObserver, 200)

namespace {

// In frames. The two dots are checked on neighbouring frames, remainders 0 and 1, so their work
// does not fall on the same one.
constexpr int kDotInterval = 30;

Shared<TourneyUserData> Tourney() { return GameDataMgr::_TourneyUserData(); }

// The answer is about the run that the offer was made for. One that was given up or replaced while the offer waited,
// or whose match is open already, is left as it stands: giving it up then would pull the round from under the boards.
bool IsStillOffered(const Shared<TourneyInRaceUserDataArgs>& run) {
  // Compared by pointer, so a new run of the same cup also counts as a replacement.
  const bool replaced = Tourney()->inRaceData() != run;
  if (replaced || WindowMgr::Instance()->Find<Window_Tourney>()) {
    Log::w("TourneyObserver", replaced ? "the run offered again has been given up or replaced; the answer is dropped"
                                       : "the run offered again is being played; the answer is dropped");
    return false;
  }
  return true;
}

}  // namespace

// The key under which Start adds the coroutine and Clear removes it, so it must stay the same
// between them.
TourneyObserver::TourneyObserver() : m_HashStr(std::to_string(GetHashCode())) {}

void TourneyObserver::Start() { CoroutineMgr::Instance()->AddCoroutine(m_HashStr, IObserve()); }

void TourneyObserver::Clear() { CoroutineMgr::Instance()->RemoveCoroutine(m_HashStr); }

bool TourneyObserver::CanSignUp() {
  if (!SystemUnlockHelper::CheckIsUnlock("TourneyFunc") || Tourney()->inRaceData()) return false;
  Shared<TourneyCfgsItem> best;
  for (const auto& cup : GameDataMgr::TourneyCfgs()->DesList()) {
    // Only the open cup with the highest order is weighed. If it costs 500 and the player has 300,
    // the answer is no, even when a cheaper cup is open.
    if (ConditionHelper::IsMeetConditions(cup->UnlockCond) && (!best || cup->Order > best->Order)) best = cup;
  }
  return best && Bag::Money()->Count() >= best->Price;
}

bool TourneyObserver::CanStartNextRound() {
  const auto run = Tourney()->inRaceData();
  // A round already under way is resumed, not started, so it does not light this dot.
  if (!SystemUnlockHelper::CheckIsUnlock("TourneyFunc") || !run || run->GetCurCompeteData()) return false;
  const auto next = run->GetNextCompeteData();
  return next && TimeHelper::GetServerTime() >= next->startTime();
}

void TourneyObserver::OpenRace(bool isFirstStart) {
  UITransitions::Instance()->Play([isFirstStart] {
    const auto view = ViewMgr::Instance()->Open<View_Tourney>("view_tourney");
    if (!view) return;
    // Must be set before the focus below, which opens the match window and passes this flag on to
    // it.
    view->SetIsFirstStart(isFirstStart);
    view->sceneNode->Focus();
  });
}

Routine TourneyObserver::IObserve() {
  while (true) {
    // The loop waits here until the check is done, so no dot is refreshed before the offer has
    // been made or found needless.
    if (m_IsFirst) co_await IResumeCheck();
    if (Time::FrameCount() % kDotInterval == 0) {
      ReddotMgr::Instance()->MarkReddot(RedDotTypes::Tourney_Report, CanSignUp());
      co_await NextFrame();
    }
    if (Time::FrameCount() % kDotInterval == 1) {
      ReddotMgr::Instance()->MarkReddot(RedDotTypes::Tourney_Start, CanStartNextRound());
      co_await NextFrame();
    }
    co_await NextFrame();
    // Later passes skip the offer.
    m_IsFirst = false;
  }
}

Routine TourneyObserver::IResumeCheck() {
  co_await WaitUntil([] { return GameRun::IsGameInied; });
  // Waits until no other pop-up is open, so that the offer does not land on top of one. The run is
  // read only afterwards, as it may have changed during the wait.
  co_await WaitUntil([] { return !UIMgr::Instance()->HaveAnyPop(); });
  const auto run = Tourney()->inRaceData();
  if (!run || !run->GetCurCompeteData()) co_return;
  Pop_CommonTip::Open()
      ->SetTitle("Pop_HaveTourneyScheduleTip_1001")
      .SetContent("Pop_HaveTourneyScheduleTip_1002")
      .SetAgreenButtonTxt("Pop_HaveTourneyScheduleTip_1003")
      .SetCancelButtonTxt("Pop_HaveTourneyScheduleTip_1004")
      .SetCancelButtonDownTxt("Pop_HaveTourneyScheduleTip_1005")
      .SetAgreenAction([run](Ref<Pop_CommonTip> dialog) {
        // The captured pointer keeps the offered run alive while the dialog waits, so comparing it
        // with the current run stays meaningful.
        if (IsStillOffered(run)) OpenRace(false);
        dialog->Close();
      })
      .SetCancelAction([run](Ref<Pop_CommonTip> dialog) {
        // The run is given up; its fee stays spent.
        if (IsStillOffered(run)) Tourney()->DeleteInRaceData();
        dialog->Close();
      })
      .RefreshUI();
}
