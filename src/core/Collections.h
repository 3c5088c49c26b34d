#pragma once

#include "core/MString.h"

// Helpers for lists and tables.

// A copy of a list, or a table's values.
template <class Collection>
auto _ToList(const Collection& collection) {
  if constexpr (requires { typename Collection::mapped_type; }) {
    std::vector<typename Collection::mapped_type> values;
    for (const auto& entry : collection) values.push_back(entry.second);
    return values;
  } else {
    return std::vector<typename Collection::value_type>(collection.begin(), collection.end());
  }
}

template <class Table>
typename Table::mapped_type _TryGetValueSafely(const Table& table, const typename Table::key_type& key,
                                               const typename Table::mapped_type& defaultValue = {}) {
  const auto found = table.find(key);
  return found == table.end() ? defaultValue : found->second;
}

// For a table that may be absent, which is an error.
template <class Table>
typename Table::mapped_type _TryGetValueSafely(const std::optional<Table>& table, const typename Table::key_type& key,
                                               const typename Table::mapped_type& defaultValue = {}) {
  if (table) return _TryGetValueSafely(*table, key, defaultValue);
  LogError("Null Dic Error");
  return {};
}

template <class Table, class Factory>
typename Table::mapped_type& _TryGetOrNewDicValue(Table& table, const typename Table::key_type& key, Factory factory) {
  if (!table.count(key)) table.emplace(key, factory());
  return table.at(key);
}

// Sorts in place, ascending by a key that is read as a float. Equal keys keep their order.
template <class T, class Key>
std::vector<T>& _OrderBy(std::vector<T>& list, Key key) {
  std::stable_sort(list.begin(), list.end(),
                   [&](const T& a, const T& b) { return static_cast<float>(key(a)) < static_cast<float>(key(b)); });
  return list;
}

template <class T, class Map>
auto _Select(const std::vector<T>& list, Map map) {
  std::vector<std::decay_t<decltype(map(list.front()))>> mapped;
  for (const T& element : list) mapped.push_back(map(element));
  return mapped;
}

template <class T, class Condition>
std::vector<T> _Where(std::vector<T> list, Condition condition) {
  std::erase_if(list, [&](const T& element) { return !condition(element); });
  return list;
}

// The first element that meets the condition, or the type's empty value.
template <class T, class Condition>
T FindFirst(const std::vector<T>& list, Condition condition) {
  const auto found = std::find_if(list.begin(), list.end(), condition);
  return found == list.end() ? T() : *found;
}

template <class T>
bool Contains(const std::vector<T>& list, const std::type_identity_t<T>& value) {
  return std::find(list.begin(), list.end(), value) != list.end();
}

// A list of Refs or Shareds as handles on another class. Throws std::bad_cast for an element that is none.
template <class Target, class T>
auto _Cast(const std::vector<T>& list) {
  return _Select(list, [](const T& element) {
    auto cast = element.template As<Target>();
    if (element && !cast) throw std::bad_cast();
    return cast;
  });
}

// One page of `num` elements, as far as they exist. Pages count from 0.
template <class T>
std::vector<T> _GetElementFromIndex(const std::vector<T>& list, int page = 1, int num = 1) {
  const auto at = [&](int64_t index) { return list.begin() + std::clamp<int64_t>(index, 0, std::ssize(list)); };
  const int64_t first = int64_t{page} * num;
  return std::vector<T>(at(first), at(first + std::max(num, 0)));
}

// Consecutive pieces of `length` elements; the last may be shorter.
template <class T>
std::vector<std::vector<T>> _CastSplit(const std::vector<T>& list, int length) {
  std::vector<std::vector<T>> pieces;
  for (int page = 0; length > 0 && page * length < std::ssize(list); ++page) {
    pieces.push_back(_GetElementFromIndex(list, page, length));
  }
  return pieces;
}

template <class T, class Factory>
void _Expand(std::vector<T>& list, int capacity, Factory factory) {
  while (std::ssize(list) < capacity) list.push_back(factory());
}

// Where `value` belongs in a list sorted by an integer key. An empty list is an error and gives -1.
template <class T, class Key>
int _GetIndex(const std::vector<T>& orderList, const T& value, Key key) {
  if (orderList.empty()) {
    LogError("ExtendFunc GetIndex orderList.Count==0");
    return -1;
  }
  const auto before = [&](const T& element) { return key(element) < key(value); };
  return static_cast<int>(std::partition_point(orderList.begin(), orderList.end(), before) - orderList.begin());
}

template <class T>
T _Last(const std::vector<T>& list, const std::type_identity_t<T>& defaultValue = {}) {
  return list.empty() ? defaultValue : list.back();
}

// The first element that `value` is less than, else the last.
template <class T, class Less>
T _Next(const std::vector<T>& list, const auto& value, Less less) {
  for (const T& element : list) {
    if (less(value, element)) return element;
  }
  return _Last(list);
}

// The elements' texts, joined, without separators at the end.
template <class T>
std::string GetString(const std::vector<T>& list, const std::string& separator = ",") {
  std::string text;
  for (const T& element : list) text += ToText(element) + separator;
  while (!separator.empty() && text.ends_with(separator)) text.resize(text.size() - separator.size());
  return text;
}
