/*
 * Finds mistakes in the game's content tables and prints them, as the check-content subcommand.
 * Each table is parsed to JSON and also read into a blank object of its class; the two are then
 * walked side by side, so that the class says which keys and kinds the raw text may hold. The
 * parsed rows stay in m_Tables, where the later checks look them up. Findings, whether from a rule
 * or from an error line in the log, end up in one list, which decides the exit code.
 */
#include "drive/content/ContentCheck.h"

#include <fmt/ranges.h>

#include <nlohmann/json.hpp>

#include "core/JsonUtil.h"
#include "data/BaseCfgs.h"
#include "drive/Subcommand.h"
#include "drive/content/UnbuiltFeatures.h"
#include "engine/assets/Bundle.h"

namespace {

// What goes wrong is logged.
void LoadTablesAsTheGameDoes() {
  for (TableSlot* slot : TableSlot::InLoadOrder()) {
    slot->LoadFromText(Content::OpenBundle("gamedatas")->Load<TextAsset>(slot->Name()).Text());
  }
}

int Run(const DriveOptions&) {
  SetPrintedLogLevel(LogLevel::Error);
  const auto problems = ContentCheck::FindProblems();
  for (const auto& problem : problems) fmt::print("{}\n", problem);
  if (!kUnbuiltFeatures.empty()) {
    fmt::print("Not built yet, so passed over: {}.\n", fmt::join(kUnbuiltFeatures, ", "));
  }
  // Counts the known table names, so a table that is missing or does not parse is in the number
  // too.
  fmt::print("{} tables checked; problems: {}.\n", TableSlot::Names().size(), problems.size());
  return problems.empty() ? 0 : 1;
}

const Subcommand kCheckContent("check-content", "Looks for mistakes in the tables, texts and assets", &Run);

}  // namespace

std::vector<std::string> ContentCheck::FindProblems() {
  // Declared before the listener, which writes to it by reference, so that it is destroyed after
  // it.
  ContentCheck check;
  // The engine's loaders report their own findings, with file and line.
  const LogListener listener([&check](LogLevel level, std::string_view line) {
    if (level == LogLevel::Error) check.m_Problems.emplace_back(line);
  });
  // Fills ShownNames() along the way, so no part may run before this.
  check.ReadTables();
  for (const auto part : {CheckReferences, CheckTexts, CheckAssets, CheckAgencyRules, CheckWorldRules,
                          CheckTutorialRules, CheckMentions}) {
    part(check);
  }
  // The tables' after-load hooks rely on sound rows.
  if (check.m_Problems.empty()) LoadTablesAsTheGameDoes();
  // By now the listener has also added the errors logged by the full load, so a run that got
  // through all the parts can still end with problems.
  return check.m_Problems;
}

void ContentCheck::ReadTables() {
  for (const std::string& name : TableSlot::Names()) ReadTable(name);
}

void ContentCheck::ReadTable(const std::string& name) {
  const auto bundle = Content::OpenBundle("gamedatas");
  // A bundle that does not open gives an empty asset, and so counts as a missing table.
  const TextAsset file = bundle ? bundle->Load<TextAsset>(name) : TextAsset();
  if (!file) return Report(name + ".json", "the table is missing");
  try {
    // at() throws when the key is absent, and the catch below reports that just as it does a
    // syntax error.
    const auto rows = nlohmann::json::parse(file.Text()).at(name == "GameSettings" ? "data" : "datas");
    // Stored before the class is consulted, so the later checks still see the rows of a table
    // whose values turn out wrong.
    m_Tables[name] = std::make_shared<nlohmann::json>(rows);
  } catch (const nlohmann::json::exception& error) {
    return Report(name + ".json", error.what());
  }

  const TableSlot* slot = TableSlot::Find(name);
  if (!slot) return Report(name + ".json", "no class is registered for this table");
  const auto blank = slot->CreateEmpty();
  const Cell table = Table(name);
  if (!JsonUtil::Read(table.Json(), blank->Contents(), name)) return ReportWrongValues(*slot, table);
  CheckKeys(table, blank->Contents());
  CheckValues(table, blank->Contents(), "");

  if (name != "GameSettings") return;
  for (const Field& field : blank->Contents().Target().Fields()) {
    Require(table[field.name].Exists(), table[field.name], "must be set");
  }
}

// Reads each value of each row on its own, to name the ones that the game cannot read.
void ContentCheck::ReportWrongValues(const TableSlot& slot, const Cell& table) {
  const bool isRecord = slot.Name() == "GameSettings";
  // Taken after the whole table has failed to read, so only what the single reads add can make the
  // last line's fallback unnecessary.
  const size_t before = m_Problems.size();
  for (const Cell& row : isRecord ? std::vector{table} : table.Items()) {
    for (const std::string& key : row.Keys()) {
      // A row with the keys ID and Price is read twice, as [{ID}] and as [{Price}], so a bad Price
      // cannot hide behind a good ID.
      const nlohmann::json alone = nlohmann::json::object({{key, nlohmann::json::parse(row[key].Json())}});
      const bool read = JsonUtil::Read((isRecord ? alone : nlohmann::json::array({alone})).dump(),
                                       slot.CreateEmpty()->Contents(), slot.Name());
      Require(read, row[key], "is of the wrong type, or out of range");
    }
  }
  if (m_Problems.size() == before) Report(table, "a value is of the wrong type");
}

// `value` is what the game read from `cell`.
void ContentCheck::CheckKeys(const Cell& cell, Value value) {
  // Also ends the walk below an unknown key: the key itself is reported, but not what it holds.
  if (!value) return;
  if (value.Kind() == ValueKind::Nullable) return CheckKeys(cell, value.Target());
  if (value.Kind() == ValueKind::List) {
    for (size_t i = 0; i < value.Count(); ++i) CheckKeys(cell.At(i), value.At(i));
  }
  if (value.Kind() != ValueKind::Record) return;
  const FieldList fields = value.Fields();
  for (const auto& key : cell.Keys()) {
    Require(static_cast<bool>(fields.Find(key)), cell[key], "unknown key");
    CheckKeys(cell[key], fields.Find(key));
  }
}

namespace {

// The fields that grant or take something, by the words of their names.
bool IsRewardOrCost(std::string_view field) {
  // Matched anywhere in the name and by case: "Cost" is found in "UnlockCosts", but not in "cost".
  static constexpr std::string_view kWords[] = {"Award", "Reward", "Price", "Cost",    "Coin",
                                                "Money", "Goods",  "Pay",   "Consume", "Amount"};
  return std::ranges::any_of(kWords, [field](std::string_view word) { return field.find(word) != field.npos; });
}

}  // namespace

// `value` is what the game read from `cell`, the field `field` or an element of it.
void ContentCheck::CheckValues(const Cell& cell, Value value, std::string_view field) {
  if (!value || !cell.Exists()) return;
  switch (value.Kind()) {
    case ValueKind::Nullable:
      return CheckValues(cell, value.Target(), field);
    case ValueKind::List:
      // The elements keep the list's field name, so in "Costs": [3, -1] the -1 is reported.
      for (size_t i = 0; i < value.Count(); ++i) CheckValues(cell.At(i), value.At(i), field);
      return;
    case ValueKind::Record: {
      const FieldList fields = value.Fields();
      // A row with a name is shown somewhere.
      if (fields.Find("NameID")) m_ShownNames.push_back(cell["NameID"]);
      for (const auto& key : cell.Keys()) CheckValues(cell[key], fields.Find(key), key);
      return;
    }
    case ValueKind::Integer:
    case ValueKind::Float:
    case ValueKind::Double:
    case ValueKind::Text:
      // A negative reward takes, and a negative cost gives. A text that is no number is left to the rules.
      return Require(!IsRewardOrCost(field) || cell.Number() >= 0, cell, "must not be below 0");
    default:
      return;
  }
}

Cell ContentCheck::Table(const std::string& name) const {
  const auto table = m_Tables.find(name);
  // An unknown or unread table gives a cell without JSON that still carries its name.
  return Cell(table == m_Tables.end() ? nullptr : table->second.get(), name);
}

std::vector<Cell> ContentCheck::Everywhere(std::string_view key) const {
  std::vector<Cell> cells;
  for (const std::string& name : TableSlot::Names()) {
    // Large, and made of nothing but texts.
    if (name != "LanguageCfgs") std::ranges::move(Table(name).All(key), std::back_inserter(cells));
  }
  return cells;
}

const std::set<std::string>& ContentCheck::Ids(const std::string& table, const std::string& nested) {
  // Later calls for the same pair return the stored set, so a repeated id is reported only by the
  // first.
  const auto [entry, isNew] = m_Ids.try_emplace({table, nested});
  if (!isNew) return entry->second;
  for (const Cell& row : nested.empty() ? Rows(table) : Table(table).All(nested)) {
    const std::string id = row["ID"].Text();
    // An empty id is never inserted. Of two rows with the id "7", the second insert fails and that
    // row is reported.
    Require(!id.empty() && entry->second.insert(id).second, row["ID"], "must be given, and only once");
  }
  return entry->second;
}

bool ContentCheck::IsBuilt(std::string_view feature) {
  return std::ranges::find(kUnbuiltFeatures, feature) == kUnbuiltFeatures.end();
}

void ContentCheck::Report(const std::string& place, std::string_view problem) {
  m_Problems.push_back(fmt::format("{}: {}", place, problem));
}

void ContentCheck::Require(bool met, const Cell& cell, std::string_view demand) {
  if (!met) Report(cell, demand);
}

bool ContentCheck::Has(const Cell& row, std::string_view key) {
  const Cell value = row[key];
  if (value.Exists() || !row.Exists()) return value.Exists();
  // Worded exactly as Report() would put it, so a "must be set" that came through Require() is
  // recognised as well.
  const std::string problem = fmt::format("{}: must be set", value.Place());
  if (std::ranges::find(m_Problems, problem) == m_Problems.end()) m_Problems.push_back(problem);
  return false;
}
