#include "engine/base/Logging.h"

#include <fmt/format.h>

#include <cstdio>
#include <mutex>
#include <vector>

namespace {

struct LogState {
  std::recursive_mutex lock;
  std::vector<LogListener*> listeners;
  LogLevel printed = LogLevel::Info;
};

// Never destroyed, so that destructors of statics can still log.
LogState& TheLogState() {
  static auto* state = new LogState;
  return *state;
}

const char* Prefix(LogLevel level) {
  return level == LogLevel::Error ? "error: " : level == LogLevel::Warning ? "warning: " : "";
}

}  // namespace

void LogLine(LogLevel level, std::string_view text) {
  const std::lock_guard guard(TheLogState().lock);
  if (level >= TheLogState().printed) std::fputs(fmt::format("{}{}\n", Prefix(level), text).c_str(), stderr);
  for (size_t i = 0; i < TheLogState().listeners.size(); ++i) TheLogState().listeners[i]->m_Handler(level, text);
}

void SetPrintedLogLevel(LogLevel lowest) {
  const std::lock_guard guard(TheLogState().lock);
  TheLogState().printed = lowest;
}

LogListener::LogListener(Handler handler) : m_Handler(std::move(handler)) {
  const std::lock_guard guard(TheLogState().lock);
  TheLogState().listeners.push_back(this);
}

LogListener::~LogListener() {
  const std::lock_guard guard(TheLogState().lock);
  std::erase(TheLogState().listeners, this);
}

void LogCurrentException(std::string_view where) {
  try {
    throw;
  } catch (const std::exception& error) {
    LogError(fmt::format("exception in {}: {}", where, error.what()));
  } catch (...) {
    LogError(fmt::format("unknown exception in {}", where));
  }
}
