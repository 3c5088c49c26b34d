// JsonUtil::Write. The text is made straight from the fields, since every dirty record passes through here each pass.

#include <nlohmann/json.hpp>

#include <charconv>
#include <cstdint>
#include <cstring>

#include "core/JsonUtil.h"

namespace {

constexpr uint64_t kEachByte = 0x0101010101010101u, kHighBits = 0x8080808080808080u;

// Whether one of the eight bytes is below `limit`, which is at most 128: a borrow starts only at such a byte, so the
// lowest byte marked is one.
constexpr bool HasByteBelow(uint64_t word, uint8_t limit) {
  return ((word - kEachByte * limit) & ~word & kHighBits) != 0;
}

constexpr bool HasByte(uint64_t word, uint8_t byte) { return HasByteBelow(word ^ (kEachByte * byte), 1); }

// Whether one of the eight bytes is no printable ASCII, a quote or a backslash: a text without any such byte stands in
// quotes as it is.
constexpr bool HasByteToEscape(uint64_t word) {
  return HasByteBelow(word, ' ') || (word & kHighBits) != 0 || HasByte(word, 0x7F) || HasByte(word, '"') ||
         HasByte(word, '\\');
}

// Eight bytes at a time, as every key and text of every dirty record passes through here. The last few are read
// into a word filled with letters.
bool NeedsEscapes(std::string_view text) {
  size_t at = 0;
  for (uint64_t word = 0; at + sizeof(word) <= text.size(); at += sizeof(word)) {
    std::memcpy(&word, text.data() + at, sizeof(word));
    if (HasByteToEscape(word)) return true;
  }
  uint64_t rest = kEachByte * 'a';
  if (at < text.size()) std::memcpy(&rest, text.data() + at, text.size() - at);
  return HasByteToEscape(rest);
}

class JsonWriter {
 public:
  explicit JsonWriter(bool indented) : m_Indented(indented) {}

  std::string TakeText() { return std::move(m_Text); }

  void Write(Value value) {
    switch (value.Kind()) {
      case ValueKind::Bool:
        return Append(value.As<bool>() ? "true" : "false");
      case ValueKind::Integer:
      case ValueKind::Enum:
        return WriteInteger(value.GetInteger());
      case ValueKind::Float:
        return WriteReal(value.As<float>());
      case ValueKind::Double:
        return WriteReal(value.As<double>());
      case ValueKind::Text:
        return WriteText(value.As<std::string>());
      case ValueKind::Nullable:
        return value.Target() ? Write(value.Target()) : Append("null");
      case ValueKind::Record:
        Open('{');
        for (const Field& field : value.Fields()) WriteMember(field.name, field.value);
        return Close('}');
      case ValueKind::Map:
        Open('{');
        value.ForEachEntry([this](const std::string& key, Value entry) { WriteMember(key, entry); });
        return Close('}');
      case ValueKind::List:
        Open('[');
        for (size_t i = 0; i < value.Count(); ++i) {
          BeginItem();
          Write(value.At(i));
        }
        return Close(']');
      case ValueKind::Reference:
      case ValueKind::Opaque:
        throw std::runtime_error("a reference or an asset has no JSON form");
    }
  }

 private:
  static constexpr int kMaxDepth = 64, kIndent = 2;

  void Append(std::string_view text) { m_Text.append(text); }

  void WriteReal(auto number) {
    if (std::isnan(number)) return WriteText("NaN");
    if (std::isinf(number)) return WriteText(number > 0 ? "Infinity" : "-Infinity");
    const std::string digits = fmt::to_string(number);
    Append(digits.find_first_of(".e") == std::string::npos ? digits + ".0" : digits);
  }

  void WriteInteger(int64_t number) {
    char digits[24];
    Append({digits, std::to_chars(digits, digits + sizeof(digits), number).ptr});
  }

  void WriteText(std::string_view text) {
    // Bytes that are not UTF-8 are replaced, or the text could not be read back.
    if (NeedsEscapes(text)) {
      return Append(nlohmann::json(text).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
    }
    m_Text.append(1, '"').append(text).append(1, '"');
  }

  void WriteMember(std::string_view key, Value value) {
    BeginItem();
    WriteText(key);
    Append(m_Indented ? ": " : ":");
    Write(value);
  }

  void Open(char bracket) {
    if (++m_Depth > kMaxDepth) throw std::runtime_error("nested too deeply, or in a cycle");
    m_Text += bracket;
    m_HasItems = false;
  }

  void BeginItem() {
    if (std::exchange(m_HasItems, true)) m_Text += ',';
    if (m_Indented) BreakLine();
  }

  void Close(char bracket) {
    --m_Depth;
    if (std::exchange(m_HasItems, true) && m_Indented) BreakLine();
    m_Text += bracket;
  }

  void BreakLine() { m_Text.append(1, '\n').append(m_Depth * kIndent, ' '); }

  std::string m_Text;
  bool m_Indented, m_HasItems = false;
  int m_Depth = 0;
};

}  // namespace

std::string JsonUtil::Write(Value value, bool indented, const std::string& fileName) {
  if (!value || (value.Kind() == ValueKind::Nullable && !value.Target())) {
    LogWarning("--------JsonUtil.ToJson object is NULL--------");
    return "";
  }
  try {
    JsonWriter writer(indented);
    writer.Write(value);
    return writer.TakeText();
  } catch (const std::exception& error) {
    throw std::runtime_error("[" + fileName + "]--对象转成json字符串 异常--" + error.what());
  }
}
