/*
 * Fits the UI camera to the screen and serves the other screens with floating messages, popup
 * checks and the speed-up filters. Init reads the screen's size and finds the camera, and
 * ScreenAdapt then derives the shared static measures from them. ShowScreenFX and HideScreenFX
 * work as a pair around one flag, adding filter components to that camera and destroying them
 * again.
 */
#include "ui/UIMgr.h"

#include "core/ExtendMethods.h"
#include "core/Log.h"
#include "core/MString.h"
#include "data/unlocks/SystemUnlockHelper.h"
#include "engine/input/Input.h"
#include "engine/input/Pointer.h"
#include "engine/render/Camera.h"
#include "engine/render/ScreenFilter.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "ui/Widgets.h"
#include "ui/screens/PopMgr.h"
#include "ui/screens/StackPopMgr.h"
#include "ui/screens/UIFloatText.h"

REGISTER(UIMgr)

namespace {

constexpr float kLandscapeWidth = 1136, kLandscapeHeight = 640;
constexpr float kWidestPadRatio = 1.7f, kPadCameraSize = 5.6f;

void ShowUnmetTip(const std::string& text) { UIMgr::ShowMessageCenter(text); }
// Assigned while the program loads, so that the unlock code can float a tip through a pointer. The
// bool is there only to carry the assignment.
const bool kUnlocksHooked = (SystemUnlockHelper::showUnmetTip = &ShowUnmetTip, true);

}  // namespace

void UIMgr::ShowMessageCenter(const std::string& messageID, float scale) {
  if (messageID.empty() || !s_Instance || !s_Instance->uiFloatText) return;
  s_Instance->uiFloatText->Show(_ToLanguage(messageID));
  // Set for every message, since one text object shows them all and would otherwise keep the scale
  // of the message before.
  s_Instance->uiFloatText->m_Text->node()->SetLocalScale(scale);
}

std::vector<Ref<Node>> UIMgr::GetMouseEventUI() { return Pointer::RaycastAll(Input::PointerPosition()); }

void UIMgr::Init() {
  m_ScreenSize = Host::ScreenSize();
  const Ref<Node> cameraNode = Scene::Find("UICamera");
  uiCamera = cameraNode ? cameraNode->GetComponent<Camera>() : nullptr;
  // Comes last because it reads m_ScreenSize and uiCamera, which are set above.
  ScreenAdapt();
}

bool UIMgr::HaveAnyPop() const {
  return StackPopMgr::Instance()->GetNowActivePopAmount() > 0 || PopMgr::Instance()->GetNowActivePopAmount() > 0;
}

void UIMgr::ScreenAdapt() {
  const Vector2 reference = Host::ScreenSize();
  ScreenAspect = m_ScreenSize.x / m_ScreenSize.y;
  if (ScreenAspect < reference.x / reference.y) {
    FullScreenScale = Vector3(1);
    FullScreenSize = Vector3(reference, 0);
  } else {
    const float scale = m_ScreenSize.x / (m_ScreenSize.y / kLandscapeHeight * kLandscapeWidth);
    FullScreenScale = {scale, scale, 1};
    FullScreenSize = {kLandscapeWidth * scale, kLandscapeHeight * scale, 0};
  }
  // The longer side over the shorter, so orientation does not matter: 768 by 1024 gives 1.33 and
  // counts as a pad, 640 by 1138 gives 1.78 and does not.
  IsPad = std::max(ScreenAspect, m_ScreenSize.y / m_ScreenSize.x) <= kWidestPadRatio;
  SetCameraSize(uiCamera, IsPad);
  Log::i(MString::Format("适配 is ipad {0}", IsPad));
}

void UIMgr::SetCameraSize(const Ref<Camera>& camera, bool isPad) const {
  // An orthographic size is half the height in view. Dividing the design width by the aspect gives
  // the height at which that whole width just fits, so a narrower screen gets a larger size.
  const float fullWidthSize = Host::kScreenWidth / (m_ScreenSize.x / m_ScreenSize.y) / kUnitsPerWorldUnit * 0.5f;
  if (camera) camera->orthographicSize = isPad ? kPadCameraSize : fullWidthSize;
}

void UIMgr::ShowScreenFX(const GameAccelScreenFXAsset& asset) {
  // The flag is set even when there is no camera, so a later show does nothing until HideScreenFX
  // has cleared it.
  if (std::exchange(m_IsShowScreenFX, true) || !uiCamera) return;
  uiCamera->filtersBeneath = m_PopContent;  // Popups stay clear of them.
  const Ref<Node> camera = uiCamera->node();
  if (const FlashWhiteFXData& flash = asset.m_FlashWhiteFX; flash.m_IsEnable) {
    const Ref<FlashWhiteFilter> filter = camera->GetOrAddComponent<FlashWhiteFilter>();
    filter->shader = flash.m_FlashWhiteShader;
    filter->size = flash.m_FlashWhiteSize;
    filter->speed = flash.m_FlashWhiteSpeed;
    filter->posX = flash.m_FlashWhitePosX;
    filter->posY = flash.m_FlashWhitePosY;
    filter->intensity = flash.m_FlashWhiteIntensity;
  }
  if (const DistortionFXData& distortion = asset.m_DistortionFX; distortion.m_IsEnable) {
    const Ref<DistortionFilter> filter = camera->GetOrAddComponent<DistortionFilter>();
    filter->shader = distortion.m_DistortionShader;
    filter->visualize = distortion.m_DistortionVisualize;
    filter->fixDistance = distortion.m_DistortionFixDistance;
    filter->distance = distortion.m_DistortionDistance;
    filter->size = distortion.m_DistortionSize;
    filter->distortionLevel = distortion.m_DistortionLevel;
    filter->distortionSize = distortion.m_DistortionDistortionSize;
    filter->lightIntensity = distortion.m_DistortionLightIntensity;
    filter->autoAnimatedNear = distortion.m_DistortionAutoAnimatedNear;
    filter->autoAnimatedNearSpeed = distortion.m_DistortionAutoAnimatedNearSpeed;
  }
}

void UIMgr::HideScreenFX() {
  if (!std::exchange(m_IsShowScreenFX, false) || !uiCamera) return;
  // At once, so that a show later in the same frame adds them afresh.
  const Ref<Node> camera = uiCamera->node();
  // An effect that the asset had disabled was not added by ShowScreenFX, so either lookup may find
  // nothing.
  DestroyComponentImmediate(camera->GetComponent<FlashWhiteFilter>());
  DestroyComponentImmediate(camera->GetComponent<DistortionFilter>());
}

Ref<Canvas> UIMgr::mRootCanvas() const { return GetComponent<Canvas>(); }
