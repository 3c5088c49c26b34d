/*
 * Keeps the list of awaited error lines, and runs code in forked children whose exit status
 * becomes a check in the parent. The test program's log listener asks Claim about error lines, and
 * an expectation that claimed none fails the test when it is destroyed.
 */
#include "support/TestSupport.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>

namespace {
std::vector<ExpectedError*> g_Expected;
}

ExpectedError::ExpectedError(std::string text) : m_Text(std::move(text)) { g_Expected.push_back(this); }

ExpectedError::~ExpectedError() {
  std::erase(g_Expected, this);
  if (m_Count == 0) ADD_FAILURE() << "no error line contained: " << m_Text;
}

bool ExpectedError::Claim(std::string_view line) {
  bool claimed = false;
  for (ExpectedError* expected : g_Expected) {
    if (line.find(expected->m_Text) == std::string_view::npos) continue;
    // There is no early exit, so one line counts for every living expectation whose text it
    // contains.
    ++expected->m_Count;
    claimed = true;
  }
  return claimed;
}

int CapturedLog::Count(std::string_view text) const {
  return static_cast<int>(
      std::ranges::count_if(lines, [&](const std::string& line) { return line.find(text) != std::string::npos; }));
}

std::filesystem::path SourceDir() {
  return std::filesystem::canonical(std::filesystem::read_symlink("/proc/self/exe").parent_path() / "content")
      .parent_path();
}

void InChildProcess(const std::function<void()>& body) {
  // Text still buffered at the fork would be printed by both processes.
  std::fflush(nullptr);
  const pid_t child = fork();
  if (child == 0) {
    Guarded("child process", body);
    Host::Shutdown();
    std::fflush(nullptr);
    // _exit skips the exit handlers and static destructors inherited from the parent. That is also
    // why the output is flushed by hand just before.
    _exit(testing::Test::HasFailure() ? 1 : 0);
  }
  int status = -1;
  waitpid(child, &status, 0);
  EXPECT_EQ(status, 0) << "the child process failed";
  // The child may have changed the stored preferences, and the parent's copy in memory would not
  // know.
  Preferences::Load();
}
