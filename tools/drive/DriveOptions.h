#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "engine/base/Host.h"

// What the command line asked for.
struct DriveOptions {
  HostOptions host{.language = "English", .seed = 1, .virtualTime = true};
  std::string scene;            // Empty: the game itself.
  std::filesystem::path shots;  // Empty: "shots" beside the program.
  bool verbose = false;

  std::vector<std::string> operands;
  std::map<std::string, std::string> extras;  // A subcommand's own options by name, such as "--minutes".

  // One of the extras. Throws DriveFailure unless it is a number above 0.
  double Number(const std::string& name) const;
};
