/*
 * Tests the key-value database, the file helpers, the ciphers and the zip code on real files in
 * the test's data folder, and lets sqlite3, openssl and unzip judge the results independently. The
 * database tests share one SqlMgr: Init opens its file, and Clear closes it and empties the values
 * in memory. While it is open the shell is locked out, so a test calls Clear, or lets a child
 * process end, before it runs Sql. An Init after that shows what really reached the disk. Shell
 * commands use paths relative to the data folder, while the tested code mostly gets full ones from
 * InDataDir.
 */
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <thread>

#include "core/FileUtil.h"
#include "core/Settings.h"
#include "core/Shell.h"
#include "core/SqlMgr.h"
#include "core/Tools.h"
#include "core/storage/KvData.h"
#include "core/storage/UserData.h"
#include "core/storage/ZipHelper.h"

namespace {

// The statement sits in double quotes on a shell command line, so it must not contain double
// quotes, dollar signs or backticks. The output has one line per row, with "|" between the
// columns.
std::string Sql(const std::string& statement) { return Shell("sqlite3 korvane/db/data.db \"" + statement + "\""); }
SqlMgr& Store() { return *SqlMgr::Instance(); }

// 0 for no file.
ino_t Inode(const std::string& path) {
  struct stat status {};
  return stat(path.c_str(), &status) == 0 ? status.st_ino : 0;
}

TEST(SqlMgr, ValuesSurviveTheProcessInADatabaseThatTheShellReads) {
  // Writing in a child process means that nothing can be answered from memory afterwards. The
  // child never calls Clear, so the values must reach the disk without an orderly close.
  InChildProcess([] {
    // Refused because the store is not open yet; the key must not turn up in the table later.
    EXPECT_FALSE(Store().SetString("closed", "x"));
    Store().Init();
    EXPECT_FALSE(Store().SetString("", "x"));
    Store().SetString("it's", "first");
    // The quote and the SQL in the value must be stored as plain text and leave the table
    // standing.
    Store().SetString("it's", "旅行'); DROP TABLE data; --");
    Store().SetLong("long", INT64_MIN);
    Store().SetFloat("float", 0.1f);
    Store().SetString("retyped", "text");
    Store().SetInt("retyped", 7);
    Store().SetInt("gone", 1);
    Store().DeleteValue("gone");
  });
  // The types are 1 for text, 2 for int, 3 for long and 4 for float. "retyped" has a single row,
  // as the second write changed the first one's type, and "gone" has none.
  EXPECT_EQ(Sql("select key, valueType, valueInt, valueLong from data"),
            "it's|1||\nlong|3||-9223372036854775808\nfloat|4||\nretyped|2|7|\n");
  Store().Init();
  EXPECT_EQ(Store().GetString("it's"), "旅行'); DROP TABLE data; --");
  EXPECT_EQ(Store().GetLong("long"), INT64_MIN);
  EXPECT_EQ(Store().GetFloat("float"), 0.1f);
  EXPECT_EQ(Store().GetString("retyped"), "7");
  // A number can be read as text, but an int is not made from a long or from text: the caller gets
  // its default.
  EXPECT_EQ(Store().GetInt("long", -1), -1);
  EXPECT_EQ(Store().GetInt("it's", -1), -1);
  Store().Clear();
  EXPECT_FALSE(Store().HasKey("long"));
}

// The game holds the file to itself while it is open, so the shell only gets at it in between.
TEST(SqlMgr, AFailedWriteIsReportedUndoesItsBatchAndCanBeRepeated) {
  Store().Init();
  Store().SetString("money", "10");
  Store().Clear();
  // The trigger fires on inserts only, and "fail" does not take back what came before it. So in
  // the batch below the update of "money" goes through, the insert of "desk" fails, and the store
  // itself has to undo the update.
  Sql("create trigger refuse before insert on data begin select raise(fail, 'disk full'); end");
  Store().Init();
  EXPECT_FALSE(Store().SetStrings({{"money", "0"}, {"desk", "bought"}}));
  EXPECT_FALSE(Store().SetString("desk", "bought"));
  // The value in memory is kept although the write failed, so the running game goes on with it;
  // only the false result tells that it is not on disk.
  EXPECT_EQ(Store().GetString("desk"), "bought");
  Store().Clear();
  // The failed batch left no trace: "money" is still 10. Once the trigger is gone the same batch
  // succeeds.
  EXPECT_EQ(Sql("drop trigger refuse; select key, valueString from data"), "money|10\n");
  Store().Init();
  EXPECT_TRUE(Store().SetStrings({{"money", "0"}, {"desk", "bought"}}));
  Store().Clear();
  EXPECT_EQ(Sql("select key, valueString from data"), "money|0\ndesk|bought\n");
}

TEST(SqlMgr, KeepsItsFileToItselfAndWritesOnlyTheChangedPagesOnce) {
  Store().Init();
  Store().SetString("record", std::string(1000, 'a'));
  const auto logged = [] { return std::filesystem::file_size(InDataDir("korvane/db/data.db-wal")); };
  const uintmax_t before = logged();
  // Ten rewrites, 'b' to 'k', of one record with 1000 characters; the growth of the log shows what
  // they cost.
  for (char letter = 'b'; letter < 'l'; ++letter) Store().SetString("record", std::string(1000, letter));
  // Ten kilobytes of text; whole pages written twice through a journal took about 160.
  EXPECT_LT(logged() - before, 2 * 10 * 1000u);
  EXPECT_FALSE(std::filesystem::exists(InDataDir("korvane/db/data.db-journal")));
  // The command is meant to fail, and Shell would report that as a test failure, hence "|| true".
  // The message goes to the error stream, which the pipe would not catch without the redirection.
  EXPECT_NE(Shell("sqlite3 korvane/db/data.db 'select count(*) from data' 2>&1 || true").find("locked"),
            std::string::npos);
  Store().Clear();
  EXPECT_EQ(Sql("select length(valueString) from data where key = 'record'"), "1000\n");
}

TEST(SqlMgr, AFileOfAnEarlierVersionIsRewrittenInSmallPagesWithItsValues) {
  std::filesystem::create_directories(InDataDir("korvane/db"));
  // Builds a file with large pages and no index, as the store has to be able to take over.
  Sql("pragma page_size = 4096; create table data (key TEXT, valueType INTEGER, valueInt INTEGER, valueString TEXT, "
      "valueFloat REAL, valueLong TEXT); insert into data (key, valueType, valueString) values ('a', 1, 'kept')");
  Store().Init();
  EXPECT_EQ(Store().GetString("a"), "kept");
  Store().Clear();
  EXPECT_EQ(Sql("pragma page_size; pragma journal_mode; select valueString from data"), "512\nwal\nkept\n");
  // A pass finds each record it writes through the index on the key that an earlier file gains at opening.
  EXPECT_NE(Sql("explain query plan update data set valueString = '' where key = 'a'").find("USING INDEX data_key"),
            std::string::npos);
}

TEST(SqlMgr, TakesOverAnEarlierFileOnce) {
  Store().Init();
  Store().Clear();
  // The table accepts the same key twice, and the later row wins. Type 9 is not one the store
  // knows, so "b" is dropped.
  Sql("insert into data (key, valueType, valueString) values ('a', 1, 'early'), ('a', 1, 'last'), ('b', 9, 'x')");
  Shell("mv korvane/db/data.db korvane/korvane.db");
  Store().Init();
  EXPECT_EQ(Store().GetString("a"), "last");
  EXPECT_FALSE(Store().HasKey("b"));
  Store().SetString("a", "new");
  // A second opening must not import the earlier file again, or "last" would replace "new".
  Store().Init();
  EXPECT_EQ(Store().GetString("a"), "new");
}

TEST(SqlMgr, RunsOnItsMirrorWhenTheFileCannotBeOpened) {
  // With a plain file in the way the folder cannot be made, so opening fails. Writes then return
  // false, but their values can still be read.
  FileUtil::WriteFile("korvane", "a file where the folder should be");
  Store().Init();
  EXPECT_FALSE(Store().SetInt("key", 1));
  EXPECT_FALSE(Store().SetStrings({{"other", "x"}}));
  EXPECT_EQ(Store().GetInt("key"), 1);
}

TEST(SqlMgr, WritesMayRunIntoOpeningAndClosing) {
  std::jthread writer([](std::stop_token stop) {
    for (int i = 0; !stop.stop_requested(); ++i) Store().SetInt("key", i);
  });
  for (int i = 0; i < 20; ++i) {
    Store().Init();
    Store().SetInt("key", -1);
    Store().Clear();
  }
  // Assigning an empty thread asks the writer to stop and joins it, so no write is under way when
  // the shell counts the rows. One row shows that the racing writes never inserted the key twice.
  writer = {};
  EXPECT_EQ(Sql("select count(*) from data"), "1\n");
}

// A leaf of the table is broken: what lies on either side of it, and what its log held, is still given.
TEST(SqlMgr, ADamagedDatabaseStillGivesTheRowsThatItsQueriesReach) {
  constexpr int kRows = 40, kBroken = 20;
  const auto key = [](int row) { return fmt::format("r{:02}", row); };
  // A page of 512 bytes holds one of these.
  const auto text = [](int row) { return std::string(300, static_cast<char>('0' + row)); };
  InChildProcess([&] {
    Store().Init();
    for (int row = 0; row < kRows; ++row) Store().SetString(key(row), text(row));
    // Closing and opening again brings the rows into the main file, where the search below expects
    // them; "late" is then written to the log alone.
    Store().Clear();
    Store().Init();
    Store().SetString("late", "only in the log");
    _exit(0);  // As a kill would, leaving the log beside the file.
  });
  const std::string database = InDataDir("korvane/db/data.db");
  ASSERT_TRUE(std::filesystem::exists(database + "-wal"));
  std::string bytes = FileUtil::ReadFileByPath(database);
  // Rounds down to the start of the page: offset 5000 gives 9 * 512 = 4608. If the text is not
  // found, the result is far beyond the file's size and the next check stops the test.
  const size_t page = bytes.find(text(kBroken)) / 512 * 512;
  ASSERT_LT(page, bytes.size());
  // Overwrites one page with as many bytes, so all the others stay in their places.
  bytes.replace(page, 512, 512, '\xff');
  FileUtil::WriteFileByPath(database, bytes);

  EXPECT_TRUE(SqlMgr::ReadDamaged({key(0)}).empty()) << "no database was kept aside";
  Store().Init();  // Finds it damaged, keeps it aside and starts anew.
  EXPECT_FALSE(Store().HasKey(key(0)));
  const std::string damaged = InDataDir("korvane/db/data.db.damaged");
  const std::string keptBytes = FileUtil::ReadFileByPath(damaged);
  std::vector<std::string> keys = {"late"};
  for (int row = 0; row < kRows; ++row) keys.push_back(key(row));
  const auto rows = SqlMgr::ReadDamaged(keys);
  for (int row = 0; row < kRows; ++row) {
    if (row == kBroken) {
      // The lost row has to be missing, not given as an empty text that a caller could take for a
      // value.
      EXPECT_FALSE(rows.contains(key(row)));
    } else {
      EXPECT_EQ(rows.count(key(row)) ? rows.at(key(row)) : "", text(row)) << key(row);
    }
  }
  EXPECT_EQ(rows.count("late") ? rows.at("late") : "", "only in the log");
  EXPECT_EQ(FileUtil::ReadFileByPath(damaged), keptBytes) << "what was kept aside stays as it was";
  // Only the new database with its log and the one copy are left; reading the copy leaves no files
  // of its own behind.
  EXPECT_EQ(Shell("ls korvane/db"), "data.db\ndata.db-wal\ndata.db.damaged\n");
}

TEST(KvData, FallsBackToThePreferences) {
  // The store is not open yet, so the value goes to the preferences, and it must still be found
  // once the database is open but lacks the key. 2^40 does not fit into 32 bits.
  KvData::SetLong("key", 1LL << 40);
  Store().Init();
  EXPECT_EQ(KvData::GetLong("key"), 1LL << 40);
}

TEST(FileUtil, WritesReadsCopiesAndDeletes) {
  // The text starts with a UTF-8 byte order mark, which reading removes.
  EXPECT_TRUE(FileUtil::WriteFile("a/b/marked", "\xEF\xBB\xBFtext"));
  EXPECT_EQ(FileUtil::ReadFile("a/b/marked"), "text");
  EXPECT_EQ(FileUtil::ReadFile("missing"), "");
  // A path without a folder part is refused, and so is one that leads through a file. Copying a
  // missing file throws instead.
  EXPECT_FALSE(FileUtil::WriteFileByPath("no-folder", "x"));
  EXPECT_FALSE(FileUtil::WriteFile("a/b/marked/below", "x"));
  EXPECT_ANY_THROW(FileUtil::CopyFile(InDataDir("missing"), InDataDir("copy"), true));

  FileUtil::WriteFile("a/Android/res/kept", "");
  FileUtil::WriteFile("a/Android/other", "");
  FileUtil::CopyDir(InDataDir("a"), InDataDir("c"));
  // With false the Android/res folder and its contents survive; everything else goes,
  // Android/other included.
  FileUtil::DeleteDirectory(InDataDir("a"), false);
  EXPECT_EQ(Shell("find a"), "a\na/Android\na/Android/res\na/Android/res/kept\n");
  EXPECT_EQ(FileUtil::ReadFile("c/b/marked"), "text");
}

// A file changed within its last page keeps its place on the disk and takes only the changed bytes; any other change
// replaces it whole.
TEST(FileUtil, AChangeWithinOnePageIsWrittenAloneInPlace) {
  // Gives the bytes that this process has passed to write calls so far. The loop stops at the
  // "wchar:" line with its number in bytes.
  const auto written = [] {
    std::ifstream io("/proc/self/io");
    std::string name;
    size_t bytes = 0;
    while (io >> name >> bytes && name != "wchar:") {
    }
    return bytes;
  };
  const std::string path = InDataDir("record"), page(4096, 'a');
  // Pages begin at multiples of 4096. A change at offset 4104 lies in the last page and costs 2
  // bytes, from the first difference to the end. One at offset 4095 is the last byte of the page
  // before, so all 4105 bytes are written anew, as they are when the length changes.
  const struct {
    std::string before, after;
    bool inPlace;
    size_t bytes;
  } cases[] = {
      {page + "0123456789", page + "01234567xy", true, 2},
      {page + "0123456789", page + "0123456789", true, 0},
      {"0123456789", "x123456789", true, 10},
      {page + "0123456789", "b" + page.substr(1) + "0123456789", false, 4106},
      {page.substr(1) + "0123456789", page.substr(1) + "x123456789", false, 4105},
      {page + "0123456789", page + "012345678", false, 4105},
      {"", "new", false, 3},
  };
  // The count is the whole process's; the sanitizers write to a pipe of their own the first time some calls are
  // made, so the bytes are counted in the second round.
  for (const bool counted : {false, true}) {
    for (const auto& [before, after, inPlace, bytes] : cases) {
      std::filesystem::remove(path);
      if (!before.empty()) ASSERT_TRUE(FileUtil::WriteFileByPath(path, before));
      // 0 if there is no file, which cannot equal the number of the file made below, so a new file
      // counts as not in place.
      const ino_t place = Inode(path);
      const size_t start = written();
      EXPECT_TRUE(FileUtil::WriteChangedPart(path, after));
      const size_t used = written() - start;
      EXPECT_EQ(FileUtil::ReadFileByPath(path), after);
      EXPECT_EQ(Inode(path) == place, inPlace) << after.substr(after.size() - 10);
      if (counted) EXPECT_EQ(used, bytes) << after.substr(after.size() - 10);
    }
  }
}

TEST(Crypto, MatchesTheOpensslCommand) {
  const std::string key = "0123456789abcdef", text = "sixteen + 旅行社 bytes";
  const auto openssl = [&](const std::string& cipher) {
    return Shell(fmt::format("printf '{}' | openssl enc -a -A {} -K {}", text, cipher, Crypto::HexEncode(key)));
  };
  const std::string cbc = openssl("-aes-128-cbc -iv " + std::string(32, '0'));
  EXPECT_EQ(Tools::AesEncrypt(text, key, Crypto::CipherMode::CBC), TrimSpaces(cbc));
  EXPECT_EQ(Tools::AesDecrypt(cbc, key, Crypto::CipherMode::CBC), text);
  EXPECT_EQ(UserData::AesEncrypt_ECB(text, key), TrimSpaces(openssl("-aes-128-ecb")));
  EXPECT_EQ(Tools::md5("a"), "0cc175b9c0f1b6a831c399e269772661");
  // Missing padding, padding in the middle, too much of it, and a character outside the alphabet.
  for (const char* bad : {"abc", "ab=c", "a===", "ab!d"}) EXPECT_ANY_THROW(Crypto::Base64Decode(bad)) << bad;
}

TEST(AesGcm, ReadsTheStandardsVectorAndNoticesTampering) {
  const std::string key(32, '0');
  // The sealed text is a nonce of 12 bytes, then the cipher text, here 16 bytes, then the tag of
  // 16.
  std::string sealed =
      Crypto::HexDecode(std::string(24, '0') + "0388dace60b6a392f328c2b971b2fe78" + "ab6e47d42cec13bdf53a67b21257bddf");
  EXPECT_EQ(AesGcm::Decrypt(Crypto::Base64Encode(sealed), key), std::string(16, '\0'));
  // Flips one bit in the first byte after the nonce; the tag no longer matches, so decrypting must
  // throw rather than give altered text.
  sealed[AesGcm::NONCE_LEN] ^= 1;
  EXPECT_ANY_THROW(AesGcm::Decrypt(Crypto::Base64Encode(sealed), key));
  EXPECT_ANY_THROW(AesGcm::Decrypt("AAAA", key));
  EXPECT_ANY_THROW(AesGcm::Encrypt("text", "abcd"));
  // Each call takes a fresh nonce, so the same text never gives the same result twice here.
  EXPECT_NE(AesGcm::Encrypt("text", key), AesGcm::Encrypt("text", key));
  for (const char* text : {"", "姓名"}) EXPECT_EQ(AesGcm::Decrypt(AesGcm::Encrypt(text, key), key), text);
}

TEST(UserData, ReadsPlainJsonSavesEncryptedAndSurvivesDamage) {
  FileUtil::WriteFileByPath(UserData::FilePath(), R"({"idName":"Ann"})");
  UserData::GetData()->SetIDNumber("42");
  // Unset fields are written as null, and openssl must get the exact JSON back with the key from
  // the settings.
  EXPECT_EQ(Shell("openssl enc -d -a -A -aes-128-ecb -in korvane/korvane.data -K " +
                  Crypto::HexEncode(Settings::Get("keys.identity"))),
            R"({"tkId":null,"idName":"Ann","idNumber":"42","authID":null})");
  EXPECT_EQ(UserData::GetData(true)->idNumber, "42");

  // Text that cannot be decrypted leaves the earlier data standing, while broken JSON in the next
  // step gives empty data instead of an error.
  FileUtil::WriteFileByPath(UserData::FilePath(), "not a cipher text");
  EXPECT_EQ(UserData::GetData(true)->idName, "Ann");
  FileUtil::WriteFileByPath(UserData::FilePath(), "{broken");
  EXPECT_FALSE(UserData::GetData(true)->idName);
}

TEST(ZipHelper, PackedArchivesOpenWithUnzipAndCallsDoNotShareArguments) {
  Shell("mkdir -p a/sub a/hollow b none && printf one > a/sub/1 && touch a/.DS_Store && printf two > b/2");
  std::vector<bool> results;
  const auto note = [&](bool ok) { results.push_back(ok); };
  // Without a target the archive lands beside the folder under its name, so "a/" becomes a.zip
  // despite the slash.
  ZipHelper::AsyncZip(InDataDir("a/"), "", note);
  ZipHelper::AsyncZip(InDataDir("b"), InDataDir("other.zip"), note);
  ZipHelper::AsyncZip(InDataDir("missing"), "", note);
  ZipHelper::AsyncZip(InDataDir("none"), "", note);
  Frame::Run(2);
  // Callbacks come in the order of the calls. A missing folder fails, but an empty one gives a
  // valid archive without entries.
  EXPECT_THAT(results, testing::ElementsAre(true, true, false, true));
  EXPECT_EQ(Shell("unzip -Z1 a.zip; unzip -p a.zip; unzip -p other.zip"), "sub/1\nonetwo");
  EXPECT_EQ(ZipHelper::_UnZip(InDataDir("none.zip"), InDataDir("out"), true), 0);
}

TEST(ZipHelper, UnpacksWhatZipPacked) {
  Shell("mkdir -p in/d in/__MACOSX && cd in && seq 2000 > d/Android && touch __MACOSX/x n.zip && zip -qr ../a.zip .");
  bool unpacked = false;
  ZipHelper::AsyncUnZip(InDataDir("a.zip"), InDataDir("out"), [&](bool ok, std::string) { unpacked = ok; });
  Frame::Run(2);
  EXPECT_TRUE(unpacked);
  // A file named Android is unpacked as ZipAndroid, and neither the __MACOSX folder nor the inner
  // zip is unpacked.
  EXPECT_EQ(Shell("cmp in/d/Android out/d/ZipAndroid && find out"), "out\nout/d\nout/d/ZipAndroid\n");
}

TEST(ZipHelper, RefusesMissingArchivesAndEntriesThatLeaveTheFolder) {
  // The archive's entry is named "../evil". The original is deleted, so a file found there later
  // can only have come from unpacking.
  Shell("mkdir in && touch evil && cd in && zip -q ../a.zip ../evil && rm ../evil");
  ExpectedError error("==解压错误:");
  for (const char* archive : {"a.zip", "missing.zip"}) {
    ZipHelper::UnZip(InDataDir(archive), InDataDir("out"),
                     [](bool ok, std::string message) { EXPECT_FALSE(ok || message.empty()); });
  }
  EXPECT_EQ(error.Count(), 2);
  EXPECT_FALSE(FileUtil::FileExists(InDataDir("evil")));
}

}  // namespace
