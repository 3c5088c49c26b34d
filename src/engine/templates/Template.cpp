#include "engine/templates/Template.h"

#include <fmt/format.h>

#include <cstdint>
#include <cstring>
#include <map>
#include <optional>
#include <span>

#include "engine/base/Logging.h"
#include "engine/base/Strings.h"
#include "engine/reflection/TypeInfo.h"
#include "engine/scene/Component.h"
#include "engine/templates/NodeSettings.h"
#include "engine/templates/TemplatePlan.h"

namespace {

// Follows ".field" and "[index or key]" steps, making list elements and nullable values on the way.
Value Follow(Value value, std::string_view steps) {
  while (value && !steps.empty()) {
    if (value.Kind() == ValueKind::Nullable) value = value.Target() ? value.Target() : value.Emplace();
    const bool indexed = steps[0] == '[';
    const size_t end = std::min(steps.find_first_of(indexed ? "]" : ".[", 1), steps.size());
    const std::string_view step = steps.substr(1, end - 1);
    steps.remove_prefix(std::min(end + indexed, steps.size()));
    const int64_t index = ParseInteger(step).value_or(-1);
    if (!indexed && value.Kind() == ValueKind::Record) {
      value = value.Fields().Find(step);
    } else if (indexed && value.Kind() == ValueKind::Map) {
      value = value.Entry(step);
    } else if (indexed && value.Kind() == ValueKind::List && index >= 0) {
      while (value.Count() <= static_cast<size_t>(index)) value.Append();
      value = value.At(index);
    } else {
      return {};
    }
  }
  return value;
}

// The node itself when the field takes one, else its first component that fits, else the first that fits below it.
bool BindReference(Value field, Node& node) {
  if (field.Kind() != ValueKind::Reference) return false;
  if (field.SetObject(&node)) return true;
  for (const auto& component : node.ComponentList()) {
    if (field.SetObject(component.get())) return true;
  }
  for (const auto& child : node.ChildList()) {
    if (BindReference(field, *child)) return true;
  }
  return false;
}

// Makes one instance of a plan below a dormant root. Throws TemplateError.
class Builder {
 public:
  // The room of the last build is kept for the next, as the same few templates are built again and again; a build
  // that a component's constructor starts meanwhile takes room of its own.
  Builder() : m_Room(std::exchange(SpareRoom(), {})) {}
  ~Builder() {
    m_Room.nodes.clear();
    m_Room.parts.clear();
    if (m_Room.nodes.capacity() > SpareRoom().nodes.capacity()) SpareRoom() = std::move(m_Room);
  }
  Builder(const Builder&) = delete;
  Builder& operator=(const Builder&) = delete;

  void Build(const TemplatePlan& plan, Node& root) {
    if (plan.nodeCount == 0) CountNodes(plan.root, plan);
    // Exactly as many as the plan makes, so that what points into them stays where it is.
    m_Room.nodes.reserve(plan.nodeCount);
    m_Room.parts.reserve(plan.componentCount);
    m_ContentVersion = Content::Version();
    Create(plan.root, root, nullptr);
    for (const Built& built : m_Room.nodes) SetFields(built);
    for (const Built& built : m_Room.nodes) BindRefs(built);
  }

  void Check() const {
    for (const Built& built : m_Room.nodes) {
      for (const Part& part : built.parts) {
        const std::string& type = part.component->Class().name;
        for (const auto& [name, value] : part.Fields()) {
          if (value.Kind() != ValueKind::Reference || value.IsOptionalReference() || value.GetObject()) continue;
          throw TemplateError(*part.place, fmt::format("{}.{} is not bound", type, name));
        }
        const std::string mistake = part.component->FindTemplateMistake();
        if (!mistake.empty()) throw TemplateError(*part.place, fmt::format("{}: {}", type, mistake));
      }
    }
  }

 private:
  struct Part {
    Component* component;
    const ClassInfo* type;
    const SourcePlace* place;  // Of the plan, which outlives the build.

    // Listed when first asked for: most components of a template have nothing set or bound by name.
    const FieldList& Fields() const {
      if (!fields) fields = type->FieldsOf(*component).Fields();
      return *fields;
    }

    // `path` is "field", or "Class.field", followed by any steps.
    Value Find(std::string_view path) const {
      path = WithoutClass(path);
      const size_t end = std::min(path.find_first_of(".["), path.size());
      return Follow(Fields().Find(path.substr(0, end)), path.substr(end));
    }

    // The same, straight from the place that earlier builds found, once it is fixed. Learns the place otherwise.
    Value Find(std::string_view path, FieldPlace& place) const {
      char* const start = static_cast<char*>(dynamic_cast<void*>(component));  // Of the whole object.
      if (place.state == FieldPlace::kFixed) return Value(start + place.offset, *place.type);
      const Value field = Find(path);
      if (place.state == FieldPlace::kNotFixed) return field;
      // Only a member of the component itself keeps its place from one instance to the next.
      const auto at = reinterpret_cast<std::uintptr_t>(field.Address()) - reinterpret_cast<std::uintptr_t>(start);
      const bool plain = field && WithoutClass(path).find_first_of(".[") == std::string_view::npos;
      const bool member = at < type->size && type == &component->Class();
      const auto offset = static_cast<std::ptrdiff_t>(at);
      place = plain && member ? FieldPlace{&field.Type(), offset, FieldPlace::kFixed}
                              : FieldPlace{.state = FieldPlace::kNotFixed};
      return field;
    }

    std::string_view WithoutClass(std::string_view path) const {
      const std::string& type = component->Class().name;
      if (path.starts_with(type) && path.substr(type.size()).starts_with('.')) path.remove_prefix(type.size() + 1);
      return path;
    }

    mutable std::optional<FieldList> fields = {};
  };

  struct Built {
    const PlannedNode* plan;
    Node* node;
    const Built* parent;
    std::span<const Part> parts;  // Of the build's list of parts.
  };

  struct Room {
    std::vector<Built> nodes;
    std::vector<Part> parts;
  };

  static Room& SpareRoom() {
    static auto* room = new Room;
    return *room;
  }

  static void CountNodes(const PlannedNode& node, const TemplatePlan& plan) {
    ++plan.nodeCount;
    plan.componentCount += node.components.size();
    for (const PlannedNode& child : node.children) CountNodes(child, plan);
  }

  void Create(const PlannedNode& plan, Node& node, const Built* parent) {
    Built& built = m_Room.nodes.emplace_back(Built{&plan, &node, parent, {}});
    if (!plan.look) plan.look = ReadNodeSettings(plan.settings);
    ApplyNodeLook(*plan.look, node);
    const size_t first = m_Room.parts.size();
    for (const auto& [type, place] : plan.components) {
      m_Room.parts.push_back({&node.AddComponentWhileInactive(*type), type, &place});
    }
    built.parts = std::span(m_Room.parts).subspan(first);
    for (const PlannedNode& child : plan.children) {
      Create(child, Node::CreateBelowInactive(child.name, node, child.children.size()), &built);
    }
  }

  // The first build of a plan node finds where each of its settings goes, one by one as it applies them, since a
  // setting may reach into what an earlier one made; later builds go straight there.
  template <class Target>
  static void ApplyEach(const std::vector<PlannedSetting>& settings, std::vector<Target>& known, const auto& find,
                        const auto& apply) {
    const bool first = known.size() != settings.size();
    std::vector<Target> found;
    for (size_t i = 0; i < settings.size(); ++i)
      apply(settings[i], first ? found.emplace_back(find(settings[i])) : known[i]);
    if (first) known = std::move(found);
  }

  void SetFields(const Built& built) const {
    ApplyEach(
        built.plan->settings, built.plan->targets,
        [&](const PlannedSetting& setting) { return FindTarget(built, setting); },
        [&](const PlannedSetting& setting, SettingTarget& target) { SetField(built, setting, target); });
  }

  static SettingTarget FindTarget(const Built& built, const PlannedSetting& setting) {
    for (size_t index = 0; index < built.parts.size(); ++index) {
      const Part& part = built.parts[index];
      const SettingTarget target{static_cast<int>(index), setting.name == part.component->Class().name + ".enabled"};
      if (target.isSwitch || part.Find(setting.name)) return target;
    }
    if (!IsNodeSetting(setting.name))
      throw TemplateError(setting.place, fmt::format("unknown attribute \"{}\"", setting.name));
    return {};
  }

  void SetField(const Built& built, const PlannedSetting& setting, SettingTarget& target) const {
    if (target.part == SettingTarget::kNodeItself) return;
    const Part& part = PartOf(built, target.part);
    if (target.isSwitch) return part.component->SetEnabled(setting.text != "false");
    const Value field = part.Find(setting.name, target.field);
    if (target.parsedSize > 0) {
      std::memcpy(field.Address(), target.parsed.data(), target.parsedSize);
      return;
    }
    if (target.integer && field.SetInteger(*target.integer)) return;
    if (target.asset && target.assetIn == m_ContentVersion) {
      field.Type().Assign(field.Address(), const_cast<void*>(target.asset.get()));
      return;
    }
    if (field && Assign(field, setting.text, built)) {
      if (target.field.state == FieldPlace::kFixed) KeepParsed(field, target, m_ContentVersion);
      return;
    }
    throw TemplateError(setting.place,
                        fmt::format("bad value or unknown asset: {}=\"{}\"", setting.name, setting.text));
  }

  // Numbers, colours and vectors read the same from the same text every time, and assets found by name do so while the
  // content stays, so later builds copy what the first one read.
  static void KeepParsed(Value field, SettingTarget& target, uint64_t contentVersion) {
    if (field.Kind() == ValueKind::Opaque) {
      target.asset = field.Type().KeepParsed(field.Address());
      target.assetIn = contentVersion;
      return;
    }
    if (field.Kind() == ValueKind::Integer || field.Kind() == ValueKind::Enum) {
      target.integer = field.GetInteger();
      return;
    }
    const TypeInfo* type = &field.Type();
    const size_t size = type == &reflection::kTypeOf<Color>     ? sizeof(Color)
                        : type == &reflection::kTypeOf<Vector3> ? sizeof(Vector3)
                        : type == &reflection::kTypeOf<Vector2> ? sizeof(Vector2)
                        : type == &reflection::kTypeOf<float>   ? sizeof(float)
                        : type == &reflection::kTypeOf<int>     ? sizeof(int)
                        : type == &reflection::kTypeOf<bool>    ? sizeof(bool)
                                                                : 0;
    static_assert(sizeof(Color) <= sizeof(target.parsed) && sizeof(Vector3) <= sizeof(target.parsed));
    std::memcpy(target.parsed.data(), field.Address(), size);
    target.parsedSize = static_cast<uint8_t>(size);
  }

  static bool Assign(Value field, const std::string& text, const Built& built) {
    if (field.Kind() == ValueKind::Reference) {
      const Ref<Node> target = FindNear(built, text);
      return target && BindReference(field, *target);
    }
    if (field.Kind() != ValueKind::List) return field.Parse(text);
    field.Clear();
    return std::ranges::all_of(SplitWords(text), [&](const auto& word) { return Assign(field.Append(), word, built); });
  }

  // "." is the node itself; a name or path is looked for below it, then below each of its ancestors.
  static Ref<Node> FindNear(const Built& start, const std::string& path) {
    if (path == ".") return start.node;
    const size_t slash = path.find('/');
    for (const Built* built = &start; built; built = built->parent) {
      if (Ref<Node> found = built->node->Find(path)) return found;
      const std::string_view first = std::string_view(path).substr(0, slash);
      Ref<Node> found = built->node->Name() == first ? built->node : built->node->FindDescendant(first);
      if (found && slash != std::string::npos) found = found->Find(path.substr(slash + 1));
      if (found) return found;
    }
    return nullptr;
  }

  // Components written in the same file come first, so a nested template's fields do not capture the name.
  static RefTarget FindEnclosingField(const Built& start, const PlannedSetting& ref) {
    for (const bool sameFileOnly : {true, false}) {
      int up = 0;
      for (const Built* built = &start; built; built = built->parent, ++up) {
        for (size_t index = 0; index < built->parts.size(); ++index) {
          const Part& part = built->parts[index];
          if (sameFileOnly && part.place->scope != ref.place.scope) continue;
          if (part.Find(ref.name)) return {up, static_cast<int>(index)};
        }
      }
    }
    throw TemplateError(ref.place, fmt::format("no enclosing component has a field \"{}\"", ref.name));
  }

  static void BindRefs(const Built& built) {
    ApplyEach(
        built.plan->refs, built.plan->refTargets,
        [&](const PlannedSetting& ref) { return FindEnclosingField(built, ref); },
        [&](const PlannedSetting& ref, RefTarget& target) { BindToEnclosing(built, ref, target); });
  }

  static void BindToEnclosing(const Built& built, const PlannedSetting& ref, RefTarget& target) {
    const Built* holder = &built;
    for (int up = 0; up < target.up; ++up) holder = holder->parent;
    Value field = PartOf(*holder, target.part).Find(ref.name, target.field);
    if (field.Kind() == ValueKind::List) field = field.Append();
    if (!BindReference(field, *built.node)) {
      throw TemplateError(ref.place, fmt::format("nothing here has the type of the field \"{}\"", ref.name));
    }
  }

  static const Part& PartOf(const Built& built, int index) {
    if (index < 0 || static_cast<size_t>(index) >= built.parts.size())
      throw std::out_of_range(fmt::format("{} has no part {}", built.node->Name(), index));
    return built.parts[index];
  }

  Room m_Room;
  uint64_t m_ContentVersion = 0;
};

Ref<Node> BuildDormant(const TemplatePlan& plan, const Ref<Node>& parent) {
  const Ref<Node> root = Node::CreateDormant(plan.name, parent);
  try {
    Builder builder;
    builder.Build(plan, *root);
    if (!plan.checked) builder.Check();
    plan.checked = true;
    return root;
  } catch (const TemplateError& error) {
    LogError(error.what());
    DestroyImmediate(root);
    return nullptr;
  }
}

Shared<const TemplatePlan> PlanOrLog(const std::string& name, const std::function<PlannedNode()>& plan) {
  try {
    return MakeShared<TemplatePlan>(name, plan());
  } catch (const TemplateError& error) {
    LogError(error.what());
    return nullptr;
  }
}

}  // namespace

Template Template::Load(const Bundle& bundle, std::string_view name) {
  static auto* plans = new std::map<std::string, Shared<const TemplatePlan>>;
  Template loaded;
  if (const auto file = bundle.Find(name, ".xml")) {
    auto& plan = (*plans)[*file];
    if (!plan) plan = PlanOrLog(file->stem(), [&] { return PlanTemplateFile(*file); });
    loaded.m_Plan = plan;
  }
  return loaded;
}

Template Template::Parse(const std::string& name, const std::string& xml) {
  Template parsed;
  parsed.m_Plan = PlanOrLog(name, [&] { return PlanTemplateText(name, xml); });
  return parsed;
}

const std::string& Template::Name() const { return m_Plan->name; }

Ref<Node> Template::Instantiate(const Ref<Node>& parent) const {
  const Ref<Node> root = BuildDormant(*m_Plan, parent);
  if (root) root->Wake();
  return root;
}

bool Template::Check() const {
  const Ref<Node> root = BuildDormant(*m_Plan, nullptr);
  const bool built = static_cast<bool>(root);
  DestroyImmediate(root);
  return built;
}
