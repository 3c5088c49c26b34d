/*
 * Puts saved records through quits, kills, restarts, damaged copies and failing writes, and checks
 * what a later launch reads back. A changed record is handed over by SaveWaiteSaveData, reaches
 * the SQLite store through WriteQueue and its own file through WriteFilesBehind; Flush or PassTime
 * carry it along that way. Tests about the end of a process run their work in a child and look at
 * the disk from the parent, the others restart the run with EndRun and StartRun. Reading a copy
 * directly goes through ReadUserData, with SqlMgr's Init before it where the store may not be
 * open. The last tests need no run and check the encryption alone.
 */
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <thread>

#include "core/EngineExtensions.h"
#include "core/FileUtil.h"
#include "core/JsonUtil.h"
#include "core/Settings.h"
#include "core/Shell.h"
#include "core/SqlMgr.h"
#include "core/Tools.h"
#include "data/goods/Bag.h"
#include "data/goods/InBagItemUserData.h"
#include "data/player/PlayerUserData.h"
#include "data/player/TempUserData.h"
#include "data/save/GameDataSaveHelper.h"
#include "data/save/KeyValueTools.h"
#include "data/save/ReadUserData.h"
#include "data/save/SLTools.h"
#include "data/save/SavePacking.h"
#include "data/save/SecretHelper.h"
#include "data/shell/RedDotUserData.h"
#include "engine/base/Files.h"
#include "hall/model/ViewEquipUserData.h"
#include "progression/model/TutorialMissionUserData.h"
#include "support/GameDataTest.h"

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

// Gives every member, however deep, a value that no constructor would.
void Scribble(Value value, int& counter) {
  // The counter is shared by the whole walk, so neighbouring values differ, and a second walk over
  // the same kind of record gives the same values again.
  const int number = ++counter;
  switch (value.Kind()) {
    case ValueKind::Bool:
      value.As<bool>() = !value.As<bool>();
      break;
    case ValueKind::Integer:
      // 2^60 plus a small number needs more digits than a double holds, so a detour through
      // floating point would show. Where that does not fit, SetInteger reports false and a number
      // from 2 to 101 is used, which even a signed byte can hold.
      if (!value.SetInteger((int64_t{1} << 60) + number)) value.SetInteger(number % 100 + 2);
      break;
    case ValueKind::Enum:
      value.SetInteger(value.Enum().Members().back().value);
      break;
    case ValueKind::Text:
      // A quote, a non-ASCII character, a backslash and a line break: the characters that a JSON
      // writer has to escape or carry through unharmed.
      value.Parse(fmt::format("\"旅\\\n{}", number));
      break;
    case ValueKind::Record:
      for (const Field& field : value.Fields()) Scribble(field.value, counter);
      break;
    case ValueKind::List:
    case ValueKind::Nullable:
      // A list or nullable gets one element, which is then filled like any other value.
      Scribble(value.Append(), counter);
      break;
    case ValueKind::Map:
      // Numerals can serve as keys of integers as well as of texts, and their descending order can
      // show a copy that came back sorted.
      for (const char* key : {"2", "1"}) Scribble(value.Entry(key), counter);
      break;
    default:
      value.Parse(fmt::format("{}.1", number));
  }
}

// The counter starts at zero in each call, so two records made for one key are equal. A child can
// save the first and the parent compare with a second, with nothing passed between the processes.
Shared<BaseUserData> Scribbled(const std::string& key) {
  const auto record = RecordSlot::Find(key)->Create();
  int counter = 0;
  Scribble(record->SavedFields(), counter);
  return record;
}

// While it lives, no file can grow beyond a few bytes.
class FullDisk {
 public:
  FullDisk() {
    // By default this signal ends the process that writes past the limit. Ignored, it lets the
    // write fail with an error, which the saving code then has to handle as it would a full disk.
    std::signal(SIGXFSZ, SIG_IGN);
    getrlimit(RLIMIT_FSIZE, &m_Limit);
    // Only the soft limit drops to 8 bytes. The hard limit stays as it was, since without it the
    // destructor could not raise the soft one again unless it ran as root.
    const rlimit tiny{8, m_Limit.rlim_max};
    setrlimit(RLIMIT_FSIZE, &tiny);
  }
  ~FullDisk() { setrlimit(RLIMIT_FSIZE, &m_Limit); }

 private:
  rlimit m_Limit{};
};

// Most tests follow a single text, the "note" of the temporary record, as the sign of which moment
// a copy comes from.
class SavesTest : public GameDataTest {
 protected:
  // Set also raises the record's NeedSaveFlag, so a note is picked up by the next pass without a
  // call to save it.
  static void Note(const std::string& text) { GameDataMgr::_TempUserData()->Set("note", text); }
  static std::string Noted() { return GameDataMgr::_TempUserData()->Get("note"); }
  static std::string TempFile() { return SLTools::SaveFilePath("TempUserData"); }
  // The tables are loaded before the run starts. Tests that begin with nothing loaded call this,
  // in a child or in the parent.
  static void Launch() {
    LoadTables();
    StartRun();
  }

  // The record files follow the store some seconds later.
  static void CatchUpFiles() { PassTime(GameDataSaveHelper::kFilesInterval + 1); }
  // As the next launch would find it.
  static void ExpectOnDisk(const std::string& note) {
    SqlMgr::Instance()->Init();
    // Both copies have to hold the note, so a test that calls this must have given the files time
    // to catch up or have flushed the queue.
    for (const std::string& text : {ReadUserData::ReadSql("TempUserData"), ReadUserData::ReadFile("TempUserData")}) {
      const auto record = ReadUserData::ParseData(*RecordSlot::Find("TempUserData"), text).As<TempUserData>();
      // A copy that does not parse gives a null record and is reported as "(nothing)" instead of
      // ending the test run.
      EXPECT_EQ(record ? record->Get("note") : "(nothing)", note);
    }
  }
};

// Starts with nothing loaded.
class LaunchesTest : public SavesTest {
  // Leaves out the base's set-up, so that a child can be the first to launch and the parent
  // launches afterwards, if at all.
  void SetUp() override {}
};

// The parameter is the development option: true stores plain JSON, false stores it encrypted.
class SaveFormTest : public LaunchesTest, public testing::WithParamInterface<bool> {};
INSTANTIATE_TEST_SUITE_P(PlainAndEncrypted, SaveFormTest, testing::Bool());

TEST_P(SaveFormTest, EveryRecordComesBackEqualInANewProcess) {
  const std::vector<std::string> keys = RecordSlot::Keys();
  const bool plain = GetParam();
  InChildProcess([&] {
    // The option is set in the child alone. The parent reads both forms under its own unchanged
    // options, so the reader has to tell them apart by the text.
    Host::Options().development = plain;
    ASSERT_EQ(Tools::IsDev(), plain);
    SqlMgr::Instance()->Init();
    GameDataSaveHelper::Start();
    // No flush follows. The queue begun by Start has to be written out as the child quits.
    for (const std::string& key : keys) Scribbled(key)->Save();
  });

  SqlMgr::Instance()->Init();
  for (const std::string& key : keys) {
    const std::string stored = ReadUserData::ReadSql(key);
    // Plain JSON begins with a brace, which Base64 does not contain.
    EXPECT_EQ(stored.starts_with('{'), plain) << key;
    // The file is byte for byte the store's text behind a UTF-8 byte order mark; a reader of the
    // file has to allow for those three bytes.
    EXPECT_EQ(ReadWholeFile(Host::DataDir() / "korvane/ZQVData" / key), "\xEF\xBB\xBF" + stored);
    const auto record = ReadUserData::ParseData(*RecordSlot::Find(key), stored);
    ASSERT_TRUE(record) << key;
    EXPECT_EQ(record->TakeSaveText(), Scribbled(key)->TakeSaveText());
  }
}

TEST_F(LaunchesTest, QuittingSavesTheLastChangeUnlessTheQueueWasStopped) {
  InChildProcess([] {
    Launch();
    Note("kept");
    GameDataMgr::_PlayerUserData()->SetTravelAgencyName("Sunny");
    GameDataMgr::_RedDotUserData()->GetRedDotDic()["Mail"] = {"new"};
    static_cast<IRedDotData&>(*GameDataMgr::_RedDotUserData()).Save();
  });
  InChildProcess([] {
    Launch();
    Note("discarded");
    // Here the change is already in the queue when Stop ends it. Stop writes nothing out and
    // quitting has no queue left, so the parent finds what the first child left.
    GameDataMgr::Instance()->SaveWaiteSaveData();
    GameDataSaveHelper::Stop();
  });
  Launch();
  EXPECT_EQ(Noted(), "kept");
  EXPECT_EQ(GameDataMgr::_TempUserData()->GetDeviceID(), Tools::GetDeviceID());
  EXPECT_EQ(GameDataMgr::_PlayerUserData()->travelAgencyName(), "Sunny");
  EXPECT_THAT(GameDataMgr::_RedDotUserData()->_RedDotDic["Mail"], testing::ElementsAre("new"));
}

// The child pays in one record for what it gets in another, as fast as it can, until it is killed.
TEST_F(LaunchesTest, AKillNeverSeparatesAPaymentFromWhatItBought) {
  // Loaded once before the forks, so each child inherits the tables and starts writing at once.
  LoadTables();
  int64_t bought = 0;
  for (int round = 0; round < 8; ++round) {
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    const pid_t child = fork();
    if (child == 0) {
      StartRun();
      // The loop has no end: the child leaves only by the kill, so none of the code that runs at
      // quitting can complete its last pass.
      for (int64_t count = bought + 1;; ++count) {
        // Both records change before the one call that hands them over, so they belong to the same
        // pass. If bought is 5, the child goes on with 6 in both, then 7 in both.
        SetGoods(GoodsID::ID_Diamond, count);
        GameDataMgr::_TempUserData()->Set("bought", count);
        GameDataMgr::Instance()->SaveWaiteSaveData();
        GameDataSaveHelper::Flush();
        // Closing the pipe after the first flush tells the parent that at least one purchase of
        // this round is stored.
        if (count == bought + 1) close(ready[1]);
      }
    }
    // The parent's own write end has to go too, or its read would never see the end of the pipe.
    close(ready[1]);
    char none = 0;
    // Nothing is ever written to the pipe: read waits until the last write end is closed and then
    // returns 0.
    EXPECT_EQ(read(ready[0], &none, 1), 0);
    // From 0 to 9.1 ms over the eight rounds, so the kills fall at different points of a pass.
    std::this_thread::sleep_for(round * 1300us);
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);

    StartRun();
    // Strictly more than before, as the round's first purchase was flushed before the kill. How
    // many more followed depends on the timing; that both records agree on the number does not.
    EXPECT_GT(Goods(GoodsID::ID_Diamond), bought);
    bought = Goods(GoodsID::ID_Diamond);
    EXPECT_EQ(GameDataMgr::_TempUserData()->GetLong("bought"), bought);
    EndRun();
  }
}

// A pass reaches the store on one frame and the record files on a later one. The child pays in one record for what it
// gets in another and dies before the files have all landed: before any, after the bag's alone, or after both.
TEST_F(LaunchesTest, AKillWhileTheFilesFollowTheStoreLosesNothing) {
  enum class Landed { None, TheBagOnly, Both };
  for (const Landed landed : {Landed::None, Landed::TheBagOnly, Landed::Both}) {
    // 100, 101 and 102 for the three cases, so an amount left over from the case before cannot
    // pass for this one's.
    const int64_t bought = 100 + static_cast<int>(landed);
    InChildProcess([&] {
      Launch();
      // Lets the launch's own writes reach the files first, so that what is behind afterwards is
      // this purchase alone.
      CatchUpFiles();
      SetGoods(GoodsID::ID_Diamond, bought);
      GameDataMgr::_TempUserData()->Set("bought", bought);
      GameDataMgr::Instance()->SaveWaiteSaveData();
      // Writes the store only. From here until WriteFilesBehind the files still show the moment
      // before the purchase.
      ASSERT_TRUE(GameDataSaveHelper::WriteQueue());
      EXPECT_TRUE(SLTools::HasFilesBehind());
      if (landed != Landed::None) {
        // A folder where the file should be stops it, whoever runs the game.
        if (landed == Landed::TheBagOnly) fs::remove(TempFile()), fs::create_directories(TempFile() + "/in the way");
        // True is returned only when no file is left behind; with the temporary record's path
        // blocked the bag's file lands and the result is false.
        EXPECT_EQ(SLTools::WriteFilesBehind(), landed == Landed::Both);
      }
      // _exit does not flush the standard streams, so messages of failed checks would be lost
      // without this. The exit code carries the failure to the parent.
      std::fflush(nullptr);
      _exit(testing::Test::HasFailure() ? 1 : 0);  // As a kill would: nothing more is written.
    });
    // The obstacle has served its purpose; left there, it would keep the parent's own launch from
    // writing the file.
    if (fs::is_directory(TempFile())) fs::remove_all(TempFile());
    Launch();
    EXPECT_EQ(Goods(GoodsID::ID_Diamond), bought);
    EXPECT_EQ(GameDataMgr::_TempUserData()->GetLong("bought"), bought);
    CatchUpFiles();
    EndRun();
    // The files have caught up, and read alone as the same moment.
    fs::rename(Host::DataDir() / "korvane/db", Host::DataDir() / "store aside");
    Launch();
    EXPECT_EQ(Goods(GoodsID::ID_Diamond), bought);
    EXPECT_EQ(GameDataMgr::_TempUserData()->GetLong("bought"), bought);
    EndRun();
    // The launch from the files alone made a store of its own, which has to go before the one set
    // aside can take its name back for the next case.
    fs::remove_all(Host::DataDir() / "korvane/db");
    fs::rename(Host::DataDir() / "store aside", Host::DataDir() / "korvane/db");
  }
}

// What changes is stored at the end of its record with a note of where it belongs. Both copies read back in the
// record's own order, the files also while they are some passes behind the store.
TEST_F(SavesTest, ARecordStoredWithItsChangesLastComesBackInItsOwnOrder) {
  const std::vector<std::string> keys{"InBagItemUserData", "TempUserData"};
  // Writes the records as they stand in memory, in their own order, for comparison with what the
  // copies give back.
  const auto ownTexts = [&] {
    std::vector<std::string> texts;
    for (const std::string& key : keys) texts.push_back(JsonUtil::Write(RecordSlot::Find(key)->record->SavedFields()));
    return texts;
  };
  // Four entries of which only the first changes later. Stored last and read back without its
  // noted place, it would come out behind the other three.
  for (const char* goods : {GoodsID::ID_Money, GoodsID::ID_Diamond, GoodsID::ID_Leaflet, GoodsID::ID_Ticket}) {
    SetGoods(goods, 1);
  }
  for (const char* key : {"a", "b", "c", "d"}) GameDataMgr::_TempUserData()->Set(key, 0);
  std::vector<std::string> atFiles;
  for (int pass = 1; pass <= 4; ++pass) {
    SetGoods(GoodsID::ID_Money, pass * 1000);
    // Odd passes change "a", even ones "b". The files are written after pass 2 with a=1, b=2 and
    // money 2000, while the store goes on to a=3, b=4 and money 4000.
    GameDataMgr::_TempUserData()->Set(pass % 2 ? "a" : "b", pass);
    GameDataMgr::Instance()->SaveWaiteSaveData();
    ASSERT_TRUE(GameDataSaveHelper::WriteQueue());
    if (pass == 2) {
      ASSERT_TRUE(SLTools::WriteFilesBehind());
      atFiles = ownTexts();
    }
  }
  const std::vector<std::string> atStore = ownTexts();

  SqlMgr::Instance()->Init();
  for (size_t i = 0; i < keys.size(); ++i) {
    const RecordSlot& slot = *RecordSlot::Find(keys[i]);
    for (const auto& [text, expected] : {std::pair(ReadUserData::ReadSql(keys[i]), atStore[i]),
                                         std::pair(ReadUserData::ReadFile(keys[i]), atFiles[i])}) {
      // Makes sure that the text really is stored in the rearranged form; without it the
      // comparison below would also pass for a text stored in its own order.
      EXPECT_THAT(SLTools::PlainText(text), testing::HasSubstr(R"("SaveOrder":{)")) << keys[i];
      const auto record = ReadUserData::ParseData(slot, text);
      ASSERT_TRUE(record) << keys[i];
      EXPECT_EQ(JsonUtil::Write(record->SavedFields()), expected);
    }
  }
}

// Shops' takings that change in turn, each beside a long text, as at the facilities of a busy hall: once each has
// changed, a pass adds one page to the store's log, where the changed entries written out whole took three.
TEST_F(SavesTest, APassThatChangesAFewCountsOfALargeRecordLogsOnePage) {
  const auto temp = GameDataMgr::_TempUserData();
  constexpr int kShops = 8, kPasses = 40;
  // The key itself is the long text: shop 3 gives "shop3 " and a hundred times "d". Writing out an
  // entry whole thus costs over a hundred bytes for a count of four digits.
  const auto takings = [](int shop) { return fmt::format("shop{} {}", shop, std::string(100, 'a' + shop)); };
  const auto pass = [&](int number) {
    // The counts run from 1000 to 2739, four digits throughout, so an entry keeps its length once
    // it has first been changed.
    temp->Set(takings(number % kShops), 1000 + number * 37);
    GameDataMgr::Instance()->SaveWaiteSaveData();
    ASSERT_TRUE(GameDataSaveHelper::WriteQueue());
  };
  for (int shop = 0; shop < 30; ++shop) temp->Set(takings(shop), shop);
  // The first change of each of the eight shops moves its entry and lengthens its count, which
  // costs more; these passes are kept out of the measurement.
  for (int number = 0; number < kShops; ++number) pass(number);
  const auto logged = [] { return fs::file_size(Host::DataDir() / "korvane/db/data.db-wal"); };
  const uintmax_t before = logged();
  for (int number = kShops; number < kShops + kPasses; ++number) pass(number);
  // A frame of SQLite's write-ahead log is a header of 24 bytes and one page, here of 512 bytes.
  constexpr uintmax_t kLogFrame = 24 + 512;
  // Forty passes of one frame are 21440 bytes. The tenth on top allows 23584, room for four more
  // frames over the whole series, so a second page per pass would fail.
  EXPECT_LE(logged() - before, kPasses * kLogFrame * 11 / 10);
  SqlMgr::Instance()->Init();
  const auto stored = ReadUserData::ParseData(*RecordSlot::Find("TempUserData"), ReadUserData::ReadSql("TempUserData"))
                          .As<TempUserData>();
  ASSERT_TRUE(stored);
  // The last pass is number 47: shop 47 % 8 = 7 with the count 1000 + 47 * 37 = 2739.
  EXPECT_EQ(stored->Get(takings((kShops + kPasses - 1) % kShops)), std::to_string(1000 + (kShops + kPasses - 1) * 37));
}

// What earlier versions stored, the text encrypted as it stands, loads as before from either copy, and gives its pass.
TEST_F(LaunchesTest, CopiesInTheEarlierFormLoadAsBefore) {
  // Encrypted JSON without packing, with its pass inside the text. Number 41 lets the checks below
  // see whether later passes count on from it.
  const std::string earlier = SecretHelper::AESEncrypt(R"({"datas":{"note":"earlier"},"SavePass":41})");
  for (const bool inStore : {true, false}) {
    fs::remove_all(Host::DataDir() / "korvane");
    SqlMgr::Instance()->Init();
    if (inStore) {
      SqlMgr::Instance()->SetString("TempUserData", earlier);
      // No stamp row was written to this new store, so the 41 can only come from the record's own
      // text.
      EXPECT_EQ(SLTools::StoreStamp().pass, 41);
    } else {
      FileUtil::WriteFileByPath(TempFile(), "\xEF\xBB\xBF" + earlier);
    }
    // The store has to be closed before the child opens it, as an open store keeps its file to
    // itself.
    SqlMgr::Instance()->Clear();
    InChildProcess([] {
      Launch();
      EXPECT_EQ(Noted(), "earlier");
      Note("later");
      GameDataSaveHelper::Flush();
    });
    SqlMgr::Instance()->Init();
    // The next save turns the record into the packed form, whichever copy it was loaded from.
    EXPECT_TRUE(SavePacking::IsPacked(SecretHelper::AESDecrypt(ReadUserData::ReadSql("TempUserData"))));
    EXPECT_GT(SLTools::StoreStamp().pass, 41);
    ExpectOnDisk("later");
  }
}

TEST_F(LaunchesTest, TheWorkerThreadWritesAndCanBeRestarted) {
  LoadTables();
  // With real time the passes are made by the worker thread and not by PassTime.
  Host::Options().virtualTime = false;
  StartRun();
  GameDataSaveHelper::Stop();
  GameDataSaveHelper::Start();
  Note("first");
  GameDataMgr::Instance()->SaveWaiteSaveData();
  // The second text may arrive before or after the worker has taken the first; in either case the
  // newer one has to end on disk.
  Note("second");
  GameDataMgr::Instance()->SaveWaiteSaveData();
  // Waits up to 10 seconds, 500 times 20 ms, for the worker to write the file by itself.
  for (int i = 0; i < 500 && !fs::exists(TempFile()); ++i) std::this_thread::sleep_for(20ms);
  GameDataSaveHelper::Flush();
  ExpectOnDisk("second");
}

// The worker's pass asks the frame for the dirty records, which hands them over at its next tick.
TEST_F(LaunchesTest, TheWorkerTakesTheDirtyRecordsFromTheFrame) {
  LoadTables();
  Host::Options().virtualTime = false;
  StartRun();
  GameDataSaveHelper::Stop();
  GameDataSaveHelper::Start();
  Note("asked");
  for (int i = 0; i < 500 && !fs::exists(TempFile()); ++i) {
    // The tick that answers the worker. No SaveWaiteSaveData is called in this test, so without
    // these updates the record would not be handed over.
    GameDataMgr::Instance()->Update(0);
    std::this_thread::sleep_for(20ms);
  }
  // Checked before Flush, so the lowered flag shows that the record was taken through the tick.
  EXPECT_FALSE(GameDataMgr::_TempUserData()->NeedSaveFlag);
  GameDataSaveHelper::Flush();
  ExpectOnDisk("asked");
}

TEST_F(SavesTest, ARestartKeepsTheLastChangeAndDropsTheRecords) {
  // Held across the restart on purpose: the object outlives its run, as it would in a callback
  // that captured it.
  const auto old = GameDataMgr::_TempUserData();
  Note("last");
  EndRun();
  EXPECT_FALSE(GameDataMgr::_TempUserData());
  EXPECT_TRUE(GameDataMgr::Records().empty());
  // The old object still accepts changes, but it no longer belongs to the records, so this must
  // reach neither the new run nor the disk.
  old->Set("note", "from a callback of the old run");
  StartRun();
  PassTime(1);
  EXPECT_EQ(Noted(), "last");
  ExpectOnDisk("last");
}

TEST_F(SavesTest, ADamagedStoreCopyFallsBackToTheFile) {
  Note("safe");
  // JSON that breaks off, a text with a leading space, Base64 of three bytes that cannot fill a
  // cipher block, and JSON that parses but holds a list where the entries belong.
  for (const char* damage : {"{\"datas\": 3", " {}", "AAAA", "{\"datas\": [1]}"}) {
    EndRun();
    SqlMgr::Instance()->Init();
    SqlMgr::Instance()->SetString("TempUserData", damage);
    StartRun();
    EXPECT_EQ(Noted(), "safe") << damage;
  }
  // Only the store's copy was damaged, so no record file had to be set aside.
  EXPECT_FALSE(fs::exists(TempFile() + ".unreadable"));
}

TEST_F(SavesTest, ADamagedDatabaseIsSetAsideAndWrittenAnew) {
  Note("safe");
  const fs::path database = Host::DataDir() / "korvane/db/data.db";
  for (const size_t damagedAt : {0, 4096}) {  // The file's header, and the table's first page.
    // Each round's note is its offset: the second round starts from "0", which it can only get if
    // the first round's repair was written properly.
    const std::string before = Noted(), later = std::to_string(damagedAt);
    EndRun();
    // Overwrites 100 bytes and keeps the file's length, so the damage lies in the contents alone.
    FileUtil::WriteFileByPath(database, ReadWholeFile(database)->replace(damagedAt, 100, 100, 'x'));
    StartRun();
    EXPECT_EQ(Noted(), before);
    // remove returns true only if the file existed. It checks that the damaged database was kept
    // and clears the name for the next round.
    EXPECT_TRUE(fs::remove(database.string() + ".damaged"));
    Note(later);
    CatchUpFiles();
    ExpectOnDisk(later);
  }
}

TEST_F(LaunchesTest, WhatTheStoreRefusedUntilTheEndWinsAtTheNextLaunch) {
  const std::string sqlite = "sqlite3 korvane/db/data.db ";
  InChildProcess([&] {
    Launch();
    Note("old");
    PassTime(1);
    // The game holds the file to itself while the store is open.
    SqlMgr::Instance()->Clear();
    // From outside the game, makes each update of a row fail. The note "old" had to be stored
    // before, since the trigger does not concern rows that are inserted.
    Shell(sqlite + "\"create trigger refuse before update on data begin select raise(fail, 'read-only'); end\"");
    SqlMgr::Instance()->Init();
    // The child quits with this change. The store refuses it, so only the record's file can carry
    // it to the next launch, where it has to win over the store's "old".
    Note("refused");
  });
  Shell(sqlite + "'drop trigger refuse'");
  Launch();
  EXPECT_EQ(Noted(), "refused");
  PassTime(1);
  ExpectOnDisk("refused");
  // Shows that saving works on normally after the disagreement between the copies is settled.
  Note("next");
  SaveAndReload();
  EXPECT_EQ(Noted(), "next");
}

TEST_F(SavesTest, ASaveUnderAnotherKeyOrNoKeyIsLeftAloneUntilItsKeyIsBack) {
  Note("precious");
  EndRun();
  // The exact bytes of the file are kept, since even writing the same record anew under another
  // key would be a change.
  const std::string key = Settings::Get("keys.save"), original = FileUtil::ReadFileByPath(TempFile());
  for (const char* otherKey : {"another key", ""}) {
    Settings::Set("keys.save", otherKey);
    // Another key leaves the player to decide; no key at all is refused, for the player to be told.
    const bool refused = *otherKey == '\0';
    EXPECT_FALSE(GameDataMgr::AsyncLoadUserData()) << otherKey;
    EXPECT_EQ(GameDataMgr::Instance()->IsUserDataLocked, !refused) << otherKey;
    EXPECT_EQ(GameDataMgr::Instance()->IsSaveKeyMissing, refused) << otherKey;
    // With no records loaded there is nothing that a later pass could write over the save; the
    // second of passing time below gives it the chance to.
    EXPECT_TRUE(GameDataMgr::Records().empty());
    PassTime(1);
    EXPECT_EQ(FileUtil::ReadFileByPath(TempFile()), original);
    EXPECT_FALSE(fs::exists(TempFile() + ".unreadable"));
  }
  Settings::Set("keys.save", key);
  StartRun();
  EXPECT_EQ(Noted(), "precious");
}

TEST_F(SavesTest, ACopyKeptAsideComesBackWhenNoOtherCanBeRead) {
  Note("old");
  EndRun();
  const std::string old = FileUtil::ReadFileByPath(TempFile());
  StartRun();
  Note("newer");
  EndRun();
  FileUtil::WriteFileByPath(TempFile() + ".unreadable", "noise");
  FileUtil::WriteFileByPath(TempFile() + ".unreadable2", old);
  // The newest readable text is neither under the highest number, which is noise, nor the first
  // one that reads, number 2, which is older.
  FileUtil::WriteFileByPath(TempFile() + ".unreadable3", FileUtil::ReadFileByPath(TempFile()));
  FileUtil::WriteFileByPath(TempFile() + ".unreadable4", "more noise");
  FileUtil::WriteFileByPath(TempFile(), "not a record at all");
  SqlMgr::Instance()->Init();
  // With the store's row and the file itself both unreadable, only the copies set aside are left
  // to load from.
  SqlMgr::Instance()->SetString("TempUserData", "damaged");
  StartRun();
  EXPECT_EQ(Noted(), "newer");
  PassTime(1);
  ExpectOnDisk("newer");
}

TEST_F(SavesTest, AValueThatDoesNotFitKeepsTheRestOfTheRecord) {
  EndRun();
  // Amounts beyond any count are as much as the goods can hold; negative ones are none.
  const std::map<std::string, std::string> amounts = {
      {"goods_leaflet", '"' + std::string(400, '9') + '"'},
      {"goods_ticket", std::string(30, '9')},
      {"goods_contract", R"("1e400")"},
      {"goods_explore", "1e300"},
      {"goods_guide_EXP", "-5"},
      {"goods_goodfeeling", R"("-1e400")"},
  };
  std::string items;
  for (const auto& [id, amount] : amounts)
    items += fmt::format(R"("{0}": {{"ID": "{0}", "Amount": {1}}}, )", id, amount);
  const std::map<std::string, std::string> texts = {
      {"InBagItemUserData", R"({"Capacity": 18446744073709551616, "Items": {)" + items + R"(
           "goods_money": {"ID": "goods_money", "Amount": "1720"},
           "goods_diamond": {"ID": "goods_diamond", "Amount": {"much": 1}}, "goods_x": null}})"},
      {"PlayerUserData", R"({"deviceId": [], "m_TravelAgencyName": "Sunny \ud800Trails"})"},
  };
  SqlMgr::Instance()->Init();
  for (const auto& [key, text] : texts) {
    SqlMgr::Instance()->SetString(key, text);
    // Both copies get the same text, so the loader cannot turn to a better one and has to make the
    // most of this.
    FileUtil::WriteFileByPath(SLTools::SaveFilePath(key), text);
  }
  StartRun();
  const auto bag = GameDataMgr::_InBagItemUserData();
  // The capacity that does not fit is left out and 100 stands, while the entries beside it are
  // still read.
  EXPECT_EQ(bag->capacity(), 100);
  EXPECT_EQ(bag->GetAmountById("goods_money"), 1720);
  EXPECT_EQ(bag->GetAmountById("goods_diamond"), 0);
  for (const auto& [id, amount] : amounts) {
    const int64_t most = GameDataMgr::InBagItemCfgs()->GetTotalMaxAmount(id);
    // An amount with a minus sign ends at 0, the others at the most the tables allow: "-5" gives
    // 0, 1e300 the total maximum of its goods.
    EXPECT_EQ(bag->GetAmountById(id), amount.find('-') == std::string::npos ? most : 0) << id << " " << amount;
  }
  EXPECT_EQ(GameDataMgr::_PlayerUserData()->travelAgencyName(), "Sunny \uFFFDTrails");
}

TEST_F(SavesTest, LevelsAndOrdersFromADamagedSaveStayWithinTheTables) {
  // Default facilities start at level 1 whatever the save says.
  const auto& facilities = GameDataMgr::ViewEquipCfgs()->datas;
  // Finds the first facility that is not a default one, as only such a one can show level 0.
  const auto bought = std::ranges::find(facilities, 0, &ViewEquipCfgsItem::IsDefault);
  ASSERT_NE(bought, facilities.end());
  const std::string low = (*bought)->ID, high = facilities.at(0)->ID;
  const int64_t last = facilities.at(0)->GetMaxLv();
  EndRun();
  const std::map<std::string, std::string> texts = {
      {"ViewEquipUserData",
       fmt::format(R"({{"m_EquipDataL": [{{"m_ID": "{}", "m_Lv": -1}}, {{"m_ID": "{}", "m_Lv": {}}}]}})", low, high,
                   last + 5)},
      {"TutorialMissionUserData", R"({"CurrentMissionOrder": -7, "ActionProgress": -3})"},
  };
  SqlMgr::Instance()->Init();
  for (const auto& [key, text] : texts) {
    SqlMgr::Instance()->SetString(key, text);
    FileUtil::WriteFileByPath(SLTools::SaveFilePath(key), text);
  }
  StartRun();
  // Levels are drawn to the nearer end of their range: -1 becomes 0, and five above the highest
  // becomes the highest. The mission order -7 becomes 1, the first one, and the progress -3
  // becomes 0.
  EXPECT_EQ(GameDataMgr::_ViewEquipUserData()->GetTargetEquipLv(low), 0);
  EXPECT_EQ(GameDataMgr::_ViewEquipUserData()->GetTargetEquipLv(high), last);
  EXPECT_EQ(GameDataMgr::_TutorialMissionUserData()->CurrentMissionOrder, 1);
  EXPECT_EQ(GameDataMgr::_TutorialMissionUserData()->ActionProgress, 0);
  EXPECT_TRUE(GameDataMgr::_TutorialMissionUserData()->HasMission());
}

TEST_F(SavesTest, AStoreRolledBackOrFromAnotherGameGivesWayToTheFiles) {
  Note("old");
  EndRun();
  SqlMgr::Instance()->Init();
  const std::string oldText = ReadUserData::ReadSql("TempUserData"), oldStamp = ReadUserData::ReadSql("SavePass");
  ASSERT_FALSE(oldStamp.empty());
  StartRun();
  Note("new");
  EndRun();
  // The first stamp has an earlier pass than the files. The second has a far higher number but
  // names another game, so its number must not count against the files.
  for (const std::string& stamp : {oldStamp, std::string("anotherGame 999999")}) {
    SqlMgr::Instance()->Init();
    SqlMgr::Instance()->SetStrings({{"TempUserData", oldText}, {"SavePass", stamp}});
    StartRun();
    EXPECT_EQ(Noted(), "new") << stamp;
    PassTime(1);
    ExpectOnDisk("new");
    // Leaves both copies at "new" again, so the second stamp is tried from the same state as the
    // first.
    EndRun();
  }
}

TEST_F(SavesTest, EachRecordComesFromTheNewerOfItsCopiesByItsOwnPass) {
  Note("old");
  EndRun();
  SqlMgr::Instance()->Init();
  const std::string oldText = ReadUserData::ReadSql("TempUserData"), oldStamp = ReadUserData::ReadSql("SavePass");
  const std::string oldFile = FileUtil::ReadFileByPath(TempFile()), stampFile = SLTools::persistentDataPath() + ".pass";
  const std::string oldFileStamp = FileUtil::ReadFileByPath(stampFile);
  StartRun();
  Note("new");
  EndRun();
  // The pass as the record's own text carries it, read after decryption and apart from the store's
  // stamp row.
  const auto passOf = [](const std::string& key) {
    return SLTools::PassOf(SLTools::PlainText(ReadUserData::ReadSql(key)));
  };

  // Pages of two moments under one stamp: the store's copy of the record is of the earlier one.
  SqlMgr::Instance()->Init();
  const std::string newText = ReadUserData::ReadSql("TempUserData");
  // Only this row goes back to the earlier text; the stamp row stays at the later pass. Trusting
  // the stamp for all the rows would bring back "old".
  SqlMgr::Instance()->SetString("TempUserData", oldText);
  StartRun();
  EXPECT_EQ(Noted(), "new");
  CatchUpFiles();
  ExpectOnDisk("new");
  EndRun();

  // The files and the store's stamp of the earlier moment, with one record of the later one: the store's pass is the
  // latest that its records carry, so that record wins and its file catches up.
  SqlMgr::Instance()->Init();
  SqlMgr::Instance()->SetStrings({{"TempUserData", newText}, {"SavePass", oldStamp}});
  FileUtil::WriteFileByPath(TempFile(), oldFile);
  FileUtil::WriteFileByPath(stampFile, oldFileStamp);
  StartRun();
  EXPECT_EQ(Noted(), "new");
  CatchUpFiles();
  ExpectOnDisk("new");
  SqlMgr::Instance()->Init();
  // After the catch-up the store's pass equals that of the record changed last, and no other
  // record carries a higher one.
  const int64_t stamp = SLTools::StoreStamp().pass;
  EXPECT_EQ(passOf("TempUserData"), stamp);
  for (const std::string& key : RecordSlot::Keys()) EXPECT_LE(passOf(key), stamp) << key;
}

// The store's own stamp is written by the first pass of a launch; later passes only write their records, each with
// the pass's number, and the store's pass is the latest of those.
TEST_F(SavesTest, TheStoreIsStampedOnceALaunchAndItsPassIsItsLatestRecords) {
  // The row holds the game's mark, a space and a number, so "anotherGame 999999" gives 999999.
  const auto rowPass = [] {
    const std::string row = ReadUserData::ReadSql("SavePass");
    return ToLong(row.substr(row.find(' ') + 1));
  };
  const auto rowGame = [] {
    const std::string row = ReadUserData::ReadSql("SavePass");
    return row.substr(0, row.find(' '));
  };
  Note("a");
  PassTime(1);
  const std::string row = ReadUserData::ReadSql("SavePass"), game = rowGame();
  ASSERT_FALSE(game.empty());
  const int64_t first = SLTools::StoreStamp().pass;
  // The row may lag behind: the store's pass is taken from the records too, and they can be of a
  // later pass than the row.
  EXPECT_GE(first, rowPass());
  for (const std::string note : {"b", "c"}) {
    Note(note);
    PassTime(1);
  }
  // Unchanged although two more passes have run, one for "b" and one for "c"; the store's pass has
  // meanwhile gone up by two.
  EXPECT_EQ(ReadUserData::ReadSql("SavePass"), row);
  const int64_t last = SLTools::StoreStamp().pass;
  EXPECT_EQ(last, first + 2);
  EndRun();
  // The next launch numbers on from there, and stamps the store again with its first pass.
  StartRun();
  Note("d");
  PassTime(1);
  // The numbering goes on without a gap or a repeat. A launch that began again at 1 would have its
  // new records taken for older ones.
  EXPECT_EQ(SLTools::StoreStamp().pass, last + 1);
  EXPECT_EQ(rowPass(), last + 1);
  EXPECT_EQ(rowGame(), game);
  EndRun();
  SqlMgr::Instance()->Init();
  EXPECT_EQ(SLTools::StoreStamp().pass, last + 1);
  ExpectOnDisk("d");
}

TEST_F(SavesTest, ALoadThatFailsStopsTheGameAndWritesNothing) {
  EndRun();
  // Written before the disk is full. The loader wants to keep a copy of this unreadable file
  // before going on, and that is what then fails.
  FileUtil::WriteFileByPath(SLTools::SaveFilePath("RedDotUserData"), "not a record at all");
  const ExpectedError cause("cannot keep a copy of RedDotUserData"), stop("could not be loaded");
  const FullDisk fullDisk;
  // Going on without the copy could lose what the file held, so the load gives up, asks for exit
  // code 1 and leaves no record behind that could be saved.
  EXPECT_FALSE(GameDataMgr::AsyncLoadUserData());
  EXPECT_EQ(Host::ExitCode(), 1);
  EXPECT_TRUE(GameDataMgr::Records().empty());
  EXPECT_FALSE(GameDataMgr::_TempUserData());
}

TEST_F(SavesTest, AFullDiskIsReportedOnceAndTheNewestTextWrittenLater) {
  Note("old");
  CatchUpFiles();
  const CapturedLog log;
  {
    // The limit holds for this block only; the log around it also covers the time after the disk
    // has room again.
    const FullDisk fullDisk;
    Note("newer");
    PassTime(2);
    Note("newest");
    PassTime(2);
    ExpectOnDisk("old");
  }
  // Two texts fail over four seconds of passes, yet the message comes once and not once a pass.
  EXPECT_EQ(log.Count("存档异常 触发条件=存档文件写入不成功_TempUserData"), 1);
  PassTime(1);
  ExpectOnDisk("newest");
}

TEST_F(SavesTest, ARestartOnAFullDiskLosesNothing) {
  // Lets the launch's own changes be stored first, so only the note is held back.
  PassTime(1);
  {
    const FullDisk fullDisk;
    Note("unwritten");
    SaveAndReload();
    // Neither copy on disk has this text, so the new run has to get it from what the old one still
    // held in memory.
    EXPECT_EQ(Noted(), "unwritten");
  }
  PassTime(1);
  ExpectOnDisk("unwritten");
}

TEST_F(LaunchesTest, QuittingAfterARestartOnAFullDiskWritesWhatWasHeldBack) {
  InChildProcess([] {
    Launch();
    PassTime(1);
    const FullDisk fullDisk;
    Note("held back");
    EndRun();
    // EndRun could not write the text. Start gets the queue going again, and fullDisk lifts its
    // limit as the block ends, so the child's quitting finds room for what was held back.
    GameDataSaveHelper::Start();
  });
  ExpectOnDisk("held back");
}

TEST_F(SavesTest, EitherCopyIsWrittenWhenTheOtherCannotBe) {
  // Permissions do not stop root, but a file in a folder's place does.
  for (const std::string folder : {"korvane/db", "korvane/ZQVData"}) {
    const CapturedLog log;
    // An empty file under the folder's name makes each path below it fail to open, while the other
    // copy stays writable.
    fs::remove_all(Host::DataDir() / folder);
    FileUtil::WriteFileByPath(Host::DataDir() / folder, "");
    Note(folder);
    CatchUpFiles();
    EXPECT_TRUE(log.Contains("存档文件写入不成功_TempUserData"));
    const std::string other =
        folder == "korvane/db" ? ReadUserData::ReadFile("TempUserData") : ReadUserData::ReadSql("TempUserData");
    EXPECT_THAT(SLTools::PlainText(other), testing::HasSubstr(folder));

    fs::remove(Host::DataDir() / folder);
    PassTime(1);
    // Once the obstacle is gone, a second is enough for the copy that was behind to be made again,
    // without a new change to the record.
    ExpectOnDisk(folder);
  }
}

// A pass leaves out what is stored already, but never a text that came back after another one.
// A record that changes on several frames between two passes is written out once, with its latest text, for the next.
TEST_F(SavesTest, DirtyRecordsWaitForThePassAndGoWithTheirLatestText) {
  const auto frame = [] { PassTime(Frame::kVirtualSeconds); };
  // Within an interval a pass takes the record.
  Note("start");
  // Sixty frames are only a bound. The loop ends at the frame on which a pass takes the record,
  // which ties the following frames to the rhythm of the passes.
  for (int frames = 0; frames < 60 && GameDataMgr::_TempUserData()->NeedSaveFlag; ++frames) frame();
  ASSERT_FALSE(GameDataMgr::_TempUserData()->NeedSaveFlag);
  frame();  // The pass; the next is most of an interval away.
  for (const std::string note : {"first", "second", "third"}) {
    Note(note);
    frame();
    EXPECT_TRUE(GameDataMgr::_TempUserData()->NeedSaveFlag) << note;
    // An empty queue with the flag still raised shows that the record is not yet written out as
    // text, so the two earlier notes cost nothing.
    EXPECT_TRUE(GameDataSaveHelper::Pending().empty()) << note;
  }
  PassTime(1);
  EXPECT_FALSE(GameDataMgr::_TempUserData()->NeedSaveFlag);
  const auto stored = ReadUserData::ParseData(*RecordSlot::Find("TempUserData"), ReadUserData::ReadSql("TempUserData"))
                          .As<TempUserData>();
  EXPECT_EQ(stored->Get("note"), "third");
}

TEST_F(SavesTest, ATextThatReturnsIsWrittenAgain) {
  // The third text equals the first but not the one stored last, so it must be written. The fourth
  // equals the stored one and may be left out.
  for (const std::string note : {"first", "second", "first", "first"}) {
    Note(note);
    CatchUpFiles();
    ExpectOnDisk(note);
  }
  // With the file gone, the next change has to produce a whole file again.
  fs::remove(TempFile());
  Note("third");
  CatchUpFiles();
  ExpectOnDisk("third");
}

TEST_F(SavesTest, SaveAllWritesEveryRecordEvenAfterTheFolderIsDeleted) {
  Note("queued");
  GameDataMgr::Instance()->SaveWaiteSaveData();
  Note("all");
  fs::remove_all(Host::DataDir() / "korvane");
  EXPECT_TRUE(SLTools::SaveAll());
  // SaveAll leaves the flag raised, and the older text "queued" may still wait in the queue. The
  // Flush below must end with "all" and not bring the older one back.
  EXPECT_TRUE(GameDataMgr::_TempUserData()->NeedSaveFlag);
  // The folder was deleted just before, so all 27 entries are SaveAll's own. Another kind of
  // record raises this number.
  EXPECT_EQ(std::distance(fs::directory_iterator(SLTools::persistentDataPath()), {}), 27);
  GameDataSaveHelper::Flush();
  ExpectOnDisk("all");
}

// The pass stands last in what this version writes, and first in what earlier ones wrote.
TEST_F(SavesTest, EachTextCarriesThePassThatWroteIt) {
  for (const std::string written : {R"({"note":"a"})", "{\n  \"note\": \"a\"\n}\n", "{}", "{ }"}) {
    ASSERT_TRUE(SLTools::SaveStr("TempUserData", written));
    SqlMgr::Instance()->Init();
    const std::string stored = SLTools::PlainText(ReadUserData::ReadSql("TempUserData"));
    EXPECT_EQ(SLTools::PassOf(stored), SLTools::StoreStamp().pass) << stored;
    EXPECT_GT(SLTools::PassOf(stored), 0) << stored;
    EXPECT_TRUE(stored.ends_with("}")) << stored;
    // Taking the pass out gives back the text up to its last brace: "{ }" keeps its space, while
    // the line break after the closing brace is dropped.
    EXPECT_EQ(SLTools::WithoutPass(stored), written.substr(0, written.find_last_of('}') + 1)) << stored;
  }
  // Only a key SavePass of the outermost object counts, at its start or its end; one inside a
  // nested object, inside a string or as the end of a longer key is left alone. The highest number
  // taken is 10^15: one more reads as pass 0, but is still removed from the text.
  const struct {
    std::string text;
    int64_t pass;
    std::string without;
  } cases[] = {
      {R"({"SavePass":12,"note":"a"})", 12, R"({"note":"a"})"},
      {R"({"SavePass":12})", 12, "{}"},
      {R"({"note":"a","SavePass":7})", 7, R"({"note":"a"})"},
      {R"({"note":{"SavePass":3}})", 0, R"({"note":{"SavePass":3}})"},
      {R"({"note":""SavePass":3}"})", 0, R"({"note":""SavePass":3}"})"},
      {R"({"note":"a"})", 0, R"({"note":"a"})"},
      {R"({"noteSavePass":3})", 0, R"({"noteSavePass":3})"},
      // Beyond any pass a game reaches, it was damaged: the passes after it would overflow.
      {R"({"note":"a","SavePass":1000000000000000})", 1'000'000'000'000'000, R"({"note":"a"})"},
      {R"({"note":"a","SavePass":9223372036854775807})", 0, R"({"note":"a"})"},
      {R"({"SavePass":1000000000000001,"note":"a"})", 0, R"({"note":"a"})"},
  };
  for (const auto& [text, pass, without] : cases) {
    EXPECT_EQ(SLTools::PassOf(text), pass) << text;
    EXPECT_EQ(SLTools::WithoutPass(text), without) << text;
  }
}

TEST_F(SavesTest, TemporaryValuesAreTexts) {
  const auto temp = GameDataMgr::_TempUserData();
  EXPECT_EQ(temp->Get("key", "default"), "default");
  temp->Set("key", "");
  EXPECT_EQ(temp->Get("key", "default"), "");
  temp->Set("IsSeeRateUs", "abc");
  EXPECT_FALSE(temp->GetIsSeeRateUs());
  temp->Set("IsSeeRateUs", 2);
  EXPECT_TRUE(temp->GetIsSeeRateUs());

  // The default is returned although the temporary record has a "key", so the two keep their
  // values apart.
  EXPECT_EQ(KeyValueTools::GetInt("key", 7), 7);
  KeyValueTools::SetString("key", "abc");
  // The default is for a missing key only; a text that is no number reads as 0.
  EXPECT_EQ(KeyValueTools::GetInt("key", 7), 0);
  KeyValueTools::SetString("key", std::vector{1, 2});
  EXPECT_THAT(*KeyValueTools::GetString<std::vector<int>>("key"), testing::ElementsAre(1, 2));
}

// The cipher texts are those of the `openssl enc` command.
TEST(SecretHelperTest, MatchesKnownCipherTexts) {
  const std::string plain = "{\"a\":\"more than one block\"}";
  // AES takes keys of 16, 24 or 32 bytes. The 25 characters here and the 5 below show that a
  // setting of another length is fitted to the cipher the same way each time.
  Settings::Set("keys.save", "0123456789abcdef and more");
  EXPECT_EQ(SecretHelper::AESEncrypt(plain), "4T/jV7I8Xv8p0Szx2Y3aLYAptQelC/7ILb9PxkvxWOs=");
  Settings::Set("keys.save", "short");
  EXPECT_EQ(SecretHelper::AESDecrypt("vXPdmjkmGGOSSLfDXp46CIZPR6u1KMWkBMJMealiyis="), plain);
  // What cannot be decrypted gives an empty text, which callers have to take as a failure.
  EXPECT_EQ(SecretHelper::AESDecrypt("not Base64!"), "");
  EXPECT_EQ(SecretHelper::DesEncode("line", "12345678", "abcdefgh"), "nLMWKYX+ysg=");
  EXPECT_EQ(SecretHelper::DesDecode("nLMWKYX+ysg=", "12345678", "abcdefgh"), "line");
  EXPECT_TRUE(SecretHelper::TestAES());
}

// A next text of a record is enciphered from its first changed block on, and comes out as a whole text's encryption.
TEST(SecretHelperTest, ANextTextEnciphersAsAWholeText) {
  Settings::Set("keys.save", "0123456789abcdef");
  std::string start;
  for (int i = 0; i < 100; ++i) start += static_cast<char>('a' + i * 7 % 26);
  // Each entry is enciphered on top of the one before: a change at offset 50, in the fourth block
  // of 16 bytes, no change, a longer text, one cut to 64 bytes where the padding fills a block of
  // its own, and one ending a byte into its second block. Then come a new key under the same text,
  // a change in the first block, and both at once.
  const struct {
    std::string plain;
    const char* key;
  } passes[] = {
      {start, "0123456789abcdef"},
      {start.substr(0, 50) + "X" + start.substr(51), "0123456789abcdef"},
      {start.substr(0, 50) + "X" + start.substr(51), "0123456789abcdef"},
      {start.substr(0, 50) + "X" + start.substr(51) + "grown", "0123456789abcdef"},
      {start.substr(0, 64), "0123456789abcdef"},
      {start.substr(0, 17), "0123456789abcdef"},
      {start.substr(0, 17), "another key"},
      {"Y" + start.substr(1), "another key"},
      {start, "0123456789abcdef"},
  };
  // Carries the previous text's encryption from one call to the next. Blocks kept from it under
  // another key would show as a difference from the whole encryption.
  SecretHelper::Enciphered last;
  for (const auto& [plain, key] : passes) {
    Settings::Set("keys.save", key);
    EXPECT_EQ(SecretHelper::AESEncryptChecked(plain, last), SecretHelper::AESEncrypt(plain)) << plain << " " << key;
  }
}

// Reading only the last blocks gives the end of the text, whatever its length, and nothing for what is no cipher text.
TEST(SecretHelperTest, TheEndOfACipherTextReadsAlone) {
  Settings::Set("keys.save", "0123456789abcdef");
  std::string text;
  // Lengths 0 to 100 put the end of the text at each place within a block, including exact
  // multiples of 16, where the padding adds a whole block.
  for (size_t length = 0; length <= 100; ++length, text += static_cast<char>('a' + length % 26)) {
    const std::string end = SecretHelper::AESDecryptEnd(SecretHelper::AESEncrypt(text), 40);
    // More than 40 bytes may come back, as whole blocks are read; a text shorter than 40 has to
    // come back entire.
    EXPECT_GE(end.size(), std::min<size_t>(40, length)) << length;
    EXPECT_TRUE(text.ends_with(end)) << length;
  }
  // The third holds only three bytes, less than a block. The last is the known cipher text from
  // above with one character changed near its end, which spoils the final block and with it the
  // padding.
  for (const std::string broken : {"", "not Base64!", "YWJj", "4T/mZ0R8Xl9k4Zfm5I3pWWHbxArfG/3GJu5LvaixVX0="}) {
    EXPECT_EQ(SecretHelper::AESDecryptEnd(broken, 40), "") << broken;
  }
}

}  // namespace
