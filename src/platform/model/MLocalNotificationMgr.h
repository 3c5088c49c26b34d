#pragma once

#include "core/Singleton.h"

struct LocalNotificationCfgsItem;

// The front for the system's notifications. The game schedules none; it only remembers whether the award for switching
// them on was paid.
class MLocalNotificationMgr : public Singleton<MLocalNotificationMgr> {
 public:
  static constexpr const char* KEY_BONUS = "LocalNotification_Bonus";
  // Raised with the notification's id by a platform on which one can start the game.
  static inline Event<int> onPlatformClick;

  void Init();
  void OnClickNotification(int id);

  bool awardsClaimed() const { return GetLocalData(KEY_BONUS); }
  void SetAwardsClaimed(bool claimed) { SetLocalData(KEY_BONUS, claimed); }
  bool GetLocalData(const std::string& key) const;
  void SetLocalData(const std::string& key, bool value);
  bool GetIsOpenNotification() const { return true; }

  void CheckAutoPopAtFirst() {}
  void TurnToNotificationSetting() {}
  void OpenNotificationPop() {}
  void Add(const std::string& id, int64_t time) {}
  void Add(const LocalNotificationCfgsItem& row, int64_t time) {}
  void RemoveAll() {}
  void SetAllRedPoint(bool lit) {}
  static void SendFakerNotifi() {}
  static void RmFakerNotifi() {}

 private:
  static inline bool isInit = false;
};
