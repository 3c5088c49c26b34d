// The tourney: the newcomer enters the first cup it has not won yet when the bag covers the fee, comes back when the
// schedule's countdown for the next round has run out, lines up a guide for each round (keeping the strongest for the
// rounds still ahead), plays its moves by taps, takes each station's most useful card and the round's award, and gives
// a lost run up, as an ad would be the only way to play that round again.

#include "core/TimeHelper.h"
#include "data/GameDataMgr.h"
#include "data/conditions/ConditionHelper.h"
#include "data/goods/Bag.h"
#include "data/unlocks/SystemUnlockHelper.h"
#include "drive/Driver.h"
#include "drive/newcomer/Newcomer.h"
#include "engine/ui/TableView.h"
#include "tourguides/model/TGCfgs.h"
#include "tourguides/model/TGUserData.h"
#include "tourney/board/TourneyGridCtrl.h"
#include "tourney/match/TourneyEliminatePlayer.h"
#include "tourney/match/TourneyProcedureCtrl.h"
#include "tourney/match/TourneyProcedures.h"
#include "tourney/model/TourneyCfgs.h"
#include "tourney/model/TourneySkillCfgs.h"
#include "tourney/model/TourneyUserData.h"
#include "tourney/screens/Pop_TourneyPrepare.h"
#include "tourney/screens/Pop_TourneySelect.h"
#include "tourney/screens/Pop_TourneyStationCard.h"
#include "tourney/screens/Pop_TourneyTGSelect.h"
#include "tourney/screens/Window_Tourney.h"
#include "ui/scene/ScenesNavigation.h"
#include "ui/screens/PopMgr.h"
#include "ui/screens/WindowMgr.h"
#include "ui/widgets/PriceBtnTpl.h"
#include "ui/widgets/UIButton.h"

namespace {

// How often a player with nothing to do in the tourney looks whether that has changed.
constexpr int64_t kTourneyLookSeconds = 20;
// A round whose guides are all out on tour waits this long before a guide kept for later rounds races instead.
constexpr int64_t kGuideWaitSeconds = 300;

// What a move is worth: each piece that fills a target, much more than a piece that fills none, and a skill more still.
constexpr int kUsefulPieceWorth = 10, kSkillPieceWorth = 15;

// The station cards as their texts read, most helpful first; a card whose help does not apply right now goes last.
const ETourneySkillType kCardsByHelp[] = {
    ETourneySkillType::AddXPCTRemainYPropertyTarget,
    ETourneySkillType::DestroyAllXProperty,
    ETourneySkillType::RandomeDestroyXProperty,
    ETourneySkillType::RecoverFullPower,
    ETourneySkillType::BalanceProperty,
    ETourneySkillType::ConvertOtherXEleProperty,
    ETourneySkillType::RandomeXWhiteSpread,
    ETourneySkillType::SpawnFullSkillEle,
    ETourneySkillType::EliminateXOtherSkillEle,
    ETourneySkillType::ExchangeAllEle,
};

Ref<TourneyProcedureCtrl> OpenMatch() {
  const auto window = WindowMgr::Instance()->FindActive<Window_Tourney>();
  return window && ScenesNavigation::IsFocused(EGameView::View_Tourney) ? window->procedureCtrl() : nullptr;
}

// The pieces of a target still to clear, as the side's panel counts them down.
int Remaining(const TourneySideUserDataArgs& side, int property) {
  return side.GetRemainTarget(static_cast<ETourneyEleType>(property));
}

// What a card's text promises the player right now: its place in the list, or nothing when it would clear what is done.
int CardHelp(const TourneySkillCfgsItem& card, const TourneySideUserDataArgs& self,
             const TourneySideUserDataArgs& rival) {
  const auto type = ParseEnum<ETourneySkillType>(card.Type);
  const auto rank = std::ranges::find(kCardsByHelp, type);
  const int worth = static_cast<int>(std::end(kCardsByHelp) - rank);
  switch (type.value_or(ETourneySkillType::ExchangeAllEle)) {
    case ETourneySkillType::AddXPCTRemainYPropertyTarget:
      return Remaining(self, card.IntArg(1)) > 1 ? worth : 0;
    case ETourneySkillType::DestroyAllXProperty:
      return Remaining(self, card.IntArg(0)) > 0 ? worth : 0;
    case ETourneySkillType::RandomeDestroyXProperty:
      return Remaining(self, card.IntArg(1)) > 0 ? worth : 0;
    case ETourneySkillType::BalanceProperty:
      return Remaining(self, card.IntArg(0)) > Remaining(rival, card.IntArg(0)) ? worth : 0;
    default:
      return worth;
  }
}

// Whether the round is a player's to move in now: the own board is lit, still, and waits for a tap.
bool IsPlayersMove(const TourneyProcedureCtrl& match) {
  const auto& step = match.curProcedure();
  return match.isSelfTurn() && step && step->type() == ETourneyProcedureType::EliminateAction &&
         static_cast<const TourneyProcedure_EliminateAction&>(*step).canEliminateFlag;
}

// The rounds of the run not won yet, this one among them, as the schedule lists them.
int64_t RoundsLeft() {
  const auto run = GameDataMgr::_TourneyUserData()->inRaceData();
  if (!run) return 0;
  return std::ranges::count_if(run->GetAllInRaceRoundDataL(),
                               [](const auto& round) { return round->status() != ETourneyRoundStatus::Won; });
}

// The first cup that the player has not won yet, if the list shows one.
Shared<TourneyCfgsItem> CupToWin() {
  for (const auto& cup : GameDataMgr::TourneyCfgs()->DesList()) {
    const auto history = GameDataMgr::_TourneyUserData()->GetTourneyData(cup->ID);
    if (!history || history->bestRound() < std::ssize(cup->RoundCfgs)) return cup;
  }
  return nullptr;
}

}  // namespace

bool Newcomer::WorkAtTourney() {
  if (const auto match = OpenMatch()) {
    PlayMatch(*match);
    return true;
  }
  const std::string top = IsAnyPopupOpen() ? TopPopup() : "";
  if (top.starts_with("Pop_Tourney")) WatchPopup(top);
  if (top == "Pop_TourneySelect") return EnterCup();
  // The rivals are drawn, then the schedule gives way to the preparation; a countdown is left to run meanwhile.
  if (top == "Pop_TourneySchedule") {
    if (m_Driver.Holds("visible Pop_TourneySchedule.m_ImgTxt_Countdown")) {
      m_NextTourneyLook = m_Diary.now + kTourneyLookSeconds;
    }
    TapAny({"Pop_TourneySchedule.m_UIBtn_Close"});
    return true;
  }
  if (top == "Pop_TourneyPrepare") return PrepareRound();
  if (top == "Pop_TourneyTGSelect") return PickRacer();
  if (top == "Pop_TourneyNotSkillStationTip") return TapAny({"Pop_TourneyNotSkillStationTip.m_UIBtn_Agreen"});
  // A round broken off by a restart is taken up again.
  if (top == "Pop_CommonTip" && m_Driver.Holds(fmt::format("text Pop_CommonTip contains \"{}\"",
                                                           _ToLanguage("Pop_HaveTourneyScheduleTip_1001")))) {
    return TapAny({"Pop_CommonTip.m_UIBtn_Agreen"});
  }
  return top.empty() && GoToTourney();
}

// To the map's cup button when the schedule's countdown is over, or when there is a cup to enter and its fee.
bool Newcomer::GoToTourney() {
  if (m_Diary.now < m_NextTourneyLook || !SystemUnlockHelper::CheckIsUnlock("TourneyFunc")) return false;
  const auto run = GameDataMgr::_TourneyUserData()->inRaceData();
  const auto next = run ? run->GetNextCompeteData() : nullptr;
  const auto cup = run ? nullptr : CupToWin();
  const bool isDue =
      next ? TimeHelper::GetServerTime() >= next->startTime()
           : cup && ConditionHelper::IsMeetConditions(cup->UnlockCond) && cup->Price <= Bag::Money()->Count();
  if (!isDue) {
    m_NextTourneyLook = m_Diary.now + kTourneyLookSeconds;
    return false;
  }
  if (!IsOnMap()) return TapThrough({"FBtn_Spot"});
  m_NextTourneyLook = m_Diary.now + kTourneyLookSeconds;
  return TapThrough({"Window_WordMap/FBtn_Tourney"});
}

int64_t Newcomer::CupFee() {
  if (!SystemUnlockHelper::CheckIsUnlock("TourneyFunc") || GameDataMgr::_TourneyUserData()->inRaceData()) return 0;
  const auto cup = CupToWin();
  return cup && ConditionHelper::IsMeetConditions(cup->UnlockCond) ? cup->Price : 0;
}

// The first cup not won yet, when it is open and the bag covers its fee; else the list is closed again.
bool Newcomer::EnterCup() {
  const auto list = PopMgr::Instance()->FindActive<Pop_TourneySelect>();
  const auto cup = CupToWin();
  for (const auto& cell : list->m_CellL) {
    if (!cup || !cell->ActiveSelf() || cell->tourneyCfg != cup) continue;
    if (cell->m_IsUnlock && cell->m_Price <= Bag::Money()->Count() &&
        m_Driver.TryTap(cell->m_PriceBtn_Tpl->m_Btn->node())) {
      return true;
    }
  }
  m_NextTourneyLook = m_Diary.now + kTourneyLookSeconds;
  return TapAny({"Pop_TourneySelect.m_UIBtn_Close"});
}

// With every guide that could race out on tour, the round waits for a later look.
bool Newcomer::PrepareRound() {
  const auto prepare = PopMgr::Instance()->FindActive<Pop_TourneyPrepare>();
  if (m_Diary.now < m_NextRacerLook) return TapAny({"Pop_TourneyPrepare.m_UIBtn_Close"});
  if (!prepare->m_SelfTG) return TapAny({"Pop_TourneyPrepare.m_Tran_SelfTG"});
  return TapAny({"Pop_TourneyPrepare.m_UIBtn_Go"});
}

// The guides that have not raced in this run, the strongest first as the picker lists them: as many as there are rounds
// after this one are kept for those. Of the rest, the weakest whom the picker shows at or above the recommended score
// races, else the strongest of them; the final takes the strongest. All of them out on tour: the round waits a while,
// then anyone free goes.
bool Newcomer::PickRacer() {
  const auto picker = PopMgr::Instance()->FindActive<Pop_TourneyTGSelect>();
  std::vector<Ref<Sol_TourneyTGSelectTGCell>> unused;
  for (int row = 0; row < picker->m_TV_TGContent->CellCount(); ++row) {
    const auto cells = picker->m_TV_TGContent->CellAt<Sol_TourneyTGSelectTGHor>(row);
    if (!cells) continue;
    for (const auto& cell : cells->m_SolL) {
      if (cell->ActiveSelf() && cell->tgCfgsItem && !cell->tourneyIsUseTG) unused.push_back(cell);
    }
  }
  const auto isFree = [](const auto& cell) {
    return !cell->tgUserData || cell->tgUserData->GetTGNowStatus() == ETGStatus::None;
  };
  const size_t kept = static_cast<size_t>(std::max<int64_t>(RoundsLeft() - 1, 0));
  std::vector<Ref<Sol_TourneyTGSelectTGCell>> racers(
      unused.begin() + static_cast<std::ptrdiff_t>(std::min(kept, unused.size())), unused.end());
  if (racers.empty()) racers = unused;
  std::erase_if(racers, [&](const auto& cell) { return !isFree(cell); });
  if (racers.empty() && m_RacerWaitSince >= 0 && m_Diary.now - m_RacerWaitSince > kGuideWaitSeconds) {
    std::ranges::copy_if(unused, std::back_inserter(racers), isFree);
  }
  if (racers.empty()) {
    if (m_RacerWaitSince < 0) m_RacerWaitSince = m_Diary.now;
    m_NextTourneyLook = m_NextRacerLook = m_Diary.now + kTourneyLookSeconds;
    TapAny({"Pop_TourneyTGSelect.m_UIBtn_Close"});
    return true;
  }
  const int64_t recommended = picker->m_Args.m_RecommTGScore;
  const auto guides = GameDataMgr::_TGUserData();
  const auto strong = std::find_if(racers.rbegin(), racers.rend(), [&](const auto& cell) {
    return guides->GetTGScore(cell->tgCfgsItem->ID) >= recommended;
  });
  // Nothing is kept back for the final: the strongest races it.
  const bool isFinal = RoundsLeft() <= 1;
  const Ref<Sol_TourneyTGSelectTGCell> choice = !isFinal && strong != racers.rend() ? *strong : racers.front();
  if (picker->selectTGID() == choice->tgCfgsItem->ID) {
    m_RacerWaitSince = -1;
    return TapAny({"Pop_TourneyTGSelect.m_UIBtn_MakeSure"});
  }
  m_Driver.TryTap(choice->m_UIBtn->node());
  return true;
}

void Newcomer::PlayMatch(TourneyProcedureCtrl& match) {
  const std::string top = IsAnyPopupOpen() ? TopPopup() : "";
  WatchPopup(top);
  if (top == "Pop_TourneyWaiteStart") {
    TapAny({"Pop_TourneyWaiteStart.m_UIBtn_Close"});
  } else if (top == "Pop_TourneyStationCantGo") {
    TapAny({"Pop_TourneyStationCantGo.m_UIBtn_Close"});
  } else if (top == "Pop_TourneyStationCard") {
    TakeStationCard(match);
  } else if (top == "Pop_TourneySettlement") {
    // The award shows after the round's outcome; the lost round's second chance costs an ad.
    TapAny({"Pop_TourneySettlement.m_UIBtn_Get", "Pop_TourneySettlement.m_UIBtn_Close",
            "Pop_TourneySettlement.m_UIBtn_Abandon"});
  } else if (top == "Pop_TourneyRoundChange") {
    // The turn passes, with its animation.
  } else if (!top.empty()) {
    AnswerPopup();
  } else if (IsPlayersMove(match)) {
    TapBestGroup(match);
  }
}

// The group that fills the most of what is still to clear, a skill counting as more, and the biggest among equals.
void Newcomer::TapBestGroup(TourneyProcedureCtrl& match) {
  const Ref<TourneyGridCtrl> grids = match.self()->gridCtrl();
  const auto side = match.self()->sideData();
  const TourneyBoard board = grids->board();
  int best = -1;
  TourneyBoard::Cells choice;
  for (const auto& group : board.AllGroups()) {
    const auto& first = board.At(group.front());
    if (!first) continue;
    const int remaining = side ? side->GetRemainTarget(first->type) : 0;
    const int skills = static_cast<int>(std::ranges::count_if(
        group, [&](const TourneyCellPos pos) { return board.At(pos) && !board.At(pos)->skillID.empty(); }));
    const int size = static_cast<int>(group.size());
    const int worth = std::min(size, remaining) * kUsefulPieceWorth + skills * kSkillPieceWorth + size;
    if (worth > best) {
      best = worth;
      choice = group;
    }
  }
  // Without a group the board is about to be shuffled.
  if (choice.empty()) return;
  m_Driver.TryTap(grids->GetTargetGrid(choice.front())->eleCell->node());
}

void Newcomer::TakeStationCard(TourneyProcedureCtrl& match) {
  const auto cards = PopMgr::Instance()->FindActive<Pop_TourneyStationCard>();
  // The rival's pick, or the own pick at work, is only watched.
  if (!cards->m_IsSelfAction || cards->hasChosen()) return;
  const auto self = match.self()->sideData();
  const auto rival = match.enemy()->sideData();
  Ref<Sol_TourneyStationCard> best;
  int bestHelp = -1;
  for (const auto& card : cards->stationCardL) {
    if (!card || !card->skillCfg || !self || !rival) continue;
    if (const int help = CardHelp(*card->skillCfg, *self, *rival); help > bestHelp) {
      bestHelp = help;
      best = card;
    }
  }
  if (!best && !cards->stationCardL.empty()) best = cards->stationCardL.front();
  if (best) m_Driver.TryTap(best->node());
}
