#pragma once

#include "data/BaseCfgs.h"

// One text in every language. Escapes such as \n are resolved when the text is handed out.
struct LanguageCfg {
  std::string FID;
  std::string ID;  // the language key
  std::string Chinese;
  std::string English;
  std::string German;
  std::string Russian;
  std::string French;
  std::string Japanese;
  std::string Korean;
  FIELDS(FID, ID, Chinese, English, German, Russian, French, Japanese, Korean)
};

// A source of texts for the language manager.
struct ILanguageData {
  virtual ~ILanguageData() = default;
  virtual std::vector<Shared<LanguageCfg>> GetLanguages() const = 0;
};

// Texts in groups. The groups only order them: of two texts with one key, the earlier wins.
struct LanguageCfgsItem : ILanguageData {
  std::vector<Shared<LanguageCfg>> GetLanguages() const override;

  std::string ID;
  std::vector<Shared<LanguageCfg>> Sights, MisAC, RoleDes, Goods, CusChat, View;
  FIELDS(ID, Sights, MisAC, RoleDes, Goods, CusChat, View)
};

// The game's texts.
class LanguageCfgs : public BaseCfgs<LanguageCfgsItem> {};

// The tutorials' texts.
class GuideLanguages : public BaseCfgs<LanguageCfg>, public ILanguageData {
 public:
  std::vector<Shared<LanguageCfg>> GetLanguages() const override { return datas; }
};

struct SupportLanguageCfgsItem {
  std::string ID;              // a MultiLanguageType
  std::string SettingShowMsg;  // the key of the language's name
  FIELDS(ID, SettingShowMsg)
};

// The languages that the settings page offers.
class SupportLanguageCfgs : public BaseCfgs<SupportLanguageCfgsItem> {};

DECLARE_TABLE(SupportLanguageCfgs)

DECLARE_TABLE(LanguageCfgs)

DECLARE_TABLE(GuideLanguages)
