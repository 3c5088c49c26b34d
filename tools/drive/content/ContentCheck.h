#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "drive/content/Cell.h"

class TableSlot;

// Looks for mistakes in everything under Content::Roots(), so that a player never meets them.
class ContentCheck {
 public:
  // Each problem names its file, and in a table its row and key.
  static std::vector<std::string> FindProblems();

  // The list of rows; for GameSettings its one record.
  Cell Table(const std::string& name) const;
  std::vector<Cell> Rows(const std::string& table) const { return Table(table).Items(); }
  Cell Setting(std::string_view key) const { return Table("GameSettings")[key]; }
  // The values under `key` in every table.
  std::vector<Cell> Everywhere(std::string_view key) const;
  // The ids of a table's rows, or of the rows nested in them under `nested`.
  const std::set<std::string>& Ids(const std::string& table, const std::string& nested = "");
  static bool IsBuilt(std::string_view feature);
  // The `NameID` of every row, at any depth, whose class has one, whether the row sets it or not.
  const std::vector<Cell>& ShownNames() const { return m_ShownNames; }

  void Report(const std::string& place, std::string_view problem);
  void Report(const Cell& cell, std::string_view problem) { Report(cell.Place(), problem); }
  // Reports `demand` when it is not met.
  void Require(bool met, const Cell& cell, std::string_view demand);
  // For a rule that reads a value of a row, perhaps of another table: a row that lacks it is reported in its own
  // table, once. True when the value is there; a row that is not there at all is left to the references.
  bool Has(const Cell& row, std::string_view key);

 private:
  void ReadTables();
  void ReadTable(const std::string& name);
  void CheckKeys(const Cell& cell, Value value);
  void CheckValues(const Cell& cell, Value value, std::string_view field);
  void ReportWrongValues(const TableSlot& slot, const Cell& table);

  std::map<std::string, std::shared_ptr<nlohmann::json>> m_Tables;
  std::map<std::pair<std::string, std::string>, std::set<std::string>> m_Ids;
  std::vector<std::string> m_Problems;
  std::vector<Cell> m_ShownNames;
};

// The parts of the check, a file each.
void CheckReferences(ContentCheck& check);
void CheckTexts(ContentCheck& check);
void CheckAssets(ContentCheck& check);
void CheckAgencyRules(ContentCheck& check);
void CheckWorldRules(ContentCheck& check);
void CheckTutorialRules(ContentCheck& check);
void CheckMentions(ContentCheck& check);
