#pragma once

#include "data/BaseCfgs.h"
#include "data/goods/GoodsItem.h"
#include "progression/model/IActionCondition.h"

// A mail. It is sent when its goal is reached or, if it has none, by a story.
struct MailboxCfgsItem : IActionCondition {
  std::string ID;
  std::string SendRoleID;
  std::string StartDesID;
  std::string EndSign;
  std::string DescriptionID;
  std::string EndDesID;
  int64_t DelaySendTime = 0;
  int64_t Limit = 0;  // how often the goal may send it
  std::vector<GoodsItem> Awards;
  DERIVED_FIELDS(IActionCondition, ID, SendRoleID, StartDesID, EndSign, DescriptionID, EndDesID, DelaySendTime, Limit,
                 Awards)
};

class MailboxCfgs : public BaseCfgs<MailboxCfgsItem> {};

DECLARE_TABLE(MailboxCfgs)
