#include "platform/cloud/CosAdapter.h"

#include "core/JsonUtil.h"
#include "core/Log.h"
#include "platform/sdk/AndroidJavaClassMgr.h"

namespace {

constexpr const char* kLibraryClass = "com.korvane.tencent.qcloud.CosSDK";

struct NativeCosException {
  static NativeCosException Read(const std::string& answer) {
    const auto failure = JsonUtil::FromJson<NativeCosException>(answer);
    return failure ? *failure : NativeCosException();
  }

  std::string ToString() const { return fmt::format("code:{}errorCode:{}msg:{}", statusCode, errorCode, Message); }
  void ListFields(auto& list) { list.Add("statusCode, errorCode, msg", statusCode, errorCode, Message); }

  int statusCode = 0, errorCode = -2;
  std::string Message = "Native Json 解析错误";
};

CosHeadRet ReadHeadAnswer(const std::string& answer) {
  if (answer == "true") return {};
  if (answer == "false") return CosHeadRet::Failure(-1, -1);
  const auto failure = NativeCosException::Read(answer);
  if (failure.statusCode != CosHeadRet::kNotFound) {
    Log::w("CosException: " + answer);
    if (!answer.empty()) CosAnalytics::CosExc("CosHead", failure.ToString());
  }
  return CosHeadRet::Failure(failure.statusCode, failure.errorCode);
}

CosRet ReadTransferAnswer(const std::string& answer, const char* eventKey) {
  if (answer == "true") return {};
  const auto failure = NativeCosException::Read(answer);
  // Every new player's identity file is missing, which is nothing to warn of.
  failure.statusCode == CosHeadRet::kNotFound ? Log::i("CosException: " + answer) : Log::w("CosException: " + answer);
  if (failure.statusCode != 0 && failure.errorCode != 0) CosAnalytics::CosExc(eventKey, failure.ToString());
  return {failure.errorCode == 0 ? -1 : failure.errorCode, failure.Message};
}

}  // namespace

void CosAdapter::OnSingletonInit() { AndroidJavaClassMgr::CallNative(kLibraryClass, "regInterface"); }

void CosAdapter::HeadData(const std::string& requestJson, Action<const CosHeadRet&> callBack) {
  m_OnHead = std::move(callBack);
  Call("headData", requestJson);
}

void CosAdapter::PutData(const std::string& requestJson, Action<const CosRet&> callBack) {
  m_OnPut = std::move(callBack);
  Call("putData", requestJson);
}

void CosAdapter::GetData(const std::string& requestJson, Action<const CosRet&> callBack) {
  m_OnGet = std::move(callBack);
  Call("getData", requestJson);
}

void CosAdapter::Call(const std::string& method, const std::string& requestJson) {
  if (!AndroidJavaClassMgr::IsOnAndroid()) return library->Call(method, requestJson);
  AndroidJavaClassMgr::CallNative(kLibraryClass, method, {requestJson});
}

void CosAdapter::CallHeadData(const std::string& answer) {
  Host::RunOnMainThread([answer] { std::exchange(Instance()->m_OnHead, {})(ReadHeadAnswer(answer)); });
}

void CosAdapter::CallPutData(const std::string& answer) {
  Host::RunOnMainThread([answer] { std::exchange(Instance()->m_OnPut, {})(ReadTransferAnswer(answer, "CosPut")); });
}

void CosAdapter::CallGetData(const std::string& answer) {
  Host::RunOnMainThread([answer] { std::exchange(Instance()->m_OnGet, {})(ReadTransferAnswer(answer, "CosGet")); });
}
