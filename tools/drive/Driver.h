#pragma once

#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <string>

#include "drive/DriveFailure.h"
#include "drive/DriveOptions.h"
#include "drive/TapTarget.h"
#include "engine/base/Logging.h"
#include "engine/input/Input.h"

class ScrollView;

// Plays the game as a player would, through real input and hit-testing, on virtual time. Scripts and tests share it.
// Targets and conditions are written as in scripts. What cannot be done throws DriveFailure.
class Driver {
 public:
  static constexpr double kPatienceSeconds = 5;  // How long an action waits for its target.
  static constexpr double kUntilSeconds = 30;

  // Starts the Host and the scene; from then on an error line that is not allowed is a failure. A test has its Host
  // and its own watch on errors already, and calls LoadScene, or nothing.
  void Launch(const DriveOptions& options);
  // The same without a scene.
  void StartHost(const DriveOptions& options);
  // Lets the game find what is under tests/content, when the checkout is there.
  static void AddTestContent();
  void LoadScene(const std::string& name = "Main");
  // Ends the app as closing the window does.
  void Quit();
  void AllowError(const std::string& text);
  void FailOnErrors();

  // Waits for the target to be there and uncovered, scrolling a list to it if need be.
  void Tap(const TapTarget& target) { Hold(target, kTapSeconds); }
  // Taps only if that can be done right now.
  bool TryTap(const TapTarget& target);
  void Hold(const TapTarget& target, double seconds);
  // The finger rests before it lifts, so nothing coasts; a flick lets go at full speed.
  void Drag(Vector2 from, Vector2 to, double seconds = kDragSeconds, bool flick = false);
  // One stroke through every point, each leg taking that long.
  void DragThrough(const std::vector<Vector2>& points, double secondsPerLeg = kDragSeconds);
  void Wheel(const TapTarget& target, float notches);
  void Type(const std::string& text);
  void Press(Key key);
  // Where a finger gets to the target; it waits and scrolls as Tap does.
  Vector2 Reach(const TapTarget& target);
  // The middle of the target, whatever covers it.
  Vector2 Locate(const TapTarget& target);

  void Step(int frames = 1);
  // While the app is paused, only the clock moves.
  void Wait(double seconds);
  // Leaves the app, and comes back that much later.
  void Away(double seconds);

  bool Holds(const std::string& condition);
  void Expect(const std::string& condition) { Until(condition, 0); }
  void Until(const std::string& condition, double limitSeconds = kUntilSeconds);
  void Until(const std::function<bool()>& condition, double limitSeconds = kUntilSeconds);

  std::string Look() const;
  // Returns where the picture was written; smaller by the scale.
  std::filesystem::path Shot(const std::filesystem::path& file, float scale = 1);

  std::map<std::string, std::string> variables;  // From `let`.

 private:
  static constexpr double kTapSeconds = 0.05, kDragSeconds = 0.3;

  void PressAt(Vector2 point, double seconds);
  bool ScrollTowards(const Ref<Node>& node);
  void SearchTables(const TapTarget& target);
  bool DragList(const Ref<ScrollView>& list, float distance);

  std::filesystem::path m_Shots;
  std::mutex m_ErrorLock;
  std::vector<std::string> m_AllowedErrors, m_Errors;
  std::optional<LogListener> m_ErrorWatch;
};
