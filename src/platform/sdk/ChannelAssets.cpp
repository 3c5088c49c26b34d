/*
 * Builds resource paths out of platform, channel and asset name; on iOS, or when the platform name
 * is empty, the channel follows "KSDK/" directly.
 */
#include "platform/sdk/ChannelAssets.h"

#include "platform/sdk/KSDK.h"

std::string ChannelAssetPath(const std::string& assetName) {
  const std::string platform = K_SDK::Platform::IsAndroid ? "Android" : Tools::GetPlatformName();
  const bool hasPlatformFolder = !K_SDK::Platform::IsiOS && !platform.empty();
  return "KSDK/" + (hasPlatformFolder ? platform + "/" : "") + KSDK::ChannelName() + "/" + assetName;
}

void AlertDeveloper(const std::string& message) { Tools::ShowNativeAlert("警告", message, "确定"); }
