// The goals beyond the street and the hall. A newcomer taps the goal's Go button and then wherever the hint hand
// points, as the game means them to; what opens next is answered by the map's and the guides' skills. The player only
// goes when a look at the goal's screen would show that something can be done there now.

#include "data/GameDataMgr.h"
#include "data/unlocks/SystemUnlockHelper.h"
#include "drive/Driver.h"
#include "drive/FollowTutorial.h"
#include "drive/newcomer/Newcomer.h"
#include "drive/newcomer/Reach.h"
#include "hall/model/TALvUserData.h"
#include "tutorials/GuideManager.h"
#include "worldmap/model/RouteUserData.h"
#include "worldmap/model/WorldMapSysIDs.h"

namespace {

// A goal that could not be taken on is looked at again after this long.
constexpr int64_t kGoalRetrySeconds = 45;
constexpr int kMostHandTaps = 4;
constexpr double kHandWaitSeconds = 2;
// From this agency level on, a level asks for guides and sights too.
constexpr int64_t kMapLevel = 3;

// Goals whose way on lies with the guides and the map.
bool IsBeyondHall(const std::string& jump) {
  if (jump == "JumpToAgentLvL") {
    return SystemUnlockHelper::CheckIsUnlock(SysID::FBtn_Spot) && GameDataMgr::_TALvUserData()->lv() >= kMapLevel;
  }
  return jump == "JumpToUpgradeGuide" || jump == "JumpToRecruitGuide" || jump == "JumpToSignSpot" ||
         jump == "JumpToExplore" || jump == "JumpToBuildBranch" || jump == "JumpToSpotService";
}

}  // namespace

bool Newcomer::FollowGoal() {
  const auto [jump, value] = GoalJump();
  if (m_Diary.now < m_NextGoalTry) return false;
  const bool isWithinReach = jump == "JumpToUpgradeGuide"            ? CanTrain(value)
                             : jump == "JumpToRecruitGuide"          ? CanRecruit()
                             : jump == "JumpToSignSpot"              ? Reach::CanSignNext()
                             : jump == "JumpToExplore"               ? Reach::CanExplore()
                             : jump == "JumpToBuildBranch"           ? Reach::CanBuild(value)
                             : jump == "JumpToSpotService"           ? CanSignService()
                             : jump == "JumpToTourGroup"             ? Reach::IsAnyGuideFree()
                             : jump == "JumpToOutsideLotteryMachine" ? CanDraw()
                             : jump == "JumpToStation"               ? CanTour()
                                                                     : false;
  if (!isWithinReach && GoOnBadgeTour()) return true;
  if (!isWithinReach && IsBeyondHall(jump)) {
    // Travel notes for a guide's level come from explores, which the map's own button starts; the agency's later
    // levels ask for stronger guides and more sights.
    const std::string trainee = jump == "JumpToUpgradeGuide" ? "" : TrainableGuide();
    if (!trainee.empty()) {
      m_NextGoalTry = m_Diary.now + kGoalRetrySeconds;
      return TrainGuide(trainee);
    }
    if (Reach::CanExplore()) {
      m_NextGoalTry = m_Diary.now + kGoalRetrySeconds;
      if (!IsOnMap() && !TapThrough({"FBtn_Spot"})) return false;
      if (TapThrough({"FBtn_Explore"})) FollowHand();
      return true;
    }
  }
  if (!isWithinReach) return false;
  m_NextGoalTry = m_Diary.now + kGoalRetrySeconds;
  if (!TapThrough({"FBtn_TutorialMission", "Pop_TutorialMission._ButtonGo"})) return false;
  // The hand hovers above the lucky machine, which is tapped itself.
  if (jump == "JumpToOutsideLotteryMachine") {
    m_Driver.Wait(m_Pace.readingSeconds);
    TapThrough({"LotterySelect"});
    return true;
  }
  FollowHand();
  return true;
}

// The hand of a jump points at one thing after another; each is tapped where the hand is.
bool Newcomer::FollowHand() {
  const Ref<GuideManager> guide = GuideManager::Instance();
  bool tapped = false;
  for (int taps = 0; taps < kMostHandTaps; ++taps) {
    for (double waited = 0; !guide->IsHandTipShowing() && waited < kHandWaitSeconds; waited += m_Pace.secondsPerMove) {
      m_Driver.Wait(m_Pace.secondsPerMove);
    }
    if (!guide->IsHandTipShowing()) break;
    if (guide->IsGuiding()) break;
    m_Driver.Wait(m_Pace.readingSeconds / 2);
    m_Driver.Tap(PointOfHand());
    m_Driver.Wait(m_Pace.secondsPerMove);
    tapped = true;
  }
  return tapped;
}

int64_t Newcomer::MapGoalPrice() {
  const auto [jump, value] = GoalJump();
  if (jump == "JumpToBuildBranch") return Reach::BranchPrice(value);
  // A route still to be found costs an explore first.
  const bool isExploreNext =
      jump == "JumpToExplore" ||
      (jump == "JumpToSignSpot" && GameDataMgr::_RouteUserData()->GetRouteDataByStatus({ERouteStatus::Find}).empty());
  return isExploreNext ? Reach::ExplorePrice() : 0;
}
