#pragma once

#include <cstdint>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>
#include <vector>

// One value in a table's file, which knows where it stands. Reading what is not there gives an empty cell, never an
// error, so a check can go on past the mistakes that another one reports.
class Cell {
 public:
  Cell(const nlohmann::json* value, std::string table) : m_Value(value), m_Table(std::move(table)) {}

  bool Exists() const { return m_Value != nullptr; }
  Cell operator[](std::string_view key) const;
  Cell At(size_t index) const;
  // The elements of a list.
  std::vector<Cell> Items() const;
  size_t Count() const;
  // The keys of a record.
  std::vector<std::string> Keys() const;
  // The values under `key` at any depth; lists are taken apart.
  std::vector<Cell> All(std::string_view key) const;
  // The first element of a list whose `key` reads as `text`.
  Cell Find(std::string_view key, std::string_view text) const;
  Cell Row(std::string_view id) const { return Find("ID", id); }
  bool Contains(std::string_view text) const;

  // A number reads as its digits, and a text as the number it spells.
  std::string Text() const;
  double Number() const;
  std::string Json() const;

  // For example `TGCfgs.json, row "TG2001", TGLevel[1].ExpCount`.
  std::string Place() const;

 private:
  void Collect(std::string_view key, std::vector<Cell>& found) const;

  const nlohmann::json* m_Value;
  std::string m_Table, m_Row, m_Path;
};
