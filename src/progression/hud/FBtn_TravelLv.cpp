/*
 * Shows the agency's level with three score bars, and animates what is gained. Gains wait in a
 * static queue, filled through the onGain hook, while points fly in through the flyScorePoint
 * hook. A landing flashes its bar, reads the figures afresh and starts the routine that empties
 * the queue, unless it is running. The queue outlives the button, but the flag for the routine is
 * cleared on disabling, so that a later landing can start it again.
 */
#include "progression/hud/FBtn_TravelLv.h"
#include "ui/hud/HudCounters.h"

#include "core/ExtendMethods.h"
#include "core/MEventCentre.h"
#include "data/GameDataMgr.h"
#include "engine/animation/Animator.h"
#include "engine/ui/Slider.h"
#include "hall/model/AffectUserData.h"
#include "hall/model/HallEvents.h"
#include "hall/model/TALvUserData.h"
#include "hall/model/TravelAgencyLvCfgs.h"
#include "progression/screens/LevelProgressBar.h"
#include "progression/screens/Pop_TravelLvDetail.h"
#include "tourguides/model/TGUserData.h"
#include "ui/Widgets.h"
#include "worldmap/model/RouteUserData.h"
#include "worldmap/model/WorldMapEvents.h"

REGISTER(FBtn_TravelLv)

namespace {

// A gain's plate shows for as long as its animation runs; the next comes once it has gone, after a short gap, so that
// no two are ever drawn over each other.
constexpr float kGainTextSeconds = 1.3f, kSecondsBetweenGains = kGainTextSeconds + 0.15f;

// A point to swing through on the way, so that no two flights look the same.
Vector3 RandomBend(Vector3 start, Vector3 target) {
  constexpr float kEarliest = 0.2f, kLatest = 0.8f, kWidestSwing = 0.2f;
  const float rise = target.y - start.y;
  const float along = Random::Range(kEarliest, kLatest);
  const float swing = Random::Range(-kWidestSwing, kWidestSwing);
  // Both offsets scale with the height of the flight: for a rise of 10, the bend lies 2 to 8 above
  // the start and at most 2 to either side. The target's x plays no part.
  return start + Vector3(swing * std::abs(rise), along * rise, 0);
}

// Hooked during static initialisation and backed by a static queue, so gains are kept even while
// no button exists.
const bool kGainsHooked = (TravelScoreGain::onGain = &FBtn_TravelLv::AddAScoreChange, true);
void FlyScorePointToBadge(int kind, Vector3 start) {
  // Without a button on the HUD the flight is dropped, while the gain itself stays queued.
  if (const auto badge = FBtn_TravelLv::Instance()) badge->FlyScorePoint(kind, start);
}
const bool kPointsHooked = (HudCounters::flyScorePoint = &FlyScorePointToBadge, true);

}  // namespace

void FBtn_TravelLv::AddAScoreChange(int scoreType, int64_t gain) {
  // Losses and zero changes get no plate.
  if (gain > 0) m_ScoreChangedQ.push_back({scoreType, gain});
}

void FBtn_TravelLv::ClickInvoke() { Pop_TravelLvDetail::Open(); }

void FBtn_TravelLv::FlyScorePoint(int scoreType, Vector3 start, float duration, Action<> endAction) {
  const ScoreBar& bar = BarOf(scoreType);
  const Ref<Node> point = Instantiate(m_ScorePointPre->node(), node());
  point->SetActive(true);
  point->GetComponent<KVImage>()->color = bar.color;
  // Takes the button's depth, so the flight starts in its plane whatever z the caller passed.
  start.z = node()->Position().z;
  point->SetPosition(start);

  const Vector3 target = bar.slider->node()->Position();
  std::vector<Vector3> path{RandomBend(start, target), target};
  // The path is worked out in world positions, but the tween moves the point in its parent's local
  // space, and that parent is this node.
  for (Vector3& each : path) each = node()->InverseTransformPoint(each);
  AddSeq(Sequence::Create()
             .Append(Tween::LocalPath(point, path, duration, PathType::CatmullRom))
             .OnComplete(Bind(this, [=, this] {
               // Destroyed ahead of the landing, which may return early, so the copy never stays
               // behind.
               Destroy(point);
               OnPointLanded(scoreType, endAction);
             })));
}

void FBtn_TravelLv::PlayPropertyAddTextAnim(int scoreType, int64_t gain) {
  const ScoreBar& bar = BarOf(scoreType);
  // Copies the label's parent, so that the plate comes along with its text.
  const Ref<Node> plate = Instantiate(m_KVTxt_TravelLvText->node()->Parent(), node());
  const Ref<KVText> label = plate->GetComponentInChildren<KVText>();
  label->color = bar.color;
  label->SetText(MString::Format(_ToLanguage(bar.gainText), gain));
  plate->SetActive(true);
  Destroy(plate, kGainTextSeconds);
}

void FBtn_TravelLv::RefreshUI() {
  const int64_t level = GameDataMgr::_TALvUserData()->lv();
  m_KVTxt_Lv->SetText(MString::Format(_ToLanguage("Common_1012_F1"), level));
  const auto levels = GameDataMgr::TravelAgencyLvCfgs();
  const auto row = levels->GetCfgByLevel(level);
  // Without a row for the level the icon and bars stay as they were, and m_IsSync is not raised.
  if (!row) return;

  LoadSpriteAsync(m_KVImg_LvIcon, ABNames::ui, row->IconRes);
  // Scores are running totals, so what the level starts from is taken off: a total of 250 in a
  // level that starts at 200 is drawn as 50 of the span. The other two bars work alike.
  RefreshSlider(kAgencyScore, GameDataMgr::_AffectUserData()->mainTAScore() - row->MainTAScore,
                levels->GetNowLvNeedScore(TravelAgencyLvCfgs::kMainScore));
  RefreshSlider(kSpotScore, GameDataMgr::_RouteUserData()->GetCurTotalSpotScoreValue() - row->SpotScore,
                levels->GetNowLvNeedScore(TravelAgencyLvCfgs::kSpotScore));
  RefreshSlider(kGuideScore, GameDataMgr::_TGUserData()->GetTotalTGScore() - row->TGScore,
                levels->GetNowLvNeedScore(TravelAgencyLvCfgs::kGuideScore));
  // Raised after the bars are drawn, so the first drawing passes false to ShowLevelProgress and
  // later ones pass true.
  m_IsSync = true;
}

void FBtn_TravelLv::OnEnabled() {
  Base::OnEnabled();
  MEventCentre::AddListener(this, MEventType::OnTAStoreStatusChanged_Args, Bind(this, &Self::OnStoreChanged));
  MEventCentre::AddListener(this, MEventType::OnTravelLvChanged_NoAgrs, Bind(this, &Self::RefreshUI));
  MEventCentre::AddListener(this, MEventType::OnLanguageChanged_NoArgs, Bind(this, &Self::RefreshUI));
  // Has to come before RefreshUI, or the first drawing after enabling would count as a later one.
  m_IsSync = false;
  RefreshUI();
}

void FBtn_TravelLv::OnDisabled() {
  Base::OnDisabled();
  MEventCentre::RemoveListener(this);
  // Ends tweens still running on the sliders, so that none goes on moving a bar of a disabled
  // button.
  for (const ScoreBar& bar : m_Bars) Tween::KillAll(bar.slider);
  m_IsShowingGains = false;  // Its routine stops with the node.
}

const FBtn_TravelLv::ScoreBar& FBtn_TravelLv::BarOf(int scoreType) const {
  // The spot and guide numbers lie one above their place in m_Bars: the guide's bar is third, at
  // index 2, so its number has to be 3. Any other value falls back to the first bar, and at()
  // throws if the template lists too few.
  return m_Bars.at(scoreType == kSpotScore || scoreType == kGuideScore ? scoreType - 1 : 0);
}

void FBtn_TravelLv::RefreshSlider(int scoreType, int64_t score, int64_t span) {
  ShowLevelProgress(BarOf(scoreType).slider, BarOf(scoreType).fullMark, score, span, m_IsSync);
}

void FBtn_TravelLv::OnPointLanded(int scoreType, const Action<>& endAction) {
  // Comes before the check below, so the caller's action runs even for a flight that was cut
  // short.
  endAction();
  // A flight is cut short when the window closes, and at a restart the records are gone by then.
  if (Instance() != this) return;
  BarOf(scoreType).slider->GetComponent<Animator>()->Play("FBtn_TravelLvBar_FX_Start");
  RefreshUI();
  if (!m_IsShowingGains) StartRoutine(StartShowAddValue());
}

// One runs at a time and takes the gains in the order they came, those that come meanwhile included.
Routine FBtn_TravelLv::StartShowAddValue() {
  // Raised before the first wait, so a point that lands meanwhile does not start a second routine.
  m_IsShowingGains = true;
  while (!m_ScoreChangedQ.empty()) {
    // Copied and removed before the wait: gains queued meanwhile can move the vector's storage,
    // and a routine stopped during the wait must not leave a gain that was already shown.
    const ScoreChangeInfo gain = m_ScoreChangedQ.front();
    m_ScoreChangedQ.erase(m_ScoreChangedQ.begin());
    PlayPropertyAddTextAnim(gain.m_ScoreType, gain.m_ChangeValue);
    co_await WaitSeconds(kSecondsBetweenGains);
  }
  m_IsShowingGains = false;
}
