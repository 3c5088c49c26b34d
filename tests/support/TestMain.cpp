// The game's managers are process-wide, so each test gets a process. Given one test, this program runs it; given
// several, it runs itself once for each.

#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <thread>

#include "support/TestSupport.h"

namespace {

namespace fs = std::filesystem;

// The command's output, and whether it succeeded.
std::pair<std::string, bool> RunSelf(const std::string& arguments) {
  // The path names this process by number, because /proc/self would mean the shell that popen
  // starts. Error output is merged in, so that a failed test's report holds both streams.
  FILE* pipe = popen(fmt::format("/proc/{}/exe {} 2>&1", getpid(), arguments).c_str(), "r");
  std::string output;
  // The variable is an int so that EOF stays distinct from the byte 0xFF. Reading to the end
  // before pclose keeps the child from blocking on a full pipe.
  for (int byte = 0; (byte = std::fgetc(pipe)) != EOF;) output += static_cast<char>(byte);
  return {output, pclose(pipe) == 0};
}

// Parses GoogleTest's listing, where a suite stands at the margin with its trailing dot and its
// tests are indented below it. Taking only the first word drops the parameter notes, so "Suite."
// and "  Name/0  # GetParam() = 7" give "Suite.Name/0".
std::vector<std::string> TestsMatching(const std::string& filter) {
  std::vector<std::string> tests;
  std::string suite;
  const std::string listing = RunSelf(fmt::format("--gtest_list_tests '--gtest_filter={}'", filter)).first;
  for (const std::string& line : SplitText(listing, '\n')) {
    const std::vector<std::string> words = SplitWords(line);
    if (words.empty()) continue;
    if (line.starts_with(' ')) {
      tests.push_back(suite + words[0]);
    } else {
      suite = words[0];
    }
  }
  return tests;
}

int RunEachInItsOwnProcess(const std::vector<std::string>& tests) {
  constexpr int kProcesses = 4;
  std::atomic<size_t> next = 0, failed = 0;
  const auto work = [&] {
    // The atomic increment hands each index to one worker, so no test runs twice, and a slow test
    // holds up only its own worker.
    for (size_t i = next++; i < tests.size(); i = next++) {
      const auto [output, passed] = RunSelf(fmt::format("--gtest_brief=1 '--gtest_filter={}'", tests[i]));
      if (passed) continue;
      ++failed;
      fmt::print("FAILED {}\n{}\n", tests[i], output);
    }
  };
  {
    // The threads are joined when this block ends, so the totals printed below are final.
    std::vector<std::jthread> workers;
    for (int i = 0; i < kProcesses; ++i) workers.emplace_back(work);
  }
  fmt::print("{} passed, {} failed\n", tests.size() - failed, failed.load());
  // A filter that matches nothing also counts as failure, so a mistyped name cannot pass for
  // success.
  return failed > 0 || tests.empty();
}

int RunHere() {
  // mkdtemp writes the real name over the X's in this string, which is why it is neither const nor
  // a path.
  std::string folder = fs::temp_directory_path() / "sunny-test-XXXXXX";
  if (!mkdtemp(folder.data())) return 1;
  SetPrintedLogLevel(std::getenv("SUNNY_VERBOSE") ? LogLevel::Info : LogLevel::Warning);
  const LogListener failOnError([](LogLevel level, std::string_view line) {
    if (level == LogLevel::Error && !ExpectedError::Claim(line)) ADD_FAILURE() << "error line: " << line;
  });
  Host::Start({.dataDir = folder, .virtualTime = true});
  Content::AddRoot(SourceDir() / "tests/content");
  const int result = RUN_ALL_TESTS();
  Host::Shutdown();
  std::error_code ignored;
  fs::remove_all(folder, ignored);
  return result;
}

}  // namespace

int main(int argc, char** argv) {
  testing::InitGoogleMock(&argc, argv);
  // This has to come before the filter is looked at. TestsMatching runs this program with a
  // wildcard filter, and that child would otherwise start another listing, and so on without end.
  if (GTEST_FLAG_GET(list_tests)) return RUN_ALL_TESTS();
  const std::string filter = GTEST_FLAG_GET(filter);
  // GoogleTest's default filter is "*", so a run without arguments takes the path of many
  // processes.
  const bool isOneTest = filter.find_first_of("*?:") == std::string::npos;
  return isOneTest ? RunHere() : RunEachInItsOwnProcess(TestsMatching(filter));
}
