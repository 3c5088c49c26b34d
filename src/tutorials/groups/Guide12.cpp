#include "data/DataEvents.h"
#include "data/GameDataMgr.h"
#include "data/unlocks/SystemUnlockHelper.h"
#include "data/unlocks/SystemUnlockUserData.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/TableView.h"
#include "tourguides/model/TGCfgs.h"
#include "tourney/board/TourneyGridCtrl.h"
#include "tourney/hud/FBtn_Tourney.h"
#include "tourney/match/TourneyEliminatePlayer.h"
#include "tourney/match/TourneyProcedureCtrl.h"
#include "tourney/model/TourneySideUserDataArgs.h"
#include "tourney/model/TourneyUserData.h"
#include "tourney/screens/Pop_TourneyPrepare.h"
#include "tourney/screens/Pop_TourneySchedule.h"
#include "tourney/screens/Pop_TourneySelect.h"
#include "tourney/screens/Pop_TourneyTGSelect.h"
#include "tourney/screens/Pop_TourneyWaiteStart.h"
#include "tourney/screens/Window_Tourney.h"
#include "tutorials/GuideManager.h"
#include "tutorials/PlayedPast.h"
#include "tutorials/groups/FeatureGuide.h"
#include "tutorials/groups/FreeTourGuide.h"
#include "tutorials/model/GuideUserData.h"
#include "tutorials/tips/AnimCharacterTips.h"
#include "ui/Widgets.h"
#include "ui/scene/ScenesNavigation.h"
#include "ui/screens/WindowMgr.h"
#include "ui/widgets/PriceBtnTpl.h"
#include "worldmap/hud/WorldMapButtons.h"

// The tourney, once it opens: a first cup entered for free, the draw of the rivals, the guide for the first round,
// and the first turn of that round on a board laid out for it. Two recorded rows say how far an interrupted run got.
class Guide12 : public FeatureGuide {
  COMPONENT(Guide12, FeatureGuide)

 public:
  // For a save whose tutorials' record was lost. It comes as soon as the tourney opens.
  static bool IsPlayedPast();

 private:
  static constexpr const char* kFeature = "TourneyFunc";
  static constexpr const char* kEntered = "cguide_12004";
  static constexpr const char* kStarted = "cguide_12009";
  static constexpr const char* kSlotBg = "Bg/KVImage_SelfNotSelectBg";
  static constexpr const char* kSlotIcon = "Bg/KVImage_CanSelectTGIcon";
  static constexpr const char* kSkill = "Tourney_Skill_1001";
  static constexpr TourneyCellPos kSkillCell{3, 2};
  static constexpr TourneyCellPos kLeftCell{2, 2};
  static constexpr TourneyCellPos kRightCell{4, 2};
  static constexpr float kSettleSeconds = 0.5f;
  // The tourney's popups are tall, and their titles sit where the hint usually shows: these hints go by their targets.
  static constexpr Vector2 kHintAboveEntry{0, 1.7f};
  static constexpr Vector2 kHintBelowSlot{0, -1.2f};
  static constexpr Vector2 kHintBelowGuide{1.2f, -1.3f};
  // The raised glove would hide the team's name over the slot: the hand taps the slot's lower half.
  static constexpr Vector2 kHandLowInSlot{0, -0.45f};
  // Beside the map's cup button, clear of the store's bar at the top.
  static constexpr Vector2 kHintBesideCup{-2.6f, 0};

  void ListenForTrigger() override;
  bool IsGateOpen() const override { return IsTourneyOpen(); }
  bool IsReady() const override { return IsTourneyOpen(); }
  // False while the records are away, as during a restart.
  static bool IsTourneyOpen() {
    return GameDataMgr::_SystemUnlockUserData() && SystemUnlockHelper::CheckIsUnlock(kFeature, false);
  }
  Routine IStart() override;
  void OnLeaveForNextGuide() override;
  Routine IFirstConversation();
  Routine ISecondConversation();
  Routine IThirdConversation();
  Routine IShowWorldMap();
  Routine IWaitUntilClickButtonHintAt(Ref<UIButton> button, std::string configID, Vector2 offset,
                                      Vector2 handOffset = {});
  static void PrepareBoards(const Window_Tourney& window);
  static bool IsRecorded(const char* id) { return GameDataMgr::_GuideUserData()->IsGuideIdComplete(id); }
  static void Record(const char* id) { GameDataMgr::_GuideUserData()->SetGuideIdComplete(id); }
};

REGISTER(Guide12)

const PlayedPast kGuide12PlayedPast(GuideGroupType::Guide12, &Guide12::IsPlayedPast);

bool Guide12::IsPlayedPast() { return IsTourneyOpen(); }

// Only the tourney's own unlock starts the tutorial.
void Guide12::ListenForTrigger() {
  TriggerOn(MEventType::OnSystemUnlockArgs, [](const OnCommonStringArgs& args) { return args.msg == kFeature; });
}

Routine Guide12::IStart() {
  if (!IsRecorded(kEntered)) co_await IFirstConversation();
  if (!IsRecorded(kStarted)) {
    co_await ISecondConversation();
    co_await IThirdConversation();
  }
  co_await NextFrame();
}

void Guide12::OnLeaveForNextGuide() {
  Base::OnLeaveForNextGuide();
  if (const auto& speaker = GuideManager::Instance()->_CharacterTips()) speaker->RestAtBottom();
}

Routine Guide12::IShowWorldMap() {
  // As the map button does: a map loaded before is focused again.
  if (!ScenesNavigation::IsFocused(EGameView::View_WordMap)) FBtn_Spot::ClickInvoke();
  co_await WaitUntil([] { return ScenesNavigation::IsFocused(EGameView::View_WordMap); });
}

// A tap step whose hint shows at that offset from the button, in world units.
Routine Guide12::IWaitUntilClickButtonHintAt(Ref<UIButton> button, std::string configID, Vector2 offset,
                                             Vector2 handOffset) {
  co_await IShowCharacterIfNeed(configID);
  SetGuideText(HintOf(configID, 0), Vector2(button->node()->Position()) + offset);
  co_await IWaitUntilClickButton(button, "", {0, false, false, handOffset});
  HideGuideText();
}

// Entering: a run left over is dropped, the first open cup costs nothing, and the schedule stays after its draw.
Routine Guide12::IFirstConversation() {
  GameDataMgr::_TourneyUserData()->DeleteInRaceData();
  co_await IShowWorldMap();
  co_await IShowCharacterIfNeed("cguide_12001");
  co_await Expect("the tourney button", [] { return FBtn_Tourney::Instance() && FBtn_Tourney::Instance()->_Button; });
  co_await IWaitUntilClickButtonHintAt(FBtn_Tourney::Instance()->_Button.Get(), "cguide_12002", kHintBesideCup);
  co_await ExpectPopup<Pop_TourneySelect>();
  co_await WaitSeconds(kSettleSeconds);

  const Ref<Pop_TourneySelect> selection = PopMgr::Instance()->FindActive<Pop_TourneySelect>();
  const auto cell = std::ranges::find_if(selection->m_CellL, [](const auto& each) { return each->ActiveSelf(); });
  if (cell == selection->m_CellL.end()) throw std::runtime_error("The tourney selection lists no cup");
  const Ref<Sol_TourneyCell> first = *cell;
  first->ChangePrice(0);
  selection->CentreCell(first);
  selection->m_Scrr_TourneyCells->SetEnabled(false);
  co_await IWaitUntilClickButtonHintAt(first->m_PriceBtn_Tpl->m_Btn, "cguide_12003", kHintAboveEntry);

  co_await WaitUntil([] { return static_cast<bool>(PopMgr::Instance()->FindActive<Pop_TourneySchedule>()); });
  const Ref<Pop_TourneySchedule> schedule = PopMgr::Instance()->FindActive<Pop_TourneySchedule>();
  schedule->SetRandomScheduleEndClose(false);
  co_await WaitUntil([schedule] { return schedule->isRandomScheduleEnd; });
  co_await IShowCharacterIfNeed(kEntered);
  schedule->Close();
  Pop_TourneyPrepare::Open();
  co_await WaitSeconds(kSettleSeconds);
}

// The guide for the first round, and off to the match.
Routine Guide12::ISecondConversation() {
  co_await IShowWorldMap();
  if (!PopMgr::Instance()->FindActive<Pop_TourneyPrepare>()) {
    Pop_TourneyPrepare::Open();
    co_await WaitSeconds(kSettleSeconds);
  }
  const Ref<Pop_TourneyPrepare> prepare = PopMgr::Instance()->FindActive<Pop_TourneyPrepare>();
  const Ref<Node> slotBg = prepare->node()->FindDescendant(kSlotBg);
  const Ref<Node> slotIcon = prepare->node()->FindDescendant(kSlotIcon);
  SetHighlight(slotBg, true);
  SetHighlight(slotIcon, true);
  co_await IWaitUntilClickButtonHintAt(prepare->m_Tran_SelfTG->GetComponent<UIButton>(), "cguide_12005", kHintBelowSlot,
                                       kHandLowInSlot);
  SetHighlight(slotBg, false);
  SetHighlight(slotIcon, false);
  co_await WaitSeconds(kSettleSeconds);
  co_await IShowCharacterIfNeed("cguide_12006");
  co_await ExpectPopup<Pop_TourneyTGSelect>();

  const Ref<Pop_TourneyTGSelect> picker = PopMgr::Instance()->FindActive<Pop_TourneyTGSelect>();
  const Ref<Sol_TourneyTGSelectTGCell> guide =
      picker->m_TV_TGContent->CellAt<Sol_TourneyTGSelectTGHor>(0)->m_SolL.at(0);
  // A resting or touring guide cannot race, so the one pointed at is free at once.
  FreeTourGuideForTutorial(guide->tgCfgsItem->ID);
  guide->RefreshStatus();
  co_await IWaitUntilClickButtonHintAt(guide->m_UIBtn.Get(), "cguide_12007", kHintBelowGuide);
  co_await IWaitUntilClickButton(picker->m_UIBtn_MakeSure);
  co_await IShowCharacterIfNeed("cguide_12008");
  co_await IWaitUntilClickButton(prepare->m_UIBtn_Go);
  Record(kStarted);
}

// The rival's board loses its skills; the player's gets a row of three knowledge pieces, the middle one with a skill.
void Guide12::PrepareBoards(const Window_Tourney& window) {
  const Ref<TourneyProcedureCtrl> match = window.procedureCtrl();
  const Ref<TourneyGridCtrl> enemy = match->m_Enemy->gridCtrl();
  for (const auto& cell : enemy->GetAllHaveSkillEleGrid()) {
    cell->eleCell->SetSkillID("");
    cell->eleCell->RefreshUI();
  }
  const Ref<TourneyGridCtrl> self = match->m_Self->gridCtrl();
  for (const TourneyCellPos pos : {kSkillCell, kRightCell, kLeftCell}) {
    const auto cell = self->GetTargetGrid(pos);
    if (!cell || !cell->eleCell) throw std::runtime_error("The player's board has no piece to lay out");
    if (pos == kSkillCell) cell->eleCell->SetSkillID(kSkill);
    cell->eleCell->SetEleType(ETourneyEleType::Property1);
    cell->eleCell->RefreshUI();
  }
  // What is saved is what shows.
  for (const auto& board : {enemy, self}) {
    if (const auto side = board->sideData()) side->SetGridData(board->ToRecords());
  }
}

// The first turn: the targets, the title, the skill piece to tap, and where the skills are explained.
Routine Guide12::IThirdConversation() {
  co_await WaitUntil([] { return ScenesNavigation::IsFocused(EGameView::View_Tourney); });
  co_await WaitUntil([] { return static_cast<bool>(PopMgr::Instance()->FindActive<Pop_TourneyWaiteStart>()); });
  const Ref<Pop_TourneyWaiteStart> waiting = PopMgr::Instance()->FindActive<Pop_TourneyWaiteStart>();
  SetHighlight(waiting->node(), true);
  co_await IWaitUntilClickButton(waiting->m_UIBtn_Close);
  if (waiting) SetHighlight(waiting->node(), false);

  const Ref<Window_Tourney> window = WindowMgr::Instance()->Find<Window_Tourney>();
  PrepareBoards(*window);
  const Ref<TourneyProcedureCtrl> match = window->procedureCtrl();
  co_await WaitUntil([match] {
    return match->curProcedure() && match->curProcedure()->type() == ETourneyProcedureType::EliminateAction;
  });

  // The turn is the player's, on the lower board: Pip talks from over the rival's board, perched on the right of the
  // race, where the buses have yet to go, so that the player's name, targets and skill banner stay in sight.
  const Ref<AnimCharacterTips> speaker = GuideManager::Instance()->_CharacterTips();
  speaker->RestUnder(match->m_Enemy->node()->WorldRect().max.y, true);
  SetHighlight(window->m_Tran_SelfTargetContent, true);
  co_await IShowCharacterIfNeed("cguide_12010");
  SetHighlight(window->m_Tran_SelfTargetContent, false);
  SetHighlight(window->m_Tran_TopTitle, true);
  co_await IShowCharacterIfNeed("cguide_12011");
  SetHighlight(window->m_Tran_TopTitle, false);

  const Ref<Sol_TourneyGrid> cell = match->m_Self->gridCtrl()->GetTargetGrid(kSkillCell).Get();
  const Ref<Sol_TourneyEleCell> piece = cell->eleCell.Get();
  SetHighlight(cell->node(), true);
  SetHighlight(piece->node(), true);
  co_await IWaitForTapAnywhere(piece->node());
  if (cell) SetHighlight(cell->node(), false);
  if (piece) SetHighlight(piece->node(), false);
  co_await IShowCharacterIfNeed("cguide_12012");
  SetHighlight(window->m_UIBtn_Help->node(), true);
  co_await IShowCharacterIfNeed("cguide_12013");
  SetHighlight(window->m_UIBtn_Help->node(), false);
  if (speaker) speaker->RestAtBottom();
}
