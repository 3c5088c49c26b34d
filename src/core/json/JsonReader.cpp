// JsonUtil::Read. The parser's events go straight into the target's fields; no document is built in between.

#include <strings.h>

#include <cfloat>
#include <charconv>
#include <nlohmann/json.hpp>
#include <unordered_set>

#include "core/JsonUtil.h"

namespace {

using Json = nlohmann::json;

const Field* FindField(const FieldList& fields, const std::string& key) {
  for (const Field& field : fields) {
    if (field.name == key) return &field;
  }
  for (const Field& field : fields) {
    if (field.name.size() == key.size() && strncasecmp(field.name.data(), key.data(), key.size()) == 0) {
      return &field;
    }
  }
  return nullptr;
}

bool StoreReal(Value target, double number) {
  switch (target.Kind()) {
    case ValueKind::Double:
      target.As<double>() = number;
      return true;
    case ValueKind::Float:
      // The shortest text of the largest float lies a hair above it.
      if (std::isfinite(number) && std::abs(number) > FLT_MAX * (1 + 0x1p-25)) return false;
      target.As<float>() = static_cast<float>(number);
      return true;
    case ValueKind::Integer:
      return number == std::trunc(number) && std::abs(number) < 0x1p63 &&
             target.SetInteger(static_cast<int64_t>(number));
    default:
      return false;
  }
}

bool StoreInteger(Value target, int64_t number) {
  switch (target.Kind()) {
    case ValueKind::Integer:
    case ValueKind::Enum:
      return target.SetInteger(number);
    case ValueKind::Bool:
      target.As<bool>() = number != 0;
      return true;
    case ValueKind::Text:
      return target.Parse(std::to_string(number));
    default:
      return StoreReal(target, static_cast<double>(number));
  }
}

// Numbers, flags and enumerations may come as text too.
bool StoreText(Value target, const std::string& text) {
  switch (target.Kind()) {
    case ValueKind::Text:
      target.As<std::string>() = text;
      return true;
    case ValueKind::Enum: {
      auto number = target.Enum().ValueOf(text);
      if (!number) number = target.Enum().ValueOf(text, true);
      if (!number) number = ParseInteger(text);
      return number && target.SetInteger(*number);
    }
    case ValueKind::Float:
    case ValueKind::Double:
      if (text == "NaN") return StoreReal(target, NAN);
      if (text == "Infinity" || text == "-Infinity") return StoreReal(target, text[0] == '-' ? -INFINITY : INFINITY);
      return target.Parse(text);
    case ValueKind::Bool:
    case ValueKind::Integer:
    case ValueKind::Opaque:
      return target.Parse(text);
    default:
      return false;
  }
}

bool StoreNull(Value target) {
  switch (target.Kind()) {
    case ValueKind::Nullable:
    case ValueKind::List:
    case ValueKind::Map:
      target.Clear();
      return true;
    case ValueKind::Text:
      target.As<std::string>().clear();
      return true;
    default:
      return target.Kind() == ValueKind::Record;
  }
}

// An empty Value stands for a part of the text that is passed over.
class JsonReader : public Json::json_sax_t {
 public:
  JsonReader(Value root, JsonUtil::NullEntries nullEntries, size_t maxText, bool skipsMisfits = false)
      : m_NullEntries(nullEntries), m_MaxText(maxText), m_SkipsMisfits(skipsMisfits), m_Next(root) {}

  const std::string& Failure() const { return m_Failure; }
  // What was passed over because it did not fit, each with its place.
  const std::vector<std::string>& Skipped() const { return m_Skipped; }
  // The outermost record's fields that were found and fitted.
  int KeptFields() const { return m_KeptFields; }

  bool null() override {
    if (m_NullEntries == JsonUtil::NullEntries::Drop && (IsInside(ValueKind::List) || IsInside(ValueKind::Map)))
      return true;
    const Value target = NextSlot();
    return !target || StoreNull(target) || Misfit("null is not allowed");
  }
  bool boolean(bool flag) override {
    return Store([&](Value target) { return StoreText(target, flag ? "true" : "false"); });
  }
  bool number_integer(int64_t number) override {
    return Store([&](Value target) { return StoreInteger(target, number); });
  }
  bool number_unsigned(uint64_t number) override {
    if (std::in_range<int64_t>(number)) return number_integer(static_cast<int64_t>(number));
    return number_float(static_cast<double>(number), std::to_string(number));
  }
  bool number_float(double number, const std::string& text) override {
    return Store([&](Value target) {
      return target.Kind() == ValueKind::Text ? StoreText(target, text) : StoreReal(target, number);
    });
  }
  bool string(std::string& text) override {
    if (text.size() > m_MaxText) {
      if (!Note(fmt::format("a text of {} bytes is cut to {}", text.size(), m_MaxText))) return false;
      size_t end = m_MaxText;
      while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end;
      text.resize(end);
    }
    return Store([&](Value target) { return StoreText(target, text); });
  }
  bool binary(binary_t&) override { return false; }

  bool start_array(size_t) override { return Enter({ValueKind::List}); }
  bool end_array() override { return Leave(); }
  bool start_object(size_t) override { return Enter({ValueKind::Record, ValueKind::Map}); }
  bool end_object() override { return Leave(); }

  // A key that comes twice in one object is damage: the first one's value stays, and the later ones are passed over.
  bool key(std::string& name) override {
    Level& level = m_Levels.back();
    m_Next = {};
    m_PassOver = false;
    if (!level.container) return true;
    if (level.container.Kind() == ValueKind::Record) {
      const Field* field = FindField(level.fields, name);
      level.field = field ? name : "";
      if (!field) return true;
      const size_t index = static_cast<size_t>(field - &level.fields[0]);
      if (level.found.empty()) level.found.resize(level.fields.size());
      if (level.found[index]) return Note("a key comes twice");
      level.found[index] = true;
      m_Next = field->value;
      if (m_Levels.size() == 1) {
        ++m_KeptFields;
        m_FoundFields.emplace_back(field->name);
      }
      return true;
    }
    m_PassOver = true;
    if (name.size() > m_MaxText) return Note("a key is too long");
    if (!level.keys.insert(name).second) return Note("a key comes twice");
    m_PassOver = false;
    m_MapKey = name;
    return true;
  }

  // A value that is no JSON at all, such as a word or a broken number: the field keeps what it had.
  bool unreadable() {
    if (IsInside(ValueKind::List) || IsInside(ValueKind::Map)) return Misfit("an entry cannot be read");
    const Value target = NextSlot();
    return !target || Misfit("a value cannot be read");
  }
  // A bare NaN or Infinity, which JSON does not have. A text field, such as an amount, takes an infinity as a number
  // beyond any count, or below any; any other field keeps what it had, and an entry is left out.
  bool nonFinite(const std::string& word) {
    if (IsInside(ValueKind::List) || IsInside(ValueKind::Map)) return Misfit("an entry is not a number");
    Value made;
    const Value target = NextTarget(&made);
    if (!target) return true;
    if (target.Kind() == ValueKind::Text && word != "NaN") {
      target.As<std::string>() = word.starts_with('-') ? "-1e400" : "1e400";
      return ++m_Stored, true;
    }
    if (made) made.Clear();
    return Misfit("a value is not a number");
  }
  // Values stored, however deep.
  int Stored() const { return m_Stored; }
  // Whether the object or list just entered is passed over: what it holds, however deep, goes nowhere.
  bool PassingOver() const { return !m_Levels.empty() && !m_Levels.back().container; }
  // The outermost record's fields whose keys were found, as the record names them.
  std::vector<std::string>& FoundFields() { return m_FoundFields; }

  // The library's own message would quote the text, which may be personal.
  bool parse_error(size_t position, const std::string&, const Json::exception&) override {
    return Fail(fmt::format("malformed text at byte {}", position));
  }

 private:
  static constexpr size_t kMaxDepth = 64;

  struct Level {
    Value container;
    FieldList fields;
    std::string field;
    std::vector<bool> found;               // A record's fields whose keys have come.
    std::unordered_set<std::string> keys;  // A map's keys that have come.
  };

  bool IsInside(ValueKind kind) const {
    return !m_Levels.empty() && m_Levels.back().container && m_Levels.back().container.Kind() == kind;
  }

  bool InCollection() const { return IsInside(ValueKind::List) || IsInside(ValueKind::Map); }

  Value NextSlot() {
    if (IsInside(ValueKind::List)) return m_Levels.back().container.Append();
    if (!IsInside(ValueKind::Map)) return std::exchange(m_Next, {});
    if (std::exchange(m_PassOver, false)) return {};
    const Value entry = m_Levels.back().container.Entry(m_MapKey);
    if (!entry) {
      if (Misfit("a key has the wrong type")) return {};
      throw std::invalid_argument(m_Failure);
    }
    StoreNull(entry);  // An entry replaces an earlier one of its key.
    return entry;
  }

  // The next slot, or what it holds when it is a nullable. `made` is the outermost nullable filled for it, which a
  // value that does not fit empties again.
  Value NextTarget(Value* made = nullptr) {
    Value target = NextSlot();
    while (target && target.Kind() == ValueKind::Nullable) {
      if (target.Target()) {
        target = target.Target();
        continue;
      }
      if (made && !*made) *made = target;
      target = target.Emplace();
    }
    return target;
  }

  bool Store(const auto& store, const char* reason = "a value has the wrong type or is out of range") {
    Value made;
    const bool entry = InCollection();
    const Value target = NextTarget(&made);
    if (!target) return true;
    if (store(target)) return ++m_Stored, true;
    if (made) made.Clear();
    const bool goesOn = Misfit(reason);
    if (entry) DropEntry();
    return goesOn;
  }

  bool Enter(std::initializer_list<ValueKind> kinds) {
    if (m_Levels.size() == kMaxDepth) return Fail("nested too deeply");
    Value made;
    const bool entry = InCollection();
    const Value target = NextTarget(&made);
    if (target && std::ranges::count(kinds, target.Kind()) == 0) {
      if (made) made.Clear();
      const bool goesOn = Misfit("a value has the wrong type");
      if (entry) DropEntry();
      if (!goesOn) return false;
      m_Levels.push_back({});  // Everything inside is passed over.
      return true;
    }
    Level level{target};
    if (target && target.Kind() == ValueKind::Record) level.fields = target.Fields();
    m_Levels.push_back(std::move(level));
    return true;
  }

  // An entry that is not of its list's or map's kind is left out, as a null one is: no list or map keeps an entry
  // that holds nothing.
  void DropEntry() {
    const Value& container = m_Levels.back().container;
    if (container.Kind() == ValueKind::List) {
      container.RemoveLast();
    } else {
      container.Erase(m_MapKey);
    }
  }

  bool Leave() {
    m_Levels.pop_back();
    return true;
  }

  // A value found for a field that does not fit it: fails, or when misfits are skipped, notes the place and goes on.
  bool Misfit(const std::string& reason) {
    if (m_SkipsMisfits && m_Levels.size() == 1) --m_KeptFields;
    return Note(reason);
  }

  // Fails, or when misfits are skipped, notes the place and goes on.
  bool Note(const std::string& reason) {
    if (!m_SkipsMisfits) return Fail(reason);
    Fail(reason);
    m_Skipped.push_back(std::exchange(m_Failure, {}));
    return true;
  }

  bool Fail(const std::string& reason) {
    std::string path;
    for (const Level& level : m_Levels) {
      if (!level.field.empty()) path += (path.empty() ? "" : ".") + level.field;
      if (level.container && level.container.Kind() == ValueKind::List && level.container.Count() > 0) {
        path += fmt::format("[{}]", level.container.Count() - 1);
      }
    }
    m_Failure = path.empty() ? reason : reason + ", in " + path;
    return false;
  }

  const JsonUtil::NullEntries m_NullEntries;
  const size_t m_MaxText;
  const bool m_SkipsMisfits;
  std::vector<std::string> m_Skipped;
  int m_KeptFields = 0;
  int m_Stored = 0;
  std::vector<std::string> m_FoundFields;
  std::vector<Level> m_Levels;
  Value m_Next;
  bool m_PassOver = false;  // The value of the map's last key is passed over.
  std::string m_MapKey;
  std::string m_Failure;
};

// Reads a text that may be damaged into a JsonReader, as far as it goes. A word or a broken number or text where a
// value belongs is a value that fits nothing, and reading goes on after it. Where the text stops short or its shape
// breaks, reading stops: what was read before stays, but a word or number that touches the end, which may have been
// cut, is left out. Half a surrogate pair becomes U+FFFD.
class LenientParser {
 public:
  LenientParser(std::string_view text, JsonReader& reader) : m_Text(text), m_Reader(reader) {}

  // False when the text stopped short or broke off; `Stop()` then says where.
  bool Parse() { return ReadValue(); }
  size_t Stop() const { return m_At; }

 private:
  enum class Outcome { Good, Bad, Cut };

  static bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }
  static bool EndsWord(char c) {
    return IsBlank(c) || c == ',' || c == ':' || c == '[' || c == ']' || c == '{' || c == '}' || c == '"';
  }

  bool AtEnd() const { return m_At >= m_Text.size(); }
  // The next character that is not a blank, or 0 at the end.
  char Next() {
    while (!AtEnd() && IsBlank(m_Text[m_At])) ++m_At;
    return AtEnd() ? '\0' : m_Text[m_At];
  }

  bool ReadValue() {
    switch (Next()) {
      case '\0':
        return false;
      case '{':
        return ReadObject();
      case '[':
        return ReadArray();
      case '"': {
        std::string text;
        const Outcome outcome = ReadString(text);
        if (outcome == Outcome::Cut) return false;
        return outcome == Outcome::Good ? m_Reader.string(text) : m_Reader.unreadable();
      }
      default:
        return ReadWord();
    }
  }

  bool ReadObject() {
    ++m_At;
    if (!m_Reader.start_object(std::string::npos)) return false;
    if (m_Reader.PassingOver()) return PassOver() && m_Reader.end_object();
    if (Next() == '}') return ++m_At, m_Reader.end_object();
    while (true) {
      std::string name;
      if (Next() != '"' || ReadString(name) != Outcome::Good || Next() != ':') return false;
      ++m_At;
      if (!m_Reader.key(name) || !ReadValue()) return false;
      const char after = Next();
      if (after == '}') return ++m_At, m_Reader.end_object();
      if (after != ',') return false;
      ++m_At;
    }
  }

  bool ReadArray() {
    ++m_At;
    if (!m_Reader.start_array(std::string::npos)) return false;
    if (m_Reader.PassingOver()) return PassOver() && m_Reader.end_array();
    if (Next() == ']') return ++m_At, m_Reader.end_array();
    while (true) {
      if (!ReadValue()) return false;
      const char after = Next();
      if (after == ']') return ++m_At, m_Reader.end_array();
      if (after != ',') return false;
      ++m_At;
    }
  }

  // From just inside an object or list that goes nowhere to just after its end, without reading what it holds, so that
  // a value nested however deep is passed over like any other. False when the text stops first.
  bool PassOver() {
    for (size_t depth = 1; !AtEnd();) {
      const char c = m_Text[m_At++];
      if (c == '"') {
        while (!AtEnd() && m_Text[m_At] != '"') m_At += m_Text[m_At] == '\\' ? 2 : 1;
        if (AtEnd()) return false;
        ++m_At;
      } else if (c == '[' || c == '{') {
        ++depth;
      } else if ((c == ']' || c == '}') && --depth == 0) {
        return true;
      }
    }
    return false;
  }

  bool ReadWord() {
    const size_t start = m_At;
    while (!AtEnd() && !EndsWord(m_Text[m_At])) ++m_At;
    if (AtEnd() || m_At == start) return false;
    const std::string_view word = m_Text.substr(start, m_At - start);
    if (word == "true" || word == "false") return m_Reader.boolean(word == "true");
    if (word == "null") return m_Reader.null();
    if (word == "NaN" || word == "Infinity" || word == "-Infinity") return m_Reader.nonFinite(std::string(word));
    return ReadNumber(word);
  }

  bool ReadNumber(std::string_view word) {
    // -?(0|[1-9][0-9]*)(\.[0-9]+)?([eE][+-]?[0-9]+)?
    size_t at = word.starts_with('-') ? 1 : 0;
    const auto digits = [&] {
      const size_t from = at;
      while (at < word.size() && word[at] >= '0' && word[at] <= '9') ++at;
      return at - from;
    };
    const size_t whole = digits();
    bool sound = whole > 0 && (whole == 1 || word[at - whole] != '0');
    const bool integral = at == word.size();
    if (sound && at < word.size() && word[at] == '.') ++at, sound = digits() > 0;
    if (sound && at < word.size() && (word[at] == 'e' || word[at] == 'E')) {
      ++at;
      if (at < word.size() && (word[at] == '+' || word[at] == '-')) ++at;
      sound = digits() > 0;
    }
    if (!sound || at != word.size()) return m_Reader.unreadable();
    const char* first = word.data();
    const char* last = word.data() + word.size();
    if (integral) {
      int64_t number = 0;
      if (std::from_chars(first, last, number).ec == std::errc()) return m_Reader.number_integer(number);
      uint64_t positive = 0;
      if (std::from_chars(first, last, positive).ec == std::errc()) return m_Reader.number_unsigned(positive);
    }
    const std::string text(word);
    return m_Reader.number_float(std::strtod(text.c_str(), nullptr), text);
  }

  // Four hexadecimal digits after "\u"; false when they are not, or not all there.
  bool ReadCode(unsigned& code) {
    if (m_At + 4 > m_Text.size()) return false;
    const auto [end, error] = std::from_chars(m_Text.data() + m_At, m_Text.data() + m_At + 4, code, 16);
    if (error != std::errc() || end != m_Text.data() + m_At + 4) return false;
    m_At += 4;
    return true;
  }

  static void AppendUtf8(std::string& text, unsigned code) {
    if (code < 0x80) {
      text += static_cast<char>(code);
    } else if (code < 0x800) {
      text += static_cast<char>(0xC0 | (code >> 6));
      text += static_cast<char>(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
      text += static_cast<char>(0xE0 | (code >> 12));
      text += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
      text += static_cast<char>(0x80 | (code & 0x3F));
    } else {
      text += static_cast<char>(0xF0 | (code >> 18));
      text += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
      text += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
      text += static_cast<char>(0x80 | (code & 0x3F));
    }
  }

  // From the opening quote. A bad escape spoils the text, which is still read to its closing quote.
  Outcome ReadString(std::string& text) {
    ++m_At;
    bool good = true;
    while (true) {
      if (AtEnd()) return Outcome::Cut;
      const char c = m_Text[m_At++];
      if (c == '"') return good ? Outcome::Good : Outcome::Bad;
      if (c != '\\') {
        text += c;
        continue;
      }
      if (AtEnd()) return Outcome::Cut;
      const char escaped = m_Text[m_At++];
      switch (escaped) {
        case '"':
        case '\\':
        case '/':
          text += escaped;
          break;
        case 'b':
          text += '\b';
          break;
        case 'f':
          text += '\f';
          break;
        case 'n':
          text += '\n';
          break;
        case 'r':
          text += '\r';
          break;
        case 't':
          text += '\t';
          break;
        case 'u':
        case 'U': {
          unsigned code = 0;
          if (!ReadCode(code)) {
            if (m_At + 4 > m_Text.size()) return Outcome::Cut;
            good = false;
            break;
          }
          if (code >= 0xD800 && code <= 0xDBFF) {
            const size_t high = m_At;
            unsigned low = 0;
            if (m_At + 2 <= m_Text.size() && m_Text[m_At] == '\\' &&
                (m_Text[m_At + 1] == 'u' || m_Text[m_At + 1] == 'U')) {
              m_At += 2;
              if (ReadCode(low) && low >= 0xDC00 && low <= 0xDFFF) {
                code = 0x10000 + ((code - 0xD800) << 10) + (low - 0xDC00);
              } else {
                m_At = high;
                code = 0xFFFD;
              }
            } else {
              code = 0xFFFD;
            }
          } else if (code >= 0xDC00 && code <= 0xDFFF) {
            code = 0xFFFD;
          }
          AppendUtf8(text, code);
          break;
        }
        default:
          good = false;
      }
    }
  }

  const std::string_view m_Text;
  JsonReader& m_Reader;
  size_t m_At = 0;
};

}  // namespace

JsonUtil::Fitted JsonUtil::ReadWhatFits(std::string_view json, Value target, const std::string& fileName) {
  Fitted fitted;
  if (json.empty()) return fitted;
  JsonReader reader(target, NullEntries::Drop, kMaxSavedText, true);
  LenientParser parser(json, reader);
  try {
    const bool whole = parser.Parse();
    for (const std::string& skipped : reader.Skipped()) LogWarning(fileName + " keeps a default: " + skipped);
    if (!whole) {
      LogWarning(fmt::format("{} is read up to byte {} of {}{}", fileName, parser.Stop(), json.size(),
                             reader.Failure().empty() ? "" : ": " + reader.Failure()));
    }
    // A text cut short must have given a value at least.
    fitted.read =
        whole ? reader.KeptFields() > 0 || reader.Skipped().empty() : reader.KeptFields() > 0 && reader.Stored() > 0;
    fitted.whole = whole && reader.Skipped().empty();
    fitted.cut = !whole;
    fitted.stored = reader.Stored();
    fitted.fields = std::move(reader.FoundFields());
  } catch (const std::exception& error) {
    LogWarning(fileName + "-----json字符串序列化为对象 异常-----" + error.what());
    return {};
  }
  if (!fitted.read) LogWarning(fileName + "-----json字符串序列化为对象 异常-----nothing in it fits");
  return fitted;
}

bool JsonUtil::Read(std::string_view json, Value target, const std::string& fileName, NullEntries nullEntries,
                    size_t maxText) {
  if (json.empty()) {
    LogWarning("--------JsonUtil.FormJson json string is NULL--------");
    return false;
  }
  JsonReader reader(target, nullEntries, maxText);
  std::string failure;
  try {
    if (Json::sax_parse(json, &reader)) return true;
    failure = reader.Failure();
  } catch (const std::exception& error) {
    failure = error.what();
  }
  LogWarning(fileName + "-----json字符串序列化为对象 异常-----" + failure);
  return false;
}
