#include "app/start/Window_Start.h"

#include "app/GameMgr.h"
#include "app/MAudioMgr.h"
#include "app/update/UpdateVersionHelper.h"
#include "core/DelayCallAction.h"
#include "core/ExtendMethods.h"
#include "core/GetServerTime.h"
#include "core/Log.h"
#include "core/NotBuilt.h"
#include "platform/analytics/MStatistics.h"
#include "core/Tools.h"
#include "data/save/GameDataSaveHelper.h"
#include "engine/animation/Animator.h"
#include "engine/base/Strings.h"
#include "ui/Widgets.h"
#include "ui/screens/UITransitions.h"
#include "ui/screens/WindowMgr.h"
#include "ui/widgets/UICharacter.h"
#include "characters/CharacterBoneNode.h"

REGISTER(Window_Start)

namespace {

constexpr float kPromptDelay = 0.1f, kWalkSpeed = 2;

}  // namespace

Ref<Window_Start> Window_Start::Open() {
  return WindowMgr::Instance()->Open<Window_Start>({}, false, ABNames::lancher);
}

void Window_Start::OnOpen(const OpenData& data) {
  Base::OnOpen(data);
  for (const std::string& permission : SplitText(Tools::GetPermisions(), ','))
    Log::i("收到需要请求的权限:" + permission);
  NotBuilt("Authentication_Flow.ShowAuthenticationPop");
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
  m_CanTouchStart = true;
  UpdateVersionHelper::OpenPopIfNewVersionIsReady();
}

void Window_Start::Btn_StartGame() {
  if (m_CanTouchStart && StartCheck()) RunStartGame();
}

bool Window_Start::StartCheck() {
  if (!GetServerTime::IsGetServerTime) UpdateVersionHelper::OpenNetworkTip();
  return GetServerTime::IsGetServerTime;
}

void Window_Start::RunStartGame() {
  if (UpdateVersionHelper::CheckVersionIsExpirationTime()) return;
  UITransitions::Instance()->Play(Bind(this, [this] {
    GameDataSaveHelper::Start();
    MAudioMgr::Instance()->PlayBGM("BGM_InGame");
    GameMgr::Instance()->LoadEntryGameData();
    Close();
  }));
}

void Window_Start::OpenAgeTip() { NotBuilt("Authentication_Flow.OpenAgeTip with Window_Start_1005"); }

void Window_Start::SetCharacterAnimParms() { for (const Ref<UICharacter>& walker : m_UICharacters) { if (walker->boneNode()) walker->boneNode()->m_BodyAnima->SetFloat("moveSpeed", kWalkSpeed); } }
