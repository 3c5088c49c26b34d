#include "engine/animation/Poser.h"

#include "engine/animation/Appearance.h"

namespace {

using Kind = AnimatedProperty::Kind;

// "Class.field" in full, for the kinds that are a component's field.
std::string FieldOf(const AnimatedProperty& property) {
  // clang-format off
  switch (property.kind) {
    case Kind::Red: return "Drawable.color.r";
    case Kind::Green: return "Drawable.color.g";
    case Kind::Blue: return "Drawable.color.b";
    case Kind::Sprite: return "Drawable.sprite";
    default: return property.field;
  }
  // clang-format on
}

// Each step of the path may be a child, or else a descendant at any depth.
Ref<Node> FindNode(Ref<Node> node, const std::string& path) {
  for (const std::string& name : SplitText(path, '/')) {
    if (name.empty() || !node) continue;
    const Ref<Node> child = node->Find(name);
    node = child ? child : node->FindDescendant(name);
  }
  return node;
}

Value FindField(Component& component, const std::vector<std::string>& path) {
  const ClassInfo* type = ClassInfo::Find(path[0]);
  if (!type || !component.Class().IsA(*type)) return {};
  Value value = component.Class().FieldsOf(component);
  for (size_t i = 1; i < path.size() && value; ++i) {
    value = value.Kind() == ValueKind::Record ? value.Fields().Find(path[i]) : Value();
  }
  return value;
}

bool Suits(Value field, Kind kind) {
  if (kind == Kind::Sprite) return &field.Type() == &reflection::kTypeOf<Sprite>;
  return field.Kind() == ValueKind::Float || field.Kind() == ValueKind::Bool || field.Kind() == ValueKind::Integer;
}

bool IsOffset(Kind kind) { return kind == Kind::X || kind == Kind::Y || kind == Kind::Rotation; }
bool IsFactor(Kind kind) { return kind == Kind::ScaleX || kind == Kind::ScaleY; }

}  // namespace

Poser::Poser(const AnimatorGraph& graph, Ref<Node> root)
    : m_Graph(graph), m_Root(std::move(root)), m_Bindings(graph.properties.size()) {
  m_MovesRoot = std::ranges::any_of(graph.properties, [](const AnimatedProperty& property) {
    return property.node.empty() && (property.kind == Kind::X || property.kind == Kind::Y);
  });
}

std::string Poser::FindMistake() {
  for (int property = 0; property < std::ssize(m_Bindings); ++property) {
    if (std::string mistake = Connect(property); !mistake.empty()) return mistake;
  }
  return {};
}

std::string Poser::Connect(int index) {
  const AnimatedProperty& property = m_Graph.properties[index];
  Binding& binding = m_Bindings[index];
  binding.kind = property.kind;
  binding.posed = false;
  binding.node = FindNode(m_Root, property.node);
  if (!binding.node)
    return fmt::format("{}: there is no node \"{}\" below \"{}\"", property.place, property.node, m_Root->Name());

  const std::string field = FieldOf(property);
  if (field.empty()) {
    binding.target = binding.node;
    return {};
  }
  for (const auto& component : binding.node->ComponentList()) {
    binding.field = FindField(*component, SplitText(field, '.'));
    if (binding.field && Suits(binding.field, property.kind)) {
      binding.target = component;
      return {};
    }
  }
  return fmt::format("{}: \"{}\" has no {} that can be animated", property.place, binding.node->Name(), field);
}

void Poser::Begin(const AnimatorState& state) {
  for (int property = 0; property < std::ssize(m_Bindings); ++property) {
    Binding& binding = m_Bindings[property];
    if (std::ranges::find(state.curves, property, &AnimationCurve::property) == state.curves.end()) {
      Restore(binding);
    } else if (!binding.target) {
      // Only a node that never was is a mistake; the game may destroy one.
      const std::string mistake = Connect(property);
      if (!std::exchange(binding.reported, true) && !mistake.empty()) LogError(mistake);
    }
  }
}

void Poser::Show(const AnimatorState& state, double seconds, bool looks) {
  if (!looks && !state.changesMoreThanLooks) return;
  for (const AnimationCurve& curve : state.curves) {
    Binding& binding = m_Bindings[curve.property];
    // The kind lies in the binding itself; whether the target still lives takes a trip through memory.
    if ((!looks && AnimatedProperty::IsLook(binding.kind)) || !binding.target) continue;
    // A clip that has yet to start shows its first pose, unless an earlier one has the same property.
    const bool waits =
        seconds < curve.delay && &*std::ranges::find(state.curves, curve.property, &AnimationCurve::property) != &curve;
    if (!waits) Pose(binding, curve.ValueAt(seconds));
  }
}

void Poser::Rest() {
  for (Binding& binding : m_Bindings) {
    if (binding.kind != Kind::Active) Restore(binding);
  }
}

void Poser::Pose(Binding& binding, float value) {
  const bool wasPosed = std::exchange(binding.posed, true);
  if (binding.kind == Kind::Sprite) {
    if (!wasPosed) binding.restSprite = binding.field.As<Sprite>();
    binding.field.As<Sprite>() = m_Graph.sprites[static_cast<size_t>(value)];
    return;
  }
  const float found = Get(binding);
  if (!wasPosed || found != binding.written) binding.rest = found;
  if (IsOffset(binding.kind)) value += binding.rest;
  if (IsFactor(binding.kind)) value *= binding.rest;
  if (binding.kind == Kind::Alpha) value = Clamp01(value);
  if (binding.field && binding.field.Kind() != ValueKind::Float) value = std::round(value);
  binding.written = value;
  if (value != found) Set(binding, value);
}

void Poser::Restore(Binding& binding) {
  if (!std::exchange(binding.posed, false) || !binding.target) return;
  if (binding.kind == Kind::Sprite) {
    binding.field.As<Sprite>() = binding.restSprite;
  } else if (Get(binding) == binding.written) {
    Set(binding, binding.rest);
  }
}

float Poser::Get(const Binding& binding) {
  Node& node = *binding.node;
  // clang-format off
  switch (binding.kind) {
    case Kind::X: return node.AnchoredPosition().x;
    case Kind::Y: return node.AnchoredPosition().y;
    case Kind::Rotation: return node.LocalRotation();
    case Kind::ScaleX: return node.LocalScale().x;
    case Kind::ScaleY: return node.LocalScale().y;
    case Kind::Alpha: return NodeAlpha(node);
    case Kind::Active: return node.ActiveSelf();
    default: break;
  }
  switch (binding.field.Kind()) {
    case ValueKind::Float: return binding.field.As<float>();
    case ValueKind::Bool: return binding.field.As<bool>();
    default: return static_cast<float>(binding.field.GetInteger());
  }
  // clang-format on
}

void Poser::Set(const Binding& binding, float value) {
  Node& node = *binding.node;
  const Vector3 scale = node.LocalScale();
  // clang-format off
  switch (binding.kind) {
    case Kind::X: return node.SetAnchoredPosition({value, node.AnchoredPosition().y});
    case Kind::Y: return node.SetAnchoredPosition({node.AnchoredPosition().x, value});
    case Kind::Rotation: return node.SetLocalRotation(value);
    case Kind::ScaleX: return node.SetLocalScale({value, scale.y, scale.z});
    case Kind::ScaleY: return node.SetLocalScale({scale.x, value, scale.z});
    case Kind::Alpha: return SetNodeAlpha(node, value);
    case Kind::Active: return node.SetActive(value != 0);
    default: break;
  }
  switch (binding.field.Kind()) {
    case ValueKind::Float: binding.field.As<float>() = value; break;
    case ValueKind::Bool: binding.field.As<bool>() = value != 0; break;
    default: binding.field.SetInteger(std::llround(value));
  }
  // clang-format on
}
