/*
 * Writes the names, targets, action points and progress of both sides into the tourney window, and
 * the stations along the track. The shared base picks the side's record and progress bar by
 * isEnemy(), while the two variants choose the other widgets. The record is read from the current
 * round on each refresh, so nothing here has to be told of changes; without a round, targets,
 * points and progress stay as they were. Progress also goes to the race view as a percentage.
 */
#include "tourney/match/TourneyEliminatePlayer.h"

#include "core/ExtendMethods.h"
#include "data/player/PlayerUserData.h"
#include "engine/ui/Slider.h"
#include "tourguides/model/TGCfgs.h"
#include "tourney/board/TourneyGridCtrl.h"
#include "tourney/model/TourneyCfgs.h"
#include "tourney/model/TourneyUserData.h"
#include "tourney/scene/View_Tourney.h"
#include "tourney/screens/TourneyStationCells.h"
#include "tourney/screens/Window_Tourney.h"
#include "ui/Widgets.h"
#include "ui/views/ViewMgr.h"

REGISTER(Sol_TourneyTarget)
REGISTER(Sol_TourneyTargetEstimate)
REGISTER(TourneyEliminatePlayer)
REGISTER(TourneyEliminateOwn)
REGISTER(TourneyEliminateEnemy)

namespace {

constexpr float kProgressTweenTime = 0.5f;

TourneyInRaceUserDataArgs::Round CurRound() {
  const auto run = GameDataMgr::_TourneyUserData()->inRaceData();
  return run ? run->GetCurCompeteData() : nullptr;
}

Sprite PropertyIcon(int property) {
  return ScreenPart::LoadSprite("ui", TGCfgs::GetTGPropertyTypeIconRes(static_cast<ETGPropertyType>(property)));
}

// Rounds down, so 0.999 shows as 99% and 100% appears only when the value reaches 1.
std::string Percent(float value) { return MString::Format("{0}%", static_cast<int>(std::floor(value * 100))); }

Ref<View_Tourney> RaceView() { return ViewMgr::Instance()->Find<View_Tourney>("View_Tourney"); }

}  // namespace

void Sol_TourneyTarget::Init(int property, int count) {
  targetTypeInt = property;
  targetCount = count;
  m_KVImg_Icon->SetSprite(PropertyIcon(property));
  m_KVTxt_Count->SetText(std::to_string(count));
}

Ref<Node> Sol_TourneyTarget::iconNode() const { return m_KVImg_Icon->node(); }

void Sol_TourneyTargetEstimate::Init(int property, int64_t estimate) {
  propertyType = property;
  value = estimate;
  m_KVImg_Icon->SetSprite(PropertyIcon(property));
  // An estimate below 1 is shown as unknown, though the value itself is kept as given.
  m_KVTxt_Value->SetText(estimate < 1 ? "???" : std::to_string(estimate));
}

void TourneyEliminatePlayer::OnDestroyed() {
  // A running tween calls back into this panel on each step, so it must stop before the panel
  // goes.
  for (Tween& tween : m_TweenerL) tween.Kill();
  m_TweenerL.clear();
  Base::OnDestroyed();
}

Ref<Window_Tourney> TourneyEliminatePlayer::window() const { return node()->GetComponentInParent<Window_Tourney>(); }

Shared<TourneySideUserDataArgs> TourneyEliminatePlayer::sideData() const {
  const auto round = CurRound();
  if (!round) return nullptr;
  return isEnemy() ? round->enemyData() : round->selfData();
}

// Rebuilds all target cells rather than updating them. A cell fetched earlier through GetTargetSol
// is destroyed by this and has to be fetched again.
void TourneyEliminatePlayer::SpawnTargetCell(const TourneyEleCounts& targets, const Ref<Node>& container) {
  for (auto& [property, cell] : m_TargetCellDic) {
    if (cell) Destroy(cell->node());
  }
  m_TargetCellDic.clear();
  for (const auto& [type, count] : targets) {
    const Ref<Sol_TourneyTarget> cell = Instantiate(m_TargetPre, container);
    m_TargetCellDic[static_cast<int>(type)] = cell;
    cell->SetActive(true);
    cell->Init(static_cast<int>(type), count);
  }
}

// Gives none for a property that has no target cell on this side.
OptionalRef<Sol_TourneyTarget> TourneyEliminatePlayer::GetTargetSol(int property) const {
  const auto found = m_TargetCellDic.find(property);
  return found == m_TargetCellDic.end() ? nullptr : found->second;
}

void TourneyEliminatePlayer::ShowProgress(float progress) const {
  const Ref<Window_Tourney> shown = window();
  if (!shown) return;
  const Ref<Slider> bar = isEnemy() ? shown->m_Sld_EnemyProgress : shown->m_Sld_SelfProgress;
  bar->SetValue(progress, false);
  if (const auto view = RaceView()) {
    // The text is read back from the bar after it is set, so both show the same value.
    isEnemy() ? view->SetEnemyProgress(Percent(bar->GetValue())) : view->SetSelfProgress(Percent(bar->GetValue()));
  }
}

// Starts from what the bar shows now, not from the last target, so a new tween carries on without
// a jump. Each step goes through ShowProgress and moves the percentage along: from 0.25 to 0.75,
// the bar stands at 0.5 and the text at 50% after a quarter of a second.
void TourneyEliminatePlayer::TweenProgress(float progress) {
  const Ref<Window_Tourney> shown = window();
  if (!shown) return;
  const Ref<Slider> bar = isEnemy() ? shown->m_Sld_EnemyProgress : shown->m_Sld_SelfProgress;
  Tween tween = Tween::Number(bar->GetValue(), progress, kProgressTweenTime,
                              Bind(this, [this](float value) { ShowProgress(value); }))
                    .SetEase(Ease::Linear);
  m_TweenerL.push_back(tween);
  tween.OnComplete(Bind(this, [this, tween] { std::erase(m_TweenerL, tween); }));
}

// --- the player's side

void TourneyEliminateOwn::RefreshBaseInfoUI() {
  if (const auto shown = window()) shown->m_KVTxt_SelfName->SetText(GameDataMgr::_PlayerUserData()->travelAgencyName());
}

void TourneyEliminateOwn::RefreshTargetUI() {
  const auto side = sideData();
  if (side && window()) SpawnTargetCell(side->GetRemainTarget(), window()->m_Tran_SelfTargetContent);
}

void TourneyEliminateOwn::RefreshActionPointUI() {
  const auto side = sideData();
  if (side && window()) window()->m_KVTxt_SelfActionPoint->SetText(std::to_string(side->actionPoint()));
}

void TourneyEliminateOwn::RefreshProgressUI() {
  if (const auto side = sideData()) ShowProgress(side->GetTargetProgress());
}

void TourneyEliminateOwn::TweenProgressUI() {
  if (const auto side = sideData()) TweenProgress(side->GetTargetProgress());
}

void TourneyEliminateOwn::RefreshStationUI() {
  const Ref<Window_Tourney> shown = window();
  if (!shown) return;
  // This is the template for the marks. It stays hidden, which is why each copy below is switched
  // on.
  shown->m_Sol_TourneyStationBoard->SetActive(false);
  // Old marks go before the round is checked, so none are left standing when there is no round.
  for (const auto& mark : m_StationBoardL) {
    if (mark) Destroy(mark->node());
  }
  m_StationBoardL.clear();
  const auto round = CurRound();
  if (!round) return;
  const auto& stations = round->stationDataL();
  const float width = shown->m_Tran_StationContent->Size().x;
  const float count = static_cast<float>(stations.size());
  for (size_t i = 0; i < stations.size(); ++i) {
    const Ref<Sol_TourneyStationBoard> mark =
        Instantiate(shown->m_Sol_TourneyStationBoard, shown->m_Tran_StationContent);
    mark->SetActive(true);
    mark->Init(stations[i]);
    // Spreads the marks evenly and keeps both ends free. With 3 stations on a width of 400, the
    // first is at 1 / 4 * 400 - 200 = -100, the others at 0 and 100.
    const float x = (static_cast<float>(i) + 1) / (count + 1) * width - width / 2;
    mark->node()->SetLocalPosition(Vector2(x, 0));
    m_StationBoardL.push_back(mark);
  }
}

// --- the enemy's side

void TourneyEliminateEnemy::RefreshBaseInfoUI() {
  const auto round = CurRound();
  const auto run = GameDataMgr::_TourneyUserData()->inRaceData();
  // A round can only come from a run, so checking the round also covers the use of run below.
  if (!round || !window()) return;
  const auto cup = GameDataMgr::TourneyCfgs()->GetConfig(run->tourneyCfgID());
  const auto agency = cup ? cup->GetTargetEnemyTACfg(round->competeTAID()) : nullptr;
  // If the cup or the agency has no config, the name shown before stays.
  if (agency) window()->m_KVTxt_EnemyName->SetText(_ToLanguage(agency->NameID));
}

void TourneyEliminateEnemy::RefreshTargetUI() {
  const auto side = sideData();
  if (side && window()) SpawnTargetCell(side->GetRemainTarget(), window()->m_Tran_EnemyTargetContent);
}

void TourneyEliminateEnemy::RefreshActionPointUI() {
  const auto side = sideData();
  if (side && window()) window()->m_KVTxt_EnemyActionPoint->SetText(std::to_string(side->actionPoint()));
}

void TourneyEliminateEnemy::RefreshProgressUI() {
  // Same body as on the player's side: sideData and ShowProgress both ask isEnemy(), which leads
  // them to the enemy's record and bar.
  if (const auto side = sideData()) ShowProgress(side->GetTargetProgress());
}

void TourneyEliminateEnemy::TweenProgressUI() {
  if (const auto side = sideData()) TweenProgress(side->GetTargetProgress());
}
