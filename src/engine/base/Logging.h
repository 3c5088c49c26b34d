#pragma once

#include <filesystem>
#include <functional>
#include <string_view>

enum class LogLevel { Info, Warning, Error };

// Any thread may log. In tests and in the driver an unexpected error line fails the run. A line is cut at 16 KB. A
// printed line that repeats one of the latest few is only counted, and the count printed now and then.
void LogLine(LogLevel level, std::string_view text);
inline void LogInfo(std::string_view text) { LogLine(LogLevel::Info, text); }
inline void LogWarning(std::string_view text) { LogLine(LogLevel::Warning, text); }
inline void LogError(std::string_view text) { LogLine(LogLevel::Error, text); }

// Lines below this level are not printed to standard error; listeners still hear them.
void SetPrintedLogLevel(LogLevel lowest);
// Prints to the file as well. When it would grow beyond `maxBytes` it becomes FILE.1, replacing the one before, and a
// new file is begun.
void WriteLogToFile(const std::filesystem::path& file, size_t maxBytes);

// Hears every line for as long as it lives, on the thread that logs, one line at a time.
class LogListener {
 public:
  using Handler = std::function<void(LogLevel, std::string_view)>;
  explicit LogListener(Handler handler);
  ~LogListener();
  LogListener(const LogListener&) = delete;
  LogListener& operator=(const LogListener&) = delete;

 private:
  friend void LogLine(LogLevel, std::string_view);
  Handler m_Handler;
};

// Logs the exception being handled as an error in `where`.
void LogCurrentException(std::string_view where);

// The boundary around game code: an exception becomes an error line and the frame goes on. False when it threw.
template <class Body>
bool Guarded(std::string_view where, Body&& body) {
  try {
    body();
    return true;
  } catch (...) {
    LogCurrentException(where);
    return false;
  }
}
