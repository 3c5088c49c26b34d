#include "core/SystemLanguage.h"

#include "engine/base/Host.h"

namespace {

// By locale prefix; the first match counts.
constexpr std::pair<std::string_view, const char*> kLanguages[] = {
    {"zh_TW", "ChineseTraditional"},
    {"zh_HK", "ChineseTraditional"},
    {"zh", "ChineseSimplified"},
    {"ar", "Arabic"},
    {"de", "German"},
    {"el", "Greek"},
    {"en", "English"},
    {"es", "Spanish"},
    {"fr", "French"},
    {"it", "Italian"},
    {"ja", "Japanese"},
    {"ko", "Korean"},
    {"nl", "Dutch"},
    {"pt", "Portuguese"},
    {"ru", "Russian"},
    {"th", "Thai"},
    {"tr", "Turkish"},
    {"vi", "Vietnamese"},
};

}  // namespace

std::string SystemLanguageName() {
  const std::string locale = Host::Locale();
  for (const auto& [prefix, name] : kLanguages) {
    if (locale.starts_with(prefix)) return name;
  }
  return "Unknown";
}
