/*
 * Maps action numbers to the makers of their rules, and builds the triggers that those rules
 * listen with. Kinds objects fill the map as they are constructed, and Find reads it. The text and
 * goods triggers only supply a measure to the On template, which does the listening.
 */
#include "data/actions/ActionRules.h"

#include "core/EngineExtensions.h"
#include "data/DataEvents.h"

namespace ActionRules {
namespace {

std::map<int, Make>& ActionRegistry() {
  static std::map<int, Make> registry;
  return registry;
}

}  // namespace

Kinds::Kinds(std::initializer_list<Entry> entries) {
  // emplace keeps the first maker given for a number and ignores later ones.
  for (const Entry& entry : entries) ActionRegistry().emplace(entry.number, entry.make);
}

Make Find(int kind) {
  const auto found = ActionRegistry().find(kind);
  return found == ActionRegistry().end() ? nullptr : found->second;
}

Trigger On(const EventOf<>& event) {
  return [event](const Object& owner, auto report) {
    MEventCentre::AddListener(&owner, event, Bind(&owner, [report] { report(1); }));
  };
}

Trigger OnText(const EventOf<OnCommonStringArgs>& event, std::function<int64_t(const std::string&)> measure) {
  return On<OnCommonStringArgs>(event, [measure](auto& args) { return measure(args.msg); });
}
Trigger OnText(const EventOf<OnCommonStringArgs>& event, std::string wanted) {
  // The comparison converts to 1 or 0, so other texts report nothing.
  return OnText(event, [wanted](auto& text) { return text == wanted; });
}
Trigger OnAnyText(const EventOf<OnCommonStringArgs>& event) {
  return OnText(event, [](auto&) { return true; });
}
Trigger OnAmount(const EventOf<OnCommonStringArgs>& event) {
  return OnText(event, [](auto& text) { return ToLong(text); });
}

Trigger OnGoods(std::string goodsId, std::function<int64_t(int64_t change)> measure) {
  return On<OnBagGoodsItemCountChangedArgs>(MEventType::OnBagGoodsItemCountChangedArgs, [=](auto& args) {
    // Going from 5 to 8 passes 3 to measure, and from 5 to 3 passes -2.
    return args.id == goodsId ? measure(args.now - args.pre) : 0;
  });
}

}  // namespace ActionRules
