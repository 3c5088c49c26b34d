/*
 * Passes a named call to the native bridge, and gives nullopt off iOS or while no bridge is set,
 * so that callers choose the fallback.
 */
#include "platform/sdk/DeviceInfo_IOS.h"

#include "platform/sdk/AndroidJavaClassMgr.h"
#include "platform/sdk/Platform.h"

std::optional<std::string> DeviceInfo_IOS::Call(Text function, const std::vector<std::string>& arguments) {
  if (!K_SDK::Platform::IsiOS || !AndroidJavaClassMgr::nativeCalls) return std::nullopt;
  return AndroidJavaClassMgr::nativeCalls->Call("DeviceInfo_IOS", function, arguments);
}
