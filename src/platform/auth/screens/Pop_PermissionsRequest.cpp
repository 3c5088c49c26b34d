#include "platform/auth/screens/Pop_PermissionsRequest.h"

#include "core/BuildSetting.h"
#include "core/ExtendMethods.h"
#include "core/JsonUtil.h"
#include "core/Log.h"
#include "core/StringUtil.h"
#include "core/sdk/PlatformBridge.h"
#include "platform/auth/AuthData.h"
#include "platform/auth/Authentication_Flow.h"
#include "platform/sdk/KSDK.h"
#include "ui/Widgets.h"

REGISTER(Sol_PermissionCell)
REGISTER(UserPermissionRequest)
REGISTER(Pop_PermissionsRequest)

namespace {

constexpr int kTapsToSwitchLog = 5;

void LinkTo(const Ref<UIButton>& button, const std::string& url) {
  button->SetActive(!url.empty());
  SetOnClick(button, [url] { KSDK::Instance()->ShowWeb(url); });
}

}  // namespace

PermissionCfg PermissionCfg::Load() {
  const auto resource = Content::LoadResource<TextAsset>("Cfg/PermissionCfg");
  const auto config = resource ? JsonUtil::FromJson<PermissionCfg>(resource.Text(), "PermissionCfg") : nullptr;
  return config ? *config : PermissionCfg();
}

const PermissionItem* PermissionCfg::Find(const std::string& permission) const {
  for (const PermissionItem& item : permissionItems) {
    if (std::ranges::count(item.permission, permission) > 0) return &item;
  }
  return nullptr;
}

void Sol_PermissionCell::Init(const PermissionItem& item) {
  m_Icon->SetSprite(Sprite::Find(item.icon));
  m_Name->SetText(_ToLanguage(item.name));
  m_Des->SetText(_ToLanguage(item.des));
  SetActive(true);
}

void UserPermissionRequest::OnFirstFrame() {
  LinkTo(m_Button1, BuildSetting::TermsUrl());
  LinkTo(m_Button2, BuildSetting::PrivacyUrl());
  SetActive(m_Button1->ActiveSelf() || m_Button2->ActiveSelf());
}

void Pop_PermissionsRequest::IfNeedOpen(const std::vector<std::string>& permissions, const Ref<Node>& parent,
                                        Action<> closeAction) {
  if (instance) return;
  if (AuthData::IsAgreement()) return closeAction();
  instance = Create<Pop_PermissionsRequest>(parent, closeAction);
  instance->ShowPermissions(permissions);
}

void Pop_PermissionsRequest::OnCreated() {
  SetOnClick(Btn_Permissions, Bind(this, &Pop_PermissionsRequest::Agree));
  SetOnClick(Btn_Refuse, [] { Authentication_Flow::ShowMsg(_ToLanguage("须同意才能进入游戏")); });
  Btn_OpenLog->onClick.Add(Bind(this, &Pop_PermissionsRequest::CountLogTap));
}

// Only what is explained is asked for.
void Pop_PermissionsRequest::ShowPermissions(const std::vector<std::string>& permissions) {
  const PermissionCfg config = PermissionCfg::Load();
  std::set<const PermissionItem*> shown;
  for (const std::string& name : permissions) {
    if (name.empty() || PlatformBridge::Current().HasPermission(name)) continue;
    Log::i("=====>PermissionsRequest:需要请求权限[" + name + "]");
    const PermissionItem* item = config.Find(name);
    if (!item) continue;
    m_Waiting.push_back(name);
    if (shown.insert(item).second) Instantiate(m_Cell, m_Cell->node()->Parent())->Init(*item);
  }
  Tran_Permission->SetActive(!m_Waiting.empty());
  Tran_Empty->SetActive(m_Waiting.empty());
}

void Pop_PermissionsRequest::Agree() {
  AuthData::SaveAgreement("1");
  if (!m_Waiting.empty()) Tools::RequestPermissions(StringUtil::Join(m_Waiting, ","));
  Btn_Permissions->ChangeInteractable(false);
  instance = nullptr;
  Close();
}

void Pop_PermissionsRequest::CountLogTap() {
  if (++m_LogTaps % kTapsToSwitchLog == 0) Log::SetForceOpenLog(!Log::ForceOpenLog());
}
