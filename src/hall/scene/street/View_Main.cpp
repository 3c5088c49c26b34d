/*
 * Runs the street: it sets up the slots, answers taps on the two boards, and keeps two routines
 * going, one for the double income flags and one for the frame rate. SceneNode_Main handles the
 * camera's side, switching panning and the street window with the focus.
 */
#include "hall/scene/street/View_Main.h"

#include "engine/animation/Animator.h"
#include "engine/base/Frame.h"
#include "engine/input/SceneSelectable.h"
#include "hall/model/HallRules.h"
#include "hall/scene/street/Slot_ViewMain_Station.h"
#include "hall/screens/Pop_ViewEquipDetails.h"
#include "tourguides/model/TourGuideService.h"
#include "tutorials/model/Tutorials.h"
#include "ui/UIMgr.h"
#include "ui/hud/HudScreens.h"
#include "ui/scene/FreeSceneDrag.h"
#include "ui/scene/ScenesNavigation.h"
#include "ui/screens/WindowMgr.h"
#include "ui/views/ViewMgr.h"

REGISTER(View_Main)
REGISTER(SceneNode_Main)

namespace {

// Used both to start the lowering and to recognise it later, so it has to match the state's name
// in the flags' animator.
constexpr char kFlagExit[] = "Double_Flag_Animation_Exit";

// The street left alone, with nothing over it, moves slowly and steadily: people stroll and breathe, the lottery's
// rays turn a degree in a sixtieth of a second. 30 frames a second still show that as smooth motion, at half the cost.
constexpr int kStreetRestingRate = 30;

// A flag that is no longer wanted is lowered before it disappears.
void UpdateFlag(const Ref<Animator>& flag, bool isWanted) {
  // Made to be called repeatedly, moving one step per call. When the bonus ends, the first call
  // starts the exit animation, later calls wait, and the first one that finds it played through
  // hides the flag.
  if (isWanted) {
    // If the bonus returns while the flag is being lowered, activating it alone would let the exit
    // play on.
    if (flag->ActiveSelf() && flag->IsInState(kFlagExit)) flag->SetActive(false);  // Rewinds it.
    flag->SetActive(true);
  } else if (!flag->ActiveSelf()) {
    return;
  } else if (!flag->IsInState(kFlagExit)) {
    flag->Play(kFlagExit);
  } else if (flag->NormalizedTime() >= 1) {
    flag->SetActive(false);
  }
}

void OpenFacilityDetails(const std::string& facilityId) { Pop_ViewEquipDetails::Open(Common_StringArgs{facilityId}); }

}  // namespace

void View_Main::Init() { TourGuideService::StartTourGroups(); }

void View_Main::OnOpen() {
  InitAllSlot();
  RefreshNav();
}

void View_Main::InitAllSlot() {
  for (const Ref<Slot_Base>& slot : m_AllSlots) slot->Init();
}

void View_Main::OnEnabled() {
  m_StationBoard->onTap.Add(Bind(this, &View_Main::OnStationBoardClick));
  m_CampingStartingBoard->onTap.Add(Bind(this, &View_Main::OnCampingStartingBoardClick));
  StartRoutine("ViewMainPerCheck", ViewMainPerCheck());
  StartRoutine("StreetPace", StreetPace());
}

void View_Main::OnDisabled() {
  // The resting rate belongs to Frame, not to this view, so the 30 set by StreetPace would
  // otherwise outlast the street.
  Frame::SetRestingRate(0);
  m_StationBoard->onTap.RemoveOwnedBy(this);
  m_CampingStartingBoard->onTap.RemoveOwnedBy(this);
}

void View_Main::RefreshNav() { ViewMgr::Instance()->AddToWaiteScanNavGraph(m_NavGraphName); }

void View_Main::OnStationBoardClick() {
  Tutorials::HideHandTipClick();
  OpenFacilityDetails(FindSlot<Slot_ViewMain_Station>(ESlotViewMain::Station)->slotID);
}

void View_Main::OnCampingStartingBoardClick() { OpenFacilityDetails("Outside_CampingStarting"); }

Routine View_Main::ViewMainPerCheck() {
  for (;;) {
    // A poll each second is enough here; the flags may lag behind the bonus by about that long.
    const bool isDoubleTime = DoubleIncome()->CheckIsInDoubleTime();
    UpdateFlag(m_DoubleFlagL, isDoubleTime);
    UpdateFlag(m_DoubleFlagR, isDoubleTime);
    co_await WaitSeconds(1);
  }
}

Routine View_Main::StreetPace() {
  for (;;) {
    const Ref<UIMgr> ui = UIMgr::Instance();
    // Checked every frame, so that a popup or a change of view ends the reduced rate by the next
    // frame. The UI manager may be absent, which counts as not alone.
    const bool alone = ScenesNavigation::IsFocused(EGameView::View_Main) && ui && !ui->HaveAnyPop();
    Frame::SetRestingRate(alone ? kStreetRestingRate : 0);
    co_await NextFrame();
  }
}

void SceneNode_Main::OnFocus() {
  BaseSceneNode::OnFocus();
  freeSceneDrag->AddListener();
  HudScreens::OpenStreetWindow();
}

void SceneNode_Main::LoseFocust() {
  freeSceneDrag->RemoveListener();
  // Closes every window, not only the street window that OnFocus opened.
  WindowMgr::Instance()->CloseAll();
}
