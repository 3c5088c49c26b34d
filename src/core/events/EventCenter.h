#pragma once

#include <any>

#include "engine/Engine.h"

ENUM(EventCenterName, PlayVideoName, PlayInterstitialName, RewardComplete, RewardClose, RewardFail, InterstitialClose,
     AdClose, PlayAd, UserInfo, LoginOut, SwitchAccount, IDFA, LanguageChanged, OnUserDataSignError)

// The SDK's own small hub, between the ad networks, the ad front and the SDK front. The game uses MEventCentre.
class EventCenter {
 public:
  using Handler = Action<const std::any&>;

  struct Key {
    Key(std::string key) : text(std::move(key)) {}
    Key(const char* key) : text(key) {}
    Key(EventCenterName name) : text(EnumName(name)) {}

    std::string text;
  };

  // Equal entries may stand twice.
  static void AddEvent(const Ref<Object>& target, const Key& key, Handler action);
  // Replaces all of the key's entries.
  static void SetEvent(const Ref<Object>& target, const Key& key, Handler action);
  static void RemoveEvent(const Ref<Object>& target);
  // Also reaches entries added meanwhile. Those without a living target or an action are dropped.
  static void SendEvent(const Key& key, const std::any& argument = {});
};
