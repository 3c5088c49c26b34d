// Works nested templates, parameters, slots, repeats and styles into a plain tree of nodes.

#include "engine/templates/TemplatePlan.h"

#include <fmt/format.h>

#include <algorithm>
#include <map>
#include <unordered_map>

#include "engine/assets/Bundle.h"
#include "engine/base/Strings.h"
#include "engine/scene/Component.h"
#include "engine/templates/Theme.h"
#include "engine/templates/XmlElement.h"

namespace {

using Attributes = std::vector<PlannedSetting>;

// One use of one template file.
struct Scope {
  // Zero is left to the bare scope that styles are read in, as the planner numbers its scopes from
  // 1.
  int id = 0;
  std::string templateName;
  std::map<std::string, std::string> parameters;
  // The scope whose file wrote the tag, null for the outermost template. Not owned, it points into
  // a call that is still running.
  const Scope* caller = nullptr;
  // What the caller wrote between the tags, by slot name; a slot takes its nodes away.
  std::map<std::string, std::vector<PlannedNode>>* slots = nullptr;

  // Walks up the callers. PlanNode asks this before it looks for a file, so within Button.xml, or
  // anything it nests, the tag Button means the component class, and templates cannot nest without
  // end.
  bool IsInside(const std::string& name) const { return templateName == name || (caller && caller->IsInside(name)); }
};

// The scope number goes along with the place, so that AddComponent and the builder can tell
// components written in one use of a file from those of another.
SourcePlace PlaceOf(const XmlElement& element, const Scope& scope) {
  return {element.place.file, element.place.line, scope.id};
}

// Removes every attribute of that name and gives the last.
std::optional<std::string> Take(Attributes& attributes, std::string_view name) {
  std::optional<std::string> text;
  // The predicate stores the text as a side effect while it marks the attribute for removal, so a
  // later duplicate overwrites an earlier one. Because styles are put first, an element's own
  // attribute wins over theirs.
  std::erase_if(attributes, [&](const PlannedSetting& each) { return each.name == name && (text = each.text, true); });
  return text;
}

std::string WithParameters(std::string text, const Scope& scope) {
  for (size_t open = text.find('{'); open != std::string::npos;) {
    const size_t close = text.find('}', open);
    const auto parameter = scope.parameters.find(text.substr(open + 1, close - open - 1));
    // An unclosed brace or an unknown name stays in the text as written.
    const bool known = close != std::string::npos && parameter != scope.parameters.end();
    if (known) text.replace(open, close - open + 1, parameter->second);
    // The search goes on behind the inserted value, so braces within it are not expanded again.
    // With a = "{b}", the text "{a}!" becomes "{b}!" and stays so.
    open = text.find('{', open + (known ? parameter->second.size() : 1));
  }
  return text;
}

// Runs after the parameters are filled in, so a parameter's value may itself name a theme value.
std::string WithThemeValues(std::string text, const SourcePlace& place) {
  const auto isNamePart = [](unsigned char c) { return std::isalnum(c) || c == '_' || c == '-'; };
  for (size_t sign = text.find('$'); sign != std::string::npos; sign = text.find('$', sign + 1)) {
    // A sign at the very end reads the string's terminating null, which is no letter. So "$" and
    // "$5" stay plain text.
    if (!std::isalpha(static_cast<unsigned char>(text[sign + 1]))) continue;
    // Takes the longest run of name characters: "$gap-2" asks for "gap-2", not for "gap" followed
    // by "-2".
    const std::string name(text.begin() + sign + 1, std::find_if_not(text.begin() + sign + 1, text.end(), isNamePart));
    const std::string* value = Theme::FindValue(name);
    if (!value) throw TemplateError(place, fmt::format("the theme has no value \"{}\"", name));
    text.replace(sign, name.size() + 1, *value);
  }
  return text;
}

// The element's attributes with everything filled in, those of its styles first.
Attributes ReadAttributes(const XmlElement& element, const Scope& scope, const SourcePlace& place) {
  Attributes styled, own;
  for (const auto& [name, written] : element.attributes) {
    const std::string text = WithThemeValues(WithParameters(written, scope), place);
    // Dropping the attribute leaves the value of a style or nested template in force, as with
    // size="{size}" when size is empty. One written as "" is kept, and so are `if` and `unless`,
    // for which empty text means no.
    const bool isUnsetParameter = text.empty() && !written.empty() && name != "if" && name != "unless";
    if (!isUnsetParameter) own.push_back({name, text, place});
  }
  for (const std::string& name : SplitWords(Take(own, "style").value_or(""))) {
    const XmlElement* style = Theme::FindStyle(name);
    if (!style) throw TemplateError(place, fmt::format("unknown style \"{}\"", name));
    // A style may name further styles, which come before its own attributes. It is read in an
    // empty scope, so the user's parameters do not reach into it, but errors and settings carry
    // the place of the element that uses it.
    Attributes ofStyle = ReadAttributes(*style, Scope(), place);
    Take(ofStyle, "name");
    styled.insert(styled.end(), ofStyle.begin(), ofStyle.end());
  }
  styled.insert(styled.end(), own.begin(), own.end());
  return styled;
}

// Takes both conditions out whatever the answer, so neither ends up as a setting. Empty text and
// "false" do not hold: if="" leaves the element out, unless="" keeps it.
bool IsWanted(Attributes& attributes) {
  const auto holds = [](const std::string& text) { return !text.empty() && text != "false"; };
  const auto wanted = Take(attributes, "if"), unwanted = Take(attributes, "unless");
  return (!wanted || holds(*wanted)) && !(unwanted && holds(*unwanted));
}

void AddComponent(PlannedNode& node, const std::string& className, const SourcePlace& place, const char* role) {
  const ClassInfo* type = ClassInfo::Find(className);
  if (!type || type->IsAbstract() || !type->IsA(Component::StaticClass())) {
    throw TemplateError(place, fmt::format("unknown {} \"{}\"", role, className));
  }
  // A subclass stands in for the component that a nested template brought along.
  for (PlannedComponent& present : node.components) {
    // Components of the same scope stay side by side, even when one derives from the other. A
    // replacement keeps the position in the list but takes the new place, so it then counts as
    // written in the caller's file.
    if (present.place.scope == place.scope || !type->IsA(*present.type)) continue;
    present = {type, place};
    return;
  }
  node.components.push_back({type, place});
}

void Apply(const Attributes& attributes, PlannedNode& node) {
  for (const PlannedSetting& attribute : attributes) {
    if (attribute.name == "component") {
      for (const std::string& name : SplitWords(attribute.text)) AddComponent(node, name, attribute.place, "component");
    } else if (attribute.name == "ref") {
      const std::vector<std::string> fields = SplitWords(attribute.text);
      for (const std::string& field : fields) node.refs.push_back({field, "", attribute.place});
      // A node without a name of its own is called after the first field it is bound to, whichever
      // of `ref` and `name` is written first.
      if (!node.hasOwnName && !fields.empty()) node.name = fields.front();
    } else if (attribute.name == "name") {
      node.name = attribute.text;
      node.hasOwnName = true;
    } else {
      // Names are not checked here. The builder reports an unknown one when it first looks for its
      // target.
      node.settings.push_back(attribute);
    }
  }
}

// Depth first, and each step may skip levels: "Panel/Icon" finds an Icon anywhere below a Panel
// anywhere below the node. The result points into a vector of children, so it holds only until
// that vector changes.
PlannedNode* FindBelow(PlannedNode& node, std::string_view path) {
  const size_t slash = path.find('/');
  for (PlannedNode& child : node.children) {
    PlannedNode* found = nullptr;
    if (child.name == path.substr(0, slash))
      found = slash == path.npos ? &child : FindBelow(child, path.substr(slash + 1));
    if (found || (found = FindBelow(child, path))) return found;
  }
  return nullptr;
}

// Of the first bundle that has one. The tag of every element that a template plans is looked up, so the files are
// gathered once, for as long as the bundles stay the same, rather than each bundle being asked each time.
std::optional<std::filesystem::path> FindTemplateFile(const std::string& name) {
  static auto& files = *new std::unordered_map<std::string, std::filesystem::path>;
  static uint64_t gatheredIn = 0;
  if (gatheredIn != Content::Version()) {
    files.clear();
    for (const auto& bundle : Content::Bundles()) {
      for (const std::filesystem::path& path : bundle->Files(".xml")) {
        const std::string stem = path.stem();
        // The earlier bundle keeps the name when two have a file with the same stem.
        if (files.contains(stem)) continue;
        if (auto file = bundle->Find(stem, ".xml")) files.emplace(stem, std::move(*file));
      }
    }
    gatheredIn = Content::Version();
  }
  const auto found = files.find(name);
  return found == files.end() ? std::nullopt : std::optional(found->second);
}

// Plans one root template by recursion: PlanFile opens a scope for each use of a file, PlanNode
// works out one element, and ReadContents sorts what stands between its tags. Mistakes leave as
// TemplateError.
class Planner {
 public:
  PlannedNode PlanRoot(const std::string& name, const XmlElement& root) {
    Attributes none;
    // With no arguments, each declared parameter takes its fallback, and each slot its default
    // content.
    return PlanFile(name, root, none, nullptr, {});
  }

 private:
  // What stands between an element's tags.
  struct Contents {
    std::map<std::string, std::vector<PlannedNode>> slots;
    Attributes fields;
    std::vector<std::pair<std::string, Attributes>> changes;
  };

  // Takes the template's parameters out of `arguments`.
  PlannedNode PlanFile(const std::string& name, const XmlElement& root, Attributes& arguments, const Scope* caller,
                       std::map<std::string, std::vector<PlannedNode>> slots) {
    // The scope points at the local `slots`, which the <Slot> elements of this file empty while
    // PlanNode runs.
    Scope scope{++m_LastScope, name, {}, caller, &slots};
    const std::string* declared = root.Find("params");
    for (const std::string& parameter : declared ? SplitText(*declared, ',') : std::vector<std::string>()) {
      const size_t equals = parameter.find('=');
      const std::string key(TrimSpaces(parameter.substr(0, equals)));
      const std::string fallback(equals == parameter.npos ? "" : TrimSpaces(parameter.substr(equals + 1)));
      // With params="title, size=10" and no arguments, title is empty and size is "10". What is
      // left in `arguments` is applied to the finished node by the caller.
      scope.parameters[key] = Take(arguments, key).value_or(fallback);
    }
    Attributes attributes = ReadAttributes(root, scope, PlaceOf(root, scope));
    Take(attributes, "params");
    PlannedNode node = PlanNode(root, attributes, scope);
    // Replaces any name given in the file. As it is not the node's own, a `ref` at the place of
    // use can still rename it.
    node.name = name;
    node.hasOwnName = false;
    // Has to follow PlanNode, when the slots hold just what no <Slot> took. Unnamed nodes become
    // the last children of the root; named ones are an error.
    AdoptChildren(node, slots);
    return node;
  }

  // The attributes come by value, because PlanFile takes the parameters out of them.
  PlannedNode PlanNode(const XmlElement& element, Attributes attributes, const Scope& scope) {
    Contents contents;
    // Read before the template is opened and in this scope, so the nodes handed to its slots see
    // the parameters of the file they are written in.
    ReadContents(element, scope, contents);
    PlannedNode node{.name = element.tag, .place = PlaceOf(element, scope)};
    const auto file = scope.IsInside(element.tag) ? std::nullopt : FindTemplateFile(element.tag);
    if (file) {
      node = PlanFile(element.tag, XmlElement::Load(*file), attributes, &scope, std::move(contents.slots));
    } else {
      if (element.tag != "Node") AddComponent(node, element.tag, node.place, "tag");
      AdoptChildren(node, contents.slots);
    }
    // Comes after the template's own settings. The builder applies settings in order, so those
    // written at the place of use win, and <Field> values win over attributes.
    Apply(attributes, node);
    node.settings.insert(node.settings.end(), contents.fields.begin(), contents.fields.end());
    // Last, when the tree has all its children, those from slots included.
    for (const auto& [path, changes] : contents.changes) {
      PlannedNode* target = FindBelow(node, path);
      if (!target) throw TemplateError(PlaceOf(element, scope), fmt::format("<Set> finds no node \"{}\"", path));
      // Keeps a `ref` among the changes from renaming a node that was found by its name.
      target->hasOwnName = true;
      Apply(changes, *target);
    }
    return node;
  }

  static void AdoptChildren(PlannedNode& node, std::map<std::string, std::vector<PlannedNode>>& slots) {
    for (auto& [slot, nodes] : slots) {
      if (!slot.empty() && !nodes.empty())
        throw TemplateError(nodes[0].place, fmt::format("unknown slot \"{}\"", slot));
      std::ranges::move(nodes, std::back_inserter(node.children));
    }
  }

  void ReadContents(const XmlElement& parent, const Scope& scope, Contents& contents) {
    for (const XmlElement& element : parent.children) {
      const SourcePlace place = PlaceOf(element, scope);
      Attributes attributes = ReadAttributes(element, scope, place);
      if (!IsWanted(attributes)) continue;
      // References into a map survive insertion, so `nodes` stays valid while the nested calls
      // below add slots.
      std::vector<PlannedNode>& nodes = contents.slots[Take(attributes, "slot").value_or("")];
      if (element.tag == "Slot") {
        // Leaves the slot empty, so a second <Slot> of that name, or a later round of a <Repeat>,
        // gets its default content instead.
        auto given = std::exchange((*scope.slots)[Take(attributes, "name").value_or("")], {});
        if (given.empty()) ReadContents(element, scope, contents);
        // A `slot` attribute on the <Slot> passes the given nodes on to that slot of the enclosing
        // element.
        std::ranges::move(given, std::back_inserter(nodes));
      } else if (element.tag == "Repeat") {
        Repeat(element, attributes, scope, contents);
      } else if (element.tag == "Field") {
        const std::string name = Take(attributes, "name").value_or("");
        ReadField(element, attributes, name, scope, contents.fields);
      } else if (element.tag == "Set") {
        const std::string path = Take(attributes, "node").value_or("");
        contents.changes.emplace_back(path, attributes);
      } else {
        nodes.push_back(PlanNode(element, attributes, scope));
      }
    }
  }

  void Repeat(const XmlElement& element, Attributes& attributes, const Scope& scope, Contents& contents) {
    const std::string variable = Take(attributes, "as").value_or("i");
    std::vector<std::string> values = SplitWords(Take(attributes, "each").value_or(""));
    const auto count = ParseInteger(Take(attributes, "count").value_or("0"));
    const auto first = ParseInteger(Take(attributes, "from").value_or("1"));
    // `slot`, `if` and `unless` are already gone, so anything left over is a mistake.
    if (!count || !first || !attributes.empty()) {
      throw TemplateError(element.place, "<Repeat> takes `each`, or `count` and `from`, and `as`");
    }
    // These follow the values of `each`. A count of 3 gives 1, 2, 3, or 0, 1, 2 with from="0";
    // zero or less gives none.
    for (int64_t i = 0; i < *count; ++i) values.push_back(std::to_string(*first + i));
    // The copy keeps the number and slots of the scope, so the nodes still count as written in the
    // same file. The variable hides a parameter of the same name only within the rounds.
    Scope round = scope;
    for (const std::string& value : values) {
      round.parameters[variable] = value;
      ReadContents(element, round, contents);
    }
  }

  // Flattens a record, list or map into settings such as "m_Rows[2].icon".
  static void ReadField(const XmlElement& element, const Attributes& attributes, const std::string& path,
                        const Scope& scope, Attributes& fields) {
    for (const auto& [name, text, place] : attributes) {
      // `value` sets the path itself, any other attribute a member of it.
      fields.push_back({name == "value" ? path : path + "." + name, text, place});
    }
    int index = 0;
    for (const XmlElement& child : element.children) {
      Attributes own = ReadAttributes(child, scope, PlaceOf(child, scope));
      if (child.tag != "Field" && child.tag != "Item") throw TemplateError(child.place, "expected <Field> or <Item>");
      const std::string step = child.tag == "Field" ? "." + Take(own, "name").value_or("")
                                                    : "[" + Take(own, "at").value_or(std::to_string(index++)) + "]";
      ReadField(child, own, path + step, scope, fields);
    }
  }

  int m_LastScope = 0;
};

}  // namespace

// A new planner for each call, so scope numbers are unique only within one plan.
PlannedNode PlanTemplateFile(const std::filesystem::path& file) {
  return Planner().PlanRoot(file.stem(), XmlElement::Load(file));
}

PlannedNode PlanTemplateText(const std::string& name, const std::string& xml) {
  return Planner().PlanRoot(name, XmlElement::Parse(name, xml));
}
