#pragma once

#include "platform/ads/AdBase.h"

// The worker for an ad network that lives in one of the phone's own classes. That reports through NativeCallBack.
class AdAndroid : public IAdInterface {
 public:
  // Empty off Android.
  static Shared<AdAndroid> Init(const std::string& jsonConfig, const std::string& androidJavaClass);

  explicit AdAndroid(std::string androidJavaClass) : m_Class(std::move(androidJavaClass)) {}
  void RetryInitSdk() { Call("retryInitSdk"); }
  bool IsReady(AdFormat format) override;
  void Show(AdFormat format) override;
  void Hide(AdFormat format) override;
  void OnExitGame() override { Call("OnExit"); }

 private:
  std::string Call(const std::string& method) const;

  std::string m_Class;
};
