/*
 * Settles the player's language, keeps the texts by key and resolves their escapes at each lookup.
 * The choice lives in a preference that is written before the first scene loads, read back by
 * RefreshLanguageBySystem and rewritten by ChangeLanguage. The load hooks clear the texts and take
 * them from the tables; while the tables have given none, lookups fall back on the startup texts.
 * Other layers reach the lookup through LanguageHook.
 */
#include "data/language/LanguageMgr.h"

#include <charconv>

#include "core/ExtendMethods.h"
#include "core/JsonUtil.h"
#include "core/Log.h"
#include "core/MEventCentre.h"
#include "core/StringUtil.h"
#include "data/GameDataMgr.h"
#include "data/language/LanguageCfgs.h"

namespace {

constexpr const char* kPreference = "LanType";

const SceneLoadHook kChooseLanguage(SceneLoadHook::Before, &LanguageMgr::ChooseLaunchLanguage);

std::string TextOf(const std::string& key, int language) {
  // 0 asks for the current language, any other number for a fixed one.
  const auto type = static_cast<MultiLanguageType>(language);
  return type == MultiLanguageType::None ? LanguageMgr::Instance()->GetText(key)
                                         : LanguageMgr::Instance()->GetText(key, type);
}
// The hook passes a language as a plain int, so these values must not move.
static_assert(static_cast<int>(MultiLanguageType::None) == 0 && static_cast<int>(MultiLanguageType::Chinese) == 1 &&
              static_cast<int>(MultiLanguageType::English) == 2);
// The comma expression makes the assignment part of static initialisation, so nobody has to call a
// set-up function.
const bool kTextsHooked = (LanguageHook::textOf = &TextOf, true);

void ClearTexts() { LanguageMgr::Instance()->Clear(); }
// The order matters: the first text of a key stays, so a game text wins over a tutorial text.
void TakeTexts() {
  LanguageMgr::Instance()->AddLanguage(*GameDataMgr::LanguageCfgs());
  LanguageMgr::Instance()->AddLanguage(*GameDataMgr::GuideLanguages());
}
const bool kLoadHooked =
    (GameDataMgr::LoadHooks::clearTexts = &ClearTexts, GameDataMgr::LoadHooks::takeTexts = &TakeTexts, true);

const std::string& ColumnOf(const LanguageCfg& row, MultiLanguageType type) {
  switch (type) {
    case MultiLanguageType::English:
      return row.English;
    case MultiLanguageType::German:
      return row.German;
    case MultiLanguageType::Russian:
      return row.Russian;
    case MultiLanguageType::French:
      return row.French;
    case MultiLanguageType::Japanese:
      return row.Japanese;
    case MultiLanguageType::Korean:
      return row.Korean;
    // Chinese and None both end here.
    default:
      return row.Chinese;
  }
}

// Takes `count` hexadecimal digits off the front of the text, if it has them.
std::optional<char32_t> TakeHex(std::string_view& text, size_t count) {
  uint32_t code = 0;
  // from_chars stops at the first character that is no digit, so the end pointer shows whether all
  // `count` were read. "4G" with a count of 2 stops after the 4 and fails, leaving the text
  // untouched.
  if (text.size() < count || std::from_chars(text.data(), text.data() + count, code, 16).ptr != text.data() + count) {
    return std::nullopt;
  }
  text.remove_prefix(count);
  return code;
}

// The code point of the four digits after "\u". One beyond the basic plane is written as a pair of such escapes.
std::optional<char32_t> TakeUnicode(std::string_view& text) {
  constexpr char32_t kHigh = 0xD800, kLow = 0xDC00, kHalfRange = 0x400, kBasicPlane = 0x10000;
  // Works on a copy, so a broken pair takes nothing off the caller's text.
  std::string_view rest = text;
  std::optional<char32_t> code = TakeHex(rest, 4);
  if (code && *code >= kHigh && *code < kLow + kHalfRange) {
    // Broken when the low half comes first or no second escape follows the high half.
    if (*code >= kLow || !rest.starts_with("\\u")) return std::nullopt;
    rest.remove_prefix(2);
    const std::optional<char32_t> low = TakeHex(rest, 4);
    // The subtraction is unsigned: a value below kLow wraps to a huge one, so a single comparison
    // tests both ends of the range.
    if (!low || *low - kLow >= kHalfRange) return std::nullopt;
    // For D83D and DE00: 0x10000 + 0x3D * 0x400 + 0x200 = 0x1F600.
    code = kBasicPlane + (*code - kHigh) * kHalfRange + (*low - kLow);
  }
  if (code) text = rest;
  return code;
}

// Takes what follows a backslash and gives what it stands for. A broken escape stays as it is.
std::string TakeEscape(std::string_view& text) {
  // The two strings run in parallel: "n" is at index 4, and so is the line feed. A letter added to
  // one needs its control at the same place in the other.
  constexpr std::string_view kLetters = "abefnrtv", kControls = "\a\b\x1b\f\n\r\t\v";
  if (text.empty()) return "\\";
  const char letter = text.front();
  text.remove_prefix(1);
  if (letter == 'u' || letter == 'x') {
    const std::optional<char32_t> code = letter == 'u' ? TakeUnicode(text) : TakeHex(text, 2);
    // After a failure the digits are still in the text, so giving back the backslash and the
    // letter restores the escape in full.
    return code ? StringUtil::FromCodePoint(*code) : std::string{'\\', letter};
  }
  const size_t control = kLetters.find(letter);
  // Any other character stands for itself, so a doubled backslash gives one and an escaped quote
  // gives the quote.
  return {control == kLetters.npos ? letter : kControls[control]};
}

std::string Unescape(std::string_view text) {
  std::string plain;
  // What an escape gives is never scanned again: two backslashes and an "n" become one backslash
  // and an "n", not a line feed.
  for (size_t slash; (slash = text.find('\\')) != text.npos;) {
    plain += text.substr(0, slash);
    text.remove_prefix(slash + 1);
    plain += TakeEscape(text);
  }
  return plain += text;
}

}  // namespace

void LanguageMgr::ChooseLaunchLanguage() {
  const std::string& chosen = Host::Options().language;
  if (chosen.empty() && Preferences::HasKey(kPreference)) return;
  // A given language that is no enum name still counts by its prefix: "zh-CN" gives Chinese and
  // "xx" English, whatever the system's locale is.
  const bool chinese = (chosen.empty() ? Host::Locale() : chosen).starts_with("zh");
  const MultiLanguageType byLocale = chinese ? MultiLanguageType::Chinese : MultiLanguageType::English;
  Preferences::SetString(kPreference, EnumName(ParseEnum<MultiLanguageType>(chosen, true).value_or(byLocale)));
}

void LanguageMgr::RefreshLanguageBySystem() {
  // A missing preference reads as None and so ends in Chinese, which is then stored and broadcast.
  // A value that does not parse leaves the current language alone.
  Language = ParseEnum<MultiLanguageType>(Preferences::GetString(kPreference, "None")).value_or(Language);
  if (Language == MultiLanguageType::None) ChangeLanguage(MultiLanguageType::Chinese);
}

void LanguageMgr::ChangeLanguage(MultiLanguageType type) {
  Log::w("Change Language " + EnumName(type));
  Language = type;
  Preferences::SetString(kPreference, EnumName(type));
  // Comes last, so that listeners who look texts up again already get the new language.
  MEventCentre::Broadcast(MEventType::OnLanguageChanged_NoArgs);
}

void LanguageMgr::LoadStartupTexts() {
  RefreshLanguageBySystem();
  const auto resource = Content::LoadResource<TextAsset>("StartupTexts");
  std::vector<Shared<LanguageCfg>> texts;
  if (resource) JsonUtil::Read(resource.Text(), ValueOf(texts), "StartupTexts");
  // Here the later of two texts with one key wins, unlike in AddLanguage.
  for (const Shared<LanguageCfg>& text : texts) m_StartupTexts[text->ID] = text;
}

void LanguageMgr::AddLanguage(const LanguageCfgs& table) {
  for (const auto& row : table.datas) AddLanguage(*row);
}

void LanguageMgr::AddLanguage(const ILanguageData& source) {
  for (const Shared<LanguageCfg>& text : source.GetLanguages()) {
    if (!text) {
      LogError("Finfd Error Language ");
    } else if (const auto [kept, added] = _LanguageData.try_emplace(text->ID, text); !added) {
      Log::w("发现重复多语言ID=" + text->ID + ",即将忽略已有内容:" + kept->second->Chinese +
             ",希望替换为:" + text->Chinese);
    }
  }
}

std::string LanguageMgr::GetText(const std::string& key, MultiLanguageType type) const {
  if (!isShowLanguage) return key;
  if (key.empty()) {
    Log::i("多语言ID为空");
    return "";
  }
  const auto& texts = _LanguageData.empty() ? m_StartupTexts : _LanguageData;
  // The trimming serves the search alone; a key that is not found goes back with its spaces.
  const auto found = texts.find(StringUtil::Trim(key));
  if (found == texts.end()) return key;
  const LanguageCfg& row = *found->second;
  const std::string& text = ColumnOf(row, type).empty() ? row.Chinese : ColumnOf(row, type);
  // Escapes are resolved in found texts, while a key handed back stays raw.
  return text.empty() ? key : Unescape(text);
}
