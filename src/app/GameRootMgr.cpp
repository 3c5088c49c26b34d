/*
 * Hands ViewMgr the root node for views and a step to run before it loads one, which parks the UI
 * camera far below the scene. The hooks are set during static initialisation, and the navigation
 * listens only while the component is enabled.
 */
#include "app/GameRootMgr.h"

#include "engine/render/Camera.h"
#include "ui/UIMgr.h"
#include "ui/scene/ScenesNavigation.h"
#include "ui/views/ViewMgr.h"

REGISTER(GameRootMgr)

namespace {

constexpr Vector2 kOutside{0, -50};

Ref<Node> CameraNode() { return UIMgr::Instance()->uiCamera->node(); }

Ref<Node> RootNode() { return GameRootMgr::Instance() ? GameRootMgr::Instance()->node() : nullptr; }
void MoveCamera() { GameRootMgr::Instance()->MoveCameraOutside(); }
const bool kViewsHooked = (ViewMgr::gameRoot = &RootNode, ViewMgr::beforeLoad = &MoveCamera, true);

}  // namespace

void GameRootMgr::OnCreated() {
  s_Instance = this;
  _Navigation = MakeShared<ScenesNavigation>();
}

void GameRootMgr::OnEnabled() { _Navigation->AddListener(); }

void GameRootMgr::OnDisabled() { _Navigation->RemoveListener(); }

void GameRootMgr::MoveCameraOutside() {
  mainCameraX = CameraNode()->Position().x;
  CameraNode()->SetPosition(kOutside);
}

// Only x is remembered: a camera parked at (12, 3) returns to (12, 0).
void GameRootMgr::ResetCamera() { CameraNode()->SetPosition(Vector2(mainCameraX, 0)); }
