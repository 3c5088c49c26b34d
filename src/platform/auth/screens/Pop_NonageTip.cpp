#include "platform/auth/screens/Pop_NonageTip.h"

#include "core/ExtendMethods.h"
#include "core/Log.h"
#include "core/Settings.h"
#include "platform/auth/AuthData.h"
#include "platform/auth/Authentication_Flow.h"
#include "platform/auth/IdCard.h"
#include "platform/auth/MinorsHour.h"
#include "platform/sdk/KSDK.h"
#include "ui/Widgets.h"

REGISTER(Pop_NonageTip)
REGISTER(NonageChecker)
REGISTER(NonageRequest)

void Pop_NonageTip::IfNeedOpen(const Ref<Node>& parent, Action<> closeAction) {
  NonageChecker::Instance();
  if (instance) return;
  const auto decide = [parent, closeAction](bool mayPlay) {
    Authentication_Flow::SetWaiting(false);
    if (instance) return;  // A check that overlapped this one has said no.
    if (!mayPlay)
      return Open(parent && parent->ActiveSelf() ? parent : Authentication_Flow::RootTransform(), closeAction);
    Authentication_Flow::DestroyRoot(false);
    closeAction();
  };
  if (IdCard::CalculateAge(AuthData::GetIDNumber()) >= IdCard::kAdultAge) return decide(true);
  Authentication_Flow::SetWaiting(true);
  MinorsHour::AskIsNow(decide);
}

void Pop_NonageTip::Open(const Ref<Node>& parent, Action<> closeAction) {
  instance = Create<Pop_NonageTip>(parent, std::move(closeAction));
}

void Pop_NonageTip::OnCreated() { SetOnClick(Btn_Know, Bind(this, &Pop_NonageTip::Leave)); }

void Pop_NonageTip::Leave() {
  instance = nullptr;
  Close();
  Tools::ExitGame();
}

void NonageChecker::OnAppPause(bool paused) {
  if (!paused && !AuthData::GetIDNumber().empty()) Pop_NonageTip::IfNeedOpen(Authentication_Flow::RootTransform(), {});
}

void NonageRequest::OnFirstFrame() {
  const std::string url = Settings::Get("realName.minorsNotice");
  SetActive(!url.empty());
  SetOnClick(m_Button1, [url] {
    Log::i("点击 未成年通知 按钮");
    KSDK::Instance()->ShowWeb(url);
  });
}
