/*
 * The first success ends the search, so the pass through the whole scene runs only when the node
 * and all its parents have refused the call.
 */
#include "engine/input/CallReceiver.h"

#include <fmt/format.h>

#include "engine/base/Logging.h"
#include "engine/scene/Component.h"

void CallReceiver(const Ref<Node>& from, const std::string& method) {
  if (method.empty() || !from) return;
  for (Ref<Node> node = from; node; node = node->Parent()) {
    if (node->SendMessage(method)) return;
  }
  for (const Ref<Component>& component : Node::SceneRoot().GetComponentsInChildren<Component>(true)) {
    if (CallMethod(*component, method)) return;
  }
  LogError(fmt::format("{} calls \"{}\", which no component has", from->Path(), method));
}
