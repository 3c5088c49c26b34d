// JsonUtil::Read. The parser's events go straight into the target's fields; no document is built in between.

#include <strings.h>

#include <cfloat>
#include <charconv>
#include <nlohmann/json.hpp>

#include "core/JsonUtil.h"

namespace {

using Json = nlohmann::json;

Value FindField(const FieldList& fields, const std::string& key) {
  if (Value exact = fields.Find(key)) return exact;
  for (const Field& field : fields) {
    if (field.name.size() == key.size() && strncasecmp(field.name.data(), key.data(), key.size()) == 0) {
      return field.value;
    }
  }
  return {};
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
  JsonReader(Value root, JsonUtil::NullEntries nullEntries, bool skipsMisfits = false)
      : m_NullEntries(nullEntries), m_SkipsMisfits(skipsMisfits), m_Next(root) {}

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
    return Store([&](Value target) { return StoreText(target, text); });
  }
  bool binary(binary_t&) override { return false; }

  bool start_array(size_t) override { return Enter({ValueKind::List}); }
  bool end_array() override { return Leave(); }
  bool start_object(size_t) override { return Enter({ValueKind::Record, ValueKind::Map}); }
  bool end_object() override { return Leave(); }

  bool key(std::string& name) override {
    Level& level = m_Levels.back();
    m_Next = {};
    if (!level.container) return true;
    if (level.container.Kind() == ValueKind::Record) {
      m_Next = FindField(level.fields, name);
      level.field = m_Next ? name : "";
      if (m_Next && m_Levels.size() == 1) ++m_KeptFields;
      return true;
    }
    m_MapKey = name;
    return true;
  }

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
  };

  bool IsInside(ValueKind kind) const {
    return !m_Levels.empty() && m_Levels.back().container && m_Levels.back().container.Kind() == kind;
  }

  Value NextSlot() {
    if (IsInside(ValueKind::List)) return m_Levels.back().container.Append();
    if (!IsInside(ValueKind::Map)) return std::exchange(m_Next, {});
    const Value entry = m_Levels.back().container.Entry(m_MapKey);
    if (!entry) {
      if (Misfit("a key has the wrong type")) return {};
      throw std::invalid_argument(m_Failure);
    }
    StoreNull(entry);  // An entry replaces an earlier one of its key.
    return entry;
  }

  // The next slot, or what it holds when it is a nullable.
  Value NextTarget() {
    Value target = NextSlot();
    while (target && target.Kind() == ValueKind::Nullable)
      target = target.Target() ? target.Target() : target.Emplace();
    return target;
  }

  bool Store(const auto& store) {
    const Value target = NextTarget();
    return !target || store(target) || Misfit("a value has the wrong type or is out of range");
  }

  bool Enter(std::initializer_list<ValueKind> kinds) {
    if (m_Levels.size() == kMaxDepth) return Fail("nested too deeply");
    const Value target = NextTarget();
    if (target && std::ranges::count(kinds, target.Kind()) == 0) {
      if (!Misfit("a value has the wrong type")) return false;
      m_Levels.push_back({});  // Everything inside is passed over.
      return true;
    }
    m_Levels.push_back({target, target && target.Kind() == ValueKind::Record ? target.Fields() : FieldList()});
    return true;
  }

  bool Leave() {
    m_Levels.pop_back();
    return true;
  }

  // Fails, or when misfits are skipped, notes the place and goes on.
  bool Misfit(const std::string& reason) {
    if (!m_SkipsMisfits) return Fail(reason);
    if (m_Levels.size() == 1) --m_KeptFields;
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
  const bool m_SkipsMisfits;
  std::vector<std::string> m_Skipped;
  int m_KeptFields = 0;
  std::vector<Level> m_Levels;
  Value m_Next;
  std::string m_MapKey;
  std::string m_Failure;
};

// Escapes of half a surrogate pair, which the parser refuses, become the replacement character.
std::string MendSurrogates(std::string_view json) {
  const auto surrogateAt = [&](size_t at, unsigned low, unsigned high) {
    if (at + 6 > json.size() || json[at] != '\\' || (json[at + 1] != 'u' && json[at + 1] != 'U')) return false;
    unsigned code = 0;
    const auto [end, error] = std::from_chars(json.data() + at + 2, json.data() + at + 6, code, 16);
    return error == std::errc() && end == json.data() + at + 6 && code >= low && code <= high;
  };
  std::string mended;
  mended.reserve(json.size());
  for (size_t i = 0; i < json.size(); ++i) {
    if (json[i] != '\\') {
      mended += json[i];
      continue;
    }
    if (surrogateAt(i, 0xD800, 0xDBFF) && surrogateAt(i + 6, 0xDC00, 0xDFFF)) {
      mended.append(json.substr(i, 12));
      i += 11;
    } else if (surrogateAt(i, 0xD800, 0xDFFF)) {
      mended += "\\ufffd";
      i += 5;
    } else {
      mended.append(json.substr(i, std::min<size_t>(2, json.size() - i)));
      ++i;
    }
  }
  return mended;
}

}  // namespace

bool JsonUtil::ReadWhatFits(std::string_view json, Value target, const std::string& fileName) {
  if (json.empty()) return false;
  JsonReader reader(target, NullEntries::Drop, true);
  std::string failure;
  try {
    const std::string mended = MendSurrogates(json);
    if (Json::sax_parse(mended, &reader)) {
      for (const std::string& skipped : reader.Skipped()) LogWarning(fileName + " keeps a default: " + skipped);
      if (reader.Skipped().empty() || reader.KeptFields() > 0) return true;
      failure = "nothing in it fits";
    } else {
      failure = reader.Failure();
    }
  } catch (const std::exception& error) {
    failure = error.what();
  }
  LogWarning(fileName + "-----json字符串序列化为对象 异常-----" + failure);
  return false;
}

bool JsonUtil::Read(std::string_view json, Value target, const std::string& fileName, NullEntries nullEntries) {
  if (json.empty()) {
    LogWarning("--------JsonUtil.FormJson json string is NULL--------");
    return false;
  }
  JsonReader reader(target, nullEntries);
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
