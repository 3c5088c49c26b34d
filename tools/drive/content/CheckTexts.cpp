// Every text is there in both languages, with the same placeholders, and every key that a row names has one.

#include <regex>

#include "drive/content/ContentCheck.h"
#include "engine/render/Sprite.h"

namespace {

// Keys that hold language keys, in whichever table they stand.
constexpr std::string_view kTextKeys[] = {
    "NameID",
    "DesID",
    "DescriptionID",
    "Describe",
    "AffectDescriptionID",
    "AccessDescriptionID",
    "UnlockDesID",
    "LanID",
    "AbilityDes",
    "JobLanID",
    "FeaturesDes",
    "AffectDesIds",
    "AgreeLeaveTalkId",
    "CancelLeaveTalkId",
    "Title",
    "TagTxtID",
    "DenChats",
    "MsgID",
    "StartDesID",
    "EndDesID",
    "EndSign",
    "TitleDesID",
    "SponserDesID",
    "MainTextDesID",
    "Tips",
    "SignSucChatIDs",
    "BusTGroupCusOutStationChatPools",
    "BusTGroupTGOutStationChatPools",
    "TrrigerDesID",
    "GlobalAffectDesID",
    "LocalAffectDesID",
    "GetAwardDesPools",
    "LanIDs",
    "LanWhiteTextID",
    "WinRankDesID",
    "LoseRankDesID",
    "Chat1Pools",
    "Chat2Pools",
    "Chat3Pools",
    "LastName",
    "FirstName",
    "SettingShowMsg",
    "GameName",
};

// Unlike the table keys above, where an empty cell is allowed, each of these settings must hold at
// least one entry. A new setting that lists texts has to be added here, or CheckTexts won't look
// its keys up.
constexpr std::string_view kSettingPools[] = {
    "LoadTips",
    "Dontagree_natural",
    "Fullqueue",
    "NotSignSpotChats",
    "WrongSpot",
    "CloseSpot",
    "SalesmanWalking",
    "Behav6RecruitCusChats",
    "Behav7RecruitChats",
    "OpenUpGameChats1",
    "OpenUpGameChats2",
    "OpenUpGameChats3",
    "SingGameStartChat",
    "SingGameEndChat",
    "FoodGameFalseChat",
    "LiveGameTGChat",
    "LiveGameCusLeaveChat",
    "ShopGameCusChat",
    "BusTGroupElimateCusChatPools",
    "BusTGroupElimateTGChatPools",
    "BusTGroupInStationCusChatPools",
    "BusTGroupInStationTGChatPools",
};

// The 1 picks the first capture group, so a pattern passed in needs one. The set drops order and
// repeats.
std::set<std::string> Matches(const std::string& text, const std::regex& pattern) {
  return {std::sregex_token_iterator(text.begin(), text.end(), pattern, 1), std::sregex_token_iterator()};
}

// "{0} of {1}, {0}" gives {"0", "1"}, so a translation may reorder or repeat its placeholders
// without a report. "{}" gives an empty name, which CheckText reports as one that nothing fills.
std::set<std::string> Placeholders(const std::string& text) {
  static const std::regex pattern(R"(\{([^{}]*)\})");
  return Matches(text, pattern);
}

void CheckText(ContentCheck& check, const Cell& text) {
  const std::string key = text["ID"].Text(), english = text["English"].Text(), chinese = text["Chinese"].Text();
  const auto report = [&](std::string_view problem) {
    check.Report(fmt::format("text/{}.tsv, \"{}\"", text["FID"].Text(), key), problem);
  };
  if (!check.Has(text, "English") || !check.Has(text, "Chinese")) return;
  if (english.empty() || chinese.empty()) return report("needs a text in both languages");
  if (Placeholders(english) != Placeholders(chinese)) report("the languages have different placeholders");

  // A key that ends in _F3 is filled with three values. One condition also gets the count so far.
  static const std::regex suffix(R"(_F(\d)$)"), icon(R"(<[sS]prite *= *([^{}/]+)/>)");
  // This holds one digit at most: a key ending in _F3 gives {"3"}, so {0} to {2} pass and {3} is
  // reported. Without the suffix the set is empty and any single digit passes.
  const auto valueCount = key == "ConditionText_UI_1015_F1" ? std::set<std::string>{"2"} : Matches(key, suffix);
  for (const auto& placeholder : Placeholders(english)) {
    // Names of one digit keep the string comparison below in numeric order; "10" would sort before
    // "3". The cast is needed because isdigit is undefined for negative chars, which UTF-8 bytes
    // can be.
    const bool isDigit = placeholder.size() == 1 && std::isdigit(static_cast<unsigned char>(placeholder[0]));
    if (!isDigit || (!valueCount.empty() && placeholder >= *valueCount.begin())) {
      report(fmt::format("nothing fills {{{}}}", placeholder));
    }
  }
  // Both languages are searched as one string, so an icon they share is reported once. Names with
  // braces don't match and are not looked up.
  for (const auto& name : Matches(english + chinese, icon)) {
    if (!Sprite::Find(name)) report(fmt::format("no sprite \"{}\"", name));
  }
}

}  // namespace

void CheckTexts(ContentCheck& check) {
  // Must be filled from both sources before hasText runs, since a text defined in a later table
  // would otherwise count as unknown.
  std::map<std::string, std::string> english;
  for (const auto& texts : {check.Table("LanguageCfgs").All("View"), check.Rows("GuideLanguages")}) {
    for (const Cell& text : texts) {
      CheckText(check, text);
      english[text["ID"].Text()] = text["English"].Text();
    }
  }

  // An empty key passes, because a row may go without a text; only a key that names an unknown one
  // is reported.
  const auto hasText = [&](const Cell& key) {
    check.Require(key.Text().empty() || english.contains(key.Text()), key, fmt::format("no text \"{}\"", key.Text()));
  };
  for (const auto key : kTextKeys) std::ranges::for_each(check.Everywhere(key), hasText);
  // A name that is missing or empty shows as a blank; CheckText has made sure that a known one reads in both.
  for (const Cell& name : check.ShownNames()) check.Require(!name.Text().empty(), name, "must name a text");
  for (const auto pool : kSettingPools) {
    check.Require(check.Setting(pool).Count() > 0, check.Setting(pool), "needs at least one text");
    std::ranges::for_each(check.Setting(pool).Items(), hasText);
  }

  // Texts that the game fills with one value.
  std::vector<Cell> formats = check.Setting("NotSignSpotChats").Items();
  for (const auto step : {"cguide_3011", "cguide_4001"})
    formats.push_back(check.Table("GuideCfgs").Row(step)["LanIDs"].At(0));
  formats.push_back(check.Table("GuideCfgs").Row("cguide_1005")["LanWhiteTextID"].At(1));
  for (const Cell& key : formats) {
    // Indexing adds an empty entry for an unknown key, so this has to stay after the hasText
    // checks, which would then find that key. "{0} and {0}" passes, while "{0} and {1}" or a plain
    // text does not. English alone is enough here, as CheckText has compared the languages.
    check.Require(Placeholders(english[key.Text()]) == std::set<std::string>{"0"}, key, "the text must take {0}");
  }

  // regex_match tests the whole string, so one space or hyphen is enough for a report. Only the
  // English text is held to this.
  static const std::regex word(R"(\w*)");
  for (const auto half : {"LastName", "FirstName"}) {
    for (const Cell& key : check.Table("NickNameCfgs").All(half)) {
      check.Require(std::regex_match(english[key.Text()], word), key, "a name takes letters and digits only");
    }
  }
}
