/*
 * Feeds touches, keys and text into Input and then steps a few frames, so that an action has taken
 * effect when its method returns. Time passes frame by frame through Step, or jumps through
 * Host::SkipTime while the scene is paused. A log listener collects error lines on the side, and
 * Step turns the first of them into a DriveFailure before its first frame and after each one.
 */
#include "drive/Driver.h"

#include "drive/ScreenProbe.h"
#include "drive/script/ScriptCondition.h"
#include "engine/render/Renderer.h"

namespace {

// After an action, so that what it opened is laid out and what it destroyed is gone.
constexpr int kSettleFrames = 2;
constexpr int kFingerRestFrames = 12;

// Rounds to the nearest frame, so a short time can give 0; gestures that need a frame in between
// raise that to 1.
int FramesIn(double seconds) { return static_cast<int>(std::lround(seconds / Frame::kVirtualSeconds)); }

std::filesystem::path ProgramFolder() { return std::filesystem::read_symlink("/proc/self/exe").parent_path(); }

}  // namespace

void Driver::StartHost(const DriveOptions& options) {
  m_Shots = options.shots;
  // Set up before Host::Start, so that errors logged during the start count too. An error is
  // allowed when it contains one of the allowed texts anywhere.
  m_ErrorWatch.emplace([this](LogLevel level, std::string_view line) {
    if (level != LogLevel::Error) return;
    const std::lock_guard guard(m_ErrorLock);
    const auto allows = [&](const std::string& text) { return line.find(text) != std::string_view::npos; };
    if (std::ranges::none_of(m_AllowedErrors, allows)) m_Errors.emplace_back(line);
  });
  Host::Start(options.host);
  AddTestContent();
}

void Driver::AddTestContent() {
  std::error_code missing;
  // Links are resolved before `..` is applied: if `content` is a link, this leads to the tests
  // folder beside the link's target, not beside the program.
  const auto testContent = std::filesystem::canonical(ProgramFolder() / "content/../tests/content", missing);
  if (!missing) Content::AddRoot(testContent);
}

void Driver::Launch(const DriveOptions& options) {
  StartHost(options);
  LoadScene(options.scene.empty() ? "Main" : options.scene);
}

void Driver::LoadScene(const std::string& name) {
  Scene::Load(name);
  Step();
}

void Driver::Quit() {
  Scene::Quit();
  FailOnErrors();
}

void Driver::AllowError(const std::string& text) {
  const std::lock_guard guard(m_ErrorLock);
  m_AllowedErrors.push_back(text);
}

void Driver::FailOnErrors() {
  const std::lock_guard guard(m_ErrorLock);
  // Empties the list as it throws, so the same errors do not fail the next call; only the first is
  // reported.
  if (!m_Errors.empty()) throw DriveFailure("error line: " + std::exchange(m_Errors, {}).front());
}

// Returns early, without throwing, once the Host has an exit code, so fewer frames may pass than
// asked.
void Driver::Step(int frames) {
  FailOnErrors();
  for (int i = 0; i < frames && !Host::ExitCode(); ++i) {
    Frame::Step();
    FailOnErrors();
  }
}

void Driver::Wait(double seconds) { Scene::IsPaused() ? Host::SkipTime(seconds) : Step(FramesIn(seconds)); }

void Driver::Away(double seconds) {
  // Pausing first makes Wait skip the time instead of playing it.
  Scene::Pause(true);
  Wait(seconds);
  Scene::Pause(false);
  Step(kSettleFrames);
}

void Driver::PressAt(Vector2 point, double seconds) {
  if (Host::ExitCode()) throw DriveFailure("the game has quit");
  Input::FeedPress(point);
  Step(std::max(1, FramesIn(seconds)));
  Input::FeedRelease(point);
  Step(kSettleFrames);
}

void Driver::Hold(const TapTarget& target, double seconds) { PressAt(Reach(target), seconds); }

void Driver::Drag(Vector2 from, Vector2 to, double seconds, bool flick) {
  Input::FeedPress(from);
  Step();
  const int frames = std::max(1, FramesIn(seconds));
  for (int frame = 1; frame <= frames; ++frame) {
    // With 4 frames the finger is at 1/4, 1/2, 3/4 and then exactly at `to`.
    Input::FeedMove(glm::mix(from, to, static_cast<float>(frame) / static_cast<float>(frames)));
    Step();
  }
  if (!flick) Step(kFingerRestFrames);
  Input::FeedRelease(to);
  Step(kSettleFrames);
}

void Driver::DragThrough(const std::vector<Vector2>& points, double secondsPerLeg) {
  if (points.empty()) return;
  Input::FeedPress(points.front());
  Step();
  const int frames = std::max(1, FramesIn(secondsPerLeg));
  for (size_t leg = 1; leg < points.size(); ++leg) {
    for (int frame = 1; frame <= frames; ++frame) {
      Input::FeedMove(glm::mix(points[leg - 1], points[leg], static_cast<float>(frame) / static_cast<float>(frames)));
      Step();
    }
  }
  Step(kFingerRestFrames);
  Input::FeedRelease(points.back());
  Step(kSettleFrames);
}

void Driver::Wheel(const TapTarget& target, float notches) {
  Input::FeedMove(Locate(target));
  Input::FeedWheel(notches);
  Step(kSettleFrames);
}

void Driver::Type(const std::string& text) {
  if (!Input::TextEntryArea()) throw DriveFailure("no input field has the focus");
  Input::FeedText(text);
  Step(kSettleFrames);
}

void Driver::Press(Key key) {
  Input::FeedKey(key);
  Step(kSettleFrames);
}

bool Driver::Holds(const std::string& condition) { return ScriptCondition(condition, variables).Holds(); }

void Driver::Until(const std::string& condition, double limitSeconds) {
  ScriptCondition(condition, variables).Await(*this, limitSeconds);
}

// The condition is tested before the limit: a limit of 0 tests once without a step, and one worth
// 3 frames tests up to 4 times.
void Driver::Until(const std::function<bool()>& condition, double limitSeconds) {
  for (int left = FramesIn(limitSeconds); !condition(); --left) {
    if (left <= 0) throw DriveFailure(fmt::format("still not so after {} s", limitSeconds));
    Step();
  }
}

std::string Driver::Look() const { return ScreenProbe().Describe(); }

std::filesystem::path Driver::Shot(const std::filesystem::path& file, float scale) {
  // An absolute `file` replaces the folder altogether. A name without an extension gets one:
  // "title" becomes "title.png".
  std::filesystem::path path = (m_Shots.empty() ? ProgramFolder() / "shots" : m_Shots) / file;
  if (!path.has_extension()) path += ".png";
  if (!Renderer::SaveScreenshot(path, scale)) throw DriveFailure("cannot write " + path.string());
  return path;
}
