// The version gate and the download of newer tables, against a server on this machine.

#include "core/FileUtil.h"
#include "core/Settings.h"
#include "core/net/HttpClient.h"
#include "data/BaseCfgs.h"
#include "data/GameDataMgr.h"
#include "data/goods/InBagItemCfgs.h"
#include "data/shell/NickNameCfgs.h"
#include "support/GameTest.h"
#include "support/LoopbackServer.h"
#include "ui/screens/PopMgr.h"
#include "ui/screens/Pop_CommonTip.h"
#include "update/CheckNewConfig.h"
#include "update/UpdateVersionHelper.h"

namespace {

class UpdateTest : public testing::Test {
 protected:
  void SetUp() override { Host::Options().language = "English"; }

  // Virtual time would outrun the server.
  void AwaitAnswers() {
    driver.Step();
    // An HttpClient in the scene stands for a request still under way. The loop sleeps in real
    // time and steps frames of zero length, so answers are handled while game time stands still.
    while (Scene::FindComponent<HttpClient>()) {
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
      Frame::Step(0);
    }
    driver.Step(2);
  }

  // Declared before the driver, so it is destroyed after it and still listens while the driver
  // shuts down.
  LoopbackServer server;
  Driver driver;
};

class VersionTest : public UpdateTest {
 protected:
  // The fields are bare JSON members: "splash":30 is served as
  // {"data":[{"name":"taptap","splash":30}]}. They must not be empty, or the comma after the name
  // would break the JSON.
  void Publish(const std::string& fields, const std::string& channel = "taptap") {
    server.Serve("/api/travel_getversion_new.php", R"({"data":[{"name":")" + channel + "\"," + fields + "}]}");
  }

  // The host and version code have to be set before the scene loads, because the launch itself
  // asks for the version record.
  void Launch(int versionCode) {
    Settings::Set("version.host", server.Address());
    Settings::Set("app.versionCode", std::to_string(versionCode));
    Preferences::SetInt("IsAgreement", 1);
    driver.LoadScene();
    AwaitAnswers();
    driver.Until("visible Window_Start/StartPrompt");
  }

  // The refusal reflects the answer before this call. Closing the dialog sends the retry, so
  // whatever was published last takes effect only at the next tap on Start.
  void ExpectStartRefused(const std::string& dialogTitle) {
    driver.Tap("Window_Start/Start");
    driver.Expect("visible \"" + dialogTitle + "\" in Pop_CommonTip");
    driver.Tap("Pop_CommonTip.m_UIBtn_Agreen");
    AwaitAnswers();
  }
};

TEST_F(VersionTest, RefusesTheStartUntilARetryBringsTheOwnChannelsRecord) {
  Launch(120);
  Publish(R"("splash":70)", "ios");
  ExpectStartRefused("No connection");
  // The fallback of -1 tells a stored 0 from a missing key. The 70 belongs to another channel's
  // record and must not be taken over.
  EXPECT_EQ(Preferences::GetInt("SplashAdNum", -1), 0);
  Publish(R"("splash":30)");
  // Still refused, because the tap comes before the retry that fetches the record with 30.
  ExpectStartRefused("No connection");
  EXPECT_EQ(Preferences::GetInt("SplashAdNum"), 30);

  // Empties the request log, so the check below sees only what the extra call sends: nothing, once
  // the record has been read.
  server.TakeRequests();
  UpdateVersionHelper::StartGetVersionInfo();
  AwaitAnswers();
  EXPECT_TRUE(server.TakeRequests().empty());
  driver.Tap("Window_Start/Start");
  driver.Until("visible Window_Comics");
}

TEST_F(VersionTest, AnAnswerThatCannotBeReadLetsThePlayerStart) {
  // Unlike a missing record, which blocks the start, an answer that is not JSON lets the player
  // through.
  server.Serve("/api/travel_getversion_new.php", "<html>busy</html>");
  Launch(120);
  driver.Tap("Window_Start/Start");
  driver.Until("visible Window_Comics");
}

TEST_F(VersionTest, AHostWithoutASchemeIsAskedOverHttps) {
  Publish(R"("splash":30)");
  // Leaves only host and port. The server speaks plain HTTP, so an empty request log shows that
  // the client did not fall back to it.
  Settings::Set("version.host", server.Address().substr(std::string("http://").size()));
  UpdateVersionHelper::StartGetVersionInfo();
  AwaitAnswers();
  EXPECT_TRUE(server.TakeRequests().empty());
  EXPECT_FALSE(UpdateVersionHelper::readedVersionInfo);
}

TEST_F(VersionTest, TheOfferTruncatesTheVersionButTheExpiryDoesNot) {
  // For the offer 121.9 counts as 121, which is not newer than 121. The expiry compares the full
  // number, so 121 has expired and 122 has not.
  Publish(R"("update":true,"version":121.9,"expirationTime":1000)");
  Launch(121);
  driver.Expect("hidden Pop_VersionUpdate");
  EXPECT_TRUE(UpdateVersionHelper::CheckVersionIsExpirationTime());
  driver.Tap("Pop_CommonTip.m_UIBtn_Agreen");

  Settings::Set("app.versionCode", "122");
  EXPECT_FALSE(UpdateVersionHelper::CheckVersionIsExpirationTime());

  Settings::Set("app.versionCode", "120");
  UpdateVersionHelper::OpenPopIfNewVersionIsReady();
  driver.Tap("Pop_VersionUpdate.m_UIBtn_Close");
  // With code 120 the truncated 121 is newer and the offer opens, but once closed it must not open
  // again on a second call.
  UpdateVersionHelper::OpenPopIfNewVersionIsReady();
  driver.Expect("hidden Pop_VersionUpdate");
}

TEST_F(VersionTest, AForcedUpdateOpensItsPageAndStays) {
  static std::string opened;
  Host::Desktop().openUrl = [](const std::string& url) { opened = url; };
  // In this raw string the JSON holds both an escaped backslash followed by n and a real newline
  // escape. Both must split the text, giving News, One and Two.
  Publish(R"("update":true,"forced":true,"version":2,"url":"https://example.org/get","content":"News\\nOne\nTwo")");
  Launch(1);
  // The popup is already open from the launch, so this fills it a second time. Lines left over
  // from the first fill would push the child count below past 3.
  PopMgr::Instance()->Find("Pop_VersionUpdate")->RefreshUI();
  driver.Tap("Pop_VersionUpdate.m_UIBtn_Get");
  EXPECT_EQ(opened, "https://example.org/get");
  driver.Expect("visible \"News\" and visible \"Two\" and hidden Pop_VersionUpdate.m_UIBtn_Close");
  EXPECT_EQ(Scene::Find("m_Tran_ChangeInfo")->ChildCount(), 3) << "the pattern and two lines";
}

TEST_F(VersionTest, OnlyAWebAddressIsHandedToTheDesktop) {
  static std::vector<std::string> opened;
  // The vector is static so that the captureless lambda can reach it, and therefore keeps its
  // content if the test is repeated in one process.
  opened.clear();
  Host::Desktop().openUrl = [](const std::string& url) { opened.push_back(url); };
  for (const char* url : {"file:///etc/passwd", "javascript:alert(1)", "$(reboot)", "", "ftp://example.org/get"}) {
    EXPECT_FALSE(Host::OpenUrl(url)) << url;
  }
  EXPECT_TRUE(Host::OpenUrl("http://example.org/get"));
  // Covers the refused addresses too: had one of them reached the hook, it would stand in this
  // list before the http one.
  EXPECT_EQ(opened, std::vector<std::string>{"http://example.org/get"});
}

class TableDownloadTest : public UpdateTest {
 protected:
  static constexpr int64_t kFarFuture = 99999999999;
  static inline const std::string kFolder = "/projectconfig/wanderlab/";

  void SetUp() override {
    UpdateTest::SetUp();
    // Tables are offered only in development mode; with the flag off even a newer manifest is
    // turned down.
    Host::Options().development = true;
    Settings::Set("tables.host", server.Address());
  }

  // Manifest(1, {"A.json"}) gives {"data":[{"name":"A.json","md5":"changed"}],"_time":1}. The sum
  // is the same for every file, so two manifests differ only in their names and stamp.
  static std::string Manifest(int64_t stamp, const std::vector<std::string>& names) {
    std::vector<std::string> entries;
    for (const std::string& name : names) entries.push_back(R"({"name":")" + name + R"(","md5":"changed"})");
    return fmt::format(R"({{"data":[{}],"_time":{}}})", fmt::join(entries, ","), stamp);
  }

  bool Offers(const std::string& manifest) {
    server.Serve(kFolder + "configfiles.json", manifest);
    // Shared with the callback, so a late call still writes to live memory. It starts as false,
    // which means that a check that never calls back also reads as no offer.
    const auto offered = std::make_shared<bool>();
    CheckNewConfig::Instance()->Check([offered](bool hasNewTables) { *offered = hasNewTables; });
    AwaitAnswers();
    return *offered;
  }

  bool Downloads() {
    const auto last = std::make_shared<ConfigDownState>();
    CheckNewConfig::Instance()->StartDown([last](const ConfigDownState& state) { *last = state; });
    AwaitAnswers();
    // Exactly one flag must be set in the last state reported; a download that never finished
    // would leave both false.
    EXPECT_NE(last->isDownSuc, last->isDownFail);
    return last->isDownSuc;
  }

  static std::string Saved(const std::string& name) { return TableBase::roPath() + name; }
};

TEST_F(TableDownloadTest, ThePopupRetriesAFailedDownloadAndReloadsTheTables) {
  const std::string manifest = Manifest(kFarFuture, {"NickNameCfgs.json", "Notes.txt"});
  server.Serve(kFolder + "configfiles.json", manifest);
  server.Serve(kFolder + "Notes.txt", "notes");
  ReachTitle(driver);
  AwaitAnswers();
  {
    const ExpectedError failure("配置文件下载失败:NickNameCfgs.json");
    driver.Tap("Pop_NewConfig/Offer");
    AwaitAnswers();
  }
  // The manifest is saved only when every file has arrived; otherwise the failed set would count
  // as installed.
  EXPECT_FALSE(FileUtil::FileExists(Saved("configfiles.json")));

  server.Serve(kFolder + "NickNameCfgs.json", R"({"datas":[{"ID":"1","LastName":"Hot","FirstName":"Fix"}]})");
  server.TakeRequests();
  driver.Tap("Pop_NewConfig/Failure");
  AwaitAnswers();
  // The retry fetches the whole set again, including Notes.txt, which had already arrived the
  // first time.
  EXPECT_EQ(server.TakeRequests(), (std::vector{kFolder + "Notes.txt", kFolder + "NickNameCfgs.json"}));
  driver.Tap("Pop_NewConfig/Success");
  driver.Until("hidden Pop_NewConfig");
  EXPECT_EQ(GameDataMgr::NickNameCfgs()->datas.size(), 1);
  EXPECT_FALSE(Offers(manifest));
}

TEST_F(TableDownloadTest, OnlyANewerManifestWithOtherSumsIsOffered) {
  // This saved manifest is what the offers are measured against: the first has the same stamp, the
  // second a newer stamp but the same names and sums, and only the fourth differs in both.
  FileUtil::WriteFileByPath(Saved("configfiles.json"), Manifest(kFarFuture, {"A.json"}));
  EXPECT_FALSE(Offers(Manifest(kFarFuture, {"B.json"})));
  EXPECT_FALSE(Offers(Manifest(kFarFuture + 1, {"A.json"})));
  EXPECT_FALSE(Offers("<html>"));
  EXPECT_TRUE(Offers(Manifest(kFarFuture + 1, {"B.json"})));
  Host::Options().development = false;
  EXPECT_FALSE(Offers(Manifest(kFarFuture + 1, {"B.json"})));
}

TEST_F(TableDownloadTest, AFileThatLeavesTheFolderOrCannotBeWrittenFailsTheDownload) {
  CheckNewConfig::Instance()->Init();
  // Served at the place the name with ../ resolves to, so the failure comes from the name and not
  // from a missing file.
  server.Serve("/projectconfig/evil.json", "evil");
  server.Serve(kFolder + "Blocked.json", "text");
  // Writing a file below it makes Blocked.json a folder, which a downloaded file cannot replace.
  FileUtil::WriteFileByPath(Saved("Blocked.json/inside"), "a folder is in the way");
  for (const std::string name : {"../evil.json", "Blocked.json"}) {
    const ExpectedError failure("配置文件下载失败:" + name);
    ASSERT_TRUE(Offers(Manifest(kFarFuture, {name})));
    EXPECT_FALSE(Downloads());
  }
  EXPECT_FALSE(std::filesystem::exists(Host::DataDir() / "evil.json"));
  EXPECT_FALSE(FileUtil::FileExists(Saved("configfiles.json")));
}

TEST_F(TableDownloadTest, ABrokenEmptyOrHugeTableIsNeitherSavedNorPreferred) {
  ReachTitle(driver);
  AwaitAnswers();
  const size_t builtIn = GameDataMgr::InBagItemCfgs()->datas.size();
  // Valid JSON padded with spaces, so only its length breaks the limit.
  const std::string huge = R"({"datas":[{"ID":"goods_money"}])" + std::string(TableBase::kMaxFileBytes, ' ') + "}";
  for (const std::string& table :
       std::vector<std::string>{R"({"datas":[{"ID":"goods_money","Type":)", R"({"datas":[]})", huge}) {
    server.Serve(kFolder + "InBagItemCfgs.json", table);
    {
      const ExpectedError failure("配置文件下载失败:InBagItemCfgs.json");
      ASSERT_TRUE(Offers(Manifest(kFarFuture, {"InBagItemCfgs.json"})));
      EXPECT_FALSE(Downloads());
    }
    EXPECT_FALSE(FileUtil::FileExists(Saved("InBagItemCfgs.json")));
  }

  for (const std::string& table :
       std::vector<std::string>{R"({"datas": 3})", R"({"datas":[]})", R"({"data":{}})", huge}) {
    FileUtil::WriteFileByPath(Saved("InBagItemCfgs.json"), table);
    // Makes the loader consider the saved file. LoadConfig still succeeds, because a saved table
    // that is unusable gives way to the built-in one.
    TableBase::builtInTablesAreNewer = false;
    EXPECT_TRUE(TableSlot::Find("InBagItemCfgs")->LoadConfig());
    EXPECT_EQ(GameDataMgr::InBagItemCfgs()->datas.size(), builtIn) << table.substr(0, 20);
  }
}

TEST_F(TableDownloadTest, AHostWithoutASchemeIsAskedOverHttps) {
  Settings::Set("tables.host", server.Address().substr(std::string("http://").size()));
  CheckNewConfig::Instance()->Init();
  EXPECT_FALSE(Offers(Manifest(kFarFuture, {"A.json"})));
  EXPECT_TRUE(server.TakeRequests().empty());
}

TEST_F(TableDownloadTest, DownloadsOlderThanTheBuiltInTablesAreDropped) {
  // Stamp 1 is older than the built-in tables, so Init alone, with no new download, removes the
  // files that came with it.
  FileUtil::WriteFileByPath(Saved("configfiles.json"), Manifest(1, {"A.json"}));
  FileUtil::WriteFileByPath(Saved("A.json"), "old");
  CheckNewConfig::Instance()->Init();
  EXPECT_FALSE(FileUtil::FileExists(Saved("A.json")));
}

}  // namespace
