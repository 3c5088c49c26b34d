// `sunny-drive run SCRIPT`. This process only supervises: each launch of the game is a child, so that `relaunch` starts
// afresh and a crash can still be traced to its script line.

#include <cstring>
#include <iostream>
#include <nlohmann/json.hpp>

#include "drive/ChildProcess.h"
#include "drive/SharedMemory.h"
#include "drive/StateView.h"
#include "drive/Subcommand.h"
#include "drive/TempFolder.h"
#include "drive/script/ScriptRunner.h"
#include "engine/base/Files.h"

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(ScriptProgress, line, rounds, variables, allowedErrors, unixSeconds, finished)

namespace {

// The exit code of a launch that has explained its failure; a sanitizer's is 1.
constexpr int kReportedFailure = 3;

// The line that is running, in memory that parent and child share. Both have the script at the same address.
const ScriptLine*& RunningLine() {
  static const SharedMemory<const ScriptLine*> shared;
  return *shared;
}

void ReportFailure(const std::string& reason) {
  const ScriptLine* line = RunningLine();
  fmt::print("FAILED {}\n  {}\n", line ? line->place + ": " + line->source : "at the start", reason);
}

int PlayOneLaunch(const Script& script, const DriveOptions& options, ScriptProgress& progress) {
  Driver driver;
  try {
    ScriptRunner runner(script, driver, progress);
    runner.AllowErrorsOfLaunch();
    driver.Launch(options);
    runner.Run([&](const ScriptLine& line) {
      RunningLine() = &line;
      if (options.verbose) fmt::print("[{:.2f}] {}\n", Host::RealSeconds(), line.source);
    });
    driver.Quit();
  } catch (const std::exception& failure) {
    ReportFailure(failure.what());
    fmt::print("{}wrote {}\n", driver.Look(), driver.Shot("failure.png").string());
    return kReportedFailure;
  }
  if (progress.finished) fmt::print("checksum {}\n", StateView::Checksum());
  return 0;
}

int RunScript(const DriveOptions& given) {
  if (given.operands.size() != 1) throw DriveFailure("name one script, or - for standard input");
  const std::string& file = given.operands.front();
  const Script script = file == "-" ? Script::Parse(std::cin, "input") : Script::Load(file);
  ScriptRunner::CheckCommands(script);

  DriveOptions options = given;
  if (options.scene.empty()) options.scene = script.scene;
  const TempFolder scratch;
  const std::filesystem::path handover = scratch.Path() / "progress.json";
  RunningLine() = nullptr;

  for (ScriptProgress progress; !progress.finished;) {
    const ChildResult result = RunInChildProcess([&] {
      const int exitCode = PlayOneLaunch(script, options, progress);
      WriteFileAtomically(handover, nlohmann::json(progress).dump());
      return exitCode;
    });
    if (!result.Succeeded()) {
      if (result.exitCode != kReportedFailure)
        ReportFailure(result.signal ? strsignal(result.signal) : "the game died");
      return 1;
    }
    progress = nlohmann::json::parse(ReadWholeFile(handover).value_or(""));
    options.host.virtualUnixSeconds = progress.unixSeconds;
    ++*options.host.seed;
    options.host.language.clear();  // The first launch stored it, and the player may have changed it since.
  }
  return 0;
}

const Subcommand kRun("run", "Plays a script (- reads standard input); see docs/driver.md", &RunScript);

}  // namespace
