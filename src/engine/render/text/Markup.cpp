/*
 * Decodes a text in one pass from left to right. At a '<', what stands before the next '>' goes to
 * OpenTags, which either takes it in and leaves no character, or refuses it, and then the bracket
 * is decoded like any other character. Each character is stamped with the tags open at that point
 * and with its byte offset in the raw text, tags included.
 */
#include "engine/render/text/Markup.h"

#include <utf8proc.h>

#include <map>
#include <string>

namespace {

constexpr char32_t kReplacementCharacter = 0xfffd;

// The tags that are open at one point of a text.
class OpenTags {
 public:
  // Takes what stands between the brackets. False when that is no tag.
  bool Read(std::string_view written) {
    std::string tag;
    for (const unsigned char c : written) {
      if (c != ' ' && c != '"') tag += static_cast<char>(std::tolower(c));
    }
    if (tag.starts_with("color=")) {
      // An unreadable colour is pushed as nullopt, so that its closing tag pops the right entry;
      // the text inside it falls back to the paint's colour.
      m_Colors.push_back(ReadMarkupColor(std::string_view(tag).substr(tag.find('=') + 1)));
    } else if (tag.starts_with("size=")) {
      m_Sizes.push_back(std::max(0, std::atoi(tag.c_str() + tag.find('=') + 1)));
    } else if (tag == "/color") {
      if (!m_Colors.empty()) m_Colors.pop_back();
    } else if (tag == "/size") {
      if (!m_Sizes.empty()) m_Sizes.pop_back();
    } else if (tag == "b" || tag == "/b") {
      // A flag and not a stack: one closing tag ends however many were opened.
      m_Heavy = tag == "b";
    } else {
      return tag == "i" || tag == "/i";
    }
    return true;
  }

  StyledCharacter Style(char32_t code, size_t byteOffset) const {
    return {code, static_cast<int>(byteOffset), m_Colors.empty() ? std::nullopt : m_Colors.back(),
            m_Sizes.empty() ? 0 : m_Sizes.back(), m_Heavy};
  }

 private:
  std::vector<std::optional<Color>> m_Colors;
  std::vector<float> m_Sizes;
  bool m_Heavy = false;
};

}  // namespace

std::optional<Color> ReadMarkupColor(std::string_view text) {
  static const std::map<std::string_view, std::string_view> kNamed{
      {"white", "#fff"},     {"black", "#000"},     {"red", "#ef5350"},  {"green", "#5cbf4a"},
      {"orange", "#ff9f2e"}, {"yellow", "#ffd54f"}, {"blue", "#2f80d0"}, {"grey", "#808080"}};
  if (const auto named = kNamed.find(text); named != kNamed.end()) text = named->second;
  std::string digits(text);
  // Doubles each digit, so "#fa0" becomes "#ffaa00"; the named "#fff" and "#000" come this way
  // too.
  if (text.size() == 4) digits = {text[0], text[1], text[1], text[2], text[2], text[3], text[3]};
  Color color;
  return ParseText(digits, color) ? std::optional(color) : std::nullopt;
}

std::vector<StyledCharacter> ReadMarkup(std::string_view text, bool readTags) {
  std::vector<StyledCharacter> characters;
  OpenTags tags;
  for (size_t at = 0; at < text.size();) {
    if (readTags && text[at] == '<') {
      const size_t close = text.find('>', at);
      if (close != text.npos && tags.Read(text.substr(at + 1, close - at - 1))) {
        at = close + 1;
        continue;
      }
    }
    utf8proc_int32_t code = 0;
    const auto length = utf8proc_iterate(reinterpret_cast<const uint8_t*>(text.data() + at), text.size() - at, &code);
    // A byte that starts no valid UTF-8 becomes one replacement character and is stepped over
    // alone. Carriage returns are dropped, so CRLF leaves just the line feed.
    if (code != '\r') characters.push_back(tags.Style(length > 0 ? code : kReplacementCharacter, at));
    at += length > 0 ? length : 1;
  }
  return characters;
}
