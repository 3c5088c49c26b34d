#pragma once

#include "data/observers/BaseObserver.h"

// Takes the game's notifications off the device when the player comes back. None is scheduled on leaving.
class LocalNotificationObserver : public BaseObserver {
 public:
  LocalNotificationObserver();

  // The seconds from now to a local time of day, `offsetDay` days ahead; -1, with an error, for a time that is none.
  static int64_t GetOrderTime(int offsetDay, int orderHour, int orderMin);

 private:
  void Clear() override {}
  void OnComeBackInGame_NoArgs();
};
