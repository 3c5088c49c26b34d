#include "engine/base/Logging.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstdio>
#include <deque>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <vector>

namespace {

// Longer lines are cut: nothing the game says takes more, and whatever a line quotes can be of any length.
constexpr size_t kMaxLineBytes = 16u << 10;
// How many different lines a repeat is recognised among, so that lines taking turns count as repeats too.
constexpr size_t kRecentLines = 8;

struct RecentLine {
  LogLevel level;
  std::string text;
  int64_t repeats = 0, reported = 0;  // Since it was written.
};

struct LogState {
  std::recursive_mutex lock;
  std::vector<LogListener*> listeners;
  LogLevel printed = LogLevel::Info;
  std::deque<RecentLine> recent;  // The latest first.
  std::filesystem::path file;
  std::ofstream out;
  size_t fileBytes = 0, maxFileBytes = 0;
};

// Never destroyed, so that destructors of statics can still log.
LogState& TheLogState() {
  static auto* state = new LogState;
  return *state;
}

const char* Prefix(LogLevel level) {
  return level == LogLevel::Error ? "error: " : level == LogLevel::Warning ? "warning: " : "";
}

// Cut before a character that the limit would split.
std::string_view Shortened(std::string_view text, std::string& shortened) {
  if (text.size() <= kMaxLineBytes) return text;
  size_t end = kMaxLineBytes;
  while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end;
  shortened = fmt::format("{}... ({} more bytes)", text.substr(0, end), text.size() - end);
  return shortened;
}

void OpenLogFile(LogState& state, std::ios::openmode mode) {
  state.out.close();
  std::error_code error;
  std::filesystem::create_directories(state.file.parent_path(), error);
  state.out.open(state.file, std::ios::binary | mode);
  state.fileBytes = state.out ? std::filesystem::file_size(state.file, error) : 0;
  if (error) state.fileBytes = 0;
}

// The file in use becomes the older one, which is dropped in its turn.
void RollLogFile(LogState& state) {
  state.out.close();
  std::error_code error;
  std::filesystem::path older = state.file;
  older += ".1";
  std::filesystem::rename(state.file, older, error);
  OpenLogFile(state, std::ios::trunc);
}

void Write(LogState& state, LogLevel level, std::string_view text) {
  const std::string line = fmt::format("{}{}\n", Prefix(level), text);
  std::fputs(line.c_str(), stderr);
  if (!state.out) return;
  if (state.fileBytes + line.size() > state.maxFileBytes) RollLogFile(state);
  state.out << line << std::flush;
  state.fileBytes += line.size();
}

void ReportRepeats(LogState& state, RecentLine& line) {
  if (line.repeats == line.reported) return;
  Write(state, line.level, fmt::format("(the same {} more times) {}", line.repeats - line.reported, line.text));
  line.reported = line.repeats;
}

// A line among the latest few is only counted, and the count is written at 10, 100, 1,000, ... and when the line
// leaves the latest few. A repeat counts as the latest.
void Print(LogState& state, LogLevel level, std::string_view text) {
  const auto same = std::ranges::find_if(
      state.recent, [&](const RecentLine& line) { return line.level == level && line.text == text; });
  if (same != state.recent.end()) {
    ++same->repeats;
    int64_t power = 10;
    while (power < same->repeats) power *= 10;
    if (same->repeats == power) ReportRepeats(state, *same);
    // What comes often stays among the latest.
    std::rotate(state.recent.begin(), same, std::next(same));
    return;
  }
  Write(state, level, text);
  state.recent.push_front({level, std::string(text)});
  if (state.recent.size() <= kRecentLines) return;
  ReportRepeats(state, state.recent.back());
  state.recent.pop_back();
}

}  // namespace

void LogLine(LogLevel level, std::string_view whole) {
  std::string shortened;
  const std::string_view text = Shortened(whole, shortened);
  LogState& state = TheLogState();
  const std::lock_guard guard(state.lock);
  if (level >= state.printed) Print(state, level, text);
  for (size_t i = 0; i < state.listeners.size(); ++i) state.listeners[i]->m_Handler(level, text);
}

void WriteLogToFile(const std::filesystem::path& file, size_t maxBytes) {
  LogState& state = TheLogState();
  const std::lock_guard guard(state.lock);
  state.file = file;
  state.maxFileBytes = maxBytes;
  OpenLogFile(state, std::ios::app);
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
