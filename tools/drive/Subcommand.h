#pragma once

#include <string>
#include <vector>

#include "drive/DriveOptions.h"

// One thing that sunny-drive does. Define one at namespace scope in a file of its own:
// `const Subcommand kMonkey("monkey", "Plays at random", &RunMonkey, {{"--minutes", "How long", "10"}});`
// When `run` is called the data folder is chosen but nothing is started; a DriveFailure that escapes is printed.
struct Subcommand {
  struct Option {
    std::string name, help, fallback;
  };
  using Function = int (*)(const DriveOptions& options);

  Subcommand(std::string name, std::string help, Function run, std::vector<Option> options = {});

  static int Main(int argc, char** argv);

  std::string name, help;
  Function run;
  std::vector<Option> options;
};
