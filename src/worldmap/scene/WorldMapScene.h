#pragma once

#include "engine/templates/Template.h"
#include "engine/tween/Tween.h"
#include "ui/views/ViewBase.h"

class PinchScaleAndConstrain;
class SpotServicePoint;
class TAStorePoint;
class TGroupPoint;
class TGroupUserDataArgs;
struct OnGeneralArgs;

ENUM(ESlotViewWordMap, Map)

// The world map: one place, the map itself.
class View_WordMap : public ViewBase {
  COMPONENT(View_WordMap, ViewBase)

 public:
  static constexpr const char* kBundle = "view_wordmap";
  // Opens the view when it is not open, and focuses it.
  static Ref<View_WordMap> OpenAndFocus();

  void OnOpen() override { InitAllSlot(); }
  void InitAllSlot();
};

// Where the camera stands over the map. While it has the focus the map takes pinches, except under a popup.
class SceneNode_WordMap : public BaseSceneNode {
  COMPONENT(SceneNode_WordMap, BaseSceneNode)

 public:
  EGameView viewType() const override { return EGameView::View_WordMap; }
  void OnFocus() override;
  void LoseFocust() override;
  void OnEnabled() override;
  void OnDisabled() override;

 private:
  void OnUIChanged();
};

// A place of the world-map view.
class Slot_ViewWordMap : public Slot_Base {
  COMPONENT(Slot_ViewWordMap, Slot_Base, m_SlotType)

 public:
  ESlotViewWordMap slotType() const { return m_SlotType; }
  std::string slotTypeStr() const override { return EnumName(m_SlotType); }
  Ref<View_WordMap> viewWordMap() const { return GetComponentInParent<View_WordMap>(); }

 private:
  ESlotViewWordMap m_SlotType{};
};

// The map: its store and service pins over the areas, its zoom limits, the pin details by zoom, and the glides that
// bring a pin or a point to the middle of the screen.
class Slot_ViewWordMap_Map : public Slot_ViewWordMap {
  COMPONENT(Slot_ViewWordMap_Map, Slot_ViewWordMap, m_TAStorePointPre, m_TAStorePointContent, m_SpotServicePointPre,
            m_SpotServicePointContent, m_TGroupPointPre, m_TGroupPointContent, m_MapAreaConstrainScale, m_AreaNames,
            m_LandMin, m_LandMax, m_EdgeMin, m_EdgeMax)
  METHODS(TapFarLand)

 public:
  void Init() override;
  void OnEnabled() override;
  void OnDisabled() override;
  void LateFrameTick() override;

  void SetWordMapScaleConstrain();
  Ref<TAStorePoint> FindTAStorePointBySecondAreaItemId(const std::string& areaId) const;
  Ref<TAStorePoint> FindTAStorePointByTAStoreCfgsItemId(const std::string& storeId) const;
  Ref<SpotServicePoint> FindServiceById(const std::string& serviceId) const;

  void FocusTargetTAStoreBySecondAreaID(const std::string& areaId, Action<> onFocus = {}, float seconds = 0.5f,
                                        bool closeMask = true);
  void FocusTargetTAStoreByTAID(const std::string& storeId, Action<> onFocus = {}, float seconds = 0.5f,
                                bool closeMask = true);
  void FocusService(const std::string& serviceId, Action<> onFocus = {}, float seconds = 0.5f, bool closeMask = true);
  void FocusToTargetPoint(Vector3 worldPoint, Vector3 scale, Action<> onFocus, float seconds, bool showMask,
                          bool closeMask) {
    FocusTargetPoint(worldPoint, scale, std::move(onFocus), seconds, showMask, closeMask);
  }
  void RecordPrevPointScale();
  void ImmediatelyCheckNeedShowAndShowDetail();

  Vector3 preFocusScale() const { return m_PreFocusScale; }
  void SetPreFocusScale(Vector3 scale) { m_PreFocusScale = scale; }
  const Ref<Node>& mapAreaConstrainScale() const { return m_MapAreaConstrainScale; }
  const Ref<Node>& tGroupPointContent() const { return m_TGroupPointContent; }
  const OrderedMap<std::string, Ref<TGroupPoint>>& tGroupPointD() const { return m_TGroupPointD; }
  // By area id, in the store table's order.
  const OrderedMap<std::string, Ref<TAStorePoint>>& taStorePointD() const { return m_TAStorePointD; }

 private:
  void SpawnTAStoreNode();
  void SpawnServiceNode();
  void SpawnInTGroupTGroupNode();
  void SpawnTGroupPoint(const Shared<TGroupUserDataArgs>& mission);
  void OnTGroupStatusChanged(const OnGeneralArgs& args);
  void DropGoneTGroupPoints();
  void DefaultFocus();
  void FocusTargetPoint(Vector3 worldPoint, Vector3 scale, Action<> onFocus, float seconds, bool showMask,
                        bool closeMask);
  void CheckDetails(bool immediately);
  void KeepLandOnScreen();
  // A land that no store stands on says so when it is tapped.
  void TapFarLand();
  void KeepAreaNamesLegible();

  Template m_TAStorePointPre;
  Ref<Node> m_TAStorePointContent;
  Template m_SpotServicePointPre;
  Ref<Node> m_SpotServicePointContent;
  Template m_TGroupPointPre;
  Ref<Node> m_TGroupPointContent;
  Ref<Node> m_MapAreaConstrainScale;
  // The countries' names, which grow as the map zooms out so that they stay readable, and give way to the stores'
  // own name plates once it is zoomed in close.
  OptionalRef<Node> m_AreaNames;
  float m_AreaNamesForScale = 0;
  // What the middle of the screen may look at, in the map's own units.
  Vector2 m_LandMin{-10}, m_LandMax{10};
  // Where the drawn sea ends, in the same units: the screen never looks past it.
  Vector2 m_EdgeMin{-10}, m_EdgeMax{10};

  Vector3 m_ShowTAStoreDetailScale{1}, m_ShowServiceScale{1}, m_ShowTGHeadScale{1}, m_FocusServiceScale{1},
      m_FocusTAStoreScale{1}, m_PreFocusScale{1};
  Sequence m_FocusSeq;
  Action<> m_FocusDone;
  OrderedMap<std::string, Ref<TAStorePoint>> m_TAStorePointD;
  OrderedMap<std::string, Ref<SpotServicePoint>> m_SpotServicePointD;
  // By mission id.
  OrderedMap<std::string, Ref<TGroupPoint>> m_TGroupPointD;
};

// Zooms its node by the pinch (on the desktop, the wheel), between two scales, about the point under the fingers.
class PinchScaleAndConstrain : public Component {
  COMPONENT(PinchScaleAndConstrain, Component, Relative, Sensitivity, Dampening, Minimum, MinimumScale, Maximum,
            MaximumScale)

 public:
  void FrameTick() override;
  float ConstrainScale(float factor, bool& isMin, bool& isMax) const;

  bool Relative = true;
  float Sensitivity = 1;
  float Dampening = -1;
  Vector3 remainingPos{};
  bool Minimum = true;
  Vector3 MinimumScale{1};
  bool Maximum = true;
  Vector3 MaximumScale{1};

 private:
  void Translate(float factor, Vector2 screenCentre);
};

// Keeps its node over another one.
class FollowTarget : public Component {
  COMPONENT(FollowTarget, Component, m_Target, m_Offset)

 public:
  void SetTarget(const Ref<Node>& target, Vector3 offset) {
    m_Target = target;
    m_Offset = offset;
  }
  void LateFrameTick() override;

 private:
  OptionalRef<Node> m_Target;
  Vector3 m_Offset{};
};
