#pragma once

#include "core/MEventCentre.h"

// Hears the given events while it lives: those without a payload, and those that carry a text.
class EventLog : public Object {
 public:
  template <class... Payloads>
  explicit EventLog(const EventOf<Payloads>&... events) {
    (Hear(events), ...);
  }

  std::vector<EventId> heard;
  std::vector<std::string> texts;

 private:
  void Hear(const EventOf<>& event) {
    MEventCentre::AddListener(event, Bind(this, [this, event] { heard.push_back(event); }));
  }
  void Hear(const EventOf<OnCommonStringArgs>& event) {
    MEventCentre::AddListener(event, Bind(this, [this, event](const OnCommonStringArgs& args) {
                                heard.push_back(event);
                                texts.push_back(args.msg);
                              }));
  }
};
