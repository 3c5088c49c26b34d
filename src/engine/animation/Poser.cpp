#include "engine/animation/Poser.h"

#include <array>
#include <span>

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
// What a node keeps itself, never a component's field.
bool IsTransform(Kind kind) { return IsOffset(kind) || IsFactor(kind); }

}  // namespace

Poser::Poser(const AnimatorGraph& graph, Ref<Node> root)
    : m_Bindings(graph.properties.size()),
      m_CheckedBurials(Node::PosedBurials()),
      m_Links(graph.properties.size()),
      m_Graph(graph),
      m_Root(std::move(root)) {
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
  Link& link = m_Links[index];
  binding.kind = property.kind;
  binding.posed = binding.live = binding.onField = false;
  link.node = FindNode(m_Root, property.node);
  link.target = nullptr;
  if (!link.node)
    return fmt::format("{}: there is no node \"{}\" below \"{}\"", property.place, property.node, m_Root->Name());
  binding.node = link.node.Get();
  binding.node->MarkPosed();

  const std::string field = FieldOf(property);
  if (field.empty()) {
    link.target = link.node;
    binding.live = true;
    return {};
  }
  for (const auto& component : binding.node->ComponentList()) {
    link.field = FindField(*component, SplitText(field, '.'));
    if (link.field && Suits(link.field, property.kind)) {
      link.target = component;
      binding.live = binding.onField = true;
      return {};
    }
  }
  return fmt::format("{}: \"{}\" has no {} that can be animated", property.place, binding.node->Name(), field);
}

void Poser::CheckLinks() {
  m_CheckedBurials = Node::PosedBurials();
  for (size_t property = 0; property < m_Bindings.size(); ++property) {
    m_Bindings[property].live = static_cast<bool>(m_Links[property].target);
  }
}

void Poser::Begin(const AnimatorState& state) {
  for (int property = 0; property < std::ssize(m_Bindings); ++property) {
    if (std::ranges::find(state.curves, property, &AnimationCurve::property) == state.curves.end()) {
      Restore(property);
    } else if (!m_Links[property].target) {
      // Only a node that never was is a mistake; the game may destroy one.
      const std::string mistake = Connect(property);
      if (!std::exchange(m_Bindings[property].reported, true) && !mistake.empty()) LogError(mistake);
    }
  }
}

// What was found instead of what the binding last wrote becomes its new rest.
template <bool kOffset>
float Poser::PoseOver(Binding& binding, float found, float value) {
  if (!std::exchange(binding.posed, true) || found != binding.written) binding.rest = found;
  binding.written = kOffset ? value + binding.rest : value * binding.rest;
  return binding.written;
}

// What Pose does for the place, turn and scale of a node, which most poses are, without its calls: each kind reads,
// works out and writes its own number.
[[gnu::always_inline]] inline void Poser::PoseTransform(Binding& binding, float value) {
  Node& node = *binding.node;
  switch (binding.kind) {
    case Kind::X: {
      const Vector2 at = node.AnchoredPosition();
      if (const float x = PoseOver<true>(binding, at.x, value); x != at.x) node.SetAnchoredPosition({x, at.y});
      return;
    }
    case Kind::Y: {
      const Vector2 at = node.AnchoredPosition();
      if (const float y = PoseOver<true>(binding, at.y, value); y != at.y) node.SetAnchoredPosition({at.x, y});
      return;
    }
    case Kind::Rotation: {
      const float found = node.LocalRotation();
      if (const float turn = PoseOver<true>(binding, found, value); turn != found) node.SetLocalRotation(turn);
      return;
    }
    case Kind::ScaleX: {
      const Vector3 scale = node.LocalScale();
      if (const float x = PoseOver<false>(binding, scale.x, value); x != scale.x)
        node.SetLocalScale({x, scale.y, scale.z});
      return;
    }
    default: {
      const Vector3 scale = node.LocalScale();
      if (const float y = PoseOver<false>(binding, scale.y, value); y != scale.y)
        node.SetLocalScale({scale.x, y, scale.z});
      return;
    }
  }
}

void Poser::Show(const AnimatorState& state, double seconds, bool looks) {
  if (!looks && !state.changesMoreThanLooks) return;
  if (m_CheckedBurials != Node::PosedBurials()) CheckLinks();
  // Posing cannot change the graph or the number of bindings, though the compiler cannot know it.
  const std::span<const AnimationCurve> curves = state.curves;
  Binding* const bindings = m_Bindings.data();
  std::array<AnimationCurve::Place, AnimationCurve::kLenders> places;
  // Seen, and with nothing but the nodes' own numbers to pose, none of the tests below can fail but that of a node
  // destroyed: each timing's place is found first, then every curve poses from its own.
  if (state.onlyMovesNodes) {
    const std::span<const int> timings = state.timings;
    for (size_t timing = 0; timing < timings.size(); ++timing)
      places[timing] = curves[timings[timing]].PlaceAt(seconds);
    for (const AnimationCurve& curve : curves) {
      Binding& binding = bindings[curve.property];
      if (binding.live) PoseTransform(binding, curve.ValueAt(places[curve.timing]));
    }
    return;
  }
  // The places that curves lend to later ones of the same timing, each found once.
  static_assert(AnimationCurve::kLenders <= 32, "one bit of `placed` each");
  uint32_t placed = 0;
  const auto placeOf = [&](size_t index, const AnimationCurve& curve) {
    if (curve.placedBy >= 0 && (placed >> curve.placedBy & 1) != 0) return places[curve.placedBy];
    const AnimationCurve::Place place = curve.PlaceAt(seconds);
    if (index < places.size()) {
      places[index] = place;
      placed |= uint32_t{1} << index;
    }
    return place;
  };
  for (size_t index = 0; index < curves.size(); ++index) {
    const AnimationCurve& curve = curves[index];
    Binding& binding = bindings[curve.property];
    if ((!looks && AnimatedProperty::IsLook(binding.kind)) || !binding.live) continue;
    // A component may be removed from a node that stays.
    if (binding.onField && !m_Links[curve.property].target) continue;
    // A clip that has yet to start shows its first pose, unless an earlier one has the same property.
    const bool waits =
        seconds < curve.delay && &*std::ranges::find(curves, curve.property, &AnimationCurve::property) != &curve;
    if (waits) continue;
    const AnimationCurve::Place place = placeOf(index, curve);
    if (IsTransform(binding.kind)) {
      PoseTransform(binding, curve.ValueAt(place));
    } else {
      Pose(curve.property, curve.ValueAt(place));
    }
  }
}

void Poser::Rest() {
  for (int property = 0; property < std::ssize(m_Bindings); ++property) {
    if (m_Bindings[property].kind != Kind::Active) Restore(property);
  }
}

void Poser::Pose(int property, float value) {
  Binding& binding = m_Bindings[property];
  const bool wasPosed = std::exchange(binding.posed, true);
  if (binding.kind == Kind::Sprite) {
    Link& link = m_Links[property];
    if (!wasPosed) link.restSprite = link.field.As<Sprite>();
    link.field.As<Sprite>() = m_Graph.sprites[static_cast<size_t>(value)];
    return;
  }
  const float found = Get(property);
  if (!wasPosed || found != binding.written) binding.rest = found;
  if (IsOffset(binding.kind)) value += binding.rest;
  if (IsFactor(binding.kind)) value *= binding.rest;
  if (binding.kind == Kind::Alpha) value = Clamp01(value);
  if (binding.onField && m_Links[property].field.Kind() != ValueKind::Float) value = std::round(value);
  binding.written = value;
  if (value != found) Set(property, value);
}

void Poser::Restore(int property) {
  Binding& binding = m_Bindings[property];
  Link& link = m_Links[property];
  if (!std::exchange(binding.posed, false) || !link.target) return;
  if (binding.kind == Kind::Sprite) {
    link.field.As<Sprite>() = link.restSprite;
  } else if (Get(property) == binding.written) {
    Set(property, binding.rest);
  }
}

// Looked for again only when the node's components or children have changed.
float* Poser::AlphaOf(int property) {
  Link& link = m_Links[property];
  Node& node = *m_Bindings[property].node;
  if (link.alphaStamp != node.ShapeStamp()) {
    link.alpha = FindNodeAlpha(node);
    link.alphaStamp = node.ShapeStamp();
  }
  return link.alpha;
}

// Apart from Get and Set, which are called for every pose and are kept small.
float Poser::GetAlpha(int property) {
  const float* alpha = AlphaOf(property);
  return alpha ? *alpha : 1;
}

void Poser::SetAlpha(int property, float value) {
  if (float* alpha = AlphaOf(property)) {
    *alpha = Clamp01(value);
  } else {
    SetNodeAlpha(*m_Bindings[property].node, value);
  }
}

float Poser::Get(int property) {
  const Binding& binding = m_Bindings[property];
  Node& node = *binding.node;
  // clang-format off
  switch (binding.kind) {
    case Kind::X: return node.AnchoredPosition().x;
    case Kind::Y: return node.AnchoredPosition().y;
    case Kind::Rotation: return node.LocalRotation();
    case Kind::ScaleX: return node.LocalScale().x;
    case Kind::ScaleY: return node.LocalScale().y;
    case Kind::Alpha: return GetAlpha(property);
    case Kind::Active: return node.ActiveSelf();
    default: break;
  }
  const Value& field = m_Links[property].field;
  switch (field.Kind()) {
    case ValueKind::Float: return field.As<float>();
    case ValueKind::Bool: return field.As<bool>();
    default: return static_cast<float>(field.GetInteger());
  }
  // clang-format on
}

void Poser::Set(int property, float value) {
  const Binding& binding = m_Bindings[property];
  Node& node = *binding.node;
  const Vector3 scale = node.LocalScale();
  // clang-format off
  switch (binding.kind) {
    case Kind::X: return node.SetAnchoredPosition({value, node.AnchoredPosition().y});
    case Kind::Y: return node.SetAnchoredPosition({node.AnchoredPosition().x, value});
    case Kind::Rotation: return node.SetLocalRotation(value);
    case Kind::ScaleX: return node.SetLocalScale({value, scale.y, scale.z});
    case Kind::ScaleY: return node.SetLocalScale({scale.x, value, scale.z});
    case Kind::Alpha: return SetAlpha(property, value);
    case Kind::Active: return node.SetActive(value != 0);
    default: break;
  }
  const Value& field = m_Links[property].field;
  switch (field.Kind()) {
    case ValueKind::Float: field.As<float>() = value; break;
    case ValueKind::Bool: field.As<bool>() = value != 0; break;
    default: field.SetInteger(std::llround(value));
  }
  // clang-format on
}
