#pragma once

#include "core/ABNames.h"
#include "core/Collections.h"
#include "core/MString.h"
#include "core/RandomPicks.h"
#include "engine/Engine.h"
#include "engine/tween/Tween.h"

// The game's general operations: texts, clicks, sprites and number tweens here, and with them the random picks and
// the list and table helpers.

class Button;
class Image;
class Text;
class Toggle;
class UIButton;

// The key's text in the player's language, with "[PlayerName]" filled in. A text that is no key comes back unchanged.
std::string _ToLanguage(const std::string& key);
std::string _ToLanguageChinese(const std::string& key);
std::string _ToLanguageEnglish(const std::string& key);

// What the texts above are looked up in, which the language and the player fill in when the program loads. The
// language is a MultiLanguageType, None meaning the player's own; the name is empty while there is no player.
struct LanguageHook {
  static inline std::string (*textOf)(const std::string& key, int language) = nullptr;
  static inline std::optional<std::string> (*playerName)() = nullptr;
};

// "1.9K"; see BigNumTool.
std::string _ToBigNumStr(int64_t number);
std::string _ToBigNumStr(const std::string& digits);
// The rich-text tag that shows a sprite in line.
std::string _ToSpriteText(const std::string& spriteName);
// Drops emoji, dingbats, and private and unassigned characters.
std::string _FilterEmoji(const std::string& text);
// An HTML colour with or without its "#"; white for the empty text.
Color _ToColor(const std::string& text);
// The two largest units, in Chinese; and "62:05".
std::string _ToDayHourMin(int64_t seconds);
std::string _ToMinSecond(int64_t seconds);
// After the last separator, and before the first; the whole text when there is none.
std::string _SplitLast(const std::string& text, const std::string& separator);
std::string _SubString(const std::string& text, const std::string& separator = ",");

inline constexpr const char* kClickSound = "SoundEffect_Click";

// Binds the action and the click sound. Binding again doubles neither, as long as the action is the same one: a
// Bind of the same method, or a copy. Each lambda is a new action.
void SetOnClick(const Ref<UIButton>& button, const Action<>& action, const std::string& soundName = kClickSound);
void SetOnClick(const Ref<Button>& button, const Action<>& action);
void SetOnValueChanged(const Ref<Toggle>& toggle, const Action<bool>& action);

// Sets the sprite when it arrives; `done` runs then even if the image has gone. Nothing happens for an absent image.
void LoadSpriteAsync(const Ref<Image>& image, const std::string& abName, const std::string& assetName,
                     Action<> done = {});
void LoadSpriteAsync(const Ref<Image>& image, ABNames abName, const std::string& assetName, Action<> done = {});

// Counts in plain digits from one number text to the other, and ends on `to` as it stands. A text that is no whole
// number, such as "1.2K", counts as 0. Equal numbers leave the label alone.
Tween _TweenTextNumber(const Ref<Text>& label, const std::string& from, const std::string& to, float scrollTime = 0.5f);
// The same for texts like "1.2K": with one decimal when `number` is above 999, and always with the suffix of `to`.
Tween _TweenTextBigNumber(const Ref<Text>& label, int64_t number, const std::string& from, const std::string& to,
                          float scrollTime = 0.5f);
// Hands every step to `onUpdate`, the first at once; writing the label is left to that.
Tween DoTextNumber(const Ref<Text>& label, int64_t from, int64_t to, const Action<int64_t>& onUpdate, float time = 1);
Tween Delay(float duration, float from = 0, float to = 1, Action<float> onUpdate = {});

template <class T>
Ref<T> GetOrAddComponent(const Ref<Node>& node) {
  return node->GetOrAddComponent<T>();
}

// Destroys the node of every component of a list, or of a table's values, and empties it.
template <class Components>
Components& DestroyClear(Components& components) {
  for (const auto& component : _ToList(components)) {
    if (component) Destroy(component->node());
  }
  components.clear();
  return components;
}
