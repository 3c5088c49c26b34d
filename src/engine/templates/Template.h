#pragma once

#include <string>
#include <string_view>

#include "engine/assets/Bundle.h"
#include "engine/scene/Node.h"

struct TemplatePlan;

// A tree of nodes described by an XML file; docs/content.md gives the format.
class Template {
 public:
  // A file with a mistake is logged as an error that names file and line, and gives an empty template.
  static Template Load(const Bundle& bundle, std::string_view name);
  static constexpr bool kSameOnEveryLoad = true;  // Each file is read once, and its asset kept.
  static Template Parse(const std::string& name, const std::string& xml);

  explicit operator bool() const { return m_Plan != nullptr; }
  bool operator==(const Template&) const = default;
  const std::string& Name() const;

  // Builds the tree as last child of `parent`, binds every field, and only then runs hooks. When a field cannot be
  // bound, that is logged as an error, nothing is built and the result is empty.
  Ref<Node> Instantiate(const Ref<Node>& parent = nullptr) const;
  // Builds and binds without running a hook, and drops the result. False when there was an error.
  bool Check() const;

 private:
  Shared<const TemplatePlan> m_Plan;
};
