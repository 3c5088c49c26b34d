/*
 * Resolves text paths to reflected values and reads, writes or hashes what they lead to. The first
 * step is looked up among the offered names and then among the component classes; the Follow
 * functions then recurse through records, lists, maps and references until no step is left. The
 * value found goes to a callback instead of being returned, because it may depend on temporaries
 * further up the call chain. Providers add themselves to a shared list, which both the paths and
 * the checksum walk.
 */
#include "drive/StateView.h"

#include <span>

#include "drive/DriveFailure.h"

namespace {

using Steps = std::span<const std::string>;
using Reader = std::function<void(Value)>;

struct Provider {
  StateProvider::Kind kind;
  void (*list)(const StateProvider::Offer&);
};

// A static inside a function exists as soon as the first provider asks for it, whichever file has
// its namespace-scope objects initialised first.
std::vector<Provider>& Providers() {
  static std::vector<Provider> all;
  return all;
}

// "a.b[1.5].c" is a, b, 1.5, c.
std::vector<std::string> SplitPath(const std::string& path) {
  // There is always a last step to append to. A separator opens another only if that one has
  // letters, so the "]." in "b[1.5].c" makes one cut and not an empty step.
  std::vector<std::string> steps(1);
  bool bracketed = false;
  for (const char letter : path) {
    // Inside brackets only "]" ends a step, which keeps the dot of 1.5.
    if (bracketed ? letter != ']' : letter != '.' && letter != '[') {
      steps.back() += letter;
      continue;
    }
    bracketed = letter == '[';
    if (!steps.back().empty()) steps.emplace_back();
  }
  if (steps.back().empty()) steps.pop_back();
  return steps;
}

Value Unwrapped(Value value) {
  while (value && value.Kind() == ValueKind::Nullable) value = value.Target();
  return value;
}

// This text is also what FindElement compares with and what Checksum hashes, so a change of format
// changes which elements match and every checksum.
std::string Describe(Value value) {
  value = Unwrapped(value);
  if (!value) return "null";
  std::vector<std::string> parts;
  const auto addNamed = [&](std::string_view name, Value each) {
    parts.push_back(fmt::format("{}: {}", name, Describe(each)));
  };
  switch (value.Kind()) {
    case ValueKind::Record:
      for (const Field& field : value.Fields()) addNamed(field.name, field.value);
      return fmt::format("{{{}}}", fmt::join(parts, ", "));
    case ValueKind::Map:
      value.ForEachEntry(addNamed);
      return fmt::format("{{{}}}", fmt::join(parts, ", "));
    case ValueKind::List:
      for (size_t i = 0; i < value.Count(); ++i) parts.push_back(Describe(value.At(i)));
      return fmt::format("[{}]", fmt::join(parts, ", "));
    // A reference is named and not followed, so objects that point at each other cannot make this
    // recurse forever.
    case ValueKind::Reference:
      if (const auto* node = dynamic_cast<Node*>(value.GetObject())) return node->Name();
      return value.GetObject() ? value.GetObject()->Class().name : "null";
    default:
      return value.ToText();
  }
}

// By position, or the first whose field has a value: "ID=goods_money".
Value FindElement(Value list, const std::string& step) {
  // Negative positions count from the end: in a list of 5, -1 becomes 4.
  if (const auto index = ParseInteger(step)) return list.At(*index < 0 ? list.Count() + *index : *index);
  const size_t equals = step.find('=');
  for (size_t i = 0; equals != std::string::npos && i < list.Count(); ++i) {
    const Value element = Unwrapped(list.At(i));
    if (!element || element.Kind() != ValueKind::Record) continue;
    const FieldList fields = element.Fields();
    // Only the first equals sign divides, so "ID=a=b" looks for an ID that reads "a=b".
    if (Describe(fields.Find(step.substr(0, equals))) == step.substr(equals + 1)) return element;
  }
  return {};
}

void Follow(Value value, Steps steps, const Reader& read);

// There must be at least one step left; both callers return earlier when there is none.
void FollowFields(const FieldList& fields, Steps steps, const Reader& read) {
  if (const Value field = fields.Find(steps.front())) return Follow(field, steps.subspan(1), read);
  std::vector<std::string_view> names;
  for (const Field& each : fields) names.push_back(each.name);
  throw DriveFailure(fmt::format("no field '{}' among {}", steps.front(), fmt::join(names, ", ")));
}

// Besides its own fields, whatever is in the scene tells whether it shows and where it is.
void FollowObject(Object& object, Steps steps, const Reader& read) {
  if (steps.empty()) return read(object.Class().FieldsOf(object));
  const auto* component = dynamic_cast<Component*>(&object);
  const Node* node = component ? component->node().Get() : dynamic_cast<Node*>(&object);
  // A node offers only the computed values below, while a component offers its own fields as well.
  FieldList fields = node == &object ? FieldList() : object.Class().FieldsOf(object).Fields();
  const auto addUnlessTaken = [&](const char* name, auto value) {
    // A component's own field called, say, "size" wins over the size of its node.
    if (!fields.Find(name)) fields.AddComputed(name, value);
  };
  if (node) {
    addUnlessTaken("active", node->ActiveInHierarchy());
    addUnlessTaken("position", node->Position());
    addUnlessTaken("size", node->Size());
  }
  FollowFields(fields, steps, read);
}

// Values may be computed on the way, so the last is handed to `read` while they are all alive.
void Follow(Value value, Steps steps, const Reader& read) {
  // Tested before unwrapping, so a path that ends at a nullable hands over the nullable itself and
  // Write acts on that, not on its content.
  if (steps.empty()) return read(value);
  value = Unwrapped(value);
  const std::string& step = steps.front();
  // An empty value gets a kind that no branch below handles, so a step beyond it ends in the
  // failure that quotes "null".
  const ValueKind kind = value ? value.Kind() : ValueKind::Nullable;
  if (kind == ValueKind::Record) return FollowFields(value.Fields(), steps, read);
  if (kind == ValueKind::Reference && value.GetObject()) return FollowObject(*value.GetObject(), steps, read);

  Value next;
  if (kind == ValueKind::List) next = FindElement(value, step);
  if (kind == ValueKind::Map)
    value.ForEachEntry([&](const std::string& key, Value each) { next = key == step ? each : next; });
  if (next) return Follow(next, steps.subspan(1), read);
  // Comes after the lookup, so a map entry whose key is "count" hides the number of entries.
  if (step != "count" || (kind != ValueKind::List && kind != ValueKind::Map)) {
    constexpr size_t kLongestQuote = 300;
    throw DriveFailure(fmt::format("no '{}' in {}", step, Describe(value).substr(0, kLongestQuote)));
  }
  auto count = static_cast<int64_t>(value.Count());
  // The reader runs within this call, while the local count still exists.
  Follow(ValueOf(count), steps.subspan(1), read);
}

// Those that show come first.
std::vector<Ref<Component>> ComponentsOf(const ClassInfo& type) {
  std::vector<Ref<Component>> found = Node::SceneRoot().GetComponentsInChildren<Component>(true);
  std::erase_if(found, [&](const Ref<Component>& each) { return !each->Class().IsA(type); });
  // Being stable, this keeps the order found within both groups, so index 0 is the first component
  // that shows, if there is one.
  std::ranges::stable_partition(found, [](const Ref<Component>& each) { return each->node()->ActiveInHierarchy(); });
  return found;
}

void FollowPath(Steps steps, const Reader& read) {
  if (steps.empty()) throw DriveFailure("the path is empty");
  bool offered = false;
  for (const Provider& provider : Providers()) {
    provider.list([&](const std::string& name, Value value) {
      // The flag is exchanged only once the name matches, so just the first offer of that name is
      // followed, even if another provider offers it again.
      if (name == steps.front() && !std::exchange(offered, true)) Follow(value, steps.subspan(1), read);
    });
  }
  if (offered) return;

  const ClassInfo* type = ClassInfo::Find(steps.front());
  if (!type) throw DriveFailure(fmt::format("'{}' is neither a loaded record nor a component class", steps.front()));
  // In "Sol_Cell[2].x" two steps are used up here; in "Sol_Cell.x" only one, as x is no number,
  // and the first component is meant.
  const auto index = steps.size() > 1 ? ParseInteger(steps[1]) : std::nullopt;
  const std::vector<Ref<Component>> components = ComponentsOf(*type);
  // A negative index becomes a huge unsigned number and is refused by the range test.
  const auto wanted = static_cast<size_t>(index.value_or(0));
  if (wanted >= components.size()) throw DriveFailure(fmt::format("there are {} of {}", components.size(), type->name));
  FollowObject(*components[wanted], steps.subspan(index ? 2 : 1), read);
}

}  // namespace

StateProvider::StateProvider(Kind kind, void (*list)(const Offer&)) { Providers().push_back({kind, list}); }

std::string StateView::Read(const std::string& path) {
  std::string text;
  FollowPath(SplitPath(path), [&](Value value) { text = Describe(value); });
  return text;
}

void StateView::Write(const std::string& path, const std::string& text) {
  FollowPath(SplitPath(path), [&](Value value) {
    // Whatever Parse does not accept ends the write with a failure that names the path and the
    // text.
    if (!value || !value.Parse(text)) throw DriveFailure(fmt::format("{} cannot be set to \"{}\"", path, text));
  });
}

Object* StateView::ReadObject(Object& start, const std::string& steps) {
  Object* object = nullptr;
  FollowObject(start, SplitPath(steps), [&](Value value) {
    if (value.Kind() != ValueKind::Reference) throw DriveFailure(fmt::format("'{}' is no reference", steps));
    object = value.GetObject();
  });
  return object;
}

std::string StateView::Checksum() {
  // Sorted by name, so the hash does not depend on the order in which providers registered or
  // listed their values. If a name is offered twice, the later value counts.
  std::map<std::string, std::string> saved;
  for (const Provider& provider : Providers()) {
    if (provider.kind != StateProvider::Saved) continue;
    provider.list([&](const std::string& name, Value value) { saved[name] = Describe(value); });
  }
  uint64_t hash = 0xcbf29ce484222325;  // FNV-1a.
  for (const auto& [name, text] : saved) {
    // The bytes must be unsigned: a signed char from 0x80 up would be sign-extended and flip the
    // upper bits of the hash too.
    for (const unsigned char byte : name + text) hash = (hash ^ byte) * 0x100000001b3;
  }
  return fmt::format("{:016x}", hash);
}
