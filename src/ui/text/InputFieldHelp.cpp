/*
 * Both checks read the field afresh at each call and answer with the offending text itself, so an
 * empty answer means that nothing was found. One searches for listed words, the other walks the
 * name character by character.
 */
#include "ui/text/InputFieldHelp.h"

#include <utf8proc.h>

#include "core/ExtendMethods.h"
#include "engine/ui/InputField.h"

REGISTER(InputFieldHelp)

namespace {

// Combining marks count too, so letters written with separate accents pass.
bool IsWordCharacter(utf8proc_int32_t code) {
  const std::string_view category = utf8proc_category_string(code);
  return category[0] == 'L' || category[0] == 'M' || category == "Nd" || category == "Pc";
}

}  // namespace

std::string InputFieldHelp::TypedName() const { return GetComponent<InputField>()->GetText(); }

std::string InputFieldHelp::GetSensitiveWords() const {
  const std::string name = TypedName();
  for (const std::string& word : SplitWords(Content::LoadResource<TextAsset>("SensitiveWords").Text())) {
    if (name.find(word) != std::string::npos) return word;
  }
  return "";
}

std::string InputFieldHelp::GetNotNameWords() const {
  const std::string name = _FilterEmoji(TypedName());
  for (size_t at = 0; at < name.size();) {
    utf8proc_int32_t code = 0;
    const auto size =
        utf8proc_iterate(reinterpret_cast<const utf8proc_uint8_t*>(&name[at]), std::ssize(name) - at, &code);
    // A malformed byte has no usable code, so it is returned as a single byte before its category
    // is asked for.
    if (size < 1 || !IsWordCharacter(code)) return name.substr(at, std::max<utf8proc_ssize_t>(size, 1));
    at += size;
  }
  return "";
}
