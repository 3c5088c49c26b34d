#pragma once

#include "core/AnalyticsProperties.h"

// Two services that would tell an advertiser how the players it brought are doing. Both are switched off on every
// platform: they take their reports and drop them, and Init alerts the developer who has given them ids.

struct GDTActionTrackAdapter {
  using Text = const std::string&;

  static void Init();
  static void initGDTAction(Text appId, Text secretKey, Text channel, bool isDebug) {}
  static void registerEventByMethod(Text method) {}
  static void loginEventByMethod(Text method) {}
  static void reportBindSocialAccountEventByMethod(Text method) {}
  static void reportFinishQuestActionWithQuestID(Text questId) {}
  static void reportCreateRoleActionWithRole(Text role) {}
  static void reportUpgradeLevelActionWithLevel(int level) {}
  static void reportViewContentActionWithContentType(Text contentType) {}
  static void reportAddingToCartActionWithContentType(Text contentType) {}
  static void reportCheckoutActionWithContentType(Text contentType) {}
  static void reportPurchaseActionWithContentType(Text contentType) {}
  static void reportAddPaymentChannelActionWithChannel(Text channel) {}
  static void reportRateActionWithRate(float rate) {}
  static void reportShareActionWithChannel(Text channel) {}
};

struct BDTrackAdapter {
  using Text = const std::string&;

  static void Init();
  static void InitBDTrack(Text appId, Text appName, bool isDebug) {}
  static void registerEvent(Text method) {}
  static void loginEventByMethod(Text method) {}
  static void updateLevelEventWithLevel(int level) {}
  static void questEventWithQuestID(Text questId) {}
  static void checkoutEvent() {}
  static void purchaseEvent() {}
  static void EventV3(Text eventId, const AnalyticsProperties& parameters) {}
};
