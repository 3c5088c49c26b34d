/*
 * Runs the title screen from the first frame to the handover to the game. Opening deals with the
 * real-name check, and a short delay later the start prompt appears and taps begin to count. A tap
 * must pass the clock check and the version check; then the curtain closes, and behind it the save
 * and the entry data are started and the window closes.
 */
#include "app/start/Window_Start.h"

#include "app/GameMgr.h"
#include "characters/CharacterBoneNode.h"
#include "characters/UICharacter.h"
#include "core/BuildSetting.h"
#include "core/DelayCallAction.h"
#include "core/ExtendMethods.h"
#include "core/GetServerTime.h"
#include "core/Log.h"
#include "core/Tools.h"
#include "data/save/GameDataSaveHelper.h"
#include "engine/animation/Animator.h"
#include "engine/base/Strings.h"
#include "platform/analytics/MStatistics.h"
#include "platform/auth/Authentication_Flow.h"
#include "ui/Widgets.h"
#include "ui/audio/MAudioMgr.h"
#include "ui/screens/UITransitions.h"
#include "ui/screens/WindowMgr.h"
#include "update/UpdateVersionHelper.h"

REGISTER(Window_Start)

namespace {

constexpr float kPromptDelay = 0.1f, kWalkSpeed = 2;
constexpr const char* kChannelWithoutRealName = "momoyu";

}  // namespace

Ref<Window_Start> Window_Start::Open() {
  return WindowMgr::Instance()->Open<Window_Start>({}, false, ABNames::lancher);
}

void Window_Start::OnOpen(const OpenData& data) {
  Base::OnOpen(data);
  // The permissions are only written to the log; nothing is requested here.
  for (const std::string& permission : SplitText(Tools::GetPermisions(), ','))
    Log::i("收到需要请求的权限:" + permission);
  // This channel has the authentication root removed; every other one gets the authentication
  // dialog.
  if (BuildCusArgsTools::GetCusChannel() == kChannelWithoutRealName) {
    Authentication_Flow::DestroyRoot(true);
  } else {
    Authentication_Flow::ShowAuthenticationPop({}, true);
  }
  MStatistics::OnTutorial("GuideReportID_0");
}

void Window_Start::RefreshUI(const OpenData&) { m_KVTxt_Ver->SetText(UpdateVersionHelper::VersionLabel()); }

void Window_Start::OnFirstFrame() {
  Base::OnFirstFrame();
  MAudioMgr::Instance()->PlayBGM("BGM_Start");
  DelayCallAction::Instance()->DelayStart(kPromptDelay, Bind(this, &Window_Start::ShowLoginBtn));
}

void Window_Start::ShowLoginBtn() {
  m_StartTextAnimator->SetEnabled(true);
  m_StartTextAnimator->Play("GameStartWord_Active");
  // Taps do nothing until this is set, 0.1 s after the first frame at the earliest.
  m_CanTouchStart = true;
  UpdateVersionHelper::OpenPopIfNewVersionIsReady();
}

void Window_Start::Btn_StartGame() {
  // The order matters: a tap before the prompt ends at the flag and so does not bring up the
  // network tip.
  if (m_CanTouchStart && StartCheck()) RunStartGame();
}

bool Window_Start::StartCheck() {
  // Without a trusted time the tap is refused with a tip, and the player can tap again later.
  if (GetServerTime::IsGetServerTime) return true;
  // One message for every cause; the log tells them apart.
  const std::string& reason = GetServerTime::UntrustedReason;
  LogInfo("The game waits for a trusted clock: " + (reason.empty() ? "no time source has answered yet" : reason));
  UpdateVersionHelper::OpenNetworkTip();
  return false;
}

void Window_Start::RunStartGame() {
  // Comes before the curtain, so a build that is turned away stays on the title.
  if (UpdateVersionHelper::CheckVersionIsExpirationTime()) return;
  // The save loads as soon as the curtain hides the title.
  UITransitions::Instance()->Cover(Bind(this, [this] {
    GameDataSaveHelper::Start();
    MAudioMgr::Instance()->PlayBGM("BGM_InGame");
    GameMgr::Instance()->LoadEntryGameData();
    // Closing comes last, while the curtain covers the change of screens.
    Close();
  }));
}

void Window_Start::OpenAgeTip() { Authentication_Flow::OpenAgeTip(_ToLanguage("Window_Start_1005")); }

void Window_Start::SetCharacterAnimParms() {
  for (const Ref<UICharacter>& walker : m_UICharacters) {
    // A walker without a bone node is passed over and gets its speed only if this runs again once
    // it has one.
    if (walker->boneNode()) walker->boneNode()->m_BodyAnima->SetFloat("moveSpeed", kWalkSpeed);
  }
}
