// The commands that act as the player, let time pass and look at the result.

#include "drive/StateView.h"
#include "drive/script/ScriptCommand.h"
#include "drive/script/ScriptCondition.h"

namespace {

// Used when the script line gives no seconds of its own.
constexpr double kDragSeconds = 0.3, kFlickSeconds = 0.1;

// FROM to TO [SECONDS], FROM by DX DY [SECONDS], or a drag without lifting the finger through several points:
// FROM to A to B ... [SECONDS], the seconds being those of each leg.
void Drag(Driver& driver, Words& words, bool flick) {
  // The start is resolved before the rest of the line is read, because `by` measures from the
  // point found here.
  std::vector<Vector2> points{driver.Reach(TapTarget::Parse(words))};
  if (words.Accept("by")) {
    Vector2 to = points.front();
    to.x += static_cast<float>(words.TakeNumber("dx"));
    to.y += static_cast<float>(words.TakeNumber("dy"));
    points.push_back(to);
  } else {
    words.Expect("to");
    // A flick has one end. In `flick A to B to C` the second `to` is left over and read as the
    // seconds, which fails because it is not a number.
    do {
      points.push_back(driver.Locate(TapTarget::Parse(words)));
    } while (!flick && words.Accept("to"));
  }
  const double usualSeconds = flick ? kFlickSeconds : kDragSeconds;
  const double seconds = words.AtEnd() ? usualSeconds : words.TakeNumber("the seconds");
  // More than two points can come only from a drag, so `flick` need not be passed on here.
  if (points.size() > 2) return driver.DragThrough(points, seconds);
  driver.Drag(points.front(), points.back(), seconds, flick);
}

// Constructing the object enters the command in the table; nothing refers to the constant
// afterwards. The lambda captures nothing, so it converts to the plain function pointer that
// ScriptCommand keeps.
const ScriptCommand kTap("tap", [](Driver& driver, Words& words) { driver.Tap(TapTarget::Parse(words)); });
const ScriptCommand kTryTap("tap?", [](Driver& driver, Words& words) { driver.TryTap(TapTarget::Parse(words)); });
const ScriptCommand kDrag("drag", [](Driver& driver, Words& words) { Drag(driver, words, false); });
const ScriptCommand kFlick("flick", [](Driver& driver, Words& words) { Drag(driver, words, true); });
// Blanks between unquoted words shrink to one; quotes keep them as written.
const ScriptCommand kType("type", [](Driver& driver, Words& words) { driver.Type(words.TakeRest()); });

const ScriptCommand kHold("hold", [](Driver& driver, Words& words) {
  // The target gets a statement of its own because the order in which call arguments are evaluated
  // is not fixed, and the number must be read after it.
  const TapTarget target = TapTarget::Parse(words);
  driver.Hold(target, words.TakeNumber("the seconds"));
});

const ScriptCommand kWheel("wheel", [](Driver& driver, Words& words) {
  const TapTarget target = TapTarget::Parse(words);
  driver.Wheel(target, static_cast<float>(words.TakeNumber("the notches")));
});

const ScriptCommand kKey("key", [](Driver& driver, Words& words) {
  const std::string name = words.Take("the key");
  const auto key = ParseEnum<Key>(name, true);
  if (!key) throw DriveFailure(fmt::format("there is no key '{}'", name));
  driver.Press(*key);
});

const ScriptCommand kWait("wait", [](Driver& driver, Words& words) { driver.Wait(words.TakeNumber("the seconds")); });
const ScriptCommand kAway("away", [](Driver& driver, Words& words) { driver.Away(words.TakeNumber("the seconds")); });
const ScriptCommand kPause("pause", [](Driver&, Words&) { Scene::Pause(true); });
// Takes the same path as `away`, with no time to pass.
const ScriptCommand kResume("resume", [](Driver& driver, Words&) { driver.Away(0); });

const ScriptCommand kUntil("until", [](Driver& driver, Words& words) {
  const ScriptCondition condition(words, driver.variables);
  // The condition reads as far as it can and leaves `within` unread, so it has to be parsed first.
  condition.Await(driver, words.Accept("within") ? words.TakeNumber("the seconds") : Driver::kUntilSeconds);
});

const ScriptCommand kExpect("expect", [](Driver& driver, Words& words) {
  // With a limit of 0 the condition is tested once and no frame is run. Await, unlike Holds, turns
  // a false result into a failure that tells what was seen.
  ScriptCondition(words, driver.variables).Await(driver, 0);
});

const ScriptCommand kLet("let", [](Driver& driver, Words& words) {
  const std::string name = words.Take("the name");
  words.Expect("=");
  // The value is worked out before the entry is made, so `let n = $n + 1` reads the old `n`, and
  // fails if there was none. The name is written without the `$` that marks its later use.
  driver.variables[name] = ParseExpression(words, driver.variables)();
});

const ScriptCommand kPrint("print", [](Driver& driver, Words& words) {
  const std::string first = words.Peek();
  // A lone bare word is read as a path even without a dot or bracket, where ParseOperand would
  // take it as plain text. An empty line also comes this way and fails for want of a path.
  const bool isWholeRecord = !words.NextIsQuoted() && words.Peek(1).empty() && !first.starts_with('$');
  const std::string value =
      isWholeRecord ? StateView::Read(words.Take("the path")) : ParseExpression(words, driver.variables)();
  fmt::print("{}{}\n", isWholeRecord ? first + " = " : "", value);
});

const ScriptCommand kLook("look", [](Driver& driver, Words&) { fmt::print("{}", driver.Look()); });

const ScriptCommand kLocate("locate", [](Driver& driver, Words& words) {
  const TapTarget target = TapTarget::Parse(words);
  const Vector2 point = driver.Reach(target);
  fmt::print("{} at {:.0f} {:.0f}\n", target.Name(), point.x, point.y);
});

// shot FILE [SCALE]
const ScriptCommand kShot("shot", [](Driver& driver, Words& words) {
  const std::string file = words.Take("the file");
  const double scale = words.AtEnd() ? 1 : words.TakeNumber("the scale");
  // Checked before the picture is taken, so a wrong scale writes no file.
  if (scale <= 0 || scale > 1) throw DriveFailure("the scale is above 0 and at most 1");
  fmt::print("wrote {}\n", driver.Shot(file, static_cast<float>(scale)).string());
});

}  // namespace
