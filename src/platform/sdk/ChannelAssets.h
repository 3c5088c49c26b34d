#pragma once

#include "core/JsonUtil.h"

// Where the resources keep an asset of this platform and channel: "KSDK/Android/TapTap/AnalyzeAsset".
std::string ChannelAssetPath(const std::string& assetName);

// Empty when the channel has no such asset.
template <class T>
Shared<T> LoadChannelAsset(const std::string& assetName) {
  const TextAsset resource = Content::LoadResource<TextAsset>(ChannelAssetPath(assetName));
  return resource ? JsonUtil::FromJson<T>(resource.Text(), assetName) : nullptr;
}

// Tells the developer, with a native alert, that a service is set up wrongly.
void AlertDeveloper(const std::string& message);
