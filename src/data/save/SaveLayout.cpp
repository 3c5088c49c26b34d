#include "data/save/SaveLayout.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <functional>
#include <map>
#include <optional>
#include <unordered_map>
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

// Appends the entries of the compact object or list that begins at `at` and gives where it ends; npos for text with
// blanks between its parts, or that is not one. Blanks after a value are passed over where they are `allowed`.
size_t SplitAt(std::string_view text, size_t at, std::vector<Entry>& entries, bool allowed = false) {
  if (at + 1 >= text.size() || !IsContainer(text.substr(at))) return npos;
  const bool object = text[at] == '{';
  const char close = object ? '}' : ']';
  if (text[at + 1] == close) return at + 2;
  const size_t first = entries.size();
  for (++at;;) {
    const size_t start = at;
    if (!object && entries.size() - first == kMostListEntries) return npos;
    std::string_view key = object ? std::string_view() : IndexNames()[entries.size() - first];
    if (object) {
      const size_t keyEnd = at < text.size() && text[at] == '"' ? SkipString(text, at) : npos;
      if (keyEnd == npos || keyEnd >= text.size() || text[keyEnd] != ':') return npos;
      key = text.substr(at, keyEnd - at);
      at = keyEnd + 1;
    }
    const size_t end = SkipValue(text, at);
    if (end == npos || end >= text.size()) return npos;
    entries.push_back({key, text.substr(start, end - start)});
    const size_t after = allowed ? text.find_first_not_of(' ', end) : end;
    if (after == npos) return npos;
    if (text[after] == close) return after + 1;
    if (text[after] != ',') return npos;
    at = after + 1;
  }
}

// The entries of a compact object or list that is all of `value`.
std::optional<std::vector<Entry>> Split(std::string_view value, bool allowed = false) {
  std::vector<Entry> entries;
  if (SplitAt(value, 0, entries, allowed) != value.size()) return std::nullopt;
  return entries;
}

// A member of a record, with the entries of its value where that is a compact object or list.
struct Member {
  Entry entry;
  std::vector<Entry> entries;
  bool split = false;
};

// The members of a compact record, each container among them split as it is read, so that a record is read once.
std::optional<std::vector<Member>> SplitRecord(std::string_view json) {
  std::vector<Member> members;
  if (json.size() < 2 || json.front() != '{') return std::nullopt;
  if (json == "{}") return members;
  for (size_t at = 1;;) {
    const size_t start = at;
    const size_t keyEnd = at < json.size() && json[at] == '"' ? SkipString(json, at) : npos;
    if (keyEnd == npos || keyEnd >= json.size() || json[keyEnd] != ':') return std::nullopt;
    Member& member = members.emplace_back();
    size_t end = SplitAt(json, keyEnd + 1, member.entries);
    member.split = end != npos;
    if (!member.split) {
      member.entries.clear();
      end = SkipValue(json, keyEnd + 1);
    }
    if (end == npos || end >= json.size()) return std::nullopt;
    member.entry = {json.substr(start, keyEnd - start), json.substr(start, end - start)};
    if (json[end] == '}') return end + 1 == json.size() ? std::optional(std::move(members)) : std::nullopt;
    if (json[end] != ',') return std::nullopt;
    at = end + 1;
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

// What a record's last text held at one level: each entry's key and a hash of its text, in its order, and the keys it
// moved to the end there, in their stored order, each with where it last stood in the entries.
struct Level {
  std::vector<std::pair<std::string, size_t>> hashes;
  std::vector<std::pair<std::string, size_t>> moved;
};

struct Layout {
  Level record;
  size_t length = 0;                                     // That arranged texts are filled to.
  std::map<std::string, Level, std::less<>> containers;  // By the member's key.
};

std::map<std::string, Layout> g_Layouts;

std::string_view KeyOf(const Entry& entry) { return entry.key; }
std::string_view KeyOf(const std::pair<std::string, size_t>& kept) { return kept.first; }

// Finds entries by their keys, trying first where the caller expects them: entries mostly stay where they were.
template <class Keyed>
class Finder {
 public:
  explicit Finder(const std::vector<Keyed>& entries) : m_Entries(entries) {}

  // The index of the first entry of `key`, or npos.
  size_t Find(std::string_view key, size_t expected) {
    if (expected < m_Entries.size() && KeyOf(m_Entries[expected]) == key) return expected;
    if (m_Index.empty()) {
      for (size_t i = m_Entries.size(); i-- > 0;) m_Index[KeyOf(m_Entries[i])] = i;
    }
    const auto found = m_Index.find(key);
    return found == m_Index.end() ? npos : found->second;
  }

 private:
  const std::vector<Keyed>& m_Entries;
  std::unordered_map<std::string_view, size_t> m_Index;  // Made at the first miss.
};

// The stored order of `entries` by their index: those that kept their text since the level's last text, in their own
// order, then those that changed, the latest last. `hashes` are those of the entries' texts; remembers them.
std::vector<size_t> StoredOrder(Level& level, const std::vector<Entry>& entries, const std::vector<size_t>& hashes) {
  const bool first = level.hashes.empty();
  std::vector<bool> isChanged(entries.size());
  std::vector<size_t> changed;
  if (!first) {
    Finder last(level.hashes);
    for (size_t i = 0, expected = 0; i < entries.size(); ++i) {
      const size_t at = last.Find(entries[i].key, expected);
      if (at != npos) expected = at + 1;
      if (at == npos || level.hashes[at].second != hashes[i]) isChanged[changed.emplace_back(i)] = true;
    }
  }
  level.hashes.resize(entries.size());
  for (size_t i = 0; i < entries.size(); ++i) {
    // Mostly the key that stood there already.
    if (level.hashes[i].first != entries[i].key) level.hashes[i].first.assign(entries[i].key);
    level.hashes[i].second = hashes[i];
  }

  Finder now(entries);
  std::erase_if(level.moved, [&](auto& moved) {
    moved.second = now.Find(moved.first, moved.second);
    return moved.second == npos || isChanged[moved.second];
  });
  for (const size_t i : changed) level.moved.emplace_back(std::string(entries[i].key), i);
  // With everything moved, the own order does as well.
  if (level.moved.size() == entries.size() || entries.size() < kFewestEntries) level.moved.clear();

  std::vector<bool> isMoved(entries.size());
  for (const auto& moved : level.moved) isMoved[moved.second] = true;
  std::vector<size_t> order;
  order.reserve(entries.size());
  for (size_t i = 0; i < entries.size(); ++i) {
    if (!isMoved[i]) order.push_back(i);
  }
  for (const auto& moved : level.moved) order.push_back(moved.second);
  return order;
}

size_t HashOf(std::string_view text) { return std::hash<std::string_view>()(text); }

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
  const auto members = SplitRecord(json);
  if (!members) {
    Forget(key);
    return json;
  }
  Layout& layout = g_Layouts[key];
  std::vector<std::string> note;
  std::vector<std::string> texts;
  // A member's hash, as the record's level keeps it: that of its text, or for a container one made of its entries'.
  std::vector<size_t> memberHashes;
  std::vector<size_t> hashes;
  for (const Member& member : *members) {
    const std::string_view value = ValueOf(member.entry);
    if (!member.split || member.entries.size() < kFewestEntries) {
      if (const auto kept = layout.containers.find(member.entry.key); kept != layout.containers.end()) {
        layout.containers.erase(kept);
      }
      texts.emplace_back(member.entry.text);
      memberHashes.push_back(HashOf(member.entry.text));
      continue;
    }
    auto level = layout.containers.find(member.entry.key);
    if (level == layout.containers.end()) level = layout.containers.emplace(member.entry.key, Level()).first;
    hashes.clear();
    size_t combined = HashOf(member.entry.key) ^ member.entries.size();
    for (const Entry& entry : member.entries) {
      hashes.push_back(HashOf(entry.text));
      combined = (combined ^ hashes.back()) * 0x100000001B3ull + 0x9E3779B97F4A7C15ull;
    }
    memberHashes.push_back(combined);
    const std::vector<size_t> order = StoredOrder(level->second, member.entries, hashes);
    Note(note, member.entry.key, order, level->second.moved.size());
    std::vector<std::string_view> parts;
    parts.reserve(order.size());
    for (const size_t i : order) parts.push_back(member.entries[i].text);
    texts.push_back(std::string(member.entry.key) + ":" + Join(value.front(), parts, value.back()));
  }
  std::vector<Entry> arranged;
  arranged.reserve(members->size());
  for (size_t i = 0; i < members->size(); ++i) arranged.push_back({(*members)[i].entry.key, texts[i]});
  const std::vector<size_t> order = StoredOrder(layout.record, arranged, memberHashes);
  Note(note, kRecordKey, order, layout.record.moved.size());
  std::vector<std::string> stored;
  stored.reserve(order.size() + 1);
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
