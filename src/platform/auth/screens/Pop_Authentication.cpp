#include "platform/auth/screens/Pop_Authentication.h"

#include "core/ExtendMethods.h"
#include "core/Log.h"
#include "core/Tools.h"
#include "core/storage/UserData.h"
#include "engine/ui/InputField.h"
#include "platform/auth/AuthData.h"
#include "platform/auth/Authentication_Flow.h"
#include "platform/auth/IdCard.h"
#include "platform/cloud/CosMgr.h"
#include "platform/sdk/AndroidJavaClassMgr.h"
#include "ui/Widgets.h"
#include "ui/widgets/WidgetHelpers.h"

REGISTER(Pop_Authentication)
REGISTER(Pop_AlreadyRegister)

namespace {

constexpr int kMaxQueries = 10;
constexpr float kQueryInterval = 0.5f;
constexpr const char *kCheckNetwork = "实名认证失败,请检查您的网络",
                     *kCheckIdentity = "实名认证失败,请检查姓名与身份证号码";

void ShowFailure(const char* message, int errcode) {
  Authentication_Flow::ShowMsg(fmt::format("{} \r\n Code:{}", _ToLanguage(message), errcode));
}

bool HasIdentityOnDevice() {
  const Shared<UserData> identity = UserData::GetData(false);
  return !identity->idName.value_or("").empty() && !identity->idNumber.value_or("").empty();
}

}  // namespace

void Pop_Authentication::IfNeedOpen(const Ref<Node>& parent, Action<> closeAction, bool allowQuickPath) {
  if (instance) return;
  if (allowQuickPath && !Authentication_Flow::isAuth() && HasIdentityOnDevice()) {
    Pop_AlreadyRegister::Open(parent, closeAction);
  } else if (CheckAuthenticationIsLegal(AuthData::GetPi()) || Authentication_Flow::isAuth()) {
    closeAction();
  } else {
    instance = Create<Pop_Authentication>(parent, closeAction);
  }
}

bool Pop_Authentication::CheckAuthenticationIsLegal(const std::string& pi) {
  if (pi.empty()) Log::i("=====>Authentication:还未成功实名认证过");
  return !pi.empty();
}

void Pop_Authentication::OnCreated() {
  SetOnClick(Btn_IDcheck, Bind(this, &Pop_Authentication::Check));
  m_TestIdentities->SetActive(Tools::IsDev());
}

void Pop_Authentication::FillInAdult() { FillIn(IdCard::kSampleAdult); }
void Pop_Authentication::FillInMinor() { FillIn(IdCard::kSampleMinor); }

void Pop_Authentication::FillIn(const std::string& number) {
  Inpt_Name->SetText("测试员");
  Inpt_IDnumber->SetText(number);
}

void Pop_Authentication::Check() {
  if (std::exchange(m_IsChecking, true)) return;
  name = Inpt_Name->GetText();
  idNumber = Inpt_IDnumber->GetText();
  if (const int age = IdCard::CalculateAge(idNumber); age < IdCard::kAdultAge) AuthData::SaveNonage(age);
  requestCount = 0;
  if (!Authentication::GetIdCard(name, idNumber, Tools::md5(idNumber), Bind(this, &Pop_Authentication::OnAnswer))) {
    m_IsChecking = false;
  }
}

void Pop_Authentication::OnAnswer(const ResponseData& answer) {
  if (answer.errcode == 0 && answer.status == ResponseData::kPending && requestCount < kMaxQueries) {
    Log::i(MString::Format("第{0}次查询认证结果", requestCount));
    StartRoutine(QueryResult());
    return;
  }
  NativeLoadingDialog::HideLoading();
  m_IsChecking = false;

  if (answer.errcode != 0) {
    Log::w(MString::Format("实名认证请求失败 ErroCode:{0}  msg:{1}", answer.errcode,
                           Authentication::MaskSecrets(answer.errmsg)));
    ShowFailure(answer.errcode == ResponseData::kNoAnswer ? kCheckNetwork : kCheckIdentity, answer.errcode);
  } else if (answer.status == ResponseData::kConfirmed) {
    Accept(answer.pi);
  } else if (answer.status == ResponseData::kPending) {
    Authentication_Flow::ShowMsg(_ToLanguage("实名认证失败,请检查姓名与身份证号"));
    Log::i(fmt::format("The real-name check is still pending after {} queries.", kMaxQueries));
  } else {
    ShowFailure(kCheckIdentity, answer.errcode);
    if (answer.status != ResponseData::kRefused) Log::w(MString::Format("未知的认证结果类型:{0}", answer.status));
  }
}

Routine Pop_Authentication::QueryResult() {
  co_await WaitSeconds(kQueryInterval);
  ++requestCount;
  if (!Authentication::QueryIdCard(Tools::md5(idNumber), Bind(this, &Pop_Authentication::OnAnswer))) OnAnswer({});
}

void Pop_Authentication::Accept(const std::string& pi) {
  AuthData::SaveAuthentication(name, idNumber);
  AuthData::SavePi(pi);
  const Shared<UserData> identity = UserData::GetData(false);
  identity->SetTkId(Tools::GetTkID());
  identity->SetIDName(name);
  identity->SetIDNumber(idNumber);
  CosMgr::Instance()->PutUser();

  if (!closeAction) Log::i("==Pop_Authentication closeAction is null");
  instance = nullptr;
  Close();
}

Ref<Pop_AlreadyRegister> Pop_AlreadyRegister::Open(const Ref<Node>& parent, Action<> closeAction) {
  return Create<Pop_AlreadyRegister>(parent, std::move(closeAction));
}

void Pop_AlreadyRegister::OnCreated() {
  SetOnClick(Btn_Know, Bind(this, &Pop_AlreadyRegister::Confirm));
  SetOnClick(Btn_Cancel, Bind(this, &Pop_AlreadyRegister::EnterAnother));
  const Shared<UserData> identity = UserData::GetData(true);
  m_Name = identity->idName.value_or("");
  m_IdNumber = identity->idNumber.value_or("");
  cardID->SetText(_ToLanguage("姓名:") + IdCard::MaskName(m_Name) + " \r\n" + _ToLanguage("身份证:") +
                  IdCard::MaskNumber(m_IdNumber));
}

void Pop_AlreadyRegister::Confirm() {
  AuthData::SaveAuthentication(m_Name, m_IdNumber);
  Close();
}

void Pop_AlreadyRegister::EnterAnother() {
  Discard(node());
  Authentication_Flow::ShowAuthenticationPop(closeAction, false);
}
