/*
 * Turns a description of something to tap into a screen point or a list of steps, and finds the
 * active nodes that the steps mean. Find begins at the scene root; each step searches the nodes
 * left by the one before, themselves included, and all that is below them. A step matches by text,
 * node name or component class, may then pick one match by index, and may go on through a
 * reference field to another node. The result may be empty or hold several nodes.
 */
#include "drive/TapTarget.h"

#include "drive/DriveFailure.h"
#include "drive/StateView.h"
#include "engine/ui/TableView.h"
#include "engine/ui/Text.h"

namespace {

using Nodes = std::vector<Ref<Node>>;

// Cuts a trailing "[n]" off.
std::optional<int> TakeIndex(std::string& text) {
  // "Row[-1]" becomes "Row" and gives -1. Text without a closing bracket at its end is left alone,
  // and brackets around anything but a whole number are an error.
  const size_t open = text.rfind('[');
  if (open == std::string::npos || !text.ends_with(']')) return std::nullopt;
  const auto index = ParseInteger(text.substr(open + 1, text.size() - open - 2));
  if (!index) throw DriveFailure(fmt::format("'{}' has a bad index", text));
  text.erase(open);
  return static_cast<int>(*index);
}

// One scope can lie inside another, so a node may be met twice; listed twice, it would upset the
// count in PickNth.
void AddOnce(Nodes& nodes, const Ref<Node>& node) {
  if (std::ranges::find(nodes, node) == nodes.end()) nodes.push_back(node);
}

void Collect(Node& node, const std::function<bool(const Node&)>& matches, Nodes& found) {
  // An inactive node ends the search of its whole branch.
  if (!node.ActiveInHierarchy()) return;
  if (matches(node)) AddOnce(found, &node);
  for (const auto& child : node.ChildList()) Collect(*child, matches, found);
}

Nodes Collect(const Nodes& scopes, const std::function<bool(const Node&)>& matches) {
  Nodes found;
  for (const Ref<Node>& scope : scopes) Collect(*scope, matches, found);
  return found;
}

Component* ComponentOf(const Node& node, const ClassInfo* type) {
  for (const auto& component : node.ComponentList()) {
    if (type && component->Class().IsA(*type)) return component.get();
  }
  return nullptr;
}

// Texts that say just this, or else those that contain it.
Nodes FindText(const Nodes& scopes, const std::string& wanted) {
  const Nodes containing = Collect(scopes, [&](const Node& node) {
    const auto text = node.GetComponent<Text>();
    return text && text->PlainText().find(wanted) != std::string::npos;
  });
  // With "Buy" and "Buy all" on show, "Buy" finds only the first, while "all" has no exact match
  // and finds the second.
  Nodes exact = containing;
  std::erase_if(exact, [&](const Ref<Node>& node) { return node->GetComponent<Text>()->PlainText() != wanted; });
  return exact.empty() ? containing : exact;
}

// The cells of one table are counted by their entries, since only some of them exist at a time.
Nodes PickNth(const Nodes& nodes, int index) {
  const bool areCells = !nodes.empty() && std::ranges::all_of(nodes, [&](const Ref<Node>& node) {
    return node->GetComponent<TableViewCell>() && node->Parent() == nodes.front()->Parent();
  });
  const auto count = static_cast<int>(nodes.size());
  // In a table of 60 entries -1 means entry 59, which is found only if its cell exists just now.
  // Among 5 other nodes it means the last of them.
  if (index < 0) index += areCells ? nodes.front()->Parent()->GetComponentInParent<TableView>()->CellCount() : count;
  for (int i = 0; i < count; ++i) {
    if ((areCells ? nodes[i]->GetComponent<TableViewCell>()->Index() : i) == index) return {nodes[i]};
  }
  return {};
}

Ref<Node> NodeOf(Object* object) {
  const auto* component = dynamic_cast<Component*>(object);
  // A null object, or one that is neither component nor node, gives an empty reference.
  return component ? component->node() : Ref(dynamic_cast<Node*>(object));
}

}  // namespace

TapTarget::TapTarget(const std::string& text) {
  Words words(text);
  *this = Parse(words);
  words.ExpectEnd();
}

TapTarget::TapTarget(Vector2 screenPoint)
    : m_Name(fmt::format("at {} {}", screenPoint.x, screenPoint.y)), m_Point(screenPoint) {}

TapTarget TapTarget::Parse(Words& words) {
  if (words.Accept("at")) {
    // Read in a statement of its own, because the order in which arguments of one call are
    // evaluated is not fixed and x must be taken before y.
    const double x = words.TakeNumber("x");
    return Vector2(x, words.TakeNumber("y"));
  }
  TapTarget target;
  if (!words.NextIsQuoted()) {
    target.m_Name = words.Take("the target");
    target.AddPath(target.m_Name);
    return target;
  }
  Step text{.name = words.Take("the text"), .isText = true};
  target.m_Name = fmt::format("\"{}\"", text.name);
  if (std::string index = words.Peek(); index.starts_with('[')) {
    target.m_Name += words.Take("the index");
    text.index = TakeIndex(index);
  }
  if (words.Accept("in")) {
    target.m_Name += " in " + words.Peek();
    // The path's steps go in before the text, so that the text is searched for only within what
    // the path finds.
    target.AddPath(words.Take("where to look"));
  }
  target.m_Steps.push_back(std::move(text));
  return target;
}

void TapTarget::AddPath(const std::string& path) {
  for (const std::string& part : SplitText(path, '/')) {
    // "Sol_Cell[2].m_Icon" is cut into "Sol_Cell[2]" and ".m_Icon"; without a dot the fields stay
    // empty. An index after the dot is left to StateView.
    const size_t dot = std::min(part.find('.'), part.size());
    Step step{part.substr(0, dot), part.substr(dot)};
    step.index = TakeIndex(step.name);
    if (!step.fields.empty() && !ClassInfo::Find(step.name)) {
      throw DriveFailure(fmt::format("'{}' is no component class", step.name));
    }
    m_Steps.push_back(std::move(step));
  }
}

Nodes TapTarget::Match(const Step& step, const Nodes& scopes) {
  const ClassInfo* type = ClassInfo::Find(step.name);
  Nodes nodes = step.isText ? FindText(scopes, step.name) : Collect(scopes, [&](const Node& node) {
    // A step with fields matches by component only, so the owners below are sure to have one to
    // read from.
    return (step.fields.empty() && node.Name() == step.name) || ComponentOf(node, type);
  });
  if (step.index) nodes = PickNth(nodes, *step.index);
  if (step.fields.empty()) return nodes;

  Nodes referenced;
  for (const Ref<Node>& owner : nodes) {
    const Ref<Node> node = NodeOf(StateView::ReadObject(*ComponentOf(*owner, type), step.fields));
    // The node referred to can be anywhere in the scene and has not been through Collect, so
    // whether it is active is tested here.
    if (node && node->ActiveInHierarchy()) AddOnce(referenced, node);
  }
  return referenced;
}

Nodes TapTarget::Find() const {
  if (m_Steps.empty()) return m_Node && m_Node->ActiveInHierarchy() ? Nodes{m_Node} : Nodes();
  Nodes nodes{&Node::SceneRoot()};
  for (const Step& step : m_Steps) nodes = Match(step, nodes);
  return nodes;
}
