#include <CLI/CLI.hpp>

#include "engine/host/MainLoop.h"

int main(int argc, char** argv) {
  WindowOptions options{.title = "Sunny Trails", .scene = "Main"};
  std::string dataDir;

  CLI::App app("Sunny Trails: run a travel agency.", "sunny-trails");
  app.add_option("--data-dir", dataDir, "Where saves and settings live (default: ~/.local/share/sunny-trails)");
  app.add_option("--lang", options.host.language, "The language to play in: en or zh");
  app.add_flag("--dev", options.host.development, "Switch the development behaviour on, such as plain saves");
  app.add_option("--seed", options.host.seed, "Make chance repeatable");
  app.add_option("--scene", options.scene, "Start with another template than Main");
  CLI11_PARSE(app, argc, argv);

  options.host.dataDir = dataDir;
  return RunInWindow(options);
}
