/*
 * Walks tour groups across the map and runs the countdown ring over a store with a waiting group.
 * A walker takes path and times from its group's shared data, lays foot marks, tweens its figure
 * along the marks still ahead, and asks the data for a new path when the tween completes. The tip
 * keeps only a store id and looks up the waiting group on each event or tap. Both measure against
 * server time, so a walker made in the middle of a leg joins it at the right point.
 */
#include "worldmap/scene/TourGroupPins.h"

#include "core/MEventCentre.h"
#include "core/TimeHelper.h"
#include "data/GameDataMgr.h"
#include "data/GameSettings.h"
#include "engine/animation/Animator.h"
#include "engine/input/SceneSelectable.h"
#include "engine/render/SpriteRenderer.h"
#include "hall/model/RoleCfgs.h"
#include "tourguides/model/DailyTGroupUserDataArgs.h"
#include "tourguides/model/TGCfgs.h"
#include "tourguides/model/TourGuideEvents.h"
#include "tourguides/model/TourGuideService.h"
#include "tourguides/model/TourGuideTuning.h"
#include "ui/screens/OpenData.h"
#include "ui/screens/ScreenPart.h"
#include "ui/widgets/SpriteCircleProgressBar.h"
#include "worldmap/scene/WorldMapScene.h"

REGISTER(TGroupPoint)
REGISTER(TGDispatchTip)

namespace {

// The animator's own flag holds the state, true for the head and false for the flag, so there is
// no second copy to keep in step.
constexpr char kShowFlag[] = "IsShow";
constexpr float kRecheckSeconds = 2;

}  // namespace

// The walker

void TGroupPoint::Init(const Ref<Slot_ViewWordMap_Map>& _slotMap, const Shared<TGroupUserDataArgs>& _tgroupData) {
  m_SlotMap = _slotMap;
  m_TGroupData = _tgroupData;
  const auto guide = GameDataMgr::TGCfgs()->GetConfig(m_TGroupData->tgID());
  // Without a guide or role row this stays null, and RefreshView leaves the head sprite as it is.
  m_RoleCfg = guide ? GameDataMgr::RoleCfgs()->GetConfig(guide->RoleID) : nullptr;
  RefreshView();
}

void TGroupPoint::RefreshView() {
  // The mark that serves as the pattern is hidden; RefreshPath switches on the copies it uses.
  m_FootPointPre->SetActive(false);
  if (m_RoleCfg) {
    const Ref<SpriteRenderer> head = m_PlayerHeadSP;
    ScreenPart::LoadSpriteAsync(ABNames::character, m_RoleCfg->HeadIconRes, Bind(this, [head](Sprite sprite) {
                                  if (head) head->sprite = sprite;
                                }));
  }
  RefreshPath();
}

// The pool grows on demand and never shrinks: asking for index 4 when it holds 3 marks makes two
// more. Marks that a shorter leg doesn't need are hidden, not destroyed.
Ref<SpriteRenderer> TGroupPoint::FootMark(size_t index) {
  while (m_FootPointL.size() <= index) {
    const Ref<SpriteRenderer> made = Instantiate(m_FootPointPre, m_FootPointContent);
    m_FootPointL.push_back(made);
  }
  return m_FootPointL[index];
}

// Lays out the leg under way and walks the rest of it; a finished leg plans the next. The counter is never raised
// again, so a walker stands still after 29 layouts.
void TGroupPoint::RefreshPath() {
  const Ref<Node> layer = m_SlotMap ? m_SlotMap->tGroupPointContent() : nullptr;
  while (true) {
    // The count also bounds this loop, should each newly planned leg turn out to be spent already.
    if (--_loopCount < 1) return;
    const int64_t now = TimeHelper::GetServerTime();
    if (!m_TGroupData || !layer || now >= m_TGroupData->endTime()) return;
    // The old tween must go first, or two of them would move the same figure.
    m_PlayerTweener.Kill();
    if (m_TGroupData->pathL().empty()) m_TGroupData->SetPath();

    const auto& points = m_TGroupData->pathL();
    const float depth = m_FootPointPre->node()->LocalPosition().z;
    for (size_t i = 0; i < points.size(); ++i) {
      const Ref<SpriteRenderer> mark = FootMark(i);
      mark->SetActive(true);
      // Path points are in the layer's space and marks in their container's, so each point goes
      // through world space. The depth is the pattern's.
      const Vector3 world = layer->TransformPoint(Vector3(points[i], 0));
      const Vector3 local = m_FootPointContent->InverseTransformPoint(world);
      mark->node()->SetLocalPosition(Vector3(local.x, local.y, depth));
    }
    for (size_t i = points.size(); i < m_FootPointL.size(); ++i) m_FootPointL[i]->SetActive(false);

    const int64_t start = m_TGroupData->pathStartTime(), end = m_TGroupData->pathEndTime();
    // The share of the leg's time that has passed. From 100 to 140 with 4 points, at 115 it is
    // 0.375: marks 0 and 1 (0 and 0.25) are behind, 2 and 3 (0.5 and 0.75) ahead, and 25 seconds
    // of walking remain. A leg without duration counts as finished.
    const float q = end - start >= 1 ? static_cast<float>(now - start) / static_cast<float>(end - start) : 1.0f;
    const size_t n = points.size();
    std::vector<Vector3> waypoints;
    std::vector<size_t> marksOnTheWay;
    const Ref<Node> frame = m_Player->Parent();
    const float playerDepth = m_Player->LocalPosition().z;
    for (size_t l = 0; l < n; ++l) {
      if (q >= static_cast<float>(l) / static_cast<float>(n)) {
        m_FootPointL[l]->SetActive(false);
        continue;
      }
      const Vector3 local = frame->InverseTransformPoint(m_FootPointL[l]->node()->Position());
      waypoints.emplace_back(local.x, local.y, playerDepth);
      marksOnTheWay.push_back(l);
    }
    if (waypoints.empty()) {
      m_TGroupData->SetPath();
      continue;
    }
    // Only the first layout places the figure; later legs start from where it stands.
    if (std::exchange(_isFirst, false)) m_Player->SetLocalPosition(waypoints.front());
    const Vector3 last = waypoints.back();
    m_DestinationSP->node()->SetLocalPosition(Vector3(last.x, last.y, m_DestinationSP->node()->LocalPosition().z));

    const auto seconds = static_cast<float>(std::max<int64_t>(end - now, 0));
    // A copy, because the pool may grow while the tween still holds its callback.
    const std::vector<Ref<SpriteRenderer>> marks = m_FootPointL;
    m_PlayerTweener = Tween::LocalPath(m_Player, waypoints, seconds)
                          .SetEase(Ease::Linear)
                          .OnWaypoint(Bind(this,
                                           [marks, marksOnTheWay](int index) {
                                             // The tween counts only the waypoints it was given,
                                             // so its index is mapped back to the mark: in the
                                             // example above, waypoint 0 is mark 2.
                                             if (index >= 0 && static_cast<size_t>(index) < marksOnTheWay.size()) {
                                               if (const auto& mark = marks.at(marksOnTheWay[index]))
                                                 mark->SetActive(false);
                                             }
                                           }))
                          .OnComplete(Bind(this, &TGroupPoint::OnWalkEnd));
    return;
  }
}

void TGroupPoint::OnWalkEnd() {
  if (!m_TGroupData) return;
  m_TGroupData->SetPath();
  RefreshPath();
}

void TGroupPoint::PlayAnim(const std::string& _name, int _layer, float _normalizedTime) {
  m_Anim->Play(_name, _normalizedTime);
}

void TGroupPoint::PlayShowHead() { m_Anim->SetBool(kShowFlag, true); }

void TGroupPoint::PlayShowFlag() { m_Anim->SetBool(kShowFlag, false); }

bool TGroupPoint::GetNowIsShow() const { return m_Anim->GetBool(kShowFlag); }

void TGroupPoint::OnDestroyed() { m_PlayerTweener.Kill(); }

// The dispatch tip

void TGDispatchTip::OnFirstFrame() {
  // Must be set before the refresh, since the countdown divides by it.
  TourMisTime = static_cast<float>(Tuning<TourGuideTuning>()->TGTourMissionTime);
  TGroupMissionCountChanged();
}

void TGDispatchTip::OnEnabled() {
  MEventCentre::AddListener<OnGeneralArgs>(this, MEventType::OnTGroupStatusChanged_Args,
                                           Bind(this, [this](const OnGeneralArgs&) { TGroupMissionCountChanged(); }));
  MEventCentre::AddListener(this, MEventType::OnTGroupMissionCountChanged_NoArgs,
                            Bind(this, &TGDispatchTip::TGroupMissionCountChanged));
  selectable->onTap.Add(Bind(this, &TGDispatchTip::Btn_OnClick));
}

void TGDispatchTip::OnDisabled() {
  MEventCentre::RemoveListener(this);
  selectable->onTap.RemoveOwnedBy(this);
}

void TGDispatchTip::TGroupMissionCountChanged() {
  const auto mission = GameDataMgr::_TGroupDispatchUserData()->GetDataByTAStoreID(taStoreID, ETGroupStatus::Waiting);
  root->SetActive(static_cast<bool>(mission));
  if (!mission || !node()->ActiveInHierarchy()) return;
  // The earlier routine is stopped by name, so that one countdown at a time feeds the ring.
  StopRoutine("CountDown");
  StartRoutine("CountDown", CountDown(mission));
}

Routine TGDispatchTip::CountDown(Shared<TGroupUserDataArgs> mission) {
  while (true) {
    const float left = static_cast<float>(mission->notDispatchEndTime() - TimeHelper::GetServerTime());
    const float value = TourMisTime > 0 ? left / TourMisTime : 0;
    circleBar->SetValue(value);
    if (value <= 0) {
      // The group may still be listed as waiting when its time is up. Without this pause the
      // refresh would start a new countdown at once, again and again.
      co_await WaitSeconds(kRecheckSeconds);
      TGroupMissionCountChanged();
      co_return;
    }
    co_await NextFrame();
  }
}

void TGDispatchTip::Btn_OnClick() {
  const auto mission = GameDataMgr::_TGroupDispatchUserData()->GetDataByTAStoreID(taStoreID, ETGroupStatus::Waiting);
  if (mission) TourGuideService::Dispatch(mission);
}
