/*
 * Takes the player through consent, the real-name check and the minors' check on one shared
 * overlay. Each step gets an end action, which runs at once when the step is not needed and
 * otherwise when its screen or the TapTap service is done. RootTransform creates the overlay on
 * demand, and finishing the real-name step destroys it. The steps initialise the class themselves
 * if Init has not run.
 */
#include "platform/auth/Authentication_Flow.h"

#include "data/language/LanguageMgr.h"
#include "platform/auth/AuthData.h"
#include "platform/auth/TapTap.h"
#include "platform/auth/screens/AuthenticationRoot.h"
#include "platform/auth/screens/Pop_AgeTip.h"
#include "platform/auth/screens/Pop_Authentication.h"
#include "platform/auth/screens/Pop_NonageTip.h"
#include "platform/auth/screens/Pop_PermissionsRequest.h"
#include "platform/cloud/CosMgr.h"
#include "platform/sdk/KSDK.h"

namespace {

// This store checks its players itself.
constexpr const char* kSelfCheckingChannel = "M233";

// An overlay that the caller of Init brought may have no mask.
void ChangeMask(const Ref<Node>& overlay, void (AuthenticationRoot::*change)()) {
  // An empty overlay is accepted too, so a mask can be cleared without creating an overlay for it.
  if (const auto root = overlay ? overlay->GetComponent<AuthenticationRoot>() : nullptr) (*root.*change)();
}

}  // namespace

void Authentication_Flow::Init(const Ref<Node>& rootTransform, bool requestPermissions,
                               const std::string& taptapClientID) {
  Init_internal(rootTransform);
  CheckGetUser();
  TapTap::Instance()->TapTapInit(taptapClientID);
  if (requestPermissions && !AuthData::IsAgreement()) Tools::RequestPermissions(Tools::GetPermisions());
}

// A caller's overlay takes the place of the own one. Without it, one is made ahead only for a
// player who is not yet authenticated; for others RootTransform makes it when a screen needs it.
void Authentication_Flow::Init_internal(const Ref<Node>& rootTransform) {
  if (rootTransform) {
    s_Root = rootTransform;
  } else if (!isAuth()) {
    RootTransform();
  }
  isInit = true;
}

void Authentication_Flow::CheckGetUser() {
  // The state is saved whatever the answer says, so a failed answer also ends the asking; only a
  // missing answer leads to another request.
  if (!AuthData::IsGetCosUser()) CosMgr::Instance()->GetUser([](const CosRet&) { AuthData::SaveGetCosUserState(); });
}

void Authentication_Flow::ShowPrivacyPop(Action<> endAction) {
  if (!isInit) Init_internal(nullptr);
  const Action<> goOn = [endAction] {
    ChangeMask(s_Root, &AuthenticationRoot::SetBgColorClear);
    endAction();
  };
  if (K_SDK::Platform::IsAndroid) AuthData::SaveAgreement("1");
  if (AuthData::IsAgreement()) return goOn();

  // Needed before the screen opens, since no table is loaded yet at this point.
  LanguageMgr::Instance()->LoadStartupTexts();
  ChangeMask(RootTransform(), &AuthenticationRoot::SetBgColorBack);
  Pop_PermissionsRequest::IfNeedOpen(SplitText(Tools::GetPermisions(), ','), RootTransform(), goOn);
}

void Authentication_Flow::ShowAuthenticationPop(Action<> endAction, bool allowQuickPath) {
  if (!isInit) Init_internal(nullptr);
  // The overlay goes after the end action has run, so it still covers the game during that call.
  const Action<> finish = [endAction] {
    endAction();
    DestroyRoot(true);
  };
  if (KSDK::ChannelName() == kSelfCheckingChannel) return finish();

  ChangeMask(RootTransform(), &AuthenticationRoot::SetBgColorHalfBack);
  if (isTapTapInstalled()) {
    // TapTap opens no screen of ours, so the waiting flag alone keeps the mask up. It needs no
    // reset here: `finish` destroys the overlay.
    SetWaiting(true);
    return TapTap::Instance()->TapTapAnti(finish);
  }
  // RootTransform is called inside the lambda on purpose. AuthenticationScreen::Close hides the
  // overlay before it runs its close action, and this call shows it again for the age tip.
  const Action<> checkAge = [finish] { Pop_NonageTip::IfNeedOpen(RootTransform(), finish); };
  Pop_Authentication::IfNeedOpen(RootTransform(), checkAge, allowQuickPath);
}

void Authentication_Flow::OpenAgeTip(const std::string& text) {
  if (!isInit) Init_internal(nullptr);
  Pop_AgeTip::Open(RootTransform(), text);
}

void Authentication_Flow::ShowMsg(const std::string& text) {
  if (isInit) AuthenticationToast::Show(text);
}

bool Authentication_Flow::isAuth() { return AuthData::IsAuthenticationSuc(); }

// The installed app is not enough: the bridge must have started as well, or TapTapAnti would send
// no request and its end action would never run.
bool Authentication_Flow::isTapTapInstalled() {
  return Tools::isAppInstalled("com.taptap") && TapTap::Instance()->isInit;
}

Ref<Node> Authentication_Flow::RootTransform() {
  if (!s_Root) s_Root = InstantiateResource("AuthenticationRoot", nullptr);
  s_Root->SetActive(true);
  return s_Root;
}

void Authentication_Flow::DestroyRoot(bool remove) {
  if (!s_Root) return;
  s_Root->SetActive(false);
  // `s_Root` is emptied before the node is destroyed, so the next RootTransform builds a new
  // overlay instead of using a dead one.
  if (remove) Destroy(std::exchange(s_Root, {}));
}

void Authentication_Flow::SetWaiting(bool waiting) {
  if (const auto root = s_Root ? s_Root->GetComponent<AuthenticationRoot>() : nullptr) root->SetWaiting(waiting);
}
