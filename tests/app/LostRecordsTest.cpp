// A saved game of which one record has no readable copy left, as after a power cut, or a tutorials' record that has
// lost its list of finished tutorials: the game says so, takes what the damaged database still gives, and counts as
// done the tutorials that the rest of the save has played past.

#include <nlohmann/json.hpp>

#include "core/Collections.h"
#include "core/FileUtil.h"
#include "core/JsonUtil.h"
#include "core/Shell.h"
#include "core/SqlMgr.h"
#include "data/goods/Bag.h"
#include "data/save/ReadUserData.h"
#include "data/save/SLTools.h"
#include "data/save/SaveLayout.h"
#include "drive/AdvancedGame.h"
#include "drive/Driver.h"
#include "drive/FollowTutorial.h"
#include "drive/NewGame.h"
#include "drive/SharedMemory.h"
#include "drive/TempFolder.h"
#include "drive/crash/CrashActivities.h"
#include "drive/monkey/Monkey.h"
#include "engine/base/Files.h"
#include "hall/model/TALvUserData.h"
#include "support/TestSupport.h"
#include "tutorials/GuideManager.h"
#include "tutorials/model/GuideUserData.h"
#include "worldmap/model/RouteUserData.h"

namespace {

namespace fs = std::filesystem;
using Json = nlohmann::ordered_json;

constexpr char kNoticeTitle[] = "\"Part of your save was damaged\" in Pop_CommonTip";
constexpr char kNoticeButton[] = "Pop_CommonTip.m_UIBtn_Agreen";
constexpr int kPageSize = 512;

// What the agency had when it was saved.
struct Agency {
  int64_t money = 0, level = 0;
  size_t stores = 0;
};

Agency AgencyNow() {
  return {Bag::Money()->Count(), GameDataMgr::_TALvUserData()->lv(),
          GameDataMgr::_RouteUserData()->GetTAStoreByBuildStatus(ETAStoreStatus::AreadyBuilded).size()};
}

constexpr char kProgress[] = "GuideUserData";
constexpr char kFinishedTutorials[] = "_GuideCompleteDatas";

bool IsSetAside(const std::string& key) { return Contains(ReadUserData::SetAside(), key); }

void ExpectEveryTutorialDone() {
  for (const GuideGroupType tutorial : EnumValues<GuideGroupType>()) {
    if (tutorial == GuideGroupType::Null) continue;
    EXPECT_TRUE(GameDataMgr::_GuideUserData()->IsGuideComplete(tutorial)) << EnumName(tutorial);
  }
}

// The tutorials' record as both copies hold it.
Json StoredProgress() {
  const std::string text = FileUtil::ReadFileByPath(Host::DataDir() / "korvane/ZQVData" / kProgress);
  return Json::parse(SaveLayout::Restore(SLTools::PlainText(text)));
}

// Both copies of the tutorials' record hold `text` at the next launch.
void StoreProgress(const std::string& text) {
  InChildProcess([&] {
    SqlMgr::Instance()->Init();
    ASSERT_TRUE(SqlMgr::Instance()->SetString(kProgress, text));
    SqlMgr::Instance()->Clear();
  });
  ASSERT_TRUE(WriteFileAtomically(Host::DataDir() / "korvane/ZQVData" / kProgress, text));
}

// The tutorials' record as the game holds it.
Json LoadedProgress() { return Json::parse(JsonUtil::ToJson(GameDataMgr::_GuideUserData())); }

// Whether two texts of the tutorials' record hold the same progress.
bool SameProgress(const Json& one, const Json& other) {
  return one[kFinishedTutorials] == other[kFinishedTutorials] && one["_CompleteGuideIds"] == other["_CompleteGuideIds"];
}

// The tutorials' record as it was saved, less its list of finished tutorials; returns the rest.
Json LoseFinishedTutorials() {
  Json progress = StoredProgress();
  EXPECT_EQ(progress.erase(kFinishedTutorials), 1u);
  StoreProgress(progress.dump());
  return progress;
}

// No tutorial runs, and what the game has put up meanwhile closed, a tap leads between street and hall.
void ExpectFreeToMove(Driver& driver) {
  driver.Wait(10);
  EXPECT_FALSE(GuideManager::Instance()->IsGuiding());
  driver.Expect("hidden GuideMask");
  Monkey(driver, 1).FindWayBack();
}

// The game from the title to the street; `check` looks at what was loaded.
void LaunchGame(Driver& driver, bool told, const std::function<void()>& check) {
  InChildProcess([&] {
    driver.LoadScene();
    driver.Until("visible Window_Start/StartPrompt");
    driver.Tap("Window_Start/Start");
    if (told) {
      driver.Until("visible " + std::string(kNoticeTitle));
      driver.Tap(kNoticeButton);
      driver.Until("hidden Pop_CommonTip");
    }
    driver.Until("hidden UITransitions/Curtain");
    driver.Wait(3);
    driver.Expect("hidden Pop_CommonTip");
    check();
    driver.Quit();
  });
}

class LostRecordsTest : public testing::Test {
 protected:
  void SetUp() override {
    InChildProcess([&] {
      StartAdvancedGame(driver, 7);
      driver.Wait(5);
      *saved = AgencyNow();
      driver.Quit();
    });
    ASSERT_GE(saved->stores, 4u);
    ASSERT_GT(saved->level, 1);
    fs::copy(data, intact.Path(), fs::copy_options::recursive);
  }

  void Restore() {
    fs::remove_all(data);
    fs::copy(intact.Path(), data, fs::copy_options::recursive);
  }

  // As after a power cut: the file is there, and holds nothing.
  void EmptyFile(const std::string& key) const { ASSERT_TRUE(WriteFileAtomically(saves / key, "")); }
  void RemoveDatabase() const { fs::remove(store), fs::remove(store.string() + "-wal"); }
  static void Sql(const std::string& statement) { Shell("sqlite3 korvane/db/data.db \"" + statement + "\""); }

  // A page of the index on the keys is broken: the game keeps the file aside, while a scan of the table still reads.
  void DamageDatabase() const {
    Sql("pragma wal_checkpoint(truncate)");
    const int root =
        std::stoi(Shell("sqlite3 korvane/db/data.db \"select rootpage from sqlite_master where name = "
                        "'data_key'\""));
    std::string bytes = ReadWholeFile(store).value();
    bytes.replace(static_cast<size_t>(root - 1) * kPageSize, kPageSize, kPageSize, '\xff');
    ASSERT_TRUE(WriteFileAtomically(store, bytes));
  }

  void Launch(bool told, const std::function<void()>& check) { LaunchGame(driver, told, check); }

  const fs::path data = Host::DataDir(), saves = data / "korvane/ZQVData", store = data / "korvane/db/data.db";
  const TempFolder intact;
  const SharedMemory<Agency> saved;
  Driver driver;
};

TEST_F(LostRecordsTest, ARecordWithNoReadableCopyIsToldAndTakenFromTheDamagedDatabase) {
  const auto setAside = [](const std::string& key) { return Contains(ReadUserData::SetAside(), key); };
  // With the database gone there is nothing to take the bag from, but the player hears of it.
  Restore();
  RemoveDatabase();
  EmptyFile("InBagItemUserData");
  Launch(true, [&] {
    EXPECT_TRUE(setAside("InBagItemUserData"));
    EXPECT_EQ(AgencyNow().stores, saved->stores);
    EXPECT_EQ(AgencyNow().level, saved->level);
  });

  // With the database damaged, its rows come back whole, and are saved so.
  Restore();
  DamageDatabase();
  for (const char* key : {"InBagItemUserData", "RouteUserData", "TALvUserData"}) EmptyFile(key);
  Launch(true, [&] {
    EXPECT_TRUE(fs::exists(store.string() + ".damaged"));
    EXPECT_TRUE(setAside("RouteUserData"));
    EXPECT_GE(AgencyNow().money, saved->money);
    EXPECT_EQ(AgencyNow().level, saved->level);
    EXPECT_EQ(AgencyNow().stores, saved->stores);
  });
  Launch(false, [&] {
    EXPECT_TRUE(ReadUserData::SetAside().empty());
    EXPECT_EQ(AgencyNow().level, saved->level);
    EXPECT_EQ(AgencyNow().stores, saved->stores);
  });

  // Both copies there and empty, or both holding another record's text: the record was lost, not never saved.
  Restore();
  Sql("update data set valueString = '' where key = 'TALvUserData'");
  EmptyFile("TALvUserData");
  Launch(true, [&] { EXPECT_TRUE(setAside("TALvUserData")); });
  Restore();
  Sql("update data set valueString = (select valueString from data where key = 'TempUserData') where key = "
      "'InBagItemUserData'");
  fs::copy_file(saves / "TempUserData", saves / "InBagItemUserData", fs::copy_options::overwrite_existing);
  Launch(true, [&] {
    EXPECT_TRUE(setAside("InBagItemUserData"));
    EXPECT_FALSE(setAside("TempUserData"));
    EXPECT_EQ(AgencyNow().level, saved->level);
  });
}

TEST_F(LostRecordsTest, TutorialsThatTheRestOfTheSaveHasPlayedPastCountAsDone) {
  Restore();
  RemoveDatabase();
  EmptyFile("GuideUserData");
  Launch(true, [&] {
    for (const GuideGroupType tutorial : EnumValues<GuideGroupType>()) {
      if (tutorial == GuideGroupType::Null) continue;
      EXPECT_TRUE(GameDataMgr::_GuideUserData()->IsGuideComplete(tutorial)) << EnumName(tutorial);
    }
    driver.Wait(10);
    EXPECT_FALSE(GuideManager::Instance()->IsGuiding());
    EXPECT_EQ(AgencyNow().level, saved->level);
  });
}

// A tutorials' record that has lost its list of finished tutorials, the rest intact, is read as a lost one: the player
// is told, its text is kept aside, and what the rest of the save has played past counts as done, so that no tutorial
// starts over the late game. Saved so, the record is sound at the next launch.
TEST_F(LostRecordsTest, ATutorialRecordWithoutItsListIsReadAsLost) {
  Restore();
  const Json sound = StoredProgress();
  Launch(false, [&] { EXPECT_TRUE(SameProgress(LoadedProgress(), sound)); });

  Restore();
  const Json kept = LoseFinishedTutorials();
  Launch(true, [&] {
    EXPECT_TRUE(IsSetAside(kProgress));
    ExpectEveryTutorialDone();
    EXPECT_EQ(LoadedProgress()["_CompleteGuideIds"], kept["_CompleteGuideIds"]);
    ExpectFreeToMove(driver);
  });
  EXPECT_TRUE(fs::exists(saves / (std::string(kProgress) + ".unreadable")));
  EXPECT_TRUE(StoredProgress().contains(kFinishedTutorials));
  Launch(false, [&] {
    EXPECT_TRUE(ReadUserData::SetAside().empty());
    ExpectEveryTutorialDone();
  });
}

// The same save with a bus trip and a tourney round under way: both are offered again, with no tutorial in the way.
TEST_F(LostRecordsTest, ATutorialRecordWithoutItsListStillOffersATripAndARoundUnderWay) {
  Restore();
  InChildProcess([&] {
    ReachTitle(driver);
    ContinueGame(driver);
    CrashActivities::Settle(driver);
    CrashActivities::Start(driver, CrashActivity::BusTrip, 1);
    CrashActivities::Start(driver, CrashActivity::TourneyRound, 1);
    driver.Wait(3);
    driver.Quit();
  });
  LoseFinishedTutorials();
  InChildProcess([&] {
    ReachTitle(driver);
    driver.Tap("Window_Start/Start");
    driver.Until("visible " + std::string(kNoticeTitle));
    driver.Tap(kNoticeButton);
    driver.Until("hidden UITransitions/Curtain");
    ExpectEveryTutorialDone();
    for (const char* agree : {"Carry on", "Continue"}) {
      const std::string offer = fmt::format("\"{}\" in Pop_CommonTip", agree);
      driver.Until("visible " + offer, 30);
      EXPECT_FALSE(GuideManager::Instance()->IsGuiding());
      driver.Tap("Pop_CommonTip.m_UIBtn_Cancel");
      driver.Until("hidden " + offer);
    }
    ExpectFreeToMove(driver);
    driver.Quit();
  });
}

// An agency that has only just been founded still has its first minutes ahead.
TEST(LostTutorialsTest, ANewAgencyStillHasItsFirstTutorialAhead) {
  Driver driver;
  InChildProcess([&] {
    StartNewGame(driver);
    driver.Quit();
  });
  Shell("sqlite3 korvane/db/data.db \"update data set valueString = '' where key = 'GuideUserData'\"");
  ASSERT_TRUE(WriteFileAtomically(Host::DataDir() / "korvane/ZQVData/GuideUserData", ""));
  LaunchGame(driver, true, [] {
    EXPECT_TRUE(Contains(ReadUserData::SetAside(), "GuideUserData"));
    EXPECT_FALSE(GameDataMgr::_GuideUserData()->IsGuideComplete(GuideGroupType::Guide01));
  });
}

// A newcomer part way into the first tutorial holds an empty list of finished tutorials: the record loads as it stands,
// and nobody hears of damage. Without the list it has lost it, and the first tutorial is still ahead all the same.
TEST(LostTutorialsTest, ANewcomersEmptyListIsNoDamage) {
  Driver driver;
  InChildProcess([&] {
    StartNewGame(driver, true);
    FollowTutorial(driver, 3);
    driver.Quit();
  });
  const Json saved = StoredProgress();
  ASSERT_EQ(saved[kFinishedTutorials], Json::array());
  ASSERT_FALSE(saved["_CompleteGuideIds"].empty());
  const TempFolder intact;
  fs::copy(Host::DataDir(), intact.Path(), fs::copy_options::recursive);
  for (const bool lost : {false, true}) {
    SCOPED_TRACE(lost ? "lost" : "empty");
    fs::remove_all(Host::DataDir());
    fs::copy(intact.Path(), Host::DataDir(), fs::copy_options::recursive);
    if (lost) LoseFinishedTutorials();
    LaunchGame(driver, lost, [&] {
      EXPECT_EQ(IsSetAside(kProgress), lost);
      EXPECT_EQ(LoadedProgress()["_CompleteGuideIds"], saved["_CompleteGuideIds"]);
      if (!lost) EXPECT_TRUE(SameProgress(LoadedProgress(), saved));
      EXPECT_FALSE(GameDataMgr::_GuideUserData()->IsGuideComplete(GuideGroupType::Guide01));
    });
  }
}

}  // namespace
