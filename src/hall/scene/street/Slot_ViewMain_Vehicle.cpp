/*
 * Shows how full the bus is, opens the tour setup on a tap, and offers to resume a tour that was
 * left unfinished. The passenger and seat counts live in the bus tour user data, not here, so each
 * redraw reads them afresh. A redraw follows the slot's own SetIns and both bus events.
 */
#include "hall/scene/street/Slot_ViewMain_Vehicle.h"

#include "core/ExtendMethods.h"
#include "core/MEventCentre.h"
#include "core/MString.h"
#include "data/GameDataMgr.h"
#include "engine/input/SceneSelectable.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Text.h"
#include "hall/model/HallEvents.h"
#include "hall/model/ViewEquipUserData.h"
#include "minigames/bustour/model/BusTourEvents.h"
#include "minigames/bustour/model/BusTourGroupUserData.h"
#include "minigames/bustour/model/BusTourService.h"
#include "tutorials/model/GuideUserData.h"
#include "tutorials/model/Tutorials.h"
#include "ui/screens/PopMgr.h"
#include "ui/screens/Pop_CommonTip.h"

REGISTER(Slot_ViewMain_Vehicle)

void Slot_ViewMain_Vehicle::Init() {
  Slot_ViewMain_Ins::Init();
  CheckHaveBusTourGroupNotComplete();
}

void Slot_ViewMain_Vehicle::SetIns(bool isInit) {
  Slot_ViewMain_Ins::SetIns(isInit);
  RefreshVehicleLoadInfo();
}

void Slot_ViewMain_Vehicle::OnEnabled() {
  Slot_ViewMain_Ins::OnEnabled();
  m_VehicleFullLoadSelect->onTap.Add(Bind(this, &Slot_ViewMain_Vehicle::OnSelectUp));
  // The gauge depends on the passengers as well as on the limit, so either change redraws it. The
  // event's arguments are ignored because the refresh fetches both numbers itself.
  for (const EventOf<OnPreAndLastChangedArgs>& change :
       {MEventType::OnBusCusChangedArgs, MEventType::OnBusCusLimitChangedArgs}) {
    MEventCentre::AddListener<OnPreAndLastChangedArgs>(this, change,
                                                       Bind(this, [this](auto&) { RefreshVehicleLoadInfo(); }));
  }
}

void Slot_ViewMain_Vehicle::OnDisabled() {
  Slot_ViewMain_Ins::OnDisabled();
  m_VehicleFullLoadSelect->onTap.RemoveOwnedBy(this);
}

void Slot_ViewMain_Vehicle::OnSelectUp() {
  Tutorials::HideHandTipClick();
  // While a guide is running, a tap does nothing more until the bus is full; outside a guide it
  // opens the setup at any load.
  if (Tutorials::IsGuiding() && !GameDataMgr::_BusTourGroupUserData()->CheckInBusCusIsLimit()) return;
  BusTourService::OpenSetup();
}

void Slot_ViewMain_Vehicle::RefreshVehicleLoadInfo() {
  const bool hasBus = GameDataMgr::_ViewEquipUserData()->CheckSceneIsHaveEquip(relayOnSlotID);
  m_VehicleLoadInfo->SetActive(hasBus);
  // Without a bus in this slot the whole gauge is hidden, and its parts keep their last state
  // until a bus is there.
  if (!hasBus) return;

  int64_t passengers = 0, seats = 0;
  const bool isFull = GameDataMgr::_BusTourGroupUserData()->CheckInBusCusIsLimit(passengers, seats);
  m_VehicleFullLoadTran->SetActive(isFull);
  m_VehicleLoadTran->SetActive(!isFull);
  m_VehicleLoadProgressSp->color = isFull ? m_FullLoadColor : m_LoadColor;
  // The cast keeps the fraction: 3 passengers on 12 seats fill 0.25, where integer division would
  // give 0. A full bus skips the division and gets exactly 1.
  m_VehicleLoadProgressSp->fillAmount = isFull ? 1 : static_cast<float>(passengers) / static_cast<float>(seats);
  if (!isFull) m_VehicleLoadProgreessTxt->SetText(MString::Format(_ToLanguage("Common_1006_F2"), passengers, seats));
}

void Slot_ViewMain_Vehicle::CheckHaveBusTourGroupNotComplete() {
  // Asks only if a tour is pending, no popup is open that the question would cover, and Guide11 is
  // done.
  if (GameDataMgr::_BusTourGroupUserData()->curInBusTourGroupData() &&
      PopMgr::Instance()->GetNowActivePopAmount() == 0 &&
      GameDataMgr::_GuideUserData()->IsGuideComplete(GuideGroupType::Guide11)) {
    OpenLastNotCompleteInBusTourGroupTip();
  }
}

void Slot_ViewMain_Vehicle::OpenLastNotCompleteInBusTourGroupTip(Action<> onAgree, Action<> onCancel) {
  // The lambdas hold their own copies of the callbacks, since the player answers after this
  // function has returned. Each answer acts on the tour first, then tells the caller, and closes
  // the dialog last.
  Pop_CommonTip::Open()
      ->SetTitle("Pop_HaveBusTGroupTip_1001")
      .SetContent("Pop_HaveBusTGroupTip_1002")
      .SetAgreenButtonTxt("Pop_HaveBusTGroupTip_1003")
      .SetCancelButtonTxt("Pop_HaveBusTGroupTip_1004")
      .SetCancelButtonDownTxt("Pop_HaveBusTGroupTip_1005")
      .SetAgreenAction([onAgree](Ref<Pop_CommonTip> dialog) {
        BusTourService::OpenRide();
        onAgree();
        dialog->Close();
      })
      .SetCancelAction([onCancel](Ref<Pop_CommonTip> dialog) {
        GameDataMgr::_BusTourGroupUserData()->ResetCurInBusTourGroup();
        onCancel();
        dialog->Close();
      })
      .RefreshUI();
}
