#pragma once

#include <string_view>
#include <vector>

#include "engine/scene/Node.h"
#include "engine/templates/TemplatePlan.h"

// True for the attributes that describe the node itself, such as `pos`, `size` and `anchor`.
bool IsNodeSetting(std::string_view name);

// Reads those among the settings. Throws TemplateError for one that cannot be read.
Shared<const NodeLook> ReadNodeSettings(const std::vector<PlannedSetting>& settings);
// To a node just made, whose place, rectangle, hints and activity are still those of a new node.
void ApplyNodeLook(const NodeLook& look, Node& node);
