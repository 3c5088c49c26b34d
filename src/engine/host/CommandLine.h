#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace CLI {
class App;
}

// The options of a program or of one of its subcommands. The parser's header is heavy, so only this file's own
// source includes it.
class CommandLine {
 public:
  CommandLine(const std::string& description, const std::string& name = "");
  ~CommandLine();
  CommandLine(const CommandLine&) = delete;
  CommandLine& operator=(const CommandLine&) = delete;

  void AddOption(const std::string& name, std::string& into, const std::string& help);
  void AddOption(const std::string& name, std::filesystem::path& into, const std::string& help);
  void AddOption(const std::string& name, std::vector<std::string>& into, const std::string& help);
  void AddOption(const std::string& name, uint64_t& into, const std::string& help);
  void AddOption(const std::string& name, std::optional<uint64_t>& into, const std::string& help);
  void AddFlag(const std::string& name, bool& into, const std::string& help);
  // Runs before the words are read into the options.
  void BeforeParsing(std::function<void()> prepare);

  CommandLine& AddSubcommand(const std::string& name, const std::string& help);
  void RequireSubcommand();
  // The name of the one given; empty when there is none.
  std::string ChosenSubcommand() const;

  // An exit code when the program should stop here, after help or a mistake has been printed.
  std::optional<int> Parse(int argc, char** argv);

 private:
  explicit CommandLine(CLI::App* subcommand);

  std::unique_ptr<CLI::App> m_Owned;
  CLI::App* m_App;
  std::vector<std::unique_ptr<CommandLine>> m_Subcommands;
};
