/*
 * Turns the command line into window options and runs the game with them; the exit code comes from
 * the parser or from the run.
 */
#include "engine/host/CommandLine.h"
#include "engine/host/MainLoop.h"

int main(int argc, char** argv) {
  WindowOptions options{.title = "Sunny Trails", .scene = "Main"};
  std::string dataDir;

  CommandLine line("Sunny Trails: run a travel agency.", "sunny-trails");
  line.AddOption("--data-dir", dataDir, "Where saves and settings live (default: ~/.local/share/sunny-trails)");
  line.AddOption("--lang", options.host.language, "The language to play in: en or zh");
  line.AddFlag("--dev", options.host.development, "Switch the development behaviour on, such as plain saves");
  line.AddOption("--seed", options.host.seed, "Make chance repeatable");
  line.AddOption("--scene", options.scene, "Start with another template than Main");
  // A value from Parse means that the program ends here with that value as its exit code.
  if (const auto stop = line.Parse(argc, argv)) return *stop;

  // Copied only now, because Parse is what fills dataDir; without the option it stays empty.
  options.host.dataDir = dataDir;
  return RunInWindow(options);
}
