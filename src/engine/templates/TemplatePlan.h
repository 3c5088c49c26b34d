#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/base/Ref.h"

class ClassInfo;
class TypeInfo;

// Where something was written. Each use of a nested template is a scope of its own.
struct SourcePlace {
  Shared<const std::string> file;
  int line = 0;
  int scope = 0;
};

class TemplateError : public std::runtime_error {
 public:
  TemplateError(const SourcePlace& place, const std::string& message)
      : std::runtime_error(*place.file + ":" + std::to_string(place.line) + ": " + message) {}
};

struct PlannedSetting {
  std::string name, text;
  SourcePlace place;
};

struct PlannedComponent {
  const ClassInfo* type;
  SourcePlace place;
};

// The node's own attributes (`pos`, `size`, ...) of one planned node, read from their text once.
struct NodeLook;

// Where a field named without steps lies in its component, found by the first build so that later ones need not list
// the component's fields. Only a member of the component itself is at the same place in every instance: a
// hand-written field list may reach beyond it.
struct FieldPlace {
  enum State { kUnknown, kFixed, kNotFixed };
  const TypeInfo* type = nullptr;
  std::ptrdiff_t offset = 0;
  State state = kUnknown;
};

// Which of a node's components takes a setting, found once: every instance of a plan has the same components.
struct SettingTarget {
  static constexpr int kNodeItself = -1;
  int part = kNodeItself;
  bool isSwitch = false;  // "Class.enabled"
  FieldPlace field;
  // The value as the first build read it, for a number, colour or vector at a fixed place, and for an integer or
  // enumeration of any size there.
  std::array<std::byte, 16> parsed{};
  uint8_t parsedSize = 0;
  std::optional<int64_t> integer;
  // The same for a sprite, clip or template, found by name in the content of that version.
  std::shared_ptr<const void> asset;
  uint64_t assetIn = 0;
};

// Which component of the node or of an ancestor holds the field that a `ref` binds to.
struct RefTarget {
  int up = 0, part = 0;
  FieldPlace field;
};

// One node of a template, with nested templates, parameters and styles already worked in.
struct PlannedNode {
  std::string name;
  bool hasOwnName = false;
  SourcePlace place;
  std::vector<PlannedComponent> components;
  std::vector<PlannedSetting> settings;  // Later ones override earlier ones.
  std::vector<PlannedSetting> refs;      // `name` is the field that this node is bound to.
  std::vector<PlannedNode> children;
  // Worked out by the first build that gets through this node, so that later ones read no text again.
  mutable Shared<const NodeLook> look;
  mutable std::vector<SettingTarget> targets;
  mutable std::vector<RefTarget> refTargets;
};

struct TemplatePlan {
  std::string name;
  PlannedNode root;
  mutable bool checked = false;
  // How many nodes and components a build makes, counted by the first.
  mutable size_t nodeCount = 0, componentCount = 0;
};

// Both throw TemplateError.
PlannedNode PlanTemplateFile(const std::filesystem::path& file);
PlannedNode PlanTemplateText(const std::string& name, const std::string& xml);
