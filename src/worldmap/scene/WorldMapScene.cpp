/*
 * Runs the world map: opens its view, fills it with pins, moves and scales it, and decides what
 * shows at which zoom. Slot_ViewWordMap_Map owns the pins and the lookups, and its Init ends by
 * focusing a built store. PinchScaleAndConstrain changes the map node in the frame tick; the slot
 * then corrects the position in its late tick and sets details and names from the resulting scale.
 * A focus move is a tween sequence on that same node, and the correction rests while it runs. Tour
 * group events add and remove walkers in between.
 */
#include "worldmap/scene/WorldMapScene.h"

#include "core/Collections.h"
#include "core/Log.h"
#include "core/MEventCentre.h"
#include "data/GameDataMgr.h"
#include "data/GameSettings.h"
#include "engine/input/Input.h"
#include "engine/input/Pointer.h"
#include "engine/render/Camera.h"
#include "tourguides/model/DailyTGroupUserDataArgs.h"
#include "tourguides/model/TourGuideEvents.h"
#include "ui/UIEvents.h"
#include "ui/UIMgr.h"
#include "ui/scene/ScenesNavigation.h"
#include "ui/screens/PopMgr.h"
#include "ui/screens/StackPopMgr.h"
#include "ui/screens/WindowMgr.h"
#include "ui/views/ViewMgr.h"
#include "worldmap/hud/Window_WordMap.h"
#include "worldmap/model/RouteUserData.h"
#include "worldmap/model/SpawnAreaCfgs.h"
#include "worldmap/model/SpotServiceCfgs.h"
#include "worldmap/model/TAStoreCfgs.h"
#include "worldmap/scene/MapPins.h"
#include "worldmap/scene/TourGroupPins.h"

REGISTER(View_WordMap)
REGISTER(SceneNode_WordMap)
REGISTER(Slot_ViewWordMap)
REGISTER(Slot_ViewWordMap_Map)
REGISTER(PinchScaleAndConstrain)
REGISTER(FollowTarget)

namespace {

// Used for position and scale alike: a focus whose target is closer than this on both is applied
// at once instead of tweened.
constexpr float kAlreadyThere = 0.1f;
// Below this zoom the countries' names keep the height they have at it; above the other they hide, as the store's plate
// and the partners around it fill the screen by then.
constexpr float kAreaNamesLegibleScale = 0.85f, kAreaNamesHiddenScale = 1.15f;
constexpr const char* kMapSlotTag = "Slot_ViewWordMap_Map";

bool Above(Vector3 scale, Vector3 threshold) { return glm::dot(scale, scale) > glm::dot(threshold, threshold); }

void SetMultiTouch(bool on) { Pointer::SetPinchEnabled(on); }

struct CoordErrors {
  const char* missing;
  const char* malformed;
};
constexpr CoordErrors kStoreCoordErrors{" 的分店坐标未配置", " 的分店坐标配置格式不正确"};
constexpr CoordErrors kServiceCoordErrors{" 的服务商坐标未配置", " 的服务商坐标配置格式不正确"};

// Logs what is wrong with a pin's coordinates, and puts such a pin at the origin. A text that is no number reads as 0.
Vector3 PinPosition(const std::vector<std::string>& coord, const std::string& id, const CoordErrors& errors) {
  if (coord.size() < 2) {
    Log::e(kMapSlotTag, "ID:" + id + (coord.empty() ? errors.missing : errors.malformed));
    return {};
  }
  return Vector3(MapCoordToPoint(coord), 0);
}

}  // namespace

// View

Ref<View_WordMap> View_WordMap::OpenAndFocus() {
  // An open view is returned as it is; only a newly opened one takes the focus. The result is null
  // if opening fails.
  Ref<View_WordMap> view = ViewMgr::Instance()->Find<View_WordMap>();
  if (!view) {
    view = ViewMgr::Instance()->Open<View_WordMap>(kBundle);
    if (view) view->sceneNode->Focus();
  }
  return view;
}

void View_WordMap::InitAllSlot() {
  for (const Ref<Slot_Base>& slot : m_AllSlots) slot->Init();
}

// Scene node

void SceneNode_WordMap::OnFocus() {
  Base::OnFocus();
  SetMultiTouch(true);
  Window_WordMap::Open();
}

void SceneNode_WordMap::LoseFocust() {
  Base::LoseFocust();
  SetMultiTouch(false);
  // The view goes with the focus; it is built anew on the next visit.
  if (const Ref<ViewBase> view = viewBase()) view->Close();
  WindowMgr::Instance()->CloseAll();
}

void SceneNode_WordMap::OnEnabled() {
  MEventCentre::AddListener<OnUIChangedArgs>(this, MEventType::OnUIChangedArgs,
                                             Bind(this, [this](const OnUIChangedArgs&) { OnUIChanged(); }));
}

void SceneNode_WordMap::OnDisabled() {
  MEventCentre::RemoveListener(this);
  // The pinch setting is global, so it is switched back on here rather than left off by a popup
  // that was open.
  SetMultiTouch(true);
}

void SceneNode_WordMap::OnUIChanged() {
  // While another view has the focus, the pinch setting is not this node's to change. Otherwise it
  // is on only when neither popup manager has an active popup.
  if (!ScenesNavigation::IsFocused(EGameView::View_WordMap)) return;
  SetMultiTouch(PopMgr::Instance()->GetNowActivePopAmount() == 0 &&
                StackPopMgr::Instance()->GetNowActivePopAmount() == 0);
}

// The map

void Slot_ViewWordMap_Map::Init() {
  // Comes first, because DefaultFocus keeps the scale set here and the detail check compares with
  // the thresholds. The pins must exist before DefaultFocus looks one up.
  SetWordMapScaleConstrain();
  SpawnTAStoreNode();
  SpawnServiceNode();
  SpawnInTGroupTGroupNode();
  DefaultFocus();
}

void Slot_ViewWordMap_Map::OnEnabled() {
  MEventCentre::AddListener<OnGeneralArgs>(this, MEventType::OnTGroupStatusChanged_Args,
                                           Bind(this, &Slot_ViewWordMap_Map::OnTGroupStatusChanged));
  MEventCentre::AddListener(this, MEventType::OnTGroupMissionCountChanged_NoArgs,
                            Bind(this, &Slot_ViewWordMap_Map::DropGoneTGroupPoints));
}

void Slot_ViewWordMap_Map::OnDisabled() {
  MEventCentre::RemoveListener(this);
  if (m_FocusSeq) m_FocusSeq.Kill(true);
}

void Slot_ViewWordMap_Map::SetWordMapScaleConstrain() {
  const auto settings = GameDataMgr::GameSettings();
  m_MapAreaConstrainScale->SetLocalScale(Vector3(settings->wmDefaultScale()));
  // The limits are optional: a map node without the pinch component still gets its scale and
  // thresholds.
  if (const auto pinch = m_MapAreaConstrainScale->GetComponent<PinchScaleAndConstrain>()) {
    pinch->MinimumScale = Vector3(settings->wmMinScale());
    pinch->MaximumScale = Vector3(settings->wmMaxScale());
  }
  m_ShowTAStoreDetailScale = Vector3(settings->wmTAStoreShowDetailScale());
  m_ShowServiceScale = Vector3(settings->wmShowServiceScale());
  m_ShowTGHeadScale = Vector3(settings->wmShowTGHeadScale());
  m_FocusServiceScale = Vector3(settings->wmFocusServiceScale());
  m_FocusTAStoreScale = Vector3(settings->wmFocusTAStoreScale());
}

void Slot_ViewWordMap_Map::SpawnTAStoreNode() {
  const auto rows = GameDataMgr::TAStoreCfgs()->GetListCopy();
  std::string lastId;
  for (size_t i = 0; i < rows.size(); ++i) {
    const auto& row = rows[i];
    const auto area = GameDataMgr::SpawnAreaCfgs()->GetSecondAreaByTAStoreId(row->ID);
    // A store without an area gets no pin, and of several stores that lead to the same area the
    // first one in the table wins.
    if (!area || m_TAStorePointD.contains(area->ID)) continue;
    // The next id is simply that of the following row, while lastId moves on only when a pin is
    // made. With rows A, B and C where B has no area, A gets B as its next store and C gets A as
    // its last one.
    const std::string nextId = i + 1 < rows.size() ? rows[i + 1]->ID : "";
    const Ref<Node> made = m_TAStorePointPre.Instantiate(m_TAStorePointContent);
    made->SetActive(true);
    made->SetLocalPosition(PinPosition(area->Coord, area->ID, kStoreCoordErrors));
    const Ref<TAStorePoint> pin = made->GetComponent<TAStorePoint>();
    // Filed before Init, so that a lookup by area made during Init already finds this pin.
    m_TAStorePointD[area->ID] = pin;
    pin->Init(this, area, lastId, nextId);
    lastId = row->ID;
  }
}

void Slot_ViewWordMap_Map::SpawnServiceNode() {
  for (const auto& row : GameDataMgr::SpotServiceCfgs()->GetListCopy()) {
    if (m_SpotServicePointD.contains(row->ID)) continue;
    const Ref<Node> made = m_SpotServicePointPre.Instantiate(m_SpotServicePointContent);
    made->SetActive(true);
    made->SetLocalPosition(PinPosition(row->Coord, row->ID, kServiceCoordErrors));
    const Ref<SpotServicePoint> pin = made->GetComponent<SpotServicePoint>();
    m_SpotServicePointD[row->ID] = pin;
    pin->Init(this, row);
  }
}

void Slot_ViewWordMap_Map::SpawnInTGroupTGroupNode() {
  // Covers the groups already on tour when the map is built; those that set off later arrive
  // through OnTGroupStatusChanged.
  for (const auto& mission : GameDataMgr::_TGroupDispatchUserData()->GetTargetStatusData({ETGroupStatus::OnTour})) {
    SpawnTGroupPoint(mission);
  }
}

void Slot_ViewWordMap_Map::SpawnTGroupPoint(const Shared<TGroupUserDataArgs>& mission) {
  // Both the first fill and the status event come here, so this check keeps a mission from getting
  // two walkers.
  if (m_TGroupPointD.contains(mission->missionID())) return;
  const Ref<Node> made = m_TGroupPointPre.Instantiate(m_TGroupPointContent);
  made->SetActive(true);
  const Ref<TGroupPoint> walker = made->GetComponent<TGroupPoint>();
  m_TGroupPointD[mission->missionID()] = walker;
  walker->Init(this, mission);
}

// A group that sets off gets its walker; one that is back, or gone, loses it.
void Slot_ViewWordMap_Map::OnTGroupStatusChanged(const OnGeneralArgs& args) {
  const auto mission = args.As<Shared<TGroupUserDataArgs>>();
  if (!mission) return;
  if (mission->status() == ETGroupStatus::OnTour) return SpawnTGroupPoint(mission);
  const auto found = m_TGroupPointD.find(mission->missionID());
  if (found == m_TGroupPointD.end()) return;
  if (found->second) Destroy(found->second->node());
  m_TGroupPointD.erase(found);
}

// A group can leave the list without a change of status, when the tutorial clears it.
void Slot_ViewWordMap_Map::DropGoneTGroupPoints() {
  const auto& missions = GameDataMgr::_TGroupDispatchUserData()->missions();
  for (auto it = m_TGroupPointD.begin(); it != m_TGroupPointD.end();) {
    const bool gone = !it->second || !Contains(missions, it->second->tgroupData());
    if (!gone) {
      ++it;
      continue;
    }
    if (it->second) Destroy(it->second->node());
    // erase returns the next entry, so the iterator is moved on by hand only for walkers that
    // stay.
    it = m_TGroupPointD.erase(it);
  }
}

void Slot_ViewWordMap_Map::DefaultFocus() {
  std::string last;
  for (const auto& row : GameDataMgr::TAStoreCfgs()->GetListCopy()) {
    // Keeps overwriting, so the last built store in table order wins: with A and B built and C
    // not, the map opens on B.
    if (GameDataMgr::_RouteUserData()->CheckTAStoreIsBuild(row->ID)) last = row->ID;
  }
  const Ref<TAStorePoint> pin = last.empty() ? nullptr : FindTAStorePointByTAStoreCfgsItemId(last);
  if (!pin) {
    Log::w("当前场景中没有已建设的分店,无法默认聚焦");
    return;
  }
  // The negative time selects the jump in FocusTargetPoint, and passing the current scale keeps
  // the default zoom. The callback then puts the pins' animations at their end, so nothing plays
  // as the map appears.
  FocusTargetPoint(pin->node()->Position(), m_MapAreaConstrainScale->LocalScale(),
                   Bind(this, &Slot_ViewWordMap_Map::ImmediatelyCheckNeedShowAndShowDetail), -1, false, false);
}

Ref<TAStorePoint> Slot_ViewWordMap_Map::FindTAStorePointBySecondAreaItemId(const std::string& areaId) const {
  const auto found = m_TAStorePointD.find(areaId);
  return found == m_TAStorePointD.end() ? nullptr : found->second;
}

Ref<TAStorePoint> Slot_ViewWordMap_Map::FindTAStorePointByTAStoreCfgsItemId(const std::string& storeId) const {
  const auto area = GameDataMgr::SpawnAreaCfgs()->GetSecondAreaByTAStoreId(storeId);
  return area ? FindTAStorePointBySecondAreaItemId(area->ID) : nullptr;
}

Ref<SpotServicePoint> Slot_ViewWordMap_Map::FindServiceById(const std::string& serviceId) const {
  const auto found = m_SpotServicePointD.find(serviceId);
  return found == m_SpotServicePointD.end() ? nullptr : found->second;
}

void Slot_ViewWordMap_Map::FocusTargetTAStoreBySecondAreaID(const std::string& areaId, Action<> onFocus, float seconds,
                                                            bool closeMask) {
  const Ref<TAStorePoint> pin = FindTAStorePointBySecondAreaItemId(areaId);
  // A missing pin still calls onFocus, so that whatever the caller does next is not held up. The
  // focus by store id and by service do the same.
  if (!pin) {
    onFocus();
    return;
  }
  FocusTargetPoint(pin->node()->Position(), m_FocusTAStoreScale, std::move(onFocus), seconds, true, closeMask);
}

void Slot_ViewWordMap_Map::FocusTargetTAStoreByTAID(const std::string& storeId, Action<> onFocus, float seconds,
                                                    bool closeMask) {
  const auto area = GameDataMgr::SpawnAreaCfgs()->GetSecondAreaByTAStoreId(storeId);
  if (!area) {
    onFocus();
    return;
  }
  FocusTargetTAStoreBySecondAreaID(area->ID, std::move(onFocus), seconds, closeMask);
}

void Slot_ViewWordMap_Map::FocusService(const std::string& serviceId, Action<> onFocus, float seconds, bool closeMask) {
  const Ref<SpotServicePoint> pin = FindServiceById(serviceId);
  if (!pin) {
    onFocus();
    return;
  }
  FocusTargetPoint(pin->node()->Position(), m_FocusServiceScale, std::move(onFocus), seconds, true, closeMask);
}

void Slot_ViewWordMap_Map::FocusTargetPoint(Vector3 worldPoint, Vector3 scale, Action<> onFocus, float seconds,
                                            bool showMask, bool closeMask) {
  // An earlier focus is ended before position and scale are read, because ending it may still
  // change them.
  if (m_FocusSeq) m_FocusSeq.Kill(true);
  const Ref<Node>& map = m_MapAreaConstrainScale;
  const Vector3 p = node()->InverseTransformPoint(worldPoint);
  const Vector3 position = map->LocalPosition();
  const Vector3 current = map->LocalScale();
  // Finds the map position that brings the point to the slot's origin at the new scale. With the
  // map at x 10 and scale 1, a point at 30 lies 20 from the map's origin; at scale 2 that is 40,
  // so the map goes to (10 - 30) * 2 = -40. The depth is kept.
  Vector3 target = (position - p) * (scale / current);
  target.z = position.z;
  const bool there = glm::distance(Vector2(position), Vector2(target)) < kAlreadyThere &&
                     glm::distance(current, scale) < kAlreadyThere;
  if (seconds > 0 && !there) {
    auto finish = Bind(this, [onFocus, closeMask] {
      onFocus();
      // The mask is looked up after onFocus has run, as the callback may have closed it already.
      if (closeMask && PopMgr::Instance()->Find<Pop_Mask>()) PopMgr::Instance()->Find<Pop_Mask>()->Close();
    });
    if (showMask) Pop_Mask::Open();
    // Both tweens are linear and equally long, so the focused point travels to the centre in a
    // straight line at even speed.
    m_FocusSeq = Sequence::Create()
                     .Append(Tween::MoveLocal(map, target, seconds).SetEase(Ease::Linear))
                     .Join(Tween::Scale(map, scale, seconds).SetEase(Ease::Linear));
    // Hung on the kill rather than on completion, so a focus cut short by a newer one, or by
    // disabling the slot, reports to its caller as well.
    m_FocusSeq.OnKill(finish);
    return;
  }
  map->SetLocalPosition(target);
  map->SetLocalScale(scale);
  onFocus();
}

void Slot_ViewWordMap_Map::RecordPrevPointScale() { m_PreFocusScale = m_MapAreaConstrainScale->LocalScale(); }

void Slot_ViewWordMap_Map::LateFrameTick() {
  // During a focus the clamp would pull against the tween. Details and names come after it and
  // follow the scale in every late tick, focus or not.
  if (!m_FocusSeq) KeepLandOnScreen();
  CheckDetails(false);
  KeepAreaNamesLegible();
}

void Slot_ViewWordMap_Map::KeepAreaNamesLegible() {
  const float scale = m_MapAreaConstrainScale->LocalScale().x;
  // Runs again only when the scale has changed. The test for a positive scale guards the division
  // below.
  if (!m_AreaNames || scale <= 0 || scale == m_AreaNamesForScale) return;
  m_AreaNamesForScale = scale;
  // Cancels the map's shrinking below the legible scale: at 0.5 the names grow by 1.7, which gives
  // 0.85 on screen. At 0.85 and above the factor is 1 and they scale with the map.
  const Vector3 grown(std::max(1.0f, kAreaNamesLegibleScale / scale));
  for (int index = 0; index < m_AreaNames->ChildCount(); ++index) m_AreaNames->GetChild(index)->SetLocalScale(grown);
  m_AreaNames->SetActive(scale <= kAreaNamesHiddenScale);
}

void Slot_ViewWordMap_Map::TapFarLand() { UIMgr::ShowMessageCenter("View_WordMap_1005"); }

// The middle of the screen stays over the land, whatever the drag and the zoom did.
void Slot_ViewWordMap_Map::KeepLandOnScreen() {
  const Ref<Node>& map = m_MapAreaConstrainScale;
  const Vector3 scale = map->LocalScale();
  const Vector3 position = map->LocalPosition();
  // The land point under the slot's origin must lie within the land. With land from -10 to 30 and
  // scale 2, x may run from -60 to 20. The land's minimum must not exceed its maximum, as
  // std::clamp requires ordered bounds.
  Vector2 clamped(std::clamp(position.x, -m_LandMax.x * scale.x, -m_LandMin.x * scale.x),
                  std::clamp(position.y, -m_LandMax.y * scale.y, -m_LandMin.y * scale.y));
  // Then the edge, which wins: what the camera sees, in the slot's units, stays within the sea. Where the sea is
  // narrower than the screen on an axis, it is centred there.
  const Rect seen = Camera::VisibleRect();
  const Vector2 low(node()->InverseTransformPoint(Vector3(seen.min, 0))),
      high(node()->InverseTransformPoint(Vector3(seen.max, 0)));
  for (int axis = 0; axis < 2; ++axis) {
    // The bounds keep both edges of the sea outside the visible range. Seeing -5 to 5 of a sea
    // from -8 to 8 gives -3 to 3 at scale 1. At scale 0.5 the bounds cross, 1 and -1, and their
    // middle 0 is taken, which also keeps crossed bounds away from std::clamp.
    const float least = high[axis] - m_EdgeMax[axis] * scale[axis], most = low[axis] - m_EdgeMin[axis] * scale[axis];
    clamped[axis] = least > most ? (least + most) / 2 : std::clamp(clamped[axis], least, most);
  }
  if (clamped != Vector2(position)) map->SetLocalPosition(Vector3(clamped, position.z));
}

void Slot_ViewWordMap_Map::CheckDetails(bool immediately) {
  const Vector3 scale = m_MapAreaConstrainScale->LocalScale();
  const bool storeDetails = Above(scale, m_ShowTAStoreDetailScale);
  for (const auto& [id, pin] : m_TAStorePointD) {
    if (!pin) continue;
    // Acts only on a difference, as this runs in every late tick and must not restart an animation
    // already under way.
    if (pin->GetNowIsShowDetail() != storeDetails) storeDetails ? pin->PlayShowDetail() : pin->PlayHideDetail();
    // The jump to the end state is only for pins active in the scene; an inactive one just gets
    // its state changed above.
    if (immediately && pin->node()->ActiveInHierarchy()) {
      pin->PlayAnim(storeDetails ? "TAStorePointDetail_Show" : "TAStorePointDetail_Hide", -1, 1);
    }
  }
  const bool heads = Above(scale, m_ShowTGHeadScale);
  for (const auto& [id, walker] : m_TGroupPointD) {
    if (!walker) continue;
    // Above its threshold a walker shows the guide's head, otherwise a flag. Stores, walkers and
    // services each have their own threshold, so they may change at different zooms.
    if (walker->GetNowIsShow() != heads) heads ? walker->PlayShowHead() : walker->PlayShowFlag();
    if (immediately && walker->node()->ActiveInHierarchy()) {
      walker->PlayAnim(heads ? "TGroupPoint_Head" : "TGroupPoint_Flag", -1, 1);
    }
  }
  const bool services = Above(scale, m_ShowServiceScale);
  for (const auto& [id, pin] : m_SpotServicePointD) {
    if (!pin) continue;
    if (pin->GetNowIsShow() != services) services ? pin->PlayShow() : pin->PlayHide();
    if (immediately && pin->node()->ActiveInHierarchy()) {
      pin->PlayAnim(services ? "ServicePoint_Show" : "ServicePoint_Hide", -1, 1);
    }
  }
}

void Slot_ViewWordMap_Map::ImmediatelyCheckNeedShowAndShowDetail() { CheckDetails(true); }

// Pinch

float PinchScaleAndConstrain::ConstrainScale(float factor, bool& isMin, bool& isMax) const {
  isMin = isMax = false;
  const Vector3 scale = node()->LocalScale();
  if (Minimum) {
    for (int axis = 0; axis < 3; ++axis) {
      if (scale[axis] * factor < MinimumScale[axis]) {
        isMin = true;
        factor = MinimumScale[axis] / scale[axis];
        break;
      }
    }
  }
  if (Maximum) {
    for (int axis = 0; axis < 3; ++axis) {
      if (scale[axis] * factor > MaximumScale[axis]) {
        isMax = true;
        factor = MaximumScale[axis] / scale[axis];
        break;
      }
    }
  }
  return factor;
}

void PinchScaleAndConstrain::FrameTick() {
  const Vector3 old = node()->LocalPosition();
  const float ratio = Pointer::PinchRatio();
  if (ratio != 1) {
    bool isMin = false, isMax = false;
    const float factor = ConstrainScale(std::pow(ratio, Sensitivity), isMin, isMax);
    // Moves the node at once, but only to measure the shift. The shift is added to remainingPos,
    // and the position is set again from the old one below. This must come before the scale
    // changes, as it works from the same factor.
    if (Relative) Translate(factor, Input::PointerPosition());
    node()->SetLocalScale(isMin ? MinimumScale : isMax ? MaximumScale : node()->LocalScale() * factor);
    remainingPos += node()->LocalPosition() - old;
  }
  // The share of the outstanding shift to apply now. Dampening 10 over 0.1 seconds gives about
  // 0.63, so of 10 units 6.3 are moved and 3.7 kept for later frames. The exponential makes the
  // pace independent of the frame rate, and a negative Dampening applies everything at once.
  const float t = Dampening < 0 ? 1 : Clamp01(1 - std::exp(-Dampening * Time::DeltaTime()));
  const Vector3 rest = remainingPos * (1 - t);
  node()->SetLocalPosition(old + remainingPos - rest);
  remainingPos = rest;
}

void PinchScaleAndConstrain::Translate(float factor, Vector2 screenCentre) {
  const Vector2 screen = Camera::WorldToScreen(Vector2(node()->Position()));
  // Scales the node's distance from the pointer, so that the spot under it stays put: a node at
  // 300 with the pointer at 400 and factor 2 moves to 200.
  const Vector2 moved = screenCentre + (screen - screenCentre) * factor;
  node()->SetPosition(Camera::ScreenToWorld(moved));
}

void FollowTarget::LateFrameTick() {
  // Done in the late tick, so that it picks up moves the target made in this frame's tick. Without
  // a target the node stays where it is.
  if (m_Target) node()->SetPosition(m_Target->Position() + m_Offset);
}
