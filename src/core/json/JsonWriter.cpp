// JsonUtil::Write. The text is made straight from the fields, since every dirty record passes through here each pass.

#include <nlohmann/json.hpp>

#include "core/JsonUtil.h"

namespace {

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
        return Append(std::to_string(value.GetInteger()));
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

  void WriteText(std::string_view text) {
    for (const unsigned char c : text) {
      if (c >= ' ' && c <= '~' && c != '"' && c != '\\') continue;
      // Bytes that are not UTF-8 are replaced, or the text could not be read back.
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
    BreakLine();
  }

  void Close(char bracket) {
    --m_Depth;
    if (std::exchange(m_HasItems, true)) BreakLine();
    m_Text += bracket;
  }

  void BreakLine() {
    if (m_Indented) m_Text.append(1, '\n').append(m_Depth * kIndent, ' ');
  }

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
