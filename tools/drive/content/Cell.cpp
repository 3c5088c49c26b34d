/*
 * Walks a parsed JSON table through small cells, each pairing a borrowed pointer to a value with
 * the table, row and path that led there. A step copies the cell and moves its pointer, to null
 * when nothing is there, so later steps still work and Place can name what is missing. The parsed
 * document must outlive the cells.
 */
#include "drive/content/Cell.h"

#include <nlohmann/json.hpp>

Cell Cell::operator[](std::string_view key) const {
  Cell cell = *this;
  // `contains` is false for anything but an object, so `at` cannot throw here.
  cell.m_Value = m_Value && m_Value->contains(key) ? &m_Value->at(key) : nullptr;
  cell.m_Path += fmt::format("{}{}", m_Path.empty() ? "" : ".", key);
  return cell;
}

Cell Cell::At(size_t index) const {
  Cell cell = *this;
  cell.m_Value = index < Count() ? &m_Value->at(index) : nullptr;
  // An element of the outermost list becomes a row, named by its ID or else counted from 1: index
  // 2 without an ID gives row 3. Deeper lists keep the index from 0.
  if (m_Row.empty() && m_Path.empty()) {
    const std::string id = cell["ID"].Text();
    cell.m_Row = id.empty() ? std::to_string(index + 1) : '"' + id + '"';
  } else {
    cell.m_Path += fmt::format("[{}]", index);
  }
  return cell;
}

size_t Cell::Count() const { return m_Value && m_Value->is_array() ? m_Value->size() : 0; }

std::vector<Cell> Cell::Items() const {
  std::vector<Cell> items;
  for (size_t i = 0; i < Count(); ++i) items.push_back(At(i));
  return items;
}

std::vector<std::string> Cell::Keys() const {
  std::vector<std::string> keys;
  if (!m_Value || !m_Value->is_object()) return keys;
  for (const auto& entry : m_Value->items()) keys.push_back(entry.key());
  return keys;
}

std::vector<Cell> Cell::All(std::string_view key) const {
  std::vector<Cell> found;
  Collect(key, found);
  return found;
}

void Cell::Collect(std::string_view key, std::vector<Cell>& found) const {
  if (!m_Value || !m_Value->is_structured()) return;
  for (const Cell& item : Items()) item.Collect(key, found);
  if (!m_Value->is_object()) return;
  for (const auto& entry : m_Value->items()) {
    // A value under a matching key is taken whole and not searched for further matches.
    if (entry.key() != key) {
      if (entry.value().is_structured()) (*this)[entry.key()].Collect(key, found);
    } else if (entry.value().is_array()) {
      std::ranges::copy((*this)[key].Items(), std::back_inserter(found));
    } else {
      found.push_back((*this)[key]);
    }
  }
}

Cell Cell::Find(std::string_view key, std::string_view text) const {
  for (size_t i = 0; i < Count(); ++i) {
    if (Cell(&m_Value->at(i), "")[key].Text() == text) return At(i);
  }
  Cell missing = *this;
  missing.m_Value = nullptr;
  // The row that was sought is named, so Place can report it.
  if (m_Row.empty() && m_Path.empty()) missing.m_Row = fmt::format("\"{}\"", text);
  return missing;
}

bool Cell::Contains(std::string_view text) const {
  return std::ranges::any_of(Items(), [text](const Cell& item) { return item.Text() == text; });
}

std::string Cell::Text() const {
  if (m_Value && m_Value->is_string()) return m_Value->get<std::string>();
  return m_Value && m_Value->is_number() ? m_Value->dump() : "";
}

// Text that does not begin with a number gives 0.
double Cell::Number() const { return std::strtod(Text().c_str(), nullptr); }

std::string Cell::Json() const { return m_Value ? m_Value->dump() : ""; }

std::string Cell::Place() const {
  return m_Table + ".json" + (m_Row.empty() ? "" : ", row " + m_Row) + (m_Path.empty() ? "" : ", " + m_Path);
}
