/*
 * Guards one SqlData with a mutex and forwards typed reads and writes to it. Init creates and
 * loads the object and Clear drops it. Calls for a single key go through WithKey, while SetStrings
 * and Keys take the lock themselves. ReadDamaged uses neither the lock nor the object.
 */
#include "core/SqlMgr.h"

#include "core/storage/SqlData.h"

// Defined here, where SqlData is complete, because the unique_ptr member cannot destroy a type
// that is only declared.
SqlMgr::SqlMgr() = default;
SqlMgr::~SqlMgr() = default;

// Holds the lock for the whole operation, so Init and Clear cannot replace playerData under it.
// The mutex is not recursive: an operation must not call back into SqlMgr.
template <class Result, class Operation>
Result SqlMgr::WithKey(const std::string& key, Result fallback, Operation operation) {
  std::lock_guard lock(m_Lock);
  return playerData && !key.empty() ? operation(*playerData) : fallback;
}

void SqlMgr::Init() {
  std::lock_guard lock(m_Lock);
  // Without this reset, the assignment below would construct the new SqlData before destroying the
  // old one.
  playerData.reset();
  playerData = std::make_unique<SqlData>();
  playerData->LoadData();
}

void SqlMgr::Clear() {
  std::lock_guard lock(m_Lock);
  playerData.reset();
}

bool SqlMgr::SetString(const std::string& key, const std::string& value) {
  return WithKey(key, false, [&](SqlData& data) { return data.SetValue(key, value); });
}

bool SqlMgr::SetInt(const std::string& key, int value) {
  return WithKey(key, false, [&](SqlData& data) { return data.SetValue(key, value); });
}

bool SqlMgr::SetLong(const std::string& key, int64_t value) {
  return WithKey(key, false, [&](SqlData& data) { return data.SetValue(key, value); });
}

bool SqlMgr::SetFloat(const std::string& key, float value) {
  return WithKey(key, false, [&](SqlData& data) { return data.SetValue(key, value); });
}

bool SqlMgr::SetStrings(const std::vector<std::pair<std::string, std::string>>& entries) {
  std::vector<SqlData::Entry> keyed;
  for (const auto& [key, text] : entries) {
    // Entries with an empty key are skipped here, as this path bypasses WithKey; the others are
    // still passed on.
    if (!key.empty()) keyed.emplace_back(key, text);
  }
  std::lock_guard lock(m_Lock);
  return playerData && playerData->SetValues(keyed);
}

std::string SqlMgr::GetString(const std::string& key, const std::string& defaultValue) {
  // The default is given twice: WithKey returns it for a closed store or an empty key, and SqlData
  // receives it for its own lookup.
  return WithKey(key, defaultValue, [&](SqlData& data) { return data.GetValue_String(key, defaultValue); });
}

int SqlMgr::GetInt(const std::string& key, int defaultValue) {
  return WithKey(key, defaultValue, [&](SqlData& data) { return data.GetValue_Int(key, defaultValue); });
}

int64_t SqlMgr::GetLong(const std::string& key, int64_t defaultValue) {
  return WithKey(key, defaultValue, [&](SqlData& data) { return data.GetValue_Long(key, defaultValue); });
}

float SqlMgr::GetFloat(const std::string& key, float defaultValue) {
  return WithKey(key, defaultValue, [&](SqlData& data) { return data.GetValue_Float(key, defaultValue); });
}

bool SqlMgr::HasKey(const std::string& key) {
  return WithKey(key, false, [&](SqlData& data) { return data.ContainsKey(key); });
}

std::vector<std::string> SqlMgr::Keys() {
  std::lock_guard lock(m_Lock);
  return playerData ? playerData->Keys() : std::vector<std::string>();
}

void SqlMgr::DeleteValue(const std::string& key) {
  // The false only fixes WithKey's result type; the outcome is discarded.
  WithKey(key, false, [&](SqlData& data) { return data.DeleteValue(key); });
}

std::unordered_map<std::string, std::string> SqlMgr::ReadDamaged(const std::vector<std::string>& keys) {
  return SqlData::ReadDamaged(keys);
}
