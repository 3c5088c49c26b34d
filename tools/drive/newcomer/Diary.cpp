/*
 * Polls the game's data, compares it with what was noted at the previous look, and turns each
 * difference into a time, a count or a printed line. Observe does the looking and must run before
 * anything is stamped, since it is what moves the clock; the two Note methods that report a single
 * event call it first for that reason. News resets the quiet clock, and news of something not had
 * before resets a second one as well, from which the longest stretches are measured. One diary
 * outlives the separate play-until commands, so a later command goes on from the same clock and
 * totals.
 */
#include "drive/newcomer/Diary.h"

#include "data/GameDataMgr.h"
#include "data/goods/Bag.h"
#include "data/unlocks/SystemUnlockHelper.h"
#include "hall/model/AffectUserData.h"
#include "hall/model/AssistantUserData.h"
#include "hall/model/HallSysIDs.h"
#include "hall/model/ViewEquipUserData.h"
#include "progression/model/ActionCondDataHelper.h"
#include "progression/model/ProgressionSysIDs.h"
#include "progression/model/TutorialMissionUserData.h"
#include "store/model/StoreSysIDs.h"
#include "tourguides/model/TGUserData.h"
#include "tourguides/model/TourGuideSysIDs.h"
#include "tourney/model/TourneyCfgs.h"
#include "tourney/model/TourneySysIDs.h"
#include "tourney/model/TourneyUserData.h"
#include "tutorials/GuideManager.h"
#include "worldmap/model/RouteUserData.h"
#include "worldmap/model/WorldMapSysIDs.h"

namespace {

// Newcomer::ClaimMissions looks for the missions button among the unlocked features, so without
// its entry here the missions would not be claimed.
constexpr const char* kFeatures[] = {
    SysID::FBtn_Ass,  SysID::SpawnGarbage,   SysID::DoubleFunc,       SysID::FBtn_Mission,    SysID::FBtn_Shop,
    SysID::FBtn_Spot, SysID::ReqNotSignSpot, SysID::RECOMMSpotFunc,   SysID::FBtn_TGDispatch, SysID::TGroupFunc,
    SysID::Souvenir,  SysID::StationLottery, SysID::FBtn_SpotService, SysID::TourneyFunc};

bool IsMoneyOnADesk() {
  return std::ranges::any_of(GameDataMgr::_ViewEquipUserData()->equipDataL(),
                             [](const auto& facility) { return facility->moneyAmount() > 0; });
}

}  // namespace

void Diary::Observe() {
  // The first look sets zero, so times count from there and not from the launch.
  if (m_Start < 0) m_Start = Time::UnscaledNow();
  now = std::llround(Time::UnscaledNow() - m_Start);

  onlineIncome = ActionCondDataHelper::totalTakeNetMoney.Get();
  otherIncome = ActionCondDataHelper::totalEarnMoney.Get() - onlineIncome;
  // Leaflets are only counted; handing them out is not news and does not end a quiet stretch.
  if (const int handedOut = ActionCondDataHelper::totalDistributFlyerCount.Get(); handedOut != leaflets) {
    leaflets = handedOut;
  }
  if (firstPayment < 0 && IsMoneyOnADesk()) {
    firstPayment = now;
    Print("first payment");
  }
  for (const char* feature : kFeatures) {
    // The first sighting keeps its time; what was open before the first look is entered at 0.
    if (unlocked.contains(feature) || !SystemUnlockHelper::CheckIsUnlock(feature)) continue;
    unlocked[feature] = now;
    NoteNews(true);
    Print(fmt::format("unlocked {}", feature));
  }
  for (const GuideGroupType tutorial : EnumValues<GuideGroupType>()) {
    const std::string name(EnumName(tutorial));
    if (tutorial == GuideGroupType::Null || tutorials.contains(name)) continue;
    if (!GuideManager::Instance()->IsGuideComplete(tutorial)) continue;
    tutorials[name] = now;
    NoteNews(true);
    Print(fmt::format("finished {}", name));
  }
  if (const int64_t signs = std::ssize(GameDataMgr::_RouteUserData()->GetRouteDataByStatus({ERouteStatus::Sign}));
      signs != signedRoutes) {
    signedRoutes = signs;
    NoteNews(true);
    Print(fmt::format("{} routes signed", signedRoutes));
  }

  int64_t taken = 0;
  // The three stages are added up, so a store that moves from building to built leaves the sum
  // alone and is not news twice.
  for (const ETAStoreStatus status :
       {ETAStoreStatus::InBuilding, ETAStoreStatus::WaiteCheck, ETAStoreStatus::AreadyBuilded}) {
    taken += std::ssize(GameDataMgr::_RouteUserData()->GetTAStoreByBuildStatus(status));
  }
  if (taken != stores) {
    stores = taken;
    NoteNews(true);
    Print(fmt::format("{} stores", stores));
  }
  const auto guides = GameDataMgr::_TGUserData();
  int64_t levels = 0;
  int64_t recruited = 0;
  for (const std::string& id : guides->GetGuideIds()) {
    levels += guides->GetTGLv(id);
    recruited += guides->GetTGLv(id) > 0 ? 1 : 0;
  }
  // The local guides hides the field of the same name, hence this->guides. Training one guide from
  // level 3 to 4 raises the levels by 1 but not the recruits, so only lastNews moves.
  if (levels != guideLevels || recruited != this->guides) {
    // A guide recruited is new; a level trained is one more of what the player has.
    NoteNews(recruited != this->guides);
    guideLevels = levels;
    this->guides = recruited;
    Print(fmt::format("{} guide levels", guideLevels));
  }
  ObserveTourney();
  ObservePurchases();

  // Needs ObserveTourney to have run, which sets or clears the tried cup. The time since the
  // previous look counts as a whole or not at all.
  if (m_TriedCup.empty()) goalWaitOutsideCups += now - m_LastObserved;
  m_LastObserved = now;
  longestWaitToBuy = std::max(longestWaitToBuy, now - lastPurchase);
  longestGoal = std::max(longestGoal, now - lastGoal);
  longestGoalOutsideCups = std::max(longestGoalOutsideCups, goalWaitOutsideCups);
  longestQuiet = std::max(longestQuiet, now - lastNews);
  longestNothingNew = std::max(longestNothingNew, now - lastNew);
  // Compared after the longest waits are updated, so that the finished goal's full wait counts:
  // one begun at 100 and replaced at 160 gives 60 before lastGoal moves on.
  if (const int order = GameDataMgr::_TutorialMissionUserData()->CurrentMissionOrder; order != goal) {
    goal = order;
    lastGoal = now;
    goalWaitOutsideCups = 0;
    NoteNews(true);
    Print(fmt::format("goal {}", goal));
  }
}

// What the tutorials and the goals' hands buy is bought all the same, though the newcomer's own shopping does not see
// it.
void Diary::ObservePurchases() {
  int64_t levels = 0, owned = 0;
  for (const auto& facility : GameDataMgr::_ViewEquipUserData()->equipDataL()) {
    levels += facility->lv();
    owned += facility->lv() > 0 ? 1 : 0;
  }
  for (const auto& [id, assistant] : GameDataMgr::_AssistantUserData()->assistantDataD()) {
    levels += assistant->lv;
    owned += assistant->lv > 0 ? 1 : 0;
  }
  // At the first look m_BoughtLevels is still -1, so what is already owned sets the baseline and
  // does not pass for a purchase. Later, a facility going from level 0 to 1 raises both sums and
  // is new; one going from 4 to 5 raises only the levels.
  if (m_BoughtLevels >= 0 && levels > m_BoughtLevels) {
    lastPurchase = now;
    NoteNews(owned > m_Owned);
  }
  m_BoughtLevels = levels;
  m_Owned = owned;
}

void Diary::NoteNews(bool isNew) {
  lastNews = now;
  if (isNew) lastNew = now;
}

// Each round's outcome once per try, as its settlement shows it. The final's win is the cup's once the cup's record has
// it too, which comes a moment after the settlement. What was decided before the first look, in an earlier launch, is
// not taken down again.
void Diary::ObserveTourney() {
  if (!SystemUnlockHelper::CheckIsUnlock(SysID::TourneyFunc)) return;
  const auto tourney = GameDataMgr::_TourneyUserData();
  for (auto won = m_CupsWon.begin(); won != m_CupsWon.end();) {
    const auto cup = GameDataMgr::TourneyCfgs()->GetConfig(*won);
    const auto final = cup ? cup->GetFinalRoundCfg() : nullptr;
    // A cup without a config or a final round does not wait for its record and is entered at once.
    if (final && tourney->GetTourneyData(cup->ID)->bestRound() < final->Order) {
      ++won;
      continue;
    }
    cups[*won] = now;
    if (m_TriedCup == *won) m_TriedCup.clear();
    NoteNews(true);
    Print(fmt::format("won the cup {}", *won));
    won = m_CupsWon.erase(won);
  }

  const auto run = tourney->inRaceData();
  // Taken before the return below, so a first look without a run uses it up too, and the rounds of
  // a run begun later are counted.
  const bool isFirstLook = !std::exchange(m_HasLookedAtTourney, true);
  if (!run) return;
  const auto cup = GameDataMgr::TourneyCfgs()->GetConfig(run->tourneyCfgID());
  const auto final = cup ? cup->GetFinalRoundCfg() : nullptr;
  // Stays set when the run ends without a win, so the time between two tries still counts as
  // trying the cup.
  if (cup && !cups.contains(cup->ID)) m_TriedCup = cup->ID;
  for (const auto& round : run->GetAllInRaceRoundDataL()) {
    if (round->result() == ETourneyRoundResult::Undecided) {
      // Forgetting an undecided round lets its next outcome count again when the cup is retried.
      m_Decided.erase(round->cfgID());
      continue;
    }
    // The insert comes first in the test so that outcomes found at the first look are remembered,
    // though not counted.
    if (!m_Decided.insert(round->cfgID()).second || isFirstLook) continue;
    const bool won = round->result() == ETourneyRoundResult::Won;
    ++(won ? roundsWon : roundsLost);
    // A round won is news; one lost only ends the run.
    NoteNews(won);
    Print(fmt::format("{} {}", won ? "won" : "lost", round->cfgID()));
    if (won && final && final->ID == round->cfgID() && !cups.contains(cup->ID)) m_CupsWon.insert(cup->ID);
  }
}

// By the time Observe returns, it has taken the raised level into its sums, so the next look does
// not see the same purchase again.
void Diary::NotePurchase(const std::string& id, int64_t level, int64_t price) {
  Observe();
  ++purchases;
  lastPurchase = now;
  // A first level is something the player did not have; a later one is more of it.
  NoteNews(level <= 1);
  Print(fmt::format("bought {} {} for {}", id, level, price));
}

// The award is added for a lost game too, but only a win is news.
void Diary::NoteTimedGame(const std::string& game, bool won, int64_t award) {
  Observe();
  gamesAward += award;
  ++gamesPlayed[game];
  if (!firstGames.contains(game)) firstGames[game] = now;
  if (won) {
    ++gamesWon[game];
    NoteNews(true);
  }
  Print(fmt::format("{} {} ({})", won ? "won" : "lost", game, award));
}

void Diary::PrintBalance() const {
  Print(fmt::format("{} coins; earned {} online and {} otherwise; {} customers; score {}", Bag::Money()->Count(),
                    onlineIncome, otherIncome, ActionCondDataHelper::totalReceptionCusCount.Get(),
                    GameDataMgr::_AffectUserData()->mainTAScore()));
}

// Minutes run on past the hour: 125 seconds print as 2:05 and 3725 as 62:05.
void Diary::Print(const std::string& event) const { fmt::print("{:2}:{:02} {}\n", now / 60, now % 60, event); }
