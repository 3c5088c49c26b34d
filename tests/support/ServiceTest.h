#pragma once

#include "drive/Driver.h"
#include "platform/sdk/AndroidJavaClassMgr.h"
#include "platform/sdk/Platform.h"
#include "support/LoopbackServer.h"
#include "support/TestSupport.h"

// A phone's classes: it notes the calls as "method(first argument)" and answers from a list.
struct ScriptedPhone : INativeCalls {
  static Shared<ScriptedPhone> Install() {
    const auto phone = MakeShared<ScriptedPhone>();
    K_SDK::Platform::IsAndroid = true;
    AndroidJavaClassMgr::nativeCalls = phone;
    return phone;
  }

  std::string Call(const std::string&, const std::string& method, const std::vector<std::string>& arguments) override {
    calls.push_back(method + "(" + (arguments.empty() ? "" : arguments.front()) + ")");
    return answers[method];
  }

  std::vector<std::string> calls;
  std::map<std::string, std::string> answers;
};

// For clients of web services: a real server, and the patience to hear from it.
class ServiceTest : public testing::Test {
 protected:
  void Await(const std::function<bool()>& condition) {
    constexpr double kGameSeconds = 120;
    driver.Until(
        [&] {
          std::this_thread::sleep_for(std::chrono::milliseconds(1));
          return condition();
        },
        kGameSeconds);
  }

  void Await(const std::string& condition) {
    Await([&] { return driver.Holds(condition); });
  }

  Driver driver;
  LoopbackServer server;
};
