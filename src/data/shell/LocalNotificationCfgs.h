#pragma once

#include "data/BaseCfgs.h"

struct LocalNotificationCfgsItem {
  std::string ID;
  std::string Note;
  int64_t IntID = 0;
  std::string Title;
  std::string Content;
  int64_t Delay = 0;
  FIELDS(ID, Note, IntID, Title, Content, Delay)
};

// Reminders for the operating system to show. The game schedules none.
class LocalNotificationCfgs : public BaseCfgs<LocalNotificationCfgsItem> {};

DECLARE_TABLE(LocalNotificationCfgs)
