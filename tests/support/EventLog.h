#pragma once

#include "core/MEventCentre.h"

// Hears the given events while it lives: those without a payload, and those that carry a text.
class EventLog : public Object {
 public:
  explicit EventLog(const std::vector<MEventType>& events) {
    for (const MEventType event : events) {
      MEventCentre::AddListener(event, Bind(this, [this, event] { heard.push_back(event); }));
      MEventCentre::AddListener<OnCommonStringArgs>(event, Bind(this, [this, event](const OnCommonStringArgs& args) {
                                                      heard.push_back(event);
                                                      texts.push_back(args.msg);
                                                    }));
    }
  }

  std::vector<MEventType> heard;
  std::vector<std::string> texts;
};
