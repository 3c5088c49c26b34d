#include "drive/newcomer/Newcomer.h"

#include "data/GameDataMgr.h"
#include "data/goods/Bag.h"
#include "drive/Driver.h"
#include "drive/FollowTutorial.h"
#include "drive/ScreenProbe.h"
#include "drive/StateView.h"
#include "drive/newcomer/Reach.h"
#include "drive/script/ScriptCommand.h"
#include "minigames/explore/scene/ExplorePlayer.h"
#include "minigames/explore/screens/Window_ExploreGame.h"
#include "minigames/openup/screens/Window_OpenUpGame.h"
#include "progression/model/TutorialMissionCfgs.h"
#include "progression/model/TutorialMissionUserData.h"
#include "progression/screens/Pop_Story.h"
#include "tutorials/BaseGuidePoint.h"
#include "tutorials/GuideManager.h"
#include "tutorials/tips/GuideHandTips.h"
#include "ui/scene/ScenesNavigation.h"
#include "ui/screens/PopMgr.h"
#include "ui/screens/UITransitions.h"
#include "ui/screens/WindowMgr.h"
#include "worldmap/model/RouteUserData.h"

namespace {

constexpr int64_t kLongestPopupSeconds = 60, kMissionCheckSeconds = 180, kVisitorPauseSeconds = 30;
constexpr int64_t kLongShiftSeconds = 40, kShortShiftSeconds = 15, kTutorialQuietSeconds = 5;
// While saving up for a goal, only what costs less than this share of it is bought on the side; a branch store costs
// so much more than what the hall has on offer that a larger share would leave nothing saved.
constexpr double kPocketMoneyShare = 0.3, kBranchPocketMoneyShare = 0.05;

// What is tapped in a popup if it can be, before the popup is closed.
const std::map<std::string, std::vector<std::string>> kAnswers = {
    {"Pop_GetOnlineOrder", {"Pop_GetOnlineOrder.m_UIBtn_Get"}},
    {"Pop_Mission", {"Sol_DailyMission.m_UIBtn_Get", "Sol_Achievement.m_UIBtn_Get", "Sol_SpecialMission.m_UIBtn_Get"}},
    {"Pop_NewCusCome", {"Pop_NewCusCome.m_UIBtn_GetAward"}},
    {"Pop_ExploreGameFindSpot", {"Pop_ExploreGameFindSpot.m_UIBtn_Continue"}},
    {"Pop_SpMissionGet", {"Pop_SpMissionGet.m_UIBtn_Complete", "Pop_SpMissionGet.m_UIBtn_Get"}},
    {"Pop_RateUs", {"Pop_RateUs.m_Close"}},
    {"Pop_NewTGInfo", {"Pop_NewTGInfo.m_UIBtn_Continue"}},
    {"Pop_TGGetAward", {"Pop_TGGetAward/Btn_NormalGet"}},
    // Its offer is taken by watching an ad.
    {"Pop_ChooseAward", {"Pop_ChooseAward.m_UIBtn_Cancel"}},
};

// Once a tutorial has handed an explore to the player, it asks for nothing until it speaks or points again.
bool IsTutorialAsking(Driver& driver) {
  const Ref<GuideManager> guide = GuideManager::Instance();
  return guide->IsHandTipShowing() || (guide->HandTips() && guide->HandTips()->IsSliding()) ||
         driver.Holds("visible AnimCharacterTips._BtnNext") ||
         (guide->_CurrentGuide && guide->_CurrentGuide->anyTapShown());
}

Ref<Window_ExploreGame> OpenExplore() { return WindowMgr::Instance()->FindActive<Window_ExploreGame>(); }

Diary diary;
// The slow player's own chance, apart from the game's, so that a miss changes nothing but what the player does.
RandomSource slowChance(18);
int64_t nextIdle = -1;

const StateProvider kDiary(StateProvider::Live,
                           [](const StateProvider::Offer& offer) { offer("Diary", ValueOf(diary)); });

// `play-until MINUTE [slow]`; `+MINUTES` plays that much longer.
const ScriptCommand kPlayUntil("play-until", [](Driver& driver, Words& words) {
  const bool isLonger = words.Peek().starts_with('+');
  const int64_t second = std::llround(words.TakeNumber("the minute") * 60) + (isLonger ? diary.now : 0);
  Newcomer(driver, diary, words.Accept("slow") ? Pace::Slow() : Pace::Quick()).PlayUntil(second);
});

}  // namespace

void Newcomer::PlayUntil(int64_t secondOfPlay) {
  m_InViewSince = m_Diary.now;
  for (m_Diary.Observe(); m_Diary.now < secondOfPlay || IsAnyPopupOpen(); m_Diary.Observe()) {
    // A popup that went away while other moves were made is new when it comes back.
    if (!IsAnyPopupOpen()) WatchPopup("");
    if (!Idle()) MakeMove();
    m_Driver.Wait(m_Pace.secondsPerMove);
  }
  m_Diary.PrintBalance();
}

void Newcomer::MakeMove() {
  const bool isExploring = static_cast<bool>(OpenExplore());
  const bool isGuiding = GuideManager::Instance()->IsGuiding();
  // What an explore brings is shown after its window has gone, while its tutorial waits for the screen to clear.
  if (isGuiding && IsAnyPopupOpen() && TopPopup() == "Pop_AwardGetTip" && !IsTutorialAsking(m_Driver)) {
    AnswerPopup();
    return;
  }
  if (!isGuiding || IsTutorialAsking(m_Driver) || !IsAnyPopupOpen()) m_TutorialQuietSince = m_Diary.now;
  if (isGuiding && (!isExploring || IsTutorialAsking(m_Driver))) {
    m_Driver.Wait(m_Pace.readingSeconds);
    // A tutorial that asks for nothing while popups are open waits for the player to clear them.
    // On the bus the tutorial also leaves the next stop's board to the player.
    if (!IsTutorialAsking(m_Driver) && IsRiding()) return Ride();
    if (IsTutorialAsking(m_Driver) || !IsAnyPopupOpen()) {
      MakeTutorialMove(m_Driver);
    } else if (m_Diary.now - m_TutorialQuietSince >= kTutorialQuietSeconds) {
      // In a tourney match, a station's cards wait for the player's pick before anything under them can be closed.
      if (!WorkAtTourney()) AnswerPopup();
    }
    return;
  }
  if (isExploring) return Explore();
  if (IsRiding()) return Ride();
  if (WindowMgr::Instance()->FindActive<Window_OpenUpGame>() && !IsAnyPopupOpen()) return OpenUp();
  if (WorkAtTourney() || WorkOnTimedGame() || WorkOnBusTour() || WorkOnMap() || WorkWithServices() ||
      WorkWithGuides() || WorkWithTourGroups() || WorkAtLottery() || AnswerPopup() || ClaimGoal() || FollowGoal())
    return;
  if (IsOnMap()) return ChangeView();
  if (Shop() || ClaimMissions()) return;
  IsInHall() ? WorkInHall() : WorkInStreet();
}

// Fails when the same popup has stayed on top for longer than a person would put up with.
void Newcomer::WatchPopup(const std::string& popup) {
  if (std::exchange(m_Popup, popup) != popup) m_PopupSince = m_Diary.now;
  if (!popup.empty() && m_Diary.now - m_PopupSince > kLongestPopupSeconds) {
    throw DriveFailure(popup + " does not go away");
  }
}

bool Newcomer::AnswerPopup() {
  const std::string popup = IsAnyPopupOpen() ? TopPopup() : "";
  WatchPopup(popup);
  if (popup.empty()) return false;

  if (popup == "Pop_Story" && TalkBack()) return true;
  const auto answers = kAnswers.find(popup);
  if (answers != kAnswers.end() && TapAny(answers->second)) return true;
  if (TapAny({popup + "/Close", popup + "/Collect", popup + "/Cheer"})) return true;
  for (const char* field : {".m_UIBtn_Close", ".m_UIBtn_Cancel"}) {
    try {
      if (TapAny({popup + field})) return true;
    } catch (const DriveFailure&) {  // A popup without that field.
    }
  }
  return true;
}

// Walks to what the fog shows, answers whoever is met, and takes what the result offers; with nothing left to reach,
// ends the game.
void Newcomer::Explore() {
  if (UITransitions::Instance()->IsPlay) return;
  if (TapAny({"Pop_ExploreGameFindSpot.m_UIBtn_Continue", "Pop_ExploreGameFindService.m_UIBtn_Continue",
              "Pop_ExploreGameResult.m_UIBtn_Get", "Pop_ExploreGameResult.m_UIBtn_Continue",
              "Pop_CommonTip.m_UIBtn_Agreen", "Pop_CommonTip.m_UIBtn_Cancel"})) {
    return;
  }
  // A person met on the grid talks under the float of the pools, which is the top popup meanwhile.
  if (IsAnyPopupOpen()) WatchPopup(TopPopup());
  if (TalkBack()) return;
  if (IsAnyPopupOpen()) {
    const std::string top = TopPopup();
    WatchPopup(top);
    if (!top.starts_with("Pop_Explore") && top != "Pop_CommonTip") AnswerPopup();
    return;
  }
  if (OpenExplore()->explorePlayer()->isMoveing()) return;
  if (!StepTowardsGoal()) TapAny({"Window_ExploreGame.m_UIBtn_EndGame"});
}

// Picks the first option of a choice; one that the bag or the guide's points cannot pay for only brings a message, so
// the next tap goes to the option after it (the last one is free). With the choice made, the talk goes on.
bool Newcomer::TalkBack() {
  const auto story = PopMgr::Instance()->Find<Pop_Story>();
  if (!story) return false;
  if (Misses("Pop_Story/Option")) return true;
  const auto options = story->node()->GetComponentsInChildren<Sol_ChatChooseCell>();
  for (size_t tried = 0; tried < options.size(); ++tried) {
    const size_t option = (m_NextOption + tried) % options.size();
    if (!m_Driver.TryTap(options[option]->node())) continue;
    m_NextOption = option + 1;
    return true;
  }
  m_NextOption = 0;
  return TapAny({"Pop_Story/Next", "Pop_Story/Close"});
}

bool Newcomer::ClaimGoal() {
  const auto goals = GameDataMgr::_TutorialMissionUserData();
  return goals->HasMission() && goals->HasDone() &&
         TapThrough({"FBtn_TutorialMission", "Pop_TutorialMission._ButtonGet"});
}

// Looks behind the red dot of the missions button now and then.
bool Newcomer::ClaimMissions() {
  if (m_Diary.now < m_NextMissionCheck || !m_Diary.unlocked.contains("FBtn_Mission")) return false;
  m_NextMissionCheck = m_Diary.now + kMissionCheckSeconds;
  if (!TapThrough({"FBtn_Mission"})) return false;
  for (const char* tab : {"DailyTab", "AchievementTab", "SpecialTab"}) {
    TapThrough({tab});
    while (TapAny(kAnswers.at("Pop_Mission"))) {
      m_Driver.Wait(m_Pace.secondsPerMove);
      TapThrough({"Pop_AwardGetTip/Collect"});
    }
  }
  return true;
}

// Somebody asked to hand out leaflets goes and does that before spending.
bool Newcomer::Shop() {
  if (GoalJump().first == "JumpToSendFlyer" && Bag::GetGoods(GoodsID::ID_Leaflet)->Count() > 0) return false;
  const std::vector<Purchase> purchases = Purchase::OnOffer();
  const auto goal = std::ranges::find(purchases, GoalJump().second, &Purchase::id);
  const bool isSaving = goal != purchases.end();
  if (isSaving && goal->offer.IsAffordable()) {
    if (TapThrough({"FBtn_TutorialMission", "Pop_TutorialMission._ButtonGo"})) Buy(*goal);
    return true;
  }
  const auto cheapest = std::ranges::find_if(purchases, [](const Purchase& each) { return each.offer.IsAffordable(); });
  if (cheapest == purchases.end()) return false;
  const int64_t target = isSaving ? goal->offer.price : std::max(MapGoalPrice(), CupFee());
  const double share =
      isSaving || GoalJump().first != "JumpToBuildBranch" ? kPocketMoneyShare : kBranchPocketMoneyShare;
  // What leaves the goal's price in the bag may be bought all the same.
  const bool isSpare = Bag::Money()->Count() - cheapest->offer.price >= target;
  if (target > 0 && !isSpare && static_cast<double>(cheapest->offer.price) > static_cast<double>(target) * share)
    return false;
  OpenFromList(*cheapest);
  return true;
}

void Newcomer::OpenFromList(const Purchase& purchase) {
  const bool isStaff = purchase.shelf == Purchase::Staff;
  if (isStaff && !IsInHall()) return ChangeView();
  const char* tab = purchase.shelf == Purchase::Hall ? "HallTab" : "StreetTab";
  if (!(isStaff ? TapThrough({"FBtn_Ass"}) : TapThrough({"FBtn_ViewEquip", tab}))) return;
  if (TopPopup() != (isStaff ? "Pop_AssMgrList" : "Pop_EquipMgrList")) return;
  m_Driver.Tap(fmt::format("{}[{}]", isStaff ? "Sol_AssMgrListCell" : "Sol_EquipMgrListCell", purchase.card));
  m_Driver.Wait(m_Pace.secondsPerMove);
  Buy(purchase);
}

void Newcomer::Buy(const Purchase& purchase) {
  if (!TapThrough({purchase.shelf == Purchase::Staff ? "Pop_AssistantDetails/Buy" : "Pop_ViewEquipDetails/Buy"}))
    return;
  const bool isStillOnOffer = std::ranges::any_of(Purchase::OnOffer(), [&](const Purchase& each) {
    return each.id == purchase.id && each.offer.level == purchase.offer.level;
  });
  if (isStillOnOffer) throw DriveFailure(purchase.id + " was affordable, but tapping its button did not buy it");
  m_Diary.NotePurchase(purchase.id, purchase.offer.level, purchase.offer.price);
}

// A busy hall always has coins to pick up; somebody whose goal is out in the street goes there all the same.
void Newcomer::WorkInHall() {
  const bool isGoalOutside = GoalJump().first == "JumpToSendFlyer";
  if (isGoalOutside && m_Diary.now - m_InViewSince > kShortShiftSeconds) return ChangeView();
  if (TapAny({"SpeCus_6/TapArea", "SignBubble", "Coins", "Hall_Garbage", "OnlineOrder/Orders"}) || HearVisitor())
    return;
  if (m_Diary.now - m_InViewSince > kLongShiftSeconds) ChangeView();
}

void Newcomer::WorkInStreet() {
  const bool isGoalHere = GoalJump().first == "JumpToSendFlyer";
  if (m_Diary.now - m_InViewSince > (isGoalHere ? kLongShiftSeconds : kShortShiftSeconds)) return ChangeView();
  if (TapAny({"SpeCus_2/TapArea", "PointsBubble"}) || HearVisitor()) return;
  if (m_Driver.Holds("visible NewMailTip") && TapThrough({"MailSelect", "Pop_MailBox/ClaimAll"})) return;
  if (Bag::GetGoods(GoodsID::ID_Leaflet)->Count() == 0) return ChangeView();
  TapAny({"TapArea"});
}

// Not over and over: a visitor who was put off keeps the bubble.
bool Newcomer::HearVisitor() {
  if (m_Diary.now < m_NextVisitor || !TapAny({"ExclamationBubble"})) return false;
  m_NextVisitor = m_Diary.now + kVisitorPauseSeconds;
  return true;
}

// The world map, where the tutorials leave a newcomer, leads back to where they came from.
void Newcomer::ChangeView() {
  const char* way = IsOnMap() ? "Window_WordMap.m_UIBtn_Back" : IsInHall() ? "FBtn_OutSide" : "FBtn_GoHallScene";
  // A tap beside the button leaves the player where they were, to try again: the shift there goes on.
  if (!Misses(way) && m_Driver.TryTap(way)) m_InViewSince = m_Diary.now;
}

bool Newcomer::Idle() {
  if (m_Pace.idleEvery[1] <= 0 || IsAnyPopupOpen()) return false;
  if (nextIdle < 0) nextIdle = m_Diary.now + slowChance.Range(m_Pace.idleEvery[0], m_Pace.idleEvery[1]);
  if (m_Diary.now < nextIdle) return false;
  nextIdle = -1;
  m_Driver.Wait(static_cast<double>(slowChance.Range(m_Pace.idleFor[0], m_Pace.idleFor[1])));
  m_InViewSince = m_Diary.now;
  // What opened meanwhile is new to the eyes that come back, even when it is of the kind that closed before.
  m_Popup.clear();
  return true;
}

// Only a target that is there to be tapped can be missed.
bool Newcomer::Misses(const std::string& target) {
  if (m_Pace.missChance <= 0 || slowChance.Value() >= m_Pace.missChance) return false;
  try {
    if (!m_Driver.Holds(fmt::format("tappable {}", target))) return false;
  } catch (const DriveFailure&) {  // A field that this kind of popup does not have.
    return false;
  }
  m_Driver.Wait(m_Pace.secondsPerMove);
  return true;
}

// A miss uses the move up, as a tap does.
bool Newcomer::TapAny(const std::vector<std::string>& targets) {
  return std::ranges::any_of(targets,
                             [&](const std::string& target) { return Misses(target) || m_Driver.TryTap(target); });
}

// Steps through a screen that stays put, so a missed tap is tried again.
bool Newcomer::TapThrough(const std::vector<std::string>& targets) {
  for (const std::string& target : targets) {
    while (Misses(target)) {
    }
    if (!m_Driver.TryTap(target)) return false;
    m_Driver.Wait(m_Pace.secondsPerMove);
  }
  return true;
}

bool Newcomer::IsAnyPopupOpen() { return PopMgr::Instance()->GetNowActivePopAmount() > 0; }

std::string Newcomer::TopPopup() {
  const std::vector<Ref<Node>> screens = ScreenProbe().OpenScreens();
  const auto top = std::find_if(screens.rbegin(), screens.rend(), [](const Ref<Node>& screen) {
    // The mask that dims what lies under the top popup is no popup of its own.
    return screen->Name().starts_with("Pop_") && screen->Name() != "Pop_Mask";
  });
  return top == screens.rend() ? "" : (*top)->Name();
}

std::pair<std::string, std::string> Newcomer::GoalJump() {
  const int order = GameDataMgr::_TutorialMissionUserData()->CurrentMissionOrder;
  const auto goal = GameDataMgr::TutorialMissionCfgs()->GetMissionByOrder(order);
  if (!goal) return {};
  return {goal->GetJumpType(), goal->GetMainJumpValue()};
}

bool Newcomer::IsInHall() const { return ScenesNavigation::IsFocused(EGameView::View_Hall); }

bool Newcomer::IsOnMap() const { return ScenesNavigation::IsFocused(EGameView::View_WordMap); }
