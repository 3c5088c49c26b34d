/*
 * Checks how the game's data tables are found, read, replaced and queried. Tests on StartUpTest
 * run the start-up routines themselves through RunToEnd, while those on TablesTest work on
 * GameDataMgr's tables and swap in small JSON texts with ReplaceTable, Tune or Download. Download
 * plants a file that a later InitConfigData or ReLoadConfig may pick up, whereas ReplaceTable
 * takes effect without a reload. The tables are reached through GameDataMgr, which the tests
 * share, so a lookup after a replacement goes through the manager again.
 */
#include "core/FileUtil.h"
#include "core/StringUtil.h"
#include "data/BaseUserData.h"
#include "data/GameSettings.h"
#include "data/language/LanguageCfgs.h"
#include "data/shell/MoreGameUrlCfgs.h"
#include "data/shell/NickNameCfgs.h"
#include "data/shell/RedDotExCfgs.h"
#include "data/souvenirs/SouvenirCfgs.h"
#include "hall/model/HallTuning.h"
#include "support/GameDataTest.h"
#include "support/LoadBundles.h"
#include "tourney/model/TourneyTuning.h"

namespace {

using testing::ElementsAre;

class TablesTest : public GameDataTest {
 protected:
  // Writes the file where a downloaded table is looked for. Nothing changes in the loaded tables
  // until a load routine runs afterwards.
  static void Download(const std::string& table, const std::string& text) {
    FileUtil::WriteFileByPath(TableBase::roPath() + table + ".json", text);
  }

  // Schedules the routine on GameDataMgr and runs frames until it stops. The ASSERT returns from
  // this helper alone, so after a failure the calling test still goes on to its next line.
  static void RunToEnd(Routine routine) {
    const auto run = ScheduleRoutine(std::move(routine), *GameDataMgr::Instance(), [](RoutineHandle) {});
    ASSERT_TRUE(Frame::RunUntil([run] { return !run.IsRunning(); }));
  }
};

// Replaces the inherited SetUp without calling it: just the gamedatas bundle is loaded, and each
// test starts the tables itself.
class StartUpTest : public TablesTest {
  void SetUp() override { LoadBundles({ABNames::gamedatas}); }
};

TEST_F(StartUpTest, LoadsEveryTableAndRecord) {
  // Before InitConfigData has run, a lookup throws instead of returning an empty result.
  EXPECT_THROW(GameDataMgr::SouvenirCfgs()->GetConfig("a"), std::exception);
  // The tables come before the user data, the order in which the other start-up test runs them
  // too.
  RunToEnd(GameDataMgr::Instance()->InitConfigData());
  RunToEnd(GameDataMgr::Instance()->InitUserData());
  EXPECT_TRUE(GameDataMgr::Instance()->IsInit());

  // A table's after-load hook sees only the tables before it, so their order is part of the game.
  EXPECT_EQ(StringUtil::Join(TableSlot::Names(), " "),
            "QTELiveEquipCfgs QTELiveRoomCfgs QTEShopItemCfgs QTEShopCabinetCfgs QTEFoodCfgs QTEFoodPacCfgs "
            "TGroupAnswerCfgs QTEMissionCfgs SpecialMissionCfgs AchievementCfgs TutorialMissionCfgs DMTypeCfgs "
            "StoryChatCfgs NickNameCfgs ShopAdsAwardCfgs ShopExcCfgs SupportLanguageCfgs LanguageCfgs TourneyCfgs "
            "TourneyTAStoreCfgs TourneySkillCfgs NewsTabloidCfgs LuckyDrawCfgs NPCEventCfgs ExploreMapCfg "
            "GuideReportCfgs GuideLanguages GuideCfgs TravelAgencyLvCfgs SpawnAreaCfgs TAStoreCfgs RouteStoryCfgs "
            "SpotServiceCfgs ServiceSkillTypeCfgs ServiceSkillCfgs MoreGameUrlCfgs LocalNotificationCfgs TGroupRCfgs "
            "TGroupCfgs GameSettings InBagItemCfgs SystemUnlockCfgs RedDotExCfgs SouvenirCfgs TGRarityCfgs TGCfgs "
            "AssistantCfgs CostumeCfgs SpecCustomerCfgs RoleCfgs CustomerCfgs ExpatriatesCfgs ViewEquipCfgs "
            "StationAwardPreviewPools TGThemeCfg TGShopCfgs MailboxCfgs");
  // A slot whose table is still null was named in the order but not filled by the load.
  for (const TableSlot* slot : TableSlot::InLoadOrder()) EXPECT_NE(slot->table, nullptr) << slot->Name();
  std::vector<std::string> records;
  for (const auto& record : GameDataMgr::Records()) records.push_back(record->DefaultFileName());
  EXPECT_EQ(StringUtil::Join(records, " "),
            "GuideUserData TempUserData InBagItemUserData AchievementUserData DailyUserData SystemUnlockUserData "
            "RouteUserData ViewHallUserData AssistantUserData TGUserData TutorialMissionUserData CustomerUserData "
            "LuckyDrawUserData AffectUserData MailBoxUserData StoryChatUserData SouvenirUserData PlayerUserData "
            "TALvUserData ViewEquipUserData StoreUserData ServiceSkillUserData BusTourGroupUserData "
            "TGroupDispatchUserData NewsTabloidUserData TourneyUserData RedDotUserData");
  // The row's fields include those of the features' tuning parts, so adding or removing a tuning
  // key anywhere changes this number and it must be edited along with it.
  EXPECT_EQ(ValueOf(*Tuning()).Fields().size(), 241u);
}

TEST_F(StartUpTest, ADamagedDownloadedTableGivesWayToTheBuiltInOne) {
  // The array and the object are never closed, so the text cannot be parsed as JSON.
  Download("SouvenirCfgs", "{\"datas\": [");
  RunToEnd(GameDataMgr::Instance()->InitConfigData());
  RunToEnd(GameDataMgr::Instance()->InitUserData());
  // The damaged file must neither end the program nor leave the tables unloaded, and Souvenir_1
  // must still be found although the download holds no such row.
  EXPECT_FALSE(Host::ExitCode());
  EXPECT_TRUE(GameDataMgr::Instance()->IsInitConfig);
  EXPECT_TRUE(GameDataMgr::SouvenirCfgs()->GetConfig("Souvenir_1"));
}

TEST_F(StartUpTest, AMissingTableIsNamed) {
  // Both messages carry the name passed to Init, not that of the class, so they point at the table
  // that could not be read.
  const ExpectedError asset("TextAsset [NoSuchCfgs]"), missing("==配置表[NoSuchCfgs]读取失败");
  EXPECT_FALSE(SouvenirCfgs().Init("NoSuchCfgs"));
}

TEST_F(TablesTest, ADownloadedTableWinsUnlessEmptyOrOlder) {
  // Taken before any reload, to be compared with the table in use at the end.
  const auto before = GameDataMgr::SouvenirCfgs();
  // Reloads the tables and tells whether the row "New", which stands in the downloaded file alone,
  // can be found.
  const auto reloadFinds = [] {
    RunToEnd(GameDataMgr::Instance()->ReLoadConfig());
    return GameDataMgr::SouvenirCfgs()->GetConfig("New") != nullptr;
  };
  // A file that exists but is empty does not count as a table.
  Download("SouvenirCfgs", "");
  EXPECT_FALSE(reloadFinds());
  Download("SouvenirCfgs", R"({"datas": [{"ID": "New"}]})");
  SaveAndReload();
  EXPECT_FALSE(GameDataMgr::SouvenirCfgs()->GetConfig("New")) << "a restart keeps the tables";
  EXPECT_TRUE(reloadFinds());
  // The same file is still in place. With this flag set the reload passes over it and "New" is
  // gone again.
  TableBase::builtInTablesAreNewer = true;
  EXPECT_FALSE(reloadFinds());
  // A reload puts a new table object in place, so a pointer taken before it no longer refers to
  // the table in use.
  EXPECT_NE(GameDataMgr::SouvenirCfgs(), before);
}

TEST_F(TablesTest, RepeatedAndMissingIdsAreListedButNotFound) {
  const CapturedLog log;
  // Of the four rows two share the ID "A" and two have none. The first "A" wins the lookup, so
  // AwardMoney is 1, yet the list keeps all four. The two rows without an ID give one log line
  // between them, and neither can be found under the empty ID.
  ReplaceTable("SouvenirCfgs", R"([{"ID": "A", "AwardMoney": 1}, {"ID": "A", "AwardMoney": 2}, {}, {"Other": 1}])");
  EXPECT_EQ(GameDataMgr::SouvenirCfgs()->GetConfig("A")->AwardMoney, 1);
  EXPECT_FALSE(GameDataMgr::SouvenirCfgs()->GetConfig(""));
  EXPECT_EQ(GameDataMgr::SouvenirCfgs()->GetListCopy().size(), 4u);
  EXPECT_EQ(log.Count("SouvenirCfgs has a row without an ID"), 1);

  // The text is valid JSON but holds no rows. The table is left without its dictionary, so a
  // lookup logs an error and finds nothing rather than throwing.
  ReplaceTable("SouvenirCfgs", "null");
  EXPECT_TRUE(log.Contains("读取到了空的表,type=SouvenirCfgsItem"));
  const ExpectedError noDictionary("SouvenirCfgs 配置的字典尚未初始化");
  EXPECT_FALSE(GameDataMgr::SouvenirCfgs()->GetConfig("A"));
}

TEST_F(TablesTest, TuningValuesHaveOverridesAndCheckedLists) {
  // Numbers may be written as JSON numbers or as text: "2.5" is read into a float.
  Tune(R"({"SignQuesProb": 5, "WMMaxScale": "2.5", "WanderCusIntv": ["1.5"]})");
  const auto settings = GameDataMgr::GameSettings();
  settings->SetExtraSignQuesProb(-8);
  // The extra is added to the tuned value without a floor at zero: 5 + (-8) = -3.
  EXPECT_EQ(settings->GetSignQuesProb(), -3);
  EXPECT_EQ(settings->wmMaxScale(), 2.5f);
  settings->m_IsDevWMConstrain = true;
  // The development flag overrides the tuned 2.5.
  EXPECT_EQ(settings->wmMaxScale(), 1);
  EXPECT_EQ(FloatAt(Tuning<HallTuning>()->WanderCusIntv, 0), 1.5f);
  // The list has one element, so index 1 lies past its end and reads as 0.
  EXPECT_EQ(FloatAt(Tuning<HallTuning>()->WanderCusIntv, 1), 0);
  EXPECT_EQ(TextAtOrLast({}, 3), "");
}

// Each feature's part reads its own keys from the one row of the file, and no key is declared twice.
TEST_F(TablesTest, TheFeaturesTuningPartsReadTheOneRow) {
  EXPECT_EQ(TuningParts::OrderProblem(), "");
  // An insert reports false for a name already in the set, which is how a key declared by two
  // parts shows up.
  std::set<std::string> keys;
  for (const Field& field : ValueOf(*Tuning()).Fields())
    EXPECT_TRUE(keys.insert(std::string(field.name)).second) << field.name;

  GameSettings table;
  // This file holds a single object under "data", not a list under "datas". The unknown key "New"
  // does not make the load fail.
  ASSERT_TRUE(table.InitFromText(R"({"data": {"HallSpeedMax": 7, "TourneyRoundCD": 12, "LoadTips": ["a"], "New": 1}})",
                                 "GameSettings"));
  EXPECT_EQ(table.data->Get<HallTuning>()->HallSpeedMax, 7);
  EXPECT_EQ(table.data->Get<TourneyTuning>()->TourneyRoundCD, 12);
  EXPECT_THAT(table.data->LoadTips, ElementsAre("a"));

  // A copy of the row has parts of its own.
  GameSettingsItem copy = *table.data;
  // If the copy shared its parts with the original, this write would turn the original's 7 into 1.
  copy.Get<HallTuning>()->HallSpeedMax = 1;
  EXPECT_EQ(table.data->Get<HallTuning>()->HallSpeedMax, 7);
  EXPECT_EQ(copy.Get<TourneyTuning>()->TourneyRoundCD, 12);
}

TEST_F(TablesTest, TextGroupsComeInTheirDeclaredOrder) {
  // The file has View before MisAC, so reading in file order would give "bca". The declared order
  // puts MisAC first.
  ReplaceTable("LanguageCfgs", R"([{"ID": "r", "View": [{"ID": "b"}, {"ID": "c"}], "MisAC": [{"ID": "a"}]}])");
  std::string keys;
  for (const auto& text : GameDataMgr::LanguageCfgs()->datas.at(0)->GetLanguages()) keys += text->ID;
  EXPECT_EQ(keys, "abc");
}

TEST_F(TablesTest, ANameJoinsTheHalvesOfTwoRows) {
  const auto namesOf = [](const std::string& rows) {
    ReplaceTable("NickNameCfgs", rows);
    std::set<std::string> names;
    // Thirty draws make it very unlikely that one of two equally likely names never comes up. The
    // set drops repeats and sorts the names, so they can be compared in a fixed order.
    for (int i = 0; i < 30; ++i) names.insert(GameDataMgr::NickNameCfgs()->RandomName());
    return names;
  };
  const std::string a = R"({"ID": "1", "LastName": "A", "FirstName": "a"})";
  EXPECT_THAT(namesOf("[]"), ElementsAre(""));
  EXPECT_THAT(namesOf("[" + a + "]"), ElementsAre("Aa"));
  // With two rows the halves must come from different ones: "Aa" and "Bb" may not appear. A single
  // row has no partner and supplies both halves.
  EXPECT_THAT(namesOf("[" + a + R"(, {"ID": "2", "LastName": "B", "FirstName": "b"}])"), ElementsAre("Ab", "Ba"));
}

TEST_F(TablesTest, MoreGamesComeFromTheFirstRowOnly) {
  // The second row has a game, but the first has none, so the result is empty and no error is
  // expected. A table without any row is an error.
  ReplaceTable("MoreGameUrlCfgs", R"([{"ID": "1"}, {"ID": "2", "TapTap": [{"Url": "u"}]}])");
  EXPECT_TRUE(GameDataMgr::MoreGameUrlCfgs()->GetAllMoreGameUrlItems().empty());
  ReplaceTable("MoreGameUrlCfgs", "[]");
  const ExpectedError empty("未配置更多游戏信息");
  EXPECT_TRUE(GameDataMgr::MoreGameUrlCfgs()->GetAllMoreGameUrlItems().empty());
}

TEST_F(TablesTest, RedDotBranchesRepeatASharedRowAndBreakACycle) {
  // The walk starts at A, the row with IsAddRootDot, and goes depth first. Below B the child A is
  // dropped with an error, which leaves "B>C". C is then walked twice, once under B and once under
  // A. "leaf" has no row and so no line of its own, and "Unreached" is neither a root nor a child.
  ReplaceTable("RedDotExCfgs", R"([
      {"ID": "A", "IsAddRootDot": 1, "RedDotChildCfgs": [{"ID": "B"}, {"ID": "C"}]},
      {"ID": "B", "RedDotChildCfgs": [{"ID": "C"}, {"ID": "A"}]},
      {"ID": "C", "RedDotChildCfgs": [{"ID": "leaf"}]},
      {"ID": "Unreached"}])");
  const ExpectedError cycle("A would be below itself");
  std::vector<std::string> nodes;
  GameDataMgr::RedDotExCfgs()->InsertBranches([&](const std::string& key, const auto& children) {
    nodes.push_back(fmt::format("{}>{}", key, fmt::join(children, ",")));
  });
  EXPECT_THAT(nodes, ElementsAre("A>B,C", "B>C", "C>leaf", "C>leaf"));
}

}  // namespace
