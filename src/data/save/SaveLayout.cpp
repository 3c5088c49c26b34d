#include "data/save/SaveLayout.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <map>
#include <optional>
#include <set>
#include <vector>

namespace {

constexpr size_t npos = std::string_view::npos;
constexpr std::string_view kNoteKey = "\"SaveOrder\"";
// The whole record, in the note.
constexpr std::string_view kRecordKey = "\"\"";
// Smaller lists and maps are stored as they stand.
constexpr size_t kFewestEntries = 4;
// An arranged text is filled with blanks before its closing brace to a length that it keeps while it grows by less
// than the first and shrinks by less than the second: the database rewrites a record whose length changes whole.
constexpr size_t kRoomToGrow = 24, kMostBlanks = 96;

// A member of an object with its key, or an element of a list with its index as its key.
struct Entry {
  std::string_view key;
  std::string_view text;
};

// Longer lists are stored as they stand.
constexpr size_t kMostListEntries = 4096;

// The keys of list elements.
const std::vector<std::string>& IndexNames() {
  static const std::vector<std::string> names = [] {
    std::vector<std::string> all;
    for (size_t i = 0; i < kMostListEntries; ++i) all.push_back(std::to_string(i));
    return all;
  }();
  return names;
}

// The closing quote is the first one after `at` that an even run of backslashes goes before.
size_t SkipString(std::string_view json, size_t at) {
  for (size_t from = at + 1; from < json.size();) {
    const void* found = std::memchr(json.data() + from, '"', json.size() - from);
    if (!found) return npos;
    const size_t quote = static_cast<const char*>(found) - json.data();
    size_t escapes = 0;
    while (quote - escapes > from && json[quote - escapes - 1] == '\\') ++escapes;
    if (escapes % 2 == 0) return quote + 1;
    from = quote + 1;
  }
  return npos;
}

// The characters that the scan of a container stops at; a record is mostly text between them.
constexpr std::array<bool, 256> kStructural = [] {
  std::array<bool, 256> marks{};
  for (const char c : {'"', '{', '[', '}', ']'}) marks[static_cast<unsigned char>(c)] = true;
  return marks;
}();

// Where the value that begins at `at` ends; npos when it is cut short.
size_t SkipValue(std::string_view json, size_t at) {
  if (at >= json.size()) return npos;
  if (json[at] == '"') return SkipString(json, at);
  if (json[at] != '{' && json[at] != '[') {
    const size_t end = json.find_first_of(",}]", at);
    return end == at ? npos : end;
  }
  int depth = 0;
  for (size_t i = at; i < json.size(); ++i) {
    while (!kStructural[static_cast<unsigned char>(json[i])] && ++i < json.size()) {
    }
    if (i == json.size()) break;
    if (json[i] == '"') {
      i = SkipString(json, i);
      if (i == npos) return npos;
      --i;
    } else if (json[i] == '{' || json[i] == '[') {
      ++depth;
    } else if ((json[i] == '}' || json[i] == ']') && --depth == 0) {
      return i + 1;
    }
  }
  return npos;
}

bool IsContainer(std::string_view value) { return value.starts_with('{') || value.starts_with('['); }

// The entries of a compact object or list; none for text with blanks between its parts, or that is not one. Blanks
// after a value are passed over where they are `allowed`.
std::optional<std::vector<Entry>> Split(std::string_view value, bool allowed = false) {
  if (value.size() < 2 || !IsContainer(value)) return std::nullopt;
  const bool object = value.front() == '{';
  const char close = object ? '}' : ']';
  std::vector<Entry> entries;
  if (value.size() == 2) return value[1] == close ? std::optional(entries) : std::nullopt;
  for (size_t at = 1;;) {
    const size_t start = at;
    if (!object && entries.size() == kMostListEntries) return std::nullopt;
    std::string_view key = object ? std::string_view() : IndexNames()[entries.size()];
    if (object) {
      const size_t keyEnd = value[at] == '"' ? SkipString(value, at) : npos;
      if (keyEnd == npos || keyEnd >= value.size() || value[keyEnd] != ':') return std::nullopt;
      key = value.substr(at, keyEnd - at);
      at = keyEnd + 1;
    }
    const size_t end = SkipValue(value, at);
    if (end == npos || end >= value.size()) return std::nullopt;
    entries.push_back({key, value.substr(start, end - start)});
    const size_t after = allowed ? value.find_first_not_of(' ', end) : end;
    if (after == npos) return std::nullopt;
    if (value[after] == close) return after + 1 == value.size() ? std::optional(entries) : std::nullopt;
    if (value[after] != ',') return std::nullopt;
    at = after + 1;
  }
}

// The value of an entry of an object.
std::string_view ValueOf(const Entry& entry) { return entry.text.substr(entry.key.size() + 1); }

template <class Parts>
std::string Join(char open, const Parts& parts, char close) {
  size_t length = 2 + parts.size();
  for (const auto& part : parts) length += std::string_view(part).size();
  std::string text;
  text.reserve(length);
  text += open;
  for (const auto& part : parts) {
    if (text.size() > 1) text += ',';
    text += part;
  }
  return text += close;
}

// What a record's last text held at one level, by a hash of each entry, and the keys it moved to the end there, in
// their stored order.
struct Level {
  std::map<std::string, size_t, std::less<>> hashes;
  std::vector<std::string> moved;
};

struct Layout {
  Level record;
  size_t length = 0;                                     // That arranged texts are filled to.
  std::map<std::string, Level, std::less<>> containers;  // By the member's key.
};

std::map<std::string, Layout> g_Layouts;

size_t IndexOf(const std::vector<Entry>& entries, std::string_view key) {
  return std::ranges::find(entries, key, &Entry::key) - entries.begin();
}

// The stored order of `entries` by their index: those that kept their text since the level's last text, in their own
// order, then those that changed, the latest last. Remembers the new texts.
std::vector<size_t> StoredOrder(Level& level, const std::vector<Entry>& entries) {
  const bool first = level.hashes.empty();
  std::vector<std::string_view> changed;
  for (const Entry& entry : entries) {
    const size_t hash = std::hash<std::string_view>()(entry.text);
    const auto last = level.hashes.find(entry.key);
    if (last != level.hashes.end()) {
      if (last->second == hash) continue;
      last->second = hash;
    } else {
      level.hashes.emplace(entry.key, hash);
    }
    if (!first) changed.push_back(entry.key);
  }
  // Entries that are gone.
  if (level.hashes.size() > entries.size()) {
    std::erase_if(level.hashes, [&](const auto& kept) { return IndexOf(entries, kept.first) == entries.size(); });
  }
  std::erase_if(level.moved, [&](const std::string& key) {
    return IndexOf(entries, key) == entries.size() || std::ranges::find(changed, key) != changed.end();
  });
  level.moved.insert(level.moved.end(), changed.begin(), changed.end());
  // With everything moved, the own order does as well.
  if (level.moved.size() == entries.size() || entries.size() < kFewestEntries) level.moved.clear();

  std::vector<bool> isMoved(entries.size());
  std::vector<size_t> movedAt;
  for (const std::string& key : level.moved) isMoved[movedAt.emplace_back(IndexOf(entries, key))] = true;
  std::vector<size_t> order;
  order.reserve(entries.size());
  for (size_t i = 0; i < entries.size(); ++i) {
    if (!isMoved[i]) order.push_back(i);
  }
  order.insert(order.end(), movedAt.begin(), movedAt.end());
  return order;
}

// Adds to the note where the `moved` entries that are stored last belong.
void Note(std::vector<std::string>& note, std::string_view key, const std::vector<size_t>& order, size_t moved) {
  if (moved == 0) return;
  std::vector<std::string> indices;
  for (size_t i = order.size() - moved; i < order.size(); ++i) indices.push_back(std::to_string(order[i]));
  note.push_back(std::string(key) + ":" + Join('[', indices, ']'));
}

// The entries in their own order, from their stored order and the note's indices of the last of them.
std::optional<std::vector<std::string_view>> OwnOrder(const std::vector<std::string_view>& stored,
                                                      const std::vector<size_t>& last) {
  const size_t count = stored.size();
  if (last.size() > count) return std::nullopt;
  std::vector<bool> isLast(count);
  for (const size_t index : last) {
    if (index >= count || isLast[index]) return std::nullopt;
    isLast[index] = true;
  }
  std::vector<std::string_view> own(count);
  size_t next = 0;
  for (size_t i = 0; i < count; ++i) {
    if (!isLast[i]) own[i] = stored[next++];
  }
  for (const size_t index : last) own[index] = stored[next++];
  return own;
}

std::optional<std::vector<size_t>> Indices(std::string_view list) {
  const auto entries = Split(list);
  if (!entries || !list.starts_with('[')) return std::nullopt;
  std::vector<size_t> indices;
  for (const Entry& entry : *entries) {
    size_t index = 0;
    if (entry.text.empty() || entry.text.size() > 9) return std::nullopt;
    for (const char digit : entry.text) {
      if (digit < '0' || digit > '9') return std::nullopt;
      index = index * 10 + static_cast<size_t>(digit - '0');
    }
    indices.push_back(index);
  }
  return indices;
}

}  // namespace

std::string SaveLayout::Arrange(const std::string& key, const std::string& json) {
  const auto members = Split(json);
  if (!members || !json.starts_with('{')) {
    Forget(key);
    return json;
  }
  Layout& layout = g_Layouts[key];
  std::vector<std::string> note;
  std::vector<std::string> texts;
  for (const Entry& member : *members) {
    const std::string_view value = ValueOf(member);
    const auto entries = IsContainer(value) ? Split(value) : std::nullopt;
    if (!entries || entries->size() < kFewestEntries) {
      if (const auto kept = layout.containers.find(member.key); kept != layout.containers.end()) {
        layout.containers.erase(kept);
      }
      texts.emplace_back(member.text);
      continue;
    }
    auto level = layout.containers.find(member.key);
    if (level == layout.containers.end()) level = layout.containers.emplace(member.key, Level()).first;
    const std::vector<size_t> order = StoredOrder(level->second, *entries);
    Note(note, member.key, order, level->second.moved.size());
    std::vector<std::string_view> parts;
    parts.reserve(order.size());
    for (const size_t i : order) parts.push_back((*entries)[i].text);
    texts.push_back(std::string(member.key) + ":" + Join(value.front(), parts, value.back()));
  }
  std::vector<Entry> arranged;
  for (size_t i = 0; i < members->size(); ++i) arranged.push_back({(*members)[i].key, texts[i]});
  const std::vector<size_t> order = StoredOrder(layout.record, arranged);
  Note(note, kRecordKey, order, layout.record.moved.size());
  std::vector<std::string> stored;
  for (const size_t i : order) stored.push_back(std::move(texts[i]));
  if (note.empty()) {
    layout.length = 0;
    return Join('{', stored, '}');
  }
  stored.push_back(std::string(kNoteKey) + ":" + Join('{', note, '}'));
  std::string text = Join('{', stored, '}');
  if (text.size() > layout.length || layout.length - text.size() > kMostBlanks)
    layout.length = text.size() + kRoomToGrow;
  text.insert(text.size() - 1, layout.length - text.size(), ' ');
  return text;
}

void SaveLayout::Forget(const std::string& key) { g_Layouts.erase(key); }

void SaveLayout::ForgetAll() { g_Layouts.clear(); }

std::string SaveLayout::Restore(std::string_view json) {
  const auto members = Split(json, true);
  if (!members || !json.starts_with('{')) return std::string(json);
  const auto noteAt = std::ranges::find(*members, kNoteKey, &Entry::key);
  if (noteAt == members->end()) return std::string(json);
  const auto note = Split(ValueOf(*noteAt));
  if (!note || !ValueOf(*noteAt).starts_with('{')) return std::string(json);
  std::map<std::string_view, std::vector<size_t>> last;
  for (const Entry& entry : *note) {
    const auto indices = Indices(ValueOf(entry));
    if (!indices) return std::string(json);
    last[entry.key] = *indices;
  }

  // What follows the note was added after the record was arranged.
  std::vector<std::string_view> stored;
  for (auto member = members->begin(); member != noteAt; ++member) stored.push_back(member->text);
  const auto record = OwnOrder(stored, last[std::string_view(kRecordKey)]);
  if (!record) return std::string(json);
  std::vector<std::string> parts;
  for (const std::string_view member : *record) {
    const size_t keyEnd = SkipString(member, 0);
    const std::string_view key = member.substr(0, keyEnd), value = member.substr(keyEnd + 1);
    const auto found = last.find(key);
    if (found == last.end()) {
      parts.emplace_back(member);
      continue;
    }
    const auto entries = Split(value);
    if (!entries) return std::string(json);
    std::vector<std::string_view> texts;
    for (const Entry& entry : *entries) texts.push_back(entry.text);
    const auto own = OwnOrder(texts, found->second);
    if (!own) return std::string(json);
    parts.push_back(std::string(key) + ":" + Join(value.front(), *own, value.back()));
  }
  for (auto member = noteAt + 1; member != members->end(); ++member) parts.emplace_back(member->text);
  return Join('{', parts, '}');
}
