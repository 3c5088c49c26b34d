/*
 * Turns the XML of an ".anim" file into an AnimatorGraph. GraphReader does all its work in its
 * constructor: it gathers the files that clips may be borrowed from, names the states, and only
 * then reads transitions, curves and events, which refer to states, properties, sprites and
 * parameters by index. ReadCurves follows borrowed and nested clips and flattens them into the one
 * list of curves of a state. A mistake throws a TemplateError by way of Fail, and ReadGraph turns
 * that into a log line and a null graph. Load keeps what it read for each file, while Parse reads
 * anew at each call.
 */
#include "engine/animation/AnimatorController.h"

#include "engine/animation/AnimatorGraph.h"
#include "engine/animation/StateBehaviour.h"
#include "engine/templates/Theme.h"
#include "engine/templates/XmlElement.h"

namespace {

using Kind = AnimatedProperty::Kind;
using Test = AnimatorTransition::Condition::Test;

// Stops a cycle, such as two states whose clips name each other, which would otherwise recurse
// without end. A state's "clip" goes one level down; a <Clip> goes two, one for itself and one for
// the state it plays.
constexpr int kDeepestBorrowing = 8;

// One attribute may drive several numbers: "scale" makes two curves from the same keys, and
// "color" three, one for each channel.
const std::map<std::string, std::vector<Kind>> kTrackAttributes = {{"x", {Kind::X}},
                                                                   {"y", {Kind::Y}},
                                                                   {"rotation", {Kind::Rotation}},
                                                                   {"scale", {Kind::ScaleX, Kind::ScaleY}},
                                                                   {"scaleX", {Kind::ScaleX}},
                                                                   {"scaleY", {Kind::ScaleY}},
                                                                   {"alpha", {Kind::Alpha}},
                                                                   {"color", {Kind::Red, Kind::Green, Kind::Blue}},
                                                                   {"active", {Kind::Active}},
                                                                   {"sprite", {Kind::Sprite}}};

const std::map<std::string, Test> kTests = {{"==", Test::Equal}, {"!=", Test::NotEqual}, {">", Test::Greater},
                                            {"<", Test::Less},   {">=", Test::AtLeast},  {"<=", Test::AtMost}};

// Being noreturn, it lets Lender end in a call to it without returning a value.
[[noreturn]] void Fail(const XmlElement& element, const std::string& message) {
  throw TemplateError(element.place, message);
}

std::string PlaceOf(const XmlElement& element) { return fmt::format("{}:{}", *element.place.file, element.place.line); }

void AllowOnly(const XmlElement& element, std::initializer_list<std::string_view> names) {
  for (const auto& attribute : element.attributes) {
    if (std::ranges::find(names, attribute.name) == names.end()) {
      Fail(element, fmt::format("<{}> has no attribute \"{}\"", element.tag, attribute.name));
    }
  }
}

template <class T>
T Read(const XmlElement& element, const std::string& text) {
  T value{};
  if (!ValueOf(value).Parse(text)) Fail(element, fmt::format("cannot read \"{}\"", text));
  return value;
}

template <class T>
T Optional(const XmlElement& element, std::string_view attribute, T fallback) {
  const std::string* text = element.Find(attribute);
  return text ? Read<T>(element, *text) : fallback;
}

const std::string& Required(const XmlElement& element, std::string_view attribute) {
  const std::string* text = element.Find(attribute);
  if (!text) Fail(element, fmt::format("<{}> needs \"{}\"", element.tag, attribute));
  return *text;
}

// "arm" below "body" gives "body/arm". When either is empty the other stands alone, without a
// slash, so that an empty path goes on meaning the root.
std::string Below(const std::string& path, const XmlElement& element) {
  const auto child = Optional<std::string>(element, "node", "");
  return path.empty() || child.empty() ? path + child : path + "/" + child;
}

// Adds the entry when it is new.
template <class T, class Same>
int IndexIn(std::vector<T>& list, const T& entry, Same same) {
  // Taken as a number before push_back, which may invalidate iterators. For a missing entry it
  // equals the old size, which is just where the new one lands.
  const auto index = std::ranges::find_if(list, [&](const T& each) { return same(each, entry); }) - list.begin();
  if (index == std::ssize(list)) list.push_back(entry);
  return static_cast<int>(index);
}

class GraphReader {
 public:
  explicit GraphReader(const XmlElement& root) {
    if (root.tag != "Animator") Fail(root, "expected <Animator>");
    AllowOnly(root, {"default", "include"});
    // Lender searches in this order, so a state of the file itself comes before one of the same
    // name in an included file, and that before one in Stock.
    m_Libraries.push_back(&root);
    for (const std::string& name : SplitWords(Optional<std::string>(root, "include", ""))) {
      if (!Include(name)) Fail(root, fmt::format("there is no \"{}.anim\"", name));
    }
    // Unlike an included file, this one may be missing without an error.
    Include("Stock");
    // Naming comes first so that a transition can lead to a state further down. The list of states
    // doesn't grow after this, which keeps the references handed to ReadState valid.
    NameStates(root);
    if (const std::string* name = root.Find("default")) m_Graph.defaultState = StateNamed(root, *name);
    // Read before the states' own, so these transitions stand ahead of them in each state's list.
    for (const XmlElement& child : root.children) {
      if (child.tag == "Transition") ReadTransitionFromAnyState(child);
    }
    for (const XmlElement& child : root.children) {
      if (child.tag == "State") ReadState(child, m_Graph.states[StateNamed(child, Required(child, "name"))]);
    }
  }

  // Leaves the reader without its graph, so call it once.
  AnimatorGraph TakeGraph() { return std::move(m_Graph); }

 private:
  // Where and when the tracks of a state, or of a clip that it borrows, play.
  struct Placement {
    std::string node;
    // In seconds of the state that plays, with the stretching of every outer clip already applied.
    float delay = 0, seconds = 1;
    bool loop = false;
    int depth = 0;
  };

  // The first bundle that has the file wins. Only a pointer to the loaded element is kept, so it
  // must outlive the reader.
  bool Include(const std::string& name) {
    for (const auto& bundle : Content::Bundles()) {
      if (const auto file = bundle->Find(name, ".anim")) {
        m_Libraries.push_back(&XmlElement::Load(*file));
        return true;
      }
    }
    return false;
  }

  void NameStates(const XmlElement& root) {
    for (const XmlElement& child : root.children) {
      if (child.tag == "Transition") continue;
      if (child.tag != "State") Fail(child, fmt::format("<Animator> cannot hold <{}>", child.tag));
      const std::string& name = Required(child, "name");
      if (m_Graph.FindState(name) >= 0) Fail(child, fmt::format("a second state \"{}\"", name));
      m_Graph.states.emplace_back().name = name;
    }
    // With at least one state, the default index 0 is valid even when the root names no default.
    if (m_Graph.states.empty()) Fail(root, "there is no <State>");
  }

  int StateNamed(const XmlElement& element, const std::string& name) const {
    const int index = m_Graph.FindState(name);
    if (index < 0) Fail(element, fmt::format("there is no state \"{}\"", name));
    return index;
  }

  // The state whose tracks the element borrows; null when it borrows none.
  const XmlElement* Lender(const XmlElement& element, int depth) const {
    // A <Clip> gives its lender as "name"; for a <State> that is its own name, and the lender is
    // in "clip".
    const std::string* name = element.Find(element.tag == "Clip" ? "name" : "clip");
    if (!name) return nullptr;
    if (depth > kDeepestBorrowing) Fail(element, fmt::format("clip \"{}\" borrows from itself", *name));
    for (const XmlElement* library : m_Libraries) {
      for (const XmlElement& state : library->children) {
        // Leaving out the element itself lets a state "Walk" with clip="Walk" borrow the "Walk" of
        // an included file.
        if (&state != &element && state.Find("name") && *state.Find("name") == *name) return &state;
      }
    }
    Fail(element, fmt::format("there is no clip \"{}\"", *name));
  }

  // The element's own length counts first, then its lender's, then the latest end among its clips:
  // one of 1 second delayed by 0.5 and one of 1.2 seconds give 1.5. Tracks have no say, as their
  // keys are fractions.
  float SecondsOf(const XmlElement& element, int depth) const {
    if (const std::string* text = element.Find("length")) {
      const auto seconds = Read<float>(element, *text);
      if (seconds <= 0) Fail(element, "the length must be above 0");
      return seconds;
    }
    if (const XmlElement* lender = Lender(element, depth)) return SecondsOf(*lender, depth + 1);
    float seconds = 0;
    for (const XmlElement& child : element.children) {
      if (child.tag == "Clip")
        seconds = std::max(seconds, Optional(child, "delay", 0.0f) + SecondsOf(child, depth + 1));
    }
    // Never 0, since ReadCurves divides by it.
    return seconds > 0 ? seconds : 1;
  }

  bool Loops(const XmlElement& element, int depth) const {
    const XmlElement* lender = Lender(element, depth);
    return Optional(element, "loop", lender && Loops(*lender, depth + 1));
  }

  void ReadState(const XmlElement& element, AnimatorState& state) {
    AllowOnly(element, {"name", "length", "loop", "clip", "node", "ease", "next", "call", "behaviour"});
    state.seconds = SecondsOf(element, 0);
    state.loop = Loops(element, 0);
    if (const std::string* name = element.Find("behaviour")) {
      state.behaviour = ClassInfo::Find(*name);
      if (!state.behaviour || state.behaviour->IsAbstract() || !state.behaviour->IsA(StateBehaviour::StaticClass())) {
        Fail(element, fmt::format("there is no state behaviour \"{}\"", *name));
      }
    }
    // The state's own length is passed in, so its own clips are stretched by 1, that is, not at
    // all.
    ReadCurves(element, {.node = "", .seconds = state.seconds, .loop = state.loop}, state);
    // Needs all the curves, and must come before onlyMovesNodes, which counts the timings it
    // lists.
    state.SharePlaces();
    // Poser::Show takes its short way for such states, with room for kLenders places and no test
    // for clips that wait, hence the limit on timings and the ban on delays.
    state.onlyMovesNodes = std::ssize(state.timings) <= AnimationCurve::kLenders &&
                           std::ranges::all_of(state.curves, [&](const AnimationCurve& curve) {
                             // Relies on the order of the enum: X, Y, Rotation and ScaleX come
                             // before ScaleY, all other kinds after it.
                             return curve.delay == 0 && m_Graph.properties[curve.property].kind <= Kind::ScaleY;
                           });
    for (const XmlElement& child : element.children) {
      if (child.tag == "Event") {
        AllowOnly(child, {"at", "call", "arg"});
        const float at = Optional(child, "at", 1.0f);
        if (at < 0 || at > 1) Fail(child, "\"at\" is a fraction of the clip, from 0 to 1");
        state.events.push_back({at, Required(child, "call"), Optional<std::string>(child, "arg", ""), PlaceOf(child)});
      } else if (child.tag == "Transition") {
        state.transitions.push_back(ReadTransition(child));
      } else if (child.tag != "Track" && child.tag != "Clip") {
        Fail(child, fmt::format("<State> cannot hold <{}>", child.tag));
      }
    }
    // Short for an <Event> at the end of the clip; likewise "next" is a transition without
    // conditions after one pass.
    if (const std::string* method = element.Find("call")) state.events.push_back({1, *method, "", PlaceOf(element)});
    if (const std::string* next = element.Find("next"))
      state.transitions.push_back({StateNamed(element, *next), 1, {}});
  }

  // The element is a <State> or a <Clip>. Its `node` aims the clip it borrows, not its own tracks.
  void ReadCurves(const XmlElement& element, const Placement& placement, AnimatorState& state) {
    // The lender's curves go in first, so that where both animate the same property the element's
    // own tracks pose later and win. Its events and transitions are not borrowed.
    if (const XmlElement* lender = Lender(element, placement.depth)) {
      Placement borrowed = placement;
      borrowed.node = Below(placement.node, element);
      ++borrowed.depth;
      ReadCurves(*lender, borrowed, state);
    }
    // Fits the element into the time it was given. A state of 2 seconds borrowed by one of 1
    // second has a stretch of 0.5, so its clip with a delay of 1 starts at 0.5. The lender above
    // got the same seconds and works out its own stretch.
    const float stretch = placement.seconds / SecondsOf(element, placement.depth);
    for (const XmlElement& child : element.children) {
      if (child.tag == "Track") ReadTrack(child, placement, Optional(element, "ease", Ease::InOutSine), state);
      if (child.tag != "Clip") continue;
      AllowOnly(child, {"name", "node", "delay", "length", "loop"});
      Required(child, "name");
      // The clip's own node is not added here: the call adds it on the way to the lender.
      ReadCurves(child,
                 {placement.node, placement.delay + Optional(child, "delay", 0.0f) * stretch,
                  SecondsOf(child, placement.depth) * stretch, Loops(child, placement.depth), placement.depth + 1},
                 state);
    }
  }

  void ReadTrack(const XmlElement& track, const Placement& placement, Ease ease, AnimatorState& state) {
    for (const auto& [name, text] : track.attributes) {
      if (name == "node" || name == "ease") continue;
      const bool isField = name.find('.') != std::string::npos;
      if (!isField && !kTrackAttributes.contains(name))
        Fail(track, fmt::format("<Track> has no attribute \"{}\"", name));
      for (const Kind kind : isField ? std::vector{Kind::Field} : kTrackAttributes.at(name)) {
        const AnimatedProperty property{Below(placement.node, track), kind, isField ? name : "", PlaceOf(track)};
        // The place is not compared: tracks of several states that animate the same number share
        // one entry, which keeps the place of the first for messages.
        const int index = IndexIn(m_Graph.properties, property, [](const auto& a, const auto& b) {
          return a.node == b.node && a.kind == b.kind && a.field == b.field;
        });
        state.curves.push_back({index, ReadKeys(track, text, kind, Optional(track, "ease", ease)), placement.delay,
                                placement.seconds, placement.loop});
        if (!AnimatedProperty::IsLook(kind)) state.changesMoreThanLooks = true;
      }
    }
  }

  // "at:value at:value:Ease ...", or one value that holds throughout.
  std::vector<AnimationCurve::Key> ReadKeys(const XmlElement& track, const std::string& text, Kind kind, Ease ease) {
    std::vector<AnimationCurve::Key> keys;
    for (const std::string& word : SplitWords(text)) {
      std::vector<std::string> parts = SplitText(word, ':');
      // A bare value is a key at 0, so "5 1:10" goes from 5 to 10.
      if (parts.size() == 1) parts.insert(parts.begin(), "0");
      const auto at = Read<float>(track, parts[0]);
      // Two keys may share a fraction, which makes a jump: "0:0 0.5:1 0.5:3" reaches 1 halfway and
      // is 3 from there on.
      if (parts.size() > 3 || at < (keys.empty() ? 0 : keys.back().at) || at > 1) {
        Fail(track, fmt::format("\"{}\": keys are at:value or at:value:Ease, with \"at\" rising from 0 to 1", word));
      }
      // These values cannot be blended: halfway between sprites 0 and 2 would be sprite 1, an
      // unrelated one. An ease written on such a key is ignored.
      const bool steps = kind == Kind::Active || kind == Kind::Sprite || parts[1] == "true" || parts[1] == "false";
      keys.push_back({at, ReadValue(track, parts[1], kind),
                      steps               ? Ease::Step
                      : parts.size() == 3 ? Read<Ease>(track, parts[2])
                                          : ease});
    }
    if (keys.empty()) Fail(track, "a track needs a key");
    return keys;
  }

  float ReadValue(const XmlElement& track, const std::string& text, Kind kind) {
    if (kind == Kind::Sprite)
      return static_cast<float>(IndexIn(m_Graph.sprites, Read<Sprite>(track, text), std::equal_to()));
    // Called once per channel, each call reading the whole colour and keeping its part. A "$" name
    // is looked up in the theme now, so the curve holds a fixed number.
    if (kind == Kind::Red || kind == Kind::Green || kind == Kind::Blue) {
      const Color color = text.starts_with('$') ? Theme::GetColor(text.substr(1)) : Read<Color>(track, text);
      return kind == Kind::Red ? color.r : kind == Kind::Green ? color.g : color.b;
    }
    return text == "true" ? 1 : text == "false" ? 0 : Read<float>(track, text);
  }

  void ReadTransitionFromAnyState(const XmlElement& element) {
    const AnimatorTransition transition = ReadTransition(element);
    for (AnimatorState& state : m_Graph.states) {
      // The target is left out, so that it doesn't lead to itself.
      if (&state != &m_Graph.states[transition.to]) state.transitions.push_back(transition);
    }
  }

  AnimatorTransition ReadTransition(const XmlElement& element) {
    AllowOnly(element, {"to", "when", "at"});
    // With "when" it may happen from the start of the state, as soon as the conditions hold;
    // without, only after one full pass.
    AnimatorTransition transition{
        StateNamed(element, Required(element, "to")), Optional(element, "at", element.Find("when") ? 0.0f : 1.0f), {}};
    const std::vector<std::string> words = SplitWords(Optional<std::string>(element, "when", ""));
    // "speed > 0 and !IsShow" is cut into {speed, >, 0} and {!IsShow}.
    for (auto begin = words.begin(); begin != words.end();) {
      const auto end = std::find(begin, words.end(), "and");
      transition.conditions.push_back(ReadCondition(element, {begin, end}));
      begin = end == words.end() ? end : end + 1;
    }
    return transition;
  }

  AnimatorTransition::Condition ReadCondition(const XmlElement& element, std::vector<std::string> words) {
    // "IsShow" becomes "IsShow != 0", and "!IsShow" becomes "IsShow == 0".
    if (words.size() == 1)
      words = words[0][0] == '!' ? std::vector<std::string>{words[0].substr(1), "==", "0"}
                                 : std::vector<std::string>{words[0], "!=", "0"};
    // The last test catches "speed>0" without spaces, a single word that would otherwise pass as
    // the name of a parameter.
    if (words.size() != 3 || !kTests.contains(words[1]) || words[0].find_first_of("<>=") != std::string::npos) {
      Fail(element, R"(conditions look like "IsShow", "!IsShow" or "speed > 0", joined by "and")");
    }
    // Parameters are not declared: the first condition to name one adds it.
    return {IndexIn(m_Graph.parameters, words[0], std::equal_to()), kTests.at(words[1]),
            Read<float>(element, words[2])};
  }

  AnimatorGraph m_Graph;
  std::vector<const XmlElement*> m_Libraries;
};

// Takes a function, not an element, so that errors thrown while the XML itself is read are caught
// here too.
template <class ReadRoot>
Shared<const AnimatorGraph> ReadGraph(ReadRoot readRoot) try {
  // Kept as one expression: a root returned by value lives until its end, and the reader holds
  // pointers into it.
  return MakeShared<const AnimatorGraph>(GraphReader(readRoot()).TakeGraph());
} catch (const TemplateError& error) {
  LogError(error.what());
  return nullptr;
}

}  // namespace

AnimatorController AnimatorController::Load(const Bundle& bundle, std::string_view name) {
  // Never destroyed, so controllers can still be loaded while other statics are torn down.
  static auto& loaded = *new std::map<std::filesystem::path, AnimatorController>;
  const auto file = bundle.Find(name, ".anim");
  if (!file) return {};
  const auto [entry, isNew] = loaded.try_emplace(*file);
  // A file with a mistake stays in the map as an empty controller, so it is logged once and not
  // read again. The spelled-out return type avoids a copy of the tree.
  if (isNew) entry->second.m_Graph = ReadGraph([&]() -> const XmlElement& { return XmlElement::Load(*file); });
  return entry->second;
}

AnimatorController AnimatorController::Parse(const std::string& fileName, const std::string& xml) {
  AnimatorController controller;
  controller.m_Graph = ReadGraph([&] { return XmlElement::Parse(fileName, xml); });
  return controller;
}
