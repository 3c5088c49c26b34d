/*
 * Runs the game from start to exit code. RunInWindow makes its checks, starts the Host, takes the
 * data folder's lock and opens the window, in that order; Play then ties the window to the desktop
 * services and loads the scene. RunFrames repeats events, frame and wait until the Host has an
 * exit code. Drawing is not called from the loop: it is a Render step that Frame::Step reaches,
 * and it finds its window through g_Window.
 */
#include "engine/host/MainLoop.h"

#include <fmt/format.h>

#include <chrono>
#include <stdexcept>
#include <thread>

#include "engine/assets/Bundle.h"
#include "engine/audio/AudioOutput.h"
#include "engine/base/Frame.h"
#include "engine/host/DataDirLock.h"
#include "engine/host/DesktopEvents.h"
#include "engine/host/Window.h"
#include "engine/input/Input.h"
#include "engine/render/text/Font.h"
#include "engine/scene/Scene.h"

namespace {

using Clock = std::chrono::steady_clock;

// The game's log in the data folder: this much, and as much again in the file before.
constexpr size_t kLogFileBytes = 4u << 20;

// A little under a sixtieth of a second, so that where the display paces the frames, this does not interfere.
constexpr auto kShortestFrame = std::chrono::microseconds(16000);
constexpr int kPausedWaitMilliseconds = 250;

Window* g_Window = nullptr;

const FrameStep kDraw(FramePhase::Render, [] {
  if (g_Window) g_Window->DrawScene();
});

void RequireInstallation() {
  for (const std::filesystem::path& root : Content::Roots()) {
    if (std::filesystem::is_directory(root)) continue;
    throw std::runtime_error(fmt::format("The game's content folder {} is missing.", root.string()));
  }
  if (const std::string missing = Font::DescribeMissing(); !missing.empty()) throw std::runtime_error(missing);
}

void RunFrames(Window& window, const std::function<void()>& afterFrame) {
  // Backdated by one frame, so that the first step is given about 16 ms and not almost zero.
  Clock::time_point lastFrame = Clock::now() - kShortestFrame;
  while (true) {
    PumpDesktopEvents(window.PointsToScreen());
    // Tested right after the events, so that a quit among them runs no further frame. It is the
    // only way out, which lets Play read the exit code without a test.
    if (Host::ExitCode()) return;
    if (Scene::IsPaused()) {
      WaitForDesktopEvent(kPausedWaitMilliseconds);
      // Time spent paused is not passed to the game: the first frame after it again counts about
      // 16 ms.
      lastFrame = Clock::now() - kShortestFrame;
      continue;
    }
    const Clock::time_point now = Clock::now();
    Frame::Step(std::chrono::duration<double>(now - std::exchange(lastFrame, now)).count());
    if (afterFrame) afterFrame();
    const auto shortest = std::chrono::duration_cast<Clock::duration>(
        std::chrono::duration<double>(Frame::ShortestFrameSeconds(Input::QuietSeconds())));
    // With a shortest frame of 0.1 s and 4 ms already spent, this waits up to 96 ms.
    if (shortest > kShortestFrame) {
      // At rest: whatever the player does ends the wait, to be answered in the next frame.
      const auto left = std::chrono::ceil<std::chrono::milliseconds>(now + shortest - Clock::now()).count();
      if (left > 0) WaitForDesktopEvent(static_cast<int>(left));
    }
    std::this_thread::sleep_until(now + kShortestFrame);
  }
}

int Play(Window& window, const WindowOptions& options) {
  OfferDesktopServices();
  Host::Desktop().screenPixels = [] {
    const PixelRect area = g_Window ? g_Window->Area() : PixelRect{};
    return std::pair(area.right - area.left, area.bottom - area.top);
  };
  Host::Desktop().setScreenPixels = [](int width, int height) {
    if (g_Window) g_Window->SetPixelSize(width, height);
  };
  AudioOutput::Open();
  g_Window = &window;
  Scene::Load(options.scene);
  RunFrames(window, options.afterFrame);
  Scene::Quit();
  g_Window = nullptr;
  AudioOutput::Close();
  if (!Host::FailureMessage().empty()) window.ShowError(Host::FailureMessage());
  return *Host::ExitCode();
}

}  // namespace

int RunInWindow(const WindowOptions& options) {
  try {
    RequireInstallation();
    Host::Start(options.host);
    // Locals go in reverse order, so the lock outlives the window and is held before the log is
    // opened.
    const DataDirLock lock(Host::DataDir());
    WriteLogToFile(Host::DataDir() / "logs" / "game.log", kLogFileBytes);
    Window window(options.title);
    return Play(window, options);
  } catch (const std::runtime_error& error) {
    fmt::print(stderr, "{}\n", error.what());
    return 1;
  }
}
