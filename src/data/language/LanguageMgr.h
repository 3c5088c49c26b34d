#pragma once

#include "core/Singleton.h"

class LanguageCfgs;
struct ILanguageData;
struct LanguageCfg;

ENUM(MultiLanguageType, None, Chinese, English, German, Russian, French, Japanese, Korean)

// Turns language keys into text in the player's language. Most callers go through _ToLanguage.
class LanguageMgr : public Singleton<LanguageMgr>, public IMgr {
 public:
  void Init() override { RefreshLanguageBySystem(); }
  // Forgets the texts; the language stays.
  void Clear() override { _LanguageData.clear(); }

  // Stores the language given with --lang as the player's choice, or on the first run the system's: Chinese for a
  // Chinese locale, else English. It runs by itself before the first scene loads.
  static void ChooseLaunchLanguage();
  // Takes up the stored choice; Chinese when there is none.
  void RefreshLanguageBySystem();
  // Stores the choice and broadcasts OnLanguageChanged_NoArgs.
  void ChangeLanguage(MultiLanguageType type);

  // For a screen that shows before the tables load: takes up the language and the few texts among the resources.
  void LoadStartupTexts();
  // Of two texts with one key the first stays.
  void AddLanguage(const LanguageCfgs& table);
  void AddLanguage(const ILanguageData& source);

  // A key without a text comes back unchanged, so ready-made texts can take the same path. An empty column gives the
  // Chinese text, else the key.
  std::string GetText(const std::string& key) const { return GetText(key, Language); }
  std::string GetText(const std::string& key, MultiLanguageType type) const;

  // Off, every lookup gives the key: for the developer panel.
  bool isShowLanguage = true;
  MultiLanguageType Language = MultiLanguageType::None;

 private:
  std::unordered_map<std::string, Shared<LanguageCfg>> _LanguageData, m_StartupTexts;
};
