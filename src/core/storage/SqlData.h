#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <unordered_map>
#include <variant>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

// One opening of the key-value database with its mirror in memory. Reads never touch the file. A failed statement
// is a warning, and the mirror takes the value all the same. Not locked: the game goes through SqlMgr.
class SqlData {
 public:
  enum class EDataType { String = 1, Int = 2, Long = 3, Float = 4 };
  // The alternatives stand in the order of their type codes.
  using Value = std::variant<std::string, int, int64_t, float>;
  using Entry = std::pair<std::string, Value>;

  SqlData();
  ~SqlData() { Close(); }

  // Where a damaged database is kept, with its log beside it as "<path>-wal".
  static std::string DamagedPath();
  // The text rows that the damaged database and its log still give to ordinary queries, by key: a scan from either
  // end up to a broken page, and each of `keys` that neither reached looked up alone. A row that a query broke off
  // in is left out. The files themselves are left as they were. Empty when there is no such database.
  static std::unordered_map<std::string, std::string> ReadDamaged(const std::vector<std::string>& keys);
  SqlData(const SqlData&) = delete;
  SqlData& operator=(const SqlData&) = delete;

  // Creates the table in a new database, else fills the mirror.
  void LoadData();
  void Close();

  // These return whether the file was changed.
  bool SetValue(const std::string& key, const Value& value);
  bool SetValues(const std::vector<Entry>& entries);
  bool DeleteValue(const std::string& key);

  // A value of another type is converted; one that cannot be gives the default.
  std::string GetValue_String(const std::string& key, const std::string& defaultValue) const;
  int GetValue_Int(const std::string& key, int defaultValue) const;
  int64_t GetValue_Long(const std::string& key, int64_t defaultValue) const;
  float GetValue_Float(const std::string& key, float defaultValue) const;
  bool ContainsKey(const std::string& key) const { return dataHashTable.contains(key); }
  std::vector<std::string> Keys() const;

 private:
  using Parameters = std::vector<Value>;
  using RowReader = std::function<void(sqlite3_stmt*)>;

  void Open();
  void UseSmallPagesAndLog();
  bool StillAtItsPath() const;
  void StartAnew();
  bool Execute(const char* step, const char* statement, const Parameters& parameters, const RowReader& readRow);
  // The same for a statement that every pass runs: it is prepared once per opening and kept.
  bool ExecuteKept(const char* statement, const Parameters& parameters = {});
  bool Run(const char* step, sqlite3_stmt* prepared, int status, const Parameters& parameters,
           const RowReader& readRow);
  bool ExecuteNonQuery(const char* statement, const Parameters& parameters = {});
  bool ExecuteReader(const char* statement, const RowReader& readRow);
  bool ExecuteScalar(const char* statement, const Parameters& parameters);
  bool ExistTable(const std::string& name);
  void LoadRow(sqlite3_stmt* row);
  bool WriteRow(const std::string& key, const Value& value);

  sqlite3* SqlConnection = nullptr;
  std::unordered_map<const char*, sqlite3_stmt*> m_Kept;  // By the statement's own constant.
  std::unordered_map<std::string, Value> dataHashTable;
  std::string m_Path;
  uint64_t m_FileId = 0;  // Of the file that was opened at m_Path.
};
