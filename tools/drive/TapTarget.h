#pragma once

#include <optional>
#include <string>
#include <vector>

#include "drive/script/Words.h"
#include "engine/scene/Node.h"

// Something on the screen, as a script names it; docs/driver.md gives the forms.
class TapTarget {
 public:
  static TapTarget Parse(Words& words);
  TapTarget(const char* text) : TapTarget(std::string(text)) {}
  TapTarget(const std::string& text);
  TapTarget(const Ref<Node>& node) : m_Name(node->Path()), m_Node(node) {}
  TapTarget(Vector2 screenPoint);

  // The active nodes that it names, in hierarchy order.
  std::vector<Ref<Node>> Find() const;
  // Set for `at X Y`.
  const std::optional<Vector2>& Point() const { return m_Point; }
  const std::string& Name() const { return m_Name; }

 private:
  struct Step {
    std::string name;    // Of a node or a component class, or the text that shows.
    std::string fields;  // What follows the class: ".m_Button".
    bool isText = false;
    std::optional<int> index;
  };

  TapTarget() = default;
  void AddPath(const std::string& path);
  static std::vector<Ref<Node>> Match(const Step& step, const std::vector<Ref<Node>>& scopes);

  std::string m_Name;
  std::vector<Step> m_Steps;
  std::optional<Vector2> m_Point;
  Ref<Node> m_Node;
};
