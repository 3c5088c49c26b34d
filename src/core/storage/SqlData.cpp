#include "core/storage/SqlData.h"

#include <sqlite3.h>
#include <sys/stat.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <memory>

#include "core/EngineExtensions.h"
#include "core/FileUtil.h"
#include "core/Log.h"

namespace {

constexpr const char* PATH_DATABASE = "korvane.db";  // Where earlier versions kept the store.
constexpr const char* tableName = "data";
constexpr int kBusyTimeoutMs = 1000;
// A pass rewrites a record or two of about a kilobyte, many times a minute. Small pages and a write-ahead log keep
// that to the record's own pages, written once, instead of whole 4 KiB pages written twice through a journal.
constexpr int kPageSize = 512;
// Folding the log back writes each page that changed since the last time once, however often it changed. A log of a
// few megabytes is folded back a few times an hour instead of every minute.
constexpr int kPagesBeforeFolding = 8192;

enum Column { _KEY, _VALUE_TYPE, _VALUE_INT, _VALUE_STRING, _VALUE_FLOAT, _VALUE_LONG };

constexpr const char* SQL_CreateTable =
    "CREATE TABLE data (key TEXT, valueType INTEGER, valueInt INTEGER, valueString TEXT, valueFloat REAL, "
    "valueLong TEXT)";
// A pass looks up each record it writes by its key. Earlier versions made no index; they take one at opening.
constexpr const char* SQL_CreateIndex = "CREATE INDEX IF NOT EXISTS data_key ON data (key)";
constexpr const char* SQL_Select = "SELECT key, valueType, valueInt, valueString, valueFloat, valueLong FROM data";
constexpr const char* SQL_Delete = "DELETE FROM data WHERE key = ?1";
constexpr const char* SQL_Begin = "BEGIN IMMEDIATE";
constexpr const char* SQL_Commit = "COMMIT";

// Both by type code less one; the parameters are the key, the type code and the value.
constexpr const char* SQL_Insert[] = {
    "INSERT INTO data (key, valueType, valueString) VALUES (?1, ?2, ?3)",
    "INSERT INTO data (key, valueType, valueInt) VALUES (?1, ?2, ?3)",
    "INSERT INTO data (key, valueType, valueLong) VALUES (?1, ?2, ?3)",
    "INSERT INTO data (key, valueType, valueFloat) VALUES (?1, ?2, ?3)",
};
constexpr const char* SQL_Update[] = {
    "UPDATE data SET valueType = ?2, valueString = ?3 WHERE key = ?1",
    "UPDATE data SET valueType = ?2, valueInt = ?3 WHERE key = ?1",
    "UPDATE data SET valueType = ?2, valueLong = ?3 WHERE key = ?1",
    "UPDATE data SET valueType = ?2, valueFloat = ?3 WHERE key = ?1",
};

std::string TextOf(const SqlData::Value& value) {
  return std::visit([](const auto& held) { return ToText(held); }, value);
}

int BindParameter(sqlite3_stmt* statement, int position, const SqlData::Value& value) {
  if (const int* number = std::get_if<int>(&value)) return sqlite3_bind_int(statement, position, *number);
  if (const float* number = std::get_if<float>(&value)) return sqlite3_bind_double(statement, position, *number);
  const std::string text = TextOf(value);
  return sqlite3_bind_text64(statement, position, text.data(), text.size(), SQLITE_TRANSIENT, SQLITE_UTF8);
}

std::string ColumnText(sqlite3_stmt* row, Column column) {
  const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(row, column));
  return text ? std::string(text, sqlite3_column_bytes(row, column)) : "";
}

std::string DatabaseFolder() { return FileUtil::PersistentDataPath() + "/korvane/db/"; }

// Makes the database's folder, takes over an earlier version's file, and gives the path.
std::string PrepareDatabaseFile() {
  const std::string root = FileUtil::PersistentDataPath() + "/korvane/";
  const std::string path = DatabaseFolder() + "data.db";
  std::filesystem::create_directories(DatabaseFolder());
  if (FileUtil::FileExists(root + PATH_DATABASE) && !FileUtil::FileExists(path)) {
    FileUtil::CopyFile(root + PATH_DATABASE, path, true);
  }
  return path;
}

// Looks at every page: a sound header in front of a broken table would still refuse every write.
bool IsDamaged(sqlite3* connection) {
  const auto abortUnlessOk = [](void*, int, char** row, char**) -> int { return std::string_view(row[0]) != "ok"; };
  const int status = sqlite3_exec(connection, "PRAGMA quick_check(1)", abortUnlessOk, nullptr, nullptr);
  return status == SQLITE_NOTADB || status == SQLITE_CORRUPT || status == SQLITE_ABORT;
}

// Which file a path names now; 0 when none.
uint64_t FileIdentity(const std::string& path) {
  struct stat status {};
  if (stat(path.c_str(), &status) != 0) return 0;
  return (static_cast<uint64_t>(status.st_dev) << 32) ^ static_cast<uint64_t>(status.st_ino);
}

// Reads the text rows of `statement` until it ends or breaks off, and keeps each whole row's text under its key.
void ReadTextRows(sqlite3* connection, const char* statement, const std::string& key,
                  std::unordered_map<std::string, std::string>& rows) {
  sqlite3_stmt* prepared = nullptr;
  if (sqlite3_prepare_v2(connection, statement, -1, &prepared, nullptr) != SQLITE_OK) return;
  const std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)> release(prepared, sqlite3_finalize);
  if (!key.empty()) sqlite3_bind_text64(prepared, 1, key.data(), key.size(), SQLITE_TRANSIENT, SQLITE_UTF8);
  while (sqlite3_step(prepared) == SQLITE_ROW) {
    if (sqlite3_column_int(prepared, _VALUE_TYPE) != static_cast<int>(SqlData::EDataType::String)) continue;
    rows.try_emplace(ColumnText(prepared, _KEY), ColumnText(prepared, _VALUE_STRING));
  }
}

}  // namespace

std::string SqlData::DamagedPath() { return DatabaseFolder() + "data.db.damaged"; }

// Read from a copy, so that opening it, which may play the log back, leaves the kept files as they were.
std::unordered_map<std::string, std::string> SqlData::ReadDamaged(const std::vector<std::string>& keys) {
  std::unordered_map<std::string, std::string> rows;
  const std::string damaged = DamagedPath(), copy = DatabaseFolder() + "damaged-copy.db";
  if (!FileUtil::FileExists(damaged)) return rows;
  std::error_code failed;
  for (const char* end : {"", "-wal", "-shm", "-journal"}) std::filesystem::remove(copy + end, failed);
  std::filesystem::copy_file(damaged, copy, failed);
  if (!failed && FileUtil::FileExists(damaged + "-wal"))
    std::filesystem::copy_file(damaged + "-wal", copy + "-wal", failed);
  sqlite3* connection = nullptr;
  if (!failed && sqlite3_open_v2(copy.c_str(), &connection, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK) {
    constexpr const char* kForward = "SELECT key, valueType, valueInt, valueString FROM data";
    constexpr const char* kBackward = "SELECT key, valueType, valueInt, valueString FROM data ORDER BY rowid DESC";
    constexpr const char* kOne = "SELECT key, valueType, valueInt, valueString FROM data WHERE key = ?1";
    ReadTextRows(connection, kForward, "", rows);
    ReadTextRows(connection, kBackward, "", rows);
    for (const std::string& key : keys) {
      if (!rows.contains(key)) ReadTextRows(connection, kOne, key, rows);
    }
  }
  sqlite3_close(connection);
  for (const char* end : {"", "-wal", "-shm", "-journal"}) std::filesystem::remove(copy + end, failed);
  Log::i("SqlData", fmt::format("the damaged database still gives {} rows", rows.size()));
  return rows;
}

SqlData::SqlData() {
  Open();
  if (SqlConnection && IsDamaged(SqlConnection)) StartAnew();
}

// A damaged file would refuse every write for good. It is kept beside the new one.
void SqlData::StartAnew() {
  const std::string path = sqlite3_db_filename(SqlConnection, "main");
  Close();
  Log::w("SqlData", "the database is damaged and starts anew");
  std::error_code ignored;  // Every write then reports the failure.
  std::filesystem::rename(path, path + ".damaged", ignored);
  // The log holds the latest pages of the damaged file; beside a new one it would be played back into it.
  std::filesystem::rename(path + "-wal", path + ".damaged-wal", ignored);
  std::filesystem::remove(path + "-shm", ignored);
  Open();
}

void SqlData::Open() {
  try {
    if (sqlite3_open(PrepareDatabaseFile().c_str(), &SqlConnection) != SQLITE_OK) {
      throw std::runtime_error(sqlite3_errmsg(SqlConnection));
    }
    sqlite3_busy_timeout(SqlConnection, kBusyTimeoutMs);
    UseSmallPagesAndLog();
    m_Path = sqlite3_db_filename(SqlConnection, "main");
    m_FileId = FileIdentity(m_Path);
    // With the log, a commit survives a kill of the game at once and a power cut from the next checkpoint on. A
    // headless run saves hours of play in seconds and need not survive a power cut at all.
    ExecuteNonQuery(Host::IsVirtual() ? "PRAGMA synchronous = OFF" : "PRAGMA synchronous = NORMAL");
  } catch (const std::exception& error) {
    LogInfo(error.what());
    Close();
  }
}

// An empty file takes the page size as it is; a file of an earlier version is rewritten once, which needs it out of
// log mode. A file that refuses either keeps working as it was.
void SqlData::UseSmallPagesAndLog() {
  int pageSize = 0;
  Execute("SqlData page size", "PRAGMA page_size", {},
          [&](sqlite3_stmt* row) { pageSize = sqlite3_column_int(row, 0); });
  if (pageSize != kPageSize) {
    ExecuteNonQuery("PRAGMA journal_mode = DELETE");
    ExecuteNonQuery(("PRAGMA page_size = " + std::to_string(kPageSize)).c_str());
    ExecuteNonQuery("VACUUM");
  }
  // One connection only: the log's index then lives in memory, not in a file that a full disk could refuse.
  ExecuteNonQuery("PRAGMA locking_mode = EXCLUSIVE");
  ExecuteNonQuery("PRAGMA journal_mode = WAL");
  ExecuteNonQuery(("PRAGMA wal_autocheckpoint = " + std::to_string(kPagesBeforeFolding)).c_str());
}

void SqlData::Close() {
  for (const auto& [text, prepared] : std::exchange(m_Kept, {})) sqlite3_finalize(prepared);
  if (sqlite3_close(SqlConnection) != SQLITE_OK) Log::w("SqlData Close", sqlite3_errmsg(SqlConnection));
  SqlConnection = nullptr;
}

void SqlData::LoadData() {
  if (ExistTable(tableName)) {
    ExecuteReader(SQL_Select, [this](sqlite3_stmt* row) { LoadRow(row); });
  } else {
    ExecuteNonQuery(SQL_CreateTable);
  }
  ExecuteNonQuery(SQL_CreateIndex);
}

void SqlData::LoadRow(sqlite3_stmt* row) {
  const std::string key = ColumnText(row, _KEY);
  switch (static_cast<EDataType>(sqlite3_column_int(row, _VALUE_TYPE))) {
    case EDataType::String:
      dataHashTable[key] = ColumnText(row, _VALUE_STRING);
      break;
    case EDataType::Int:
      dataHashTable[key] = sqlite3_column_int(row, _VALUE_INT);
      break;
    case EDataType::Long:
      dataHashTable[key] = ToLong(ColumnText(row, _VALUE_LONG));
      break;
    case EDataType::Float:
      dataHashTable[key] = static_cast<float>(sqlite3_column_double(row, _VALUE_FLOAT));
      break;
  }
}

bool SqlData::SetValue(const std::string& key, const Value& value) {
  dataHashTable[key] = value;
  return StillAtItsPath() && WriteRow(key, value);
}

bool SqlData::SetValues(const std::vector<Entry>& entries) {
  for (const auto& [key, value] : entries) dataHashTable[key] = value;
  if (!StillAtItsPath()) return false;
  if (!ExecuteKept(SQL_Begin)) return false;
  const auto write = [this](const Entry& entry) { return WriteRow(entry.first, entry.second); };
  if (std::all_of(entries.begin(), entries.end(), write) && ExecuteKept(SQL_Commit)) return true;
  // After some failures SQLite has rolled back by itself.
  if (!sqlite3_get_autocommit(SqlConnection)) ExecuteNonQuery("ROLLBACK");
  return false;
}

// The file, not the mirror, decides between update and insert: the mirror also holds what failed to be written.
bool SqlData::WriteRow(const std::string& key, const Value& value) {
  const Parameters parameters{key, static_cast<int>(value.index()) + 1, value};
  if (!ExecuteKept(SQL_Update[value.index()], parameters)) return false;
  return sqlite3_changes(SqlConnection) > 0 || ExecuteKept(SQL_Insert[value.index()], parameters);
}

bool SqlData::DeleteValue(const std::string& key) {
  dataHashTable.erase(key);
  return ExecuteNonQuery(SQL_Delete, {key});
}

std::string SqlData::GetValue_String(const std::string& key, const std::string& defaultValue) const {
  const auto found = dataHashTable.find(key);
  return found == dataHashTable.end() ? defaultValue : TextOf(found->second);
}

int SqlData::GetValue_Int(const std::string& key, int defaultValue) const {
  const int64_t value = GetValue_Long(key, defaultValue);
  return std::in_range<int>(value) ? static_cast<int>(value) : defaultValue;
}

int64_t SqlData::GetValue_Long(const std::string& key, int64_t defaultValue) const {
  const auto found = dataHashTable.find(key);
  if (found == dataHashTable.end()) return defaultValue;
  if (const float* number = std::get_if<float>(&found->second)) {
    return std::abs(*number) < 0x1p63f ? std::llrint(*number) : defaultValue;
  }
  return ToLong(TextOf(found->second), defaultValue);
}

float SqlData::GetValue_Float(const std::string& key, float defaultValue) const {
  return ToFloat(GetValue_String(key, ""), defaultValue);
}

std::vector<std::string> SqlData::Keys() const {
  std::vector<std::string> keys;
  keys.reserve(dataHashTable.size());
  for (const auto& entry : dataHashTable) keys.push_back(entry.first);
  return keys;
}

// The log stays open, so writes into a file that was deleted or replaced meanwhile would still succeed, and vanish.
bool SqlData::StillAtItsPath() const {
  if (!SqlConnection || FileIdentity(m_Path) == m_FileId) return true;
  Log::w("SqlData", "the database file is gone from its place");
  return false;
}

bool SqlData::Execute(const char* step, const char* statement, const Parameters& parameters, const RowReader& readRow) {
  if (!SqlConnection) {
    Log::w(step, "the database is not open");
    return false;
  }
  sqlite3_stmt* prepared = nullptr;
  const int status = sqlite3_prepare_v2(SqlConnection, statement, -1, &prepared, nullptr);
  const std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)> release(prepared, sqlite3_finalize);
  return Run(step, prepared, status, parameters, readRow);
}

bool SqlData::ExecuteKept(const char* statement, const Parameters& parameters) {
  if (!SqlConnection) {
    Log::w("SqlData ExecuteNonQuery", "the database is not open");
    return false;
  }
  sqlite3_stmt*& prepared = m_Kept[statement];
  int status = SQLITE_OK;
  if (!prepared) {
    status = sqlite3_prepare_v3(SqlConnection, statement, -1, SQLITE_PREPARE_PERSISTENT, &prepared, nullptr);
  }
  const bool done = Run("SqlData ExecuteNonQuery", prepared, status, parameters, [](sqlite3_stmt*) {});
  // Reset at once, so that a kept statement never holds the database between passes.
  sqlite3_reset(prepared);
  sqlite3_clear_bindings(prepared);
  return done;
}

bool SqlData::Run(const char* step, sqlite3_stmt* prepared, int status, const Parameters& parameters,
                  const RowReader& readRow) {
  for (size_t i = 0; status == SQLITE_OK && i < parameters.size(); ++i) {
    status = BindParameter(prepared, static_cast<int>(i) + 1, parameters[i]);
  }
  if (status == SQLITE_OK) {
    while ((status = sqlite3_step(prepared)) == SQLITE_ROW) readRow(prepared);
  }
  if (status != SQLITE_DONE) Log::w(step, sqlite3_errmsg(SqlConnection));
  return status == SQLITE_DONE;
}

bool SqlData::ExecuteNonQuery(const char* statement, const Parameters& parameters) {
  return Execute("SqlData ExecuteNonQuery", statement, parameters, [](sqlite3_stmt*) {});
}

bool SqlData::ExecuteReader(const char* statement, const RowReader& readRow) {
  return Execute("SqlData ExecuteReader", statement, {}, readRow);
}

bool SqlData::ExecuteScalar(const char* statement, const Parameters& parameters) {
  bool positive = false;
  Execute("SqlData ExecuteScalar", statement, parameters,
          [&](sqlite3_stmt* row) { positive = sqlite3_column_int(row, 0) > 0; });
  return positive;
}

bool SqlData::ExistTable(const std::string& name) {
  return ExecuteScalar("SELECT count(*) FROM sqlite_master WHERE type = 'table' AND name = ?1", {name});
}
