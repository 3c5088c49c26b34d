#include "drive/Subcommand.h"

#include <CLI/CLI.hpp>
#include <cstdio>

#include "drive/TempFolder.h"

namespace {

std::vector<const Subcommand*>& Subcommands() {
  static std::vector<const Subcommand*> all;
  return all;
}

void AddOptions(CLI::App& parser, const Subcommand& subcommand, DriveOptions& options) {
  parser.add_option("operands", options.operands, "What to work on");
  parser.add_option("--data-dir", options.host.dataDir, "Where the game saves; a fresh temporary folder by default");
  parser.add_option("--seed", *options.host.seed, "Seeds every random draw");
  parser.add_option("--lang", options.host.language, "English or Chinese");
  parser.add_option("--scene", options.scene, "A template to load instead of the game");
  parser.add_option("--shots", options.shots, "Where screenshots go");
  parser.add_flag("--dev", options.host.development, "Development mode");
  parser.add_flag("--verbose", options.verbose, "Prints every log line and every script line");
  for (const Subcommand::Option& option : subcommand.options) {
    parser.add_option(option.name, options.extras[option.name], option.help);
  }
  parser.preparse_callback([&](size_t) {
    for (const Subcommand::Option& option : subcommand.options) options.extras[option.name] = option.fallback;
  });
}

int Run(const Subcommand& subcommand, DriveOptions options) {
  try {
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
  Subcommands().push_back(this);
}

int Subcommand::Main(int argc, char** argv) {
  std::setvbuf(stdout, nullptr, _IOLBF, 0);  // Keeps its lines in step with the log's.
  CLI::App app("Plays and checks Sunny Trails without a window.");
  app.require_subcommand(1);
  DriveOptions options;
  for (const Subcommand* each : Subcommands()) AddOptions(*app.add_subcommand(each->name, each->help), *each, options);
  CLI11_PARSE(app, argc, argv);
  const auto chosen = std::ranges::find(Subcommands(), app.get_subcommands().front()->get_name(), &Subcommand::name);
  return Run(**chosen, std::move(options));
}
