/*
 * Checks which language a launch settles on, how text keys are looked up and unescaped, and how
 * values kept for one run are cleared. The plain tests drive the manager singletons directly,
 * while the RunningGame tests use a loaded game for the player's data and tuned settings.
 * Language, preferences and texts are shared state, so the steps inside a test build on one
 * another.
 */
#include "data/language/LanguageMgr.h"

#include "core/ExtendMethods.h"
#include "core/MEventCentre.h"
#include "core/TimeHelper.h"
#include "data/RunTimeDataMapMgr.h"
#include "data/language/LanguageCfgs.h"
#include "data/player/PlayerUserData.h"
#include "support/GameDataTest.h"

namespace {

using enum MultiLanguageType;

void AddText(const std::string& key, const std::string& english, const std::string& chinese = "中文") {
  LanguageCfgsItem row;
  row.View.push_back(MakeShared<LanguageCfg>(LanguageCfg{.ID = key, .Chinese = chinese, .English = english}));
  LanguageMgr::Instance()->AddLanguage(row);
}

TEST(LanguageMgr, TheChoiceComesFromTheOptionThenThePreferenceThenTheLocale) {
  int changes = 0;
  MEventCentre::AddListener(MEventType::OnLanguageChanged_NoArgs, [&] { ++changes; });
  const auto launch = [](const std::string& option) {
    Host::Options().language = option;
    LanguageMgr::ChooseLaunchLanguage();
    LanguageMgr::Instance()->Init();
    return LanguageMgr::Instance()->Language;
  };
  EXPECT_EQ(launch(""), English);
  EXPECT_EQ(launch("zh"), Chinese);
  // The launch with "zh" left its choice in the preferences, so an empty option now gives Chinese
  // instead of the locale's English.
  EXPECT_EQ(launch(""), Chinese);
  EXPECT_EQ(launch("English"), English);
  Preferences::SetString("LanType", "Martian");
  EXPECT_EQ(launch(""), English);
  EXPECT_EQ(changes, 0);

  Preferences::DeleteAll();
  LanguageMgr::Instance()->Init();
  EXPECT_EQ(Preferences::GetString("LanType"), "Chinese");
  EXPECT_EQ(changes, 1);
}

TEST(LanguageMgr, LooksUpTrimmedKeysAndUnescapesWithoutEverFailing) {
  LanguageMgr::Instance()->Language = English;
  AddText("escapes", R"(a\nb\u65C5\ud83d\ude00\.\\ \uZZ \ud83d \)");
  AddText("escapes", "the first text stays");
  AddText("untranslated", "");
  AddText("blank", "", "");
  EXPECT_EQ(_ToLanguage(" escapes "), "a\nb旅😀.\\ \\uZZ \\ud83d \\");
  EXPECT_EQ(_ToLanguageChinese("escapes"), "中文");
  EXPECT_EQ(_ToLanguage("untranslated"), "中文");
  EXPECT_EQ(_ToLanguage("blank"), "blank");
  EXPECT_EQ(_ToLanguage(" Hi, [PlayerName] "), " Hi, [PlayerName] ");
  LanguageMgr::Instance()->isShowLanguage = false;
  EXPECT_EQ(_ToLanguage("escapes"), "escapes");
}

using RunningGame = GameDataTest;

TEST_F(RunningGame, TextsNameThePlayersAgency) {
  GameDataMgr::_PlayerUserData()->SetTravelAgencyName("Sunny");
  EXPECT_EQ(_ToLanguage("[PlayerName] & [PlayerName]"), "Sunny & Sunny");
}

TEST_F(RunningGame, RunTimeValuesStartAfreshAtARestart) {
  Tune(R"({"RECOMMIntv": 90})");
  RunTimeDataMapMgr& values = *RunTimeDataMapMgr::Instance();
  values.SetFloat("scroll", 0.5f);
  EXPECT_EQ(values.GetFloat("scroll"), 0.5f);
  // A float is not found by GetInt under the same key, so the default 3 comes back.
  EXPECT_EQ(values.GetInt("scroll", 3), 3);
  values.Clear();
  values.Init();
  EXPECT_EQ(values.GetFloat("scroll"), 0);
  EXPECT_EQ(values.GetNextRECOMMTime(), TimeHelper::GetServerTime() + 90);
}

}  // namespace
