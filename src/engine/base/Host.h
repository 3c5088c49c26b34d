#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <utility>

#include "engine/base/Math.h"

struct HostOptions {
  std::filesystem::path dataDir;  // Empty: "sunny-trails" in the XDG data directory.
  std::string language;           // As given with --lang; empty when the player did not choose.
  bool development = false;
  std::optional<uint64_t> seed;

  // Headless runs: time moves only with frames and SkipTime, and background work is done at the end of the frame.
  bool virtualTime = false;
  int64_t virtualUnixSeconds = 1767607200;  // Monday 2026-01-05, 10:00 UTC.
  int virtualUtcOffsetSeconds = 0;
};

// What only a desktop can do. The window fills these in; without one the clipboard is a variable and links are logged.
struct DesktopServices {
  std::function<void(const std::string&)> openUrl;
  std::function<void(const std::string&)> setClipboard;
  std::function<std::string()> getClipboard;
  // The window's drawing size in pixels, and a way to change it.
  std::function<std::pair<int, int>()> screenPixels;
  std::function<void(int width, int height)> setScreenPixels;
};

// The machine the game runs on: its clocks, folders and threads.
class Host {
 public:
  // The screen in UI units, y up, whatever the window's size in pixels.
  static constexpr float kScreenWidth = 640, kScreenHeight = 1138;
  static Vector2 ScreenSize() { return {kScreenWidth, kScreenHeight}; }

  // Call once before anything else. Creates the data folder, seeds Random and loads the Preferences.
  static void Start(HostOptions options);
  // Finishes background work and writes the Preferences.
  static void Shutdown();
  static HostOptions& Options();
  static DesktopServices& Desktop();
  static const std::filesystem::path& DataDir() { return Options().dataDir; }
  static bool IsVirtual() { return Options().virtualTime; }
  // The user's locale, such as "zh_CN.UTF-8"; "C" on a virtual host.
  static std::string Locale();

  // Since Start, counting the time the machine was suspended.
  static double RealSeconds();
  static int64_t UnixMilliseconds();
  static int UtcOffsetSeconds();
  // Moves a virtual host's real time and wall clock without running frames.
  static void SkipTime(double seconds);

  // Ends the main loop after this frame.
  static void Quit(int exitCode = 0);
  // Stops the game for good: the message is logged as an error, shown by the window, and the exit code is 1.
  static void Fail(const std::string& message);
  static std::optional<int> ExitCode();
  static const std::string& FailureMessage();

  // Runs the job on a thread of its own, or at the end of the frame on a virtual host.
  static void RunInBackground(std::function<void()> job);
  // From any thread: runs the job on the main thread at the end of a frame.
  static void RunOnMainThread(std::function<void()> job);

  // Opens an http or https address in the browser; refuses anything else.
  static bool OpenUrl(const std::string& url);
  static void SetClipboard(const std::string& text);
  static std::string GetClipboard();
};
