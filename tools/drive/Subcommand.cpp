/*
 * Gathers the subcommands, builds one command line parser from them and runs the one that was
 * chosen. Each Subcommand registers its own address when constructed. Main then adds the common
 * and the particular options of each, all writing into one DriveOptions, which is handed to Run
 * once parsing is done.
 */
#include "drive/Subcommand.h"

#include <cstdio>

#include "drive/TempFolder.h"
#include "engine/host/CommandLine.h"

namespace {

// Created on first use, so it is there for subcommands constructed during static initialisation in
// any order of files.
std::vector<const Subcommand*>& Subcommands() {
  static std::vector<const Subcommand*> all;
  return all;
}

void AddOptions(CommandLine& parser, const Subcommand& subcommand, DriveOptions& options) {
  parser.AddOption("operands", options.operands, "What to work on");
  parser.AddOption("--data-dir", options.host.dataDir, "Where the game saves; a fresh temporary folder by default");
  parser.AddOption("--seed", *options.host.seed, "Seeds every random draw");
  parser.AddOption("--lang", options.host.language, "English or Chinese");
  parser.AddOption("--scene", options.scene, "A template to load instead of the game");
  parser.AddOption("--shots", options.shots, "Where screenshots go");
  parser.AddFlag("--dev", options.host.development, "Development mode");
  parser.AddFlag("--verbose", options.verbose, "Prints every log line and every script line");
  for (const Subcommand::Option& option : subcommand.options) {
    parser.AddOption(option.name, options.extras[option.name], option.help);
  }
  // The callback keeps references to the subcommand and the options, so both must outlive the
  // parse.
  parser.BeforeParsing([&] {
    for (const Subcommand::Option& option : subcommand.options) options.extras[option.name] = option.fallback;
  });
}

int Run(const Subcommand& subcommand, DriveOptions options) {
  try {
    // Declared outside the condition so that the folder lasts until the subcommand has returned.
    // It is made only if no data folder was given.
    std::optional<TempFolder> data;
    if (options.host.dataDir.empty()) options.host.dataDir = data.emplace().Path();
    SetPrintedLogLevel(options.verbose ? LogLevel::Info : LogLevel::Warning);
    return subcommand.run(options);
  } catch (const std::exception& failure) {
    fmt::print("FAILED {}\n", failure.what());
    return 1;
  }
}

}  // namespace

Subcommand::Subcommand(std::string name, std::string help, Function run, std::vector<Option> options)
    : name(std::move(name)), help(std::move(help)), run(run), options(std::move(options)) {
  // The list holds the address, so a subcommand must stay where it was constructed, as an object
  // at namespace scope does.
  Subcommands().push_back(this);
}

int Subcommand::Main(int argc, char** argv) {
  std::setvbuf(stdout, nullptr, _IOLBF, 0);  // Keeps its lines in step with the log's.
  CommandLine line("Plays and checks Sunny Trails without a window.");
  line.RequireSubcommand();
  DriveOptions options;
  for (const Subcommand* each : Subcommands()) AddOptions(line.AddSubcommand(each->name, each->help), *each, options);
  if (const auto stop = line.Parse(argc, argv)) return *stop;
  // The names known to the parser come from this same list and one of them is required, so the
  // search has an entry to find.
  const auto chosen = std::ranges::find(Subcommands(), line.ChosenSubcommand(), &Subcommand::name);
  return Run(**chosen, std::move(options));
}
