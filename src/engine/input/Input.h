#pragma once

#include <optional>
#include <string>

#include "engine/base/Math.h"
#include "engine/reflection/Enum.h"

enum class FingerPhase { None, Began, Moved, Stationary, Ended, Cancelled };

// Back is the phone's back key: Escape on a keyboard. Paste stands for the desktop's shortcut.
ENUM(Key, Back, Enter, Backspace, Delete, Left, Right, Up, Down, Home, End, Tab, Space, Paste, Backquote, Period, Comma,
     Slash, M, Q, F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12)

// What the player does in this frame. The mouse is one finger. Positions are in screen units: 640 x 1138, from the
// bottom left corner.
class Input {
 public:
  static FingerPhase Phase();
  // True from the frame of the press to that of the release, both included.
  static bool HasFinger() { return Phase() != FingerPhase::None; }
  static bool FingerWentDown() { return Phase() == FingerPhase::Began; }
  static bool FingerWentUp() { return Phase() == FingerPhase::Ended; }
  // Where the finger is, or last was; it follows a hovering mouse too.
  static Vector2 PointerPosition();
  static Vector2 PointerDelta();

  // In notches, positive away from the player.
  static float Wheel();
  static bool KeyPressed(Key key);
  static bool BackPressed() { return KeyPressed(Key::Back); }
  static const std::string& TypedText();
  // What the input method is composing and has not yet typed.
  static const std::string& Composition();

  // Where on the screen text is being entered, for the input method's window; nothing while no field has the focus.
  static std::optional<Rect> TextEntryArea();
  static void SetTextEntryArea(std::optional<Rect> area);

  // Of the frames' unscaled time, how long it is since a frame last read something the player did, or had a finger
  // down.
  static double QuietSeconds();

  // For the window and the driver. Events wait in line, and each press, release, key or text gets a frame of its own,
  // so that a quick click is never lost.
  static void FeedPress(Vector2 position);
  static void FeedMove(Vector2 position);
  static void FeedRelease(Vector2 position);
  static void FeedCancel();
  static void FeedWheel(float notches);
  static void FeedKey(Key key);
  static void FeedText(std::string text);
  static void FeedComposition(std::string text);
};
