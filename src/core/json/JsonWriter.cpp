// JsonUtil::Write. The text is made straight from the fields, since every dirty record passes through here each pass.

#include <nlohmann/json.hpp>

#include <array>
#include <charconv>
#include <cstdint>
#include <cstring>
#include <utility>

#include "core/JsonUtil.h"

namespace {

constexpr uint64_t kEachByte = 0x0101010101010101u, kHighBits = 0x8080808080808080u;

// Whether one of the eight bytes is a control character, no ASCII, a quote or a backslash. Each part sets the high bit
// of such a byte, and of no byte where there is none (a borrow starts only at a byte below what is taken away), so
// together they answer for the word without a branch.
constexpr bool HasByteToLookAt(uint64_t word) {
  const uint64_t quotes = word ^ (kEachByte * '"'), backslashes = word ^ (kEachByte * '\\');
  return ((((word - kEachByte * ' ') & ~word) | word | ((quotes - kEachByte) & ~quotes) |
           ((backslashes - kEachByte) & ~backslashes)) &
          kHighBits) != 0;
}

// The bytes that stand in quotes as they are by themselves: printable ASCII but for quotes and backslashes.
constexpr std::array<bool, 256> kPlainBytes = [] {
  std::array<bool, 256> plain{};
  for (int c = ' '; c < 0x80; ++c) plain[c] = c != '"' && c != '\\';
  return plain;
}();

// The well-formed sequence of UTF-8 that starts at `at`: its length, or 0. The byte after the first has a range of
// its own where a shorter form, a surrogate or a code beyond U+10FFFF would begin.
size_t SequenceAt(std::string_view text, size_t at) {
  const auto byte = [&](size_t i) { return static_cast<unsigned char>(text[at + i]); };
  const unsigned char first = byte(0);
  size_t length = 0;
  unsigned char least = 0x80, most = 0xBF;
  if (first >= 0xC2 && first <= 0xDF) {
    length = 2;
  } else if (first >= 0xE0 && first <= 0xEF) {
    length = 3;
    if (first == 0xE0) least = 0xA0;
    if (first == 0xED) most = 0x9F;
  } else if (first >= 0xF0 && first <= 0xF4) {
    length = 4;
    if (first == 0xF0) least = 0x90;
    if (first == 0xF4) most = 0x8F;
  }
  if (length == 0 || text.size() - at < length || byte(1) < least || byte(1) > most) return 0;
  for (size_t i = 2; i < length; ++i) {
    if ((byte(i) & 0xC0) != 0x80) return 0;
  }
  return length;
}

// Whether the text stands in quotes as it is: UTF-8 without control characters, quotes or backslashes. Every key and
// text of every dirty record passes through here, so ASCII is looked at eight bytes at a time, and the last of a text
// of eight or more in the eight bytes that end it.
bool StandsAsItIs(std::string_view text) {
  constexpr size_t kWord = sizeof(uint64_t);
  const auto wordAt = [&](size_t at) {
    uint64_t word = 0;
    std::memcpy(&word, text.data() + at, kWord);
    return word;
  };
  bool endLookedAt = text.size() < kWord;
  for (size_t at = 0; at < text.size();) {
    if (at + kWord <= text.size()) {
      if (!HasByteToLookAt(wordAt(at))) {
        at += kWord;
        continue;
      }
    } else if (!std::exchange(endLookedAt, true) && !HasByteToLookAt(wordAt(text.size() - kWord))) {
      return true;
    }
    const auto c = static_cast<unsigned char>(text[at]);
    if (kPlainBytes[c]) {
      ++at;
    } else if (const size_t length = c < 0x80 ? 0 : SequenceAt(text, at); length != 0) {
      at += length;
    } else {
      return false;
    }
  }
  return true;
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
    if (!StandsAsItIs(text)) {
      return Append(nlohmann::json(text).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
    }
    m_Text += '"';
    m_Text += text;
    m_Text += '"';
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
