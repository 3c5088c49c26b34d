#pragma once

#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "core/Singleton.h"

class SqlData;

// The local key-value store, safe from any thread. While it is closed, and for an empty key, writes are dropped
// and reads give the default. Setters return whether the value reached the file; it reads back either way.
class SqlMgr : public Singleton<SqlMgr> {
 public:
  SqlMgr();
  ~SqlMgr() override;

  // Opens the database afresh and reads all of it into memory.
  void Init();
  void Clear();

  bool SetString(const std::string& key, const std::string& value);
  bool SetInt(const std::string& key, int value);
  bool SetLong(const std::string& key, int64_t value);
  bool SetFloat(const std::string& key, float value);
  // Writes (key, text) pairs in one transaction: the file takes all of them or none.
  bool SetStrings(const std::vector<std::pair<std::string, std::string>>& entries);

  std::string GetString(const std::string& key, const std::string& defaultValue = "");
  int GetInt(const std::string& key, int defaultValue = 0);
  int64_t GetLong(const std::string& key, int64_t defaultValue = 0);
  float GetFloat(const std::string& key, float defaultValue = 0);

  bool HasKey(const std::string& key);
  // Every key that holds a value, in no particular order.
  std::vector<std::string> Keys();
  void DeleteValue(const std::string& key);

  // What a database that was found damaged and kept aside still gives of the text rows under `keys` and any others
  // that it reaches, by key; empty when none was kept. It is read afresh at every call.
  static std::unordered_map<std::string, std::string> ReadDamaged(const std::vector<std::string>& keys);

 private:
  template <class Result, class Operation>
  Result WithKey(const std::string& key, Result fallback, Operation operation);

  std::mutex m_Lock;
  std::unique_ptr<SqlData> playerData;
};
