#pragma once

#include <string>

#include "engine/scene/Node.h"

// Calls a method that a template named, on the nearest node at or above `from` with a component that lists it in
// METHODS, or else on the first such component of the scene. Logs an error when there is none; an empty name is fine.
void CallReceiver(const Ref<Node>& from, const std::string& method);
