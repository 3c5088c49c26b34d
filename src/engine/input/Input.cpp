/*
 * Queues what the Feed functions receive and turns it into one steady state per frame. The Input
 * step first lets ReadEvents rebuild g_Input from the queue, then has Pointer and TapSelector send
 * out what follows from it. The getters only read g_Input, so their answers about the finger,
 * wheel and keys hold until the next Input step.
 */
#include "engine/input/Input.h"

#include <deque>

#include "engine/base/Frame.h"
#include "engine/base/Time.h"
#include "engine/input/Pointer.h"
#include "engine/input/TapSelector.h"

namespace {

struct RawEvent {
  enum Kind { Move, Wheel, Composition, Press, Release, Cancel, KeyPress, Text };

  // Relies on the order of Kind: everything from Press on ends the frame's reading, while moves,
  // wheel turns and compositions can share a frame.
  bool NeedsItsOwnFrame() const { return kind >= Press; }

  Kind kind;
  Vector2 position;
  float notches = 0;
  Key key{};
  std::string text;
};

struct InputState {
  std::deque<RawEvent> waiting;
  bool held = false;
  FingerPhase phase = FingerPhase::None;
  Vector2 position, delta;
  float wheel = 0;
  std::optional<Key> key;
  std::string typed, composition;
  std::optional<Rect> textEntryArea;
  double stirred = 0;  // When the last frame that read an event, or had a finger down, began.
} g_Input;

// While text is entered these are typing, not shortcuts.
bool IsCharacter(Key key) { return key == Key::Space || (key >= Key::Backquote && key <= Key::Q); }

void Apply(const RawEvent& event) {
  switch (event.kind) {
    case RawEvent::Move:
      g_Input.position = event.position;
      break;
    case RawEvent::Wheel:
      g_Input.wheel += event.notches;
      break;
    case RawEvent::Composition:
      g_Input.composition = event.text;
      break;
    case RawEvent::Press:
      g_Input.position = event.position;
      // A second press while the finger is down only moves it. Likewise, a release or cancel
      // without a press sets no phase.
      if (!std::exchange(g_Input.held, true)) g_Input.phase = FingerPhase::Began;
      break;
    case RawEvent::Release:
      g_Input.position = event.position;
      if (std::exchange(g_Input.held, false)) g_Input.phase = FingerPhase::Ended;
      break;
    case RawEvent::Cancel:
      if (std::exchange(g_Input.held, false)) g_Input.phase = FingerPhase::Cancelled;
      break;
    case RawEvent::KeyPress:
      // A character key is dropped while text is being entered.
      if (!g_Input.textEntryArea || !IsCharacter(event.key)) g_Input.key = event.key;
      break;
    case RawEvent::Text:
      g_Input.typed = event.text;
      // The typed text replaces whatever was being composed.
      g_Input.composition.clear();
      break;
  }
}

void ReadEvents() {
  const Vector2 before = g_Input.position;
  // What lasts one frame is reset here; position, held and composition carry over.
  g_Input.phase = g_Input.held ? FingerPhase::Stationary : FingerPhase::None;
  g_Input.wheel = 0;
  g_Input.key.reset();
  g_Input.typed.clear();

  // A finger that is held still counts as activity, so QuietSeconds does not grow under it.
  if (g_Input.held || !g_Input.waiting.empty()) g_Input.stirred = Time::UnscaledNow();
  // With a move, a press and a release waiting, this frame reads the move and the press, and the
  // next one the release. The event that fills the frame is still removed from the queue.
  for (bool full = false; !full && !g_Input.waiting.empty(); g_Input.waiting.pop_front()) {
    Apply(g_Input.waiting.front());
    full = g_Input.waiting.front().NeedsItsOwnFrame();
  }

  // A press may land far from the last known position, and that jump is not a movement of the
  // finger.
  g_Input.delta = g_Input.phase == FingerPhase::Began ? Vector2() : g_Input.position - before;
  // Only a resting finger becomes Moved; Began, Ended and Cancelled take precedence over movement
  // in the same frame.
  if (g_Input.phase == FingerPhase::Stationary && g_Input.position != before) g_Input.phase = FingerPhase::Moved;
}

const FrameStep kInput(FramePhase::Input, [] {
  ReadEvents();
  // Both decide what was touched before a handler can change the screen.
  const Ref<SceneSelectable> touched = Input::FingerWentDown() ? TapSelector::Pick(g_Input.position) : nullptr;
  Pointer::Dispatch();
  TapSelector::Dispatch(touched);
});

}  // namespace

FingerPhase Input::Phase() { return g_Input.phase; }
Vector2 Input::PointerPosition() { return g_Input.position; }
Vector2 Input::PointerDelta() { return g_Input.delta; }
float Input::Wheel() { return g_Input.wheel; }
// Without a key this frame the optional is empty and equals no key.
bool Input::KeyPressed(Key key) { return g_Input.key == key; }
const std::string& Input::TypedText() { return g_Input.typed; }
const std::string& Input::Composition() { return g_Input.composition; }
std::optional<Rect> Input::TextEntryArea() { return g_Input.textEntryArea; }

double Input::QuietSeconds() { return Time::UnscaledNow() - g_Input.stirred; }

void Input::SetTextEntryArea(std::optional<Rect> area) {
  g_Input.textEntryArea = area;
  // Leaving the field discards a composition that was not finished.
  if (!area) g_Input.composition.clear();
}

void Input::FeedPress(Vector2 position) { g_Input.waiting.push_back({RawEvent::Press, position}); }
void Input::FeedMove(Vector2 position) { g_Input.waiting.push_back({RawEvent::Move, position}); }
void Input::FeedRelease(Vector2 position) { g_Input.waiting.push_back({RawEvent::Release, position}); }
void Input::FeedCancel() { g_Input.waiting.push_back({RawEvent::Cancel}); }
void Input::FeedWheel(float notches) { g_Input.waiting.push_back({.kind = RawEvent::Wheel, .notches = notches}); }
void Input::FeedKey(Key key) { g_Input.waiting.push_back({.kind = RawEvent::KeyPress, .key = key}); }
void Input::FeedText(std::string text) { g_Input.waiting.push_back({.kind = RawEvent::Text, .text = std::move(text)}); }

void Input::FeedComposition(std::string text) {
  g_Input.waiting.push_back({.kind = RawEvent::Composition, .text = std::move(text)});
}
