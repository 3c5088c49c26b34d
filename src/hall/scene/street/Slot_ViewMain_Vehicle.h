#pragma once

#include "hall/scene/street/Slot_ViewMain.h"

class SceneSelectable;
class SpriteRenderer;
class Text;

// The tour bus, with a gauge of its passengers. It follows the station's level.
class Slot_ViewMain_Vehicle : public Slot_ViewMain_Ins {
  COMPONENT(Slot_ViewMain_Vehicle, Slot_ViewMain_Ins, m_VehicleLoadInfo, m_VehicleLoadTran, m_VehicleFullLoadTran,
            m_VehicleLoadProgressSp, m_VehicleLoadProgreessTxt, m_LoadColor, m_FullLoadColor, m_VehicleFullLoadSelect)

 public:
  void Init() override;
  void SetIns(bool isInit) override;
  void OnEnabled() override;
  void OnDisabled() override;

  const Ref<Node>& vehicleLoadInfo() const { return m_VehicleLoadInfo; }
  const Ref<SceneSelectable>& vehicleFullLoadSelect() const { return m_VehicleFullLoadSelect; }
  void OnSelectUp();
  void RefreshVehicleLoadInfo();
  void CheckHaveBusTourGroupNotComplete();
  // Asks whether to go on with the tour that was left unfinished, or to drop it.
  static void OpenLastNotCompleteInBusTourGroupTip(Action<> onAgree = {}, Action<> onCancel = {});

 private:
  Ref<Node> m_VehicleLoadInfo, m_VehicleLoadTran, m_VehicleFullLoadTran;
  Ref<SpriteRenderer> m_VehicleLoadProgressSp;
  Ref<Text> m_VehicleLoadProgreessTxt;
  Color m_LoadColor, m_FullLoadColor;
  Ref<SceneSelectable> m_VehicleFullLoadSelect;
};
