/*
 * Turns keys, numbers and durations into display text, and runs sprite loads and number tweens on
 * widgets. The language lookups meet in TextOf, which asks LanguageHook and gives the key itself
 * back while no hook is set. Loads and the two label tweens finish after the call has returned, so
 * their callbacks hold a Ref to the target and test it again before they touch it.
 */
#include "core/ExtendMethods.h"

#include <utf8proc.h>

#include "core/AssetBundleMgr.h"
#include "core/BigNumTool.h"
#include "core/EngineExtensions.h"
#include "core/Log.h"
#include "core/StringUtil.h"
#include "core/Tools.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace {

// Nearly all emoji lie beyond the basic plane, and the rest of that range goes with them.
bool IsEmojiLike(const std::string& character) {
  // U+1F600 lies beyond the plane and goes, U+2764 falls between the dingbat bounds and goes,
  // while U+4E2D is an ordinary letter and stays.
  constexpr int kLastOfBasicPlane = 0xFFFF, kFirstDingbat = 0x2702, kLastDingbat = 0x27B0;
  utf8proc_int32_t code = 0;
  // Only the first code point is read. Malformed bytes set `code` to -1, which utf8proc counts as
  // unassigned, so they are dropped as well.
  utf8proc_iterate(reinterpret_cast<const utf8proc_uint8_t*>(character.data()), std::ssize(character), &code);
  const utf8proc_category_t category = utf8proc_category(code);
  return code > kLastOfBasicPlane || category == UTF8PROC_CATEGORY_CO || category == UTF8PROC_CATEGORY_CN ||
         (code >= kFirstDingbat && code <= kLastDingbat);
}

// "1.2K" becomes "1.2" and then 1.2. A text without digits is empty by then, and ToFloat makes it
// 0.
float DigitsOf(std::string text) {
  std::erase_if(text, [](unsigned char c) { return !std::isdigit(c) && c != '.'; });
  return ToFloat(text);
}

}  // namespace

namespace {

// The numbering of MultiLanguageType.
enum { kPlayersLanguage = 0, kChinese = 1, kEnglish = 2 };

std::string TextOf(const std::string& key, int language) {
  return LanguageHook::textOf ? LanguageHook::textOf(key, language) : key;
}

}  // namespace

std::string _ToLanguage(const std::string& key) {
  constexpr std::string_view kPlaceholder = "[PlayerName]";
  std::string text = TextOf(key, kPlayersLanguage);
  if (!StringUtil::Contains(text, kPlaceholder)) return text;
  // The name is asked for only when the placeholder occurs. Without a hook or a player the
  // placeholder stays in the text.
  const std::optional<std::string> name = LanguageHook::playerName ? LanguageHook::playerName() : std::nullopt;
  return name ? StringUtil::Replace(text, kPlaceholder, *name) : text;
}

std::string _ToLanguageChinese(const std::string& key) { return TextOf(key, kChinese); }

std::string _ToLanguageEnglish(const std::string& key) { return TextOf(key, kEnglish); }

std::string _ToBigNumStr(int64_t number) { return BigNumTool::GetValue(std::to_string(number)); }
std::string _ToBigNumStr(const std::string& digits) { return BigNumTool::GetValue(digits); }

std::string _ToSpriteText(const std::string& spriteName) {
  if (StringUtil::Contains(spriteName, "<Sprite=")) Log::e("==图文混排重复转换");
  return "<Sprite=" + spriteName + "/>";
}

std::string _FilterEmoji(const std::string& text) {
  std::vector<std::string> characters = StringUtil::Characters(text);
  std::erase_if(characters, IsEmojiLike);
  return StringUtil::Join(characters, "");
}

Color _ToColor(const std::string& text) {
  return text.empty() ? Color::White() : Tools::GetColorHex(text.starts_with('#') ? text : "#" + text);
}

// Smaller units are cut off, not rounded: 90061 seconds is 1 day, 1 hour, 1 minute and 1 second
// and shows only the day and the hour, while 59 seconds shows the seconds alone.
std::string _ToDayHourMin(int64_t seconds) {
  const TimeSpan span(static_cast<int>(seconds));
  if (span.Days > 0) return MString::Format("{0}天{1}时", span.Days, span.Hours);
  if (span.Hours > 0) return MString::Format("{0}时{1}分", span.Hours, span.Minutes);
  if (span.Minutes > 0) return MString::Format("{0}分{1}秒", span.Minutes, span.Seconds);
  return MString::Format("{0}秒", span.Seconds);
}

// Minutes never turn into hours, and two digits are only the least width: 6000 seconds gives
// "100:00".
std::string _ToMinSecond(int64_t seconds) {
  const int count = static_cast<int>(seconds);
  return fmt::format("{:02}:{:02}", count / kSecondsPerMinute, count % kSecondsPerMinute);
}

std::string _SplitLast(const std::string& text, const std::string& separator) {
  return StringUtil::Split(text, separator).back();
}

std::string _SubString(const std::string& text, const std::string& separator) {
  // A missing separator makes `find` return npos, and `substr` then takes everything.
  return text.substr(0, text.find(separator));
}

void LoadSpriteAsync(const Ref<Image>& image, const std::string& abName, const std::string& assetName, Action<> done) {
  if (!image) return;
  // The image can go while the load is running, hence the second test. `done` stands outside it,
  // so that a caller who waits for the load always hears of its end.
  AssetBundleMgr::Instance()->LoadSpriteAsync(abName, assetName, [image, done](Sprite sprite) {
    if (image) image->SetSprite(sprite);
    done();
  });
}

void LoadSpriteAsync(const Ref<Image>& image, ABNames abName, const std::string& assetName, Action<> done) {
  LoadSpriteAsync(image, EnumName(abName), assetName, std::move(done));
}

Tween _TweenTextNumber(const Ref<Text>& label, const std::string& from, const std::string& to, float scrollTime) {
  if (ToLong(from) == ToLong(to)) return Tween::Delay(0);
  // Generic, because the steps pass whole numbers while the end passes the text `to`. From "5" to
  // "007" the label counts up to 7 and then shows "007".
  const auto show = [label](const auto& value) {
    if (label) label->SetText(ToText(value));
  };
  return Tween::Count(ToLong(from), ToLong(to), scrollTime, show).OnComplete([show, to] { show(to); });
}

Tween _TweenTextBigNumber(const Ref<Text>& label, int64_t number, const std::string& from, const std::string& to,
                          float scrollTime) {
  constexpr int64_t kLargestUnabbreviated = 999;
  if (DigitsOf(from) == DigitsOf(to)) return Tween::Delay(0);
  std::string suffix = to;
  // Only the letters remain, so "1.2K" leaves "K". The tween moves the bare number, and this
  // suffix is put back at every step.
  std::erase_if(suffix, [](unsigned char c) { return !std::isalpha(c); });
  return Tween::Number(DigitsOf(from), DigitsOf(to), scrollTime, [label, number, suffix](float value) {
    if (!label) return;
    // `number` chooses the format, not the moving value: with 1234 a step of 1.15 or so shows one
    // decimal, with 12 a step of 11.7 shows "11".
    label->SetText((number > kLargestUnabbreviated ? fmt::format("{:.1f}", value) : ToText(TruncToInt(value))) +
                   suffix);
  });
}

Tween DoTextNumber(const Ref<Text>&, int64_t from, int64_t to, const Action<int64_t>& onUpdate, float time) {
  onUpdate(from);
  return Tween::Count(from, to, time, onUpdate);
}

Tween Delay(float duration, float from, float to, Action<float> onUpdate) {
  // A wait is an ordinary number tween, so a caller can follow its progress through `onUpdate`.
  return Tween::Number(from, to, duration, std::move(onUpdate));
}
