/*
 * Checks that mistakes in the game's content are found and reported with their place. A test
 * writes damaged copies of real files into a folder of its own through Break, DropColumn or Write.
 * Problems then adds that folder as a content root and runs the checker over everything. The
 * expected texts are looked for as parts of the reported ones, so further problems caused by the
 * same damage do no harm.
 */
#include "drive/content/ContentCheck.h"

#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/assets/Bundle.h"
#include "support/TestSupport.h"

namespace {

namespace fs = std::filesystem;
using testing::Contains;
using testing::HasSubstr;

// The real content with some files replaced.
class BrokenContent : public testing::Test {
 protected:
  // The path is relative to the test's root and laid out like the real content. Writing the same
  // file again replaces it.
  void Write(const fs::path& file, const std::string& text) {
    fs::create_directories((m_Root / file).parent_path());
    std::ofstream(m_Root / file) << text;
  }

  // Replaces the first `from` in a table.
  void Break(const std::string& table, const std::string& from, const std::string& to) {
    // The first call for a table stores its text, and later ones go on from the stored copy, so
    // several breaks in one table add up. The reference matters: the replacement below edits the
    // stored text itself.
    std::string& text = m_Tables.try_emplace(table, Content::FindAsset<TextAsset>(table).Text()).first->second;
    const size_t at = text.find(from);
    // A pattern that is no longer in the table is reported here, rather than showing up later as a
    // problem that was not found. It ends this helper, not the test.
    ASSERT_NE(at, std::string::npos) << from;
    Write("gamedatas/" + table + ".json", text.replace(at, from.size(), to));
  }

  // Removes `key` from every row, as when a column is lost.
  void DropColumn(const std::string& table, const std::string& key) {
    // Starts from the asset's own text, not from m_Tables, so a Break and a DropColumn on one
    // table would overwrite each other. Use one of them per table in a test. The ordered type
    // keeps the keys in file order.
    auto document = nlohmann::ordered_json::parse(Content::FindAsset<TextAsset>(table).Text());
    // A row without the key is left as it is. The table must have its rows under "datas", or at()
    // throws.
    for (auto& row : document.at("datas")) row.erase(key);
    Write("gamedatas/" + table + ".json", document.dump(1));
  }

  // Called once in each test, after its last write, so Break and DropColumn read their texts
  // before the damaged files are added as a root.
  std::vector<std::string> Problems() {
    Content::AddRoot(m_Root);
    return ContentCheck::FindProblems();
  }

 private:
  fs::path m_Root = Host::DataDir() / "broken";
  // The text of each table with the breaks made so far, by table name.
  std::map<std::string, std::string> m_Tables;
};

// All the damage is done before a single check, which also shows that one mistake, even a file
// that cannot be parsed, does not keep the others from being reported.
TEST_F(BrokenContent, EachMistakeIsReportedWithItsPlace) {
  Break("SouvenirCfgs", R"("goods_souvenir_1")", R"("goods_lost")");
  // A misspelt key is reported under its wrong name as unknown. The misspelt MailKeepTime below is
  // looked for from the other side, as a key that must be set.
  Break("SouvenirCfgs", R"("AwardMoney")", R"("AwardMony")");
  Break("RoleCfgs", R"("Role_Cus_1_Name")", R"("Role_Nameless")");
  Break("RoleCfgs", R"("Role_Figure")", R"("No_Figure")");
  Break("SpecCustomerCfgs", R"("Behav5")", R"("Behav2")");
  Break("ExploreMapCfg", R"("FinalAwardIsSpotPct": 100)", R"("FinalAwardIsSpotPct": 90)");
  Break("TGroupRCfgs", R"("TourGroupRarity_1001_Icon")", R"("NoSuchIcon")");
  // The change is made in one place only, so one language now has {1} where the other still has
  // {0}.
  Break("LanguageCfgs", R"("{0}级")", R"("{1}级")");
  Break("LanguageCfgs", R"("取消")", R"("")");
  // One change, two problems: the branch now contains itself, and the leaf it used to name is
  // gone.
  Break("RedDotExCfgs", R"("TAStore_1002_SpotSign_Item")", R"("TAStore_1002")");
  Break("GameSettings", R"("NatuCusSignIntv": "16")", R"("NatuCusSignIntv": "5")");
  Break("GameSettings", R"("MailKeepTime")", R"("MailKeptTime")");
  Break("TutorialMissionCfgs", R"("Hall_Plant")", R"("Hall_Cactus")");
  Write("gamedatas/LocalNotificationCfgs.json", "{");
  // The unknown tag stands on the second line, and that number must appear in the report.
  Write("ui/Broken.xml", "<Node>\n  <NoSuchTag/>\n</Node>");
  // Names of nodes are checked too: the outer one is looked up as a sound, the inner one as a
  // text.
  Write("ui/Mute.xml", R"(<Node name="SoundEffect_Silence"><Node name="Pop_Mute_1001"/></Node>)");

  // The broken template also logs an error of its own while the check runs, so this is declared
  // before Problems is called.
  const ExpectedError templateError("Broken.xml:2");
  const auto problems = Problems();
  for (const char* expected : {
           R"(SouvenirCfgs.json, row "Souvenir_1", GoodsId: no row "goods_lost" in InBagItemCfgs)",
           R"(SouvenirCfgs.json, row "Souvenir_1", AwardMony: unknown key)",
           R"(RoleCfgs.json, row "Role_Cus_1", NameID: no text "Role_Nameless")",
           R"(RoleCfgs.json, row "Role_Cus_1", PrefabRes: no template "No_Figure")",
           R"(SpecCustomerCfgs.json, row "SpeCus_1", SpecCusBehavType: must be Behav5)",
           R"(ExploreMapCfg.json, row "ExploreMap_Guide3", FinalAwardIsSpotPct: must be 100)",
           R"(TGroupRCfgs.json, row "TourGroupRarity_1001", IconRes: no sprite "NoSuchIcon")",
           R"(text/common.tsv, "Common_1012_F1": the languages have different placeholders)",
           R"("Common_1002": needs a text in both languages)",
           R"("TAStore_1002" stands below itself)",
           R"(no leaf "TAStore_1002_SpotSign_Item")",
           R"(GameSettings.json, NatuCusSignIntv: must stay at 2 seconds or more)",
           R"(GameSettings.json, MailKeepTime: must be set)",
           R"(TutorialMissionCfgs.json, row "TutorialMission_1", Value[1]: no row "Hall_Cactus")",
           R"(LocalNotificationCfgs.json: [json.exception.parse_error)",
           R"(Broken.xml:2)",
           R"(Mute.xml:1: no sound "SoundEffect_Silence")",
           R"(Mute.xml:1: no text "Pop_Mute_1001")",
       }) {
    EXPECT_THAT(problems, Contains(HasSubstr(expected)));
  }
}

TEST_F(BrokenContent, NumbersThatTheGameCannotUseAreNamed) {
  // The same pattern is broken twice. The first call changes Souvenir_1, whose value then no
  // longer matches, so the second reaches Souvenir_2. One value is an object instead of a number,
  // the other has too many digits for a 64-bit integer.
  Break("SouvenirCfgs", R"("AwardMoney": 2000)", R"("AwardMoney": {})");
  Break("SouvenirCfgs", R"("AwardMoney": 2000)", R"("AwardMoney": 99999999999999999999999)");
  // A reward inside a list is reported with its index, here Awards[0].
  Break("AchievementCfgs", R"("GoodsCount": 10)", R"("GoodsCount": -100000)");
  const auto problems = Problems();
  for (
      const char* expected : {
          R"(SouvenirCfgs.json, row "Souvenir_1", AwardMoney: is of the wrong type, or out of range)",
          R"(SouvenirCfgs.json, row "Souvenir_2", AwardMoney: is of the wrong type, or out of range)",
          R"(AchievementCfgs.json, row "Achievement_TotalReceptionCusCount_1", Awards[0].GoodsCount: must not be below 0)",
      }) {
    EXPECT_THAT(problems, Contains(HasSubstr(expected)));
  }
}

TEST_F(BrokenContent, EveryRewardAndCostKeepsItsSignAndEveryNamedRowItsName) {
  Break("TourneyCfgs", R"("AwardGoodsNum": 8)", R"("AwardGoodsNum": -8)");
  Break("TourneyCfgs", R"("Price": 20000)", R"("Price": -20000)");
  Break("TourneyCfgs", R"("NameID": "Tourney_1001_Name")", R"("NameID": "")");
  Break("TAStoreCfgs", R"("SignCoins": 60)", R"("SignCoins": -60)");
  Break("GameSettings", R"("GetServiceBasePrice": 20)", R"("GetServiceBasePrice": -20)");
  // Here the key is missing altogether, while the tourney above has it with an empty text. Both
  // are reported in the same words.
  DropColumn("TGroupCfgs", "NameID");
  const auto problems = Problems();
  for (const char* expected : {
           R"(TourneyCfgs.json, row "Tourney_1001", RoundCfgs[0].AwardGoodsNum: must not be below 0)",
           R"(TourneyCfgs.json, row "Tourney_1001", Price: must not be below 0)",
           R"(TourneyCfgs.json, row "Tourney_1001", NameID: must name a text)",
           R"(SignCoins: must not be below 0)",
           R"(GameSettings.json, GetServiceBasePrice: must not be below 0)",
           R"(TGroupCfgs.json, row "TourGroup_1001", NameID: must name a text)",
       }) {
    EXPECT_THAT(problems, Contains(HasSubstr(expected)));
  }
}

TEST_F(BrokenContent, AColumnThatOtherTablesReadIsMissedInItsOwnTable) {
  // The two columns belong to different tables, so neither write replaces the other. Each loss
  // must be reported at a row of the table that lost the column, not just where another table
  // needs its value.
  DropColumn("TGCfgs", "Tags");
  DropColumn("GuideLanguages", "English");
  const auto problems = Problems();
  for (const char* expected : {
           R"(TGCfgs.json, row "TG2001", Tags: must be set)",
           R"(GuideLanguages.json, row "Tutorial_1001_1", English: must be set)",
       }) {
    EXPECT_THAT(problems, Contains(HasSubstr(expected)));
  }
}

}  // namespace
