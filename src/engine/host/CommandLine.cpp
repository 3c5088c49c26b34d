/*
 * Wraps a CLI11 parser: options are bound to the caller's variables first, and Parse then fills
 * them in. Those variables must therefore outlive the parse. The top-level object owns the parser,
 * while subcommands are views of parsers that CLI11 keeps inside it.
 */
#include "engine/host/CommandLine.h"

#include <CLI/CLI.hpp>

CommandLine::CommandLine(const std::string& description, const std::string& name)
    : m_Owned(std::make_unique<CLI::App>(description, name)), m_App(m_Owned.get()) {}

// Leaves m_Owned empty, since the parent parser owns this one.
CommandLine::CommandLine(CLI::App* subcommand) : m_App(subcommand) {}

// Defined here because destroying the parser needs its full type, which the header only declares.
CommandLine::~CommandLine() = default;

void CommandLine::AddOption(const std::string& name, std::string& into, const std::string& help) {
  m_App->add_option(name, into, help);
}

void CommandLine::AddOption(const std::string& name, std::filesystem::path& into, const std::string& help) {
  m_App->add_option(name, into, help);
}

void CommandLine::AddOption(const std::string& name, std::vector<std::string>& into, const std::string& help) {
  m_App->add_option(name, into, help);
}

void CommandLine::AddOption(const std::string& name, uint64_t& into, const std::string& help) {
  m_App->add_option(name, into, help);
}

void CommandLine::AddOption(const std::string& name, std::optional<uint64_t>& into, const std::string& help) {
  m_App->add_option(name, into, help);
}

void CommandLine::AddFlag(const std::string& name, bool& into, const std::string& help) {
  m_App->add_flag(name, into, help);
}

void CommandLine::BeforeParsing(std::function<void()> prepare) {
  m_App->preparse_callback([prepare = std::move(prepare)](size_t) { prepare(); });
}

CommandLine& CommandLine::AddSubcommand(const std::string& name, const std::string& help) {
  // The constructor is private, out of reach of make_unique. Holding pointers keeps returned
  // references valid when the vector grows.
  m_Subcommands.push_back(std::unique_ptr<CommandLine>(new CommandLine(m_App->add_subcommand(name, help))));
  return *m_Subcommands.back();
}

// Exactly one must be given, not at least one.
void CommandLine::RequireSubcommand() { m_App->require_subcommand(1); }

std::string CommandLine::ChosenSubcommand() const {
  const auto chosen = m_App->get_subcommands();
  return chosen.empty() ? std::string() : chosen.front()->get_name();
}

std::optional<int> CommandLine::Parse(int argc, char** argv) {
  try {
    m_App->parse(argc, argv);
  } catch (const CLI::ParseError& stop) {
    // A request for help arrives as an exception too; exit prints the text and returns 0 for it.
    return m_App->exit(stop);
  }
  return std::nullopt;
}
