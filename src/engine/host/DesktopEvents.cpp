/*
 * Translates SDL's event queue into calls on Input, Scene and Host. Each pump first brings the
 * input method in line with the text field in use, then drains the queue and sends every event to
 * its handler. The transform passed in maps window points to screen coordinates; mouse positions
 * go through it, and the text field's area goes back through its inverse. Window events also raise
 * a flag that TakeWindowExposure reads and clears, so the two functions share state through this
 * file.
 */
#include "engine/host/DesktopEvents.h"

#include <SDL.h>

#include <map>

#include "engine/base/Host.h"
#include "engine/input/Input.h"
#include "engine/scene/Scene.h"

namespace {

std::optional<Key> KeyOf(const SDL_Keysym& key) {
  static const std::map<SDL_Keycode, Key> kKeys{{SDLK_ESCAPE, Key::Back},
                                                {SDLK_RETURN, Key::Enter},
                                                {SDLK_KP_ENTER, Key::Enter},
                                                {SDLK_DELETE, Key::Delete},
                                                {SDLK_BACKSPACE, Key::Backspace},
                                                {SDLK_LEFT, Key::Left},
                                                {SDLK_RIGHT, Key::Right},
                                                {SDLK_UP, Key::Up},
                                                {SDLK_DOWN, Key::Down},
                                                {SDLK_HOME, Key::Home},
                                                {SDLK_END, Key::End},
                                                {SDLK_TAB, Key::Tab},
                                                {SDLK_SPACE, Key::Space},
                                                {SDLK_BACKQUOTE, Key::Backquote},
                                                {SDLK_PERIOD, Key::Period},
                                                {SDLK_COMMA, Key::Comma},
                                                {SDLK_SLASH, Key::Slash},
                                                {SDLK_m, Key::M},
                                                {SDLK_q, Key::Q}};
  // Checked before the table, which has no entry for V; without Ctrl the key yields nothing here,
  // and the letter arrives as text input instead.
  if (key.sym == SDLK_v && key.mod & KMOD_CTRL) return Key::Paste;
  // Relies on F1 to F12 being consecutive in both enums: F3 lies 2 past SDLK_F1 and so becomes
  // Key::F1 + 2.
  if (key.sym >= SDLK_F1 && key.sym <= SDLK_F12) return static_cast<Key>(static_cast<int>(Key::F1) + key.sym - SDLK_F1);
  const auto found = kKeys.find(key.sym);
  return found == kKeys.end() ? std::nullopt : std::optional(found->second);
}

void HandleKey(const SDL_KeyboardEvent& event) {
  const std::optional<Key> key = KeyOf(event.keysym);
  // Holding Escape must not close one screen after another.
  if (key && (!event.repeat || (Input::TextEntryArea() && key != Key::Back))) Input::FeedKey(*key);
}

// Starts true, so the first TakeWindowExposure asks for a picture even before any window event.
bool g_Exposed = true;

void HandleWindowEvent(const SDL_WindowEvent& event) {
  switch (event.event) {
    case SDL_WINDOWEVENT_EXPOSED:
    case SDL_WINDOWEVENT_SIZE_CHANGED:
      g_Exposed = true;
      return;
    case SDL_WINDOWEVENT_MINIMIZED:
      Input::FeedCancel();
      return Scene::Pause(true);
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
    case SDL_WINDOWEVENT_SHOWN:
      g_Exposed = true;
      return Scene::Pause(false);
    case SDL_WINDOWEVENT_FOCUS_LOST:
      return Input::FeedCancel();
  }
}

void Handle(const SDL_Event& event, const Affine& pointsToScreen) {
  // Adding half aims at the middle of the point: a mouse at (10, 20) is mapped from (10.5, 20.5).
  const auto onScreen = [&](const auto& mouse) { return pointsToScreen.Apply(Vector2(mouse.x, mouse.y) + 0.5f); };
  switch (event.type) {
    case SDL_QUIT:
      return Host::Quit();
    case SDL_WINDOWEVENT:
      return HandleWindowEvent(event.window);
    case SDL_MOUSEBUTTONDOWN:
      // A press on the bars beside the picture must not reach what lies off screen.
      if (event.button.button == SDL_BUTTON_LEFT && Rect{{}, Host::ScreenSize()}.Contains(onScreen(event.button))) {
        Input::FeedPress(onScreen(event.button));
      }
      return;
    case SDL_MOUSEBUTTONUP:
      // Unlike a press, a release is passed on wherever it lands, so that a drag begun on the
      // picture can end beside it.
      if (event.button.button == SDL_BUTTON_LEFT) Input::FeedRelease(onScreen(event.button));
      return;
    case SDL_MOUSEMOTION:
      return Input::FeedMove(onScreen(event.motion));
    case SDL_MOUSEWHEEL:
      // The precise value keeps the fractions of a step that smooth wheels and touchpads report.
      return Input::FeedWheel(event.wheel.preciseY);
    case SDL_KEYDOWN:
      return HandleKey(event.key);
    case SDL_TEXTINPUT:
      return Input::FeedText(event.text.text);
    case SDL_TEXTEDITING:
      return Input::FeedComposition(event.edit.text);
  }
}

// The input method is on only while a field has the focus, and shows its candidates beside that field.
void FollowTextEntry(const Affine& pointsToScreen) {
  static std::optional<Rect> announced;
  const std::optional<Rect> area = Input::TextEntryArea();
  // Stores the new area and compares the old one, so SDL is called only when the area changes,
  // appears or goes.
  if (std::exchange(announced, area) == area) return;
  if (!area) return SDL_StopTextInput();
  const Rect box = pointsToScreen.Inverse().Bounds(*area);
  const glm::ivec2 corner = box.min, size = box.Size();
  const SDL_Rect points{corner.x, corner.y, size.x, size.y};
  // Moving straight from one field to another finds input already active, and only the rectangle
  // is updated.
  if (!SDL_IsTextInputActive()) SDL_StartTextInput();
  SDL_SetTextInputRect(&points);
}

}  // namespace

bool TakeWindowExposure() { return std::exchange(g_Exposed, false); }

void PumpDesktopEvents(const Affine& pointsToScreen) {
  // Runs before the queue is drained, so a field that gains focus through these events is
  // announced on the next call.
  FollowTextEntry(pointsToScreen);
  for (SDL_Event event; SDL_PollEvent(&event);) Handle(event, pointsToScreen);
}

// With a null event SDL leaves what arrived in the queue, where the next pump finds it.
void WaitForDesktopEvent(int milliseconds) { SDL_WaitEventTimeout(nullptr, milliseconds); }

void OfferDesktopServices() {
  DesktopServices& desktop = Host::Desktop();
  desktop.openUrl = [](const std::string& url) { SDL_OpenURL(url.c_str()); };
  desktop.setClipboard = [](const std::string& text) { SDL_SetClipboardText(text.c_str()); };
  desktop.getClipboard = [] {
    // SDL allocates this text, so it must be released with SDL_free once it has been copied into
    // the string.
    const std::unique_ptr<char, decltype(&SDL_free)> text(SDL_GetClipboardText(), SDL_free);
    return std::string(text ? text.get() : "");
  };
}
