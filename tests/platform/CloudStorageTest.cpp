/*
 * Sends identity files and packed saves through the cloud manager to a local object store, while a
 * test server supplies the time and the credentials. Calls that report through callbacks are
 * turned into plain return values by waiting for them. The server notes what each credential
 * request claims, so tests can compare the exact order of requests. Saves are followed from
 * packing through upload and download to the restore, including restores that fail halfway and a
 * game that is still running. The last test covers the choice a player makes after signing in.
 */
#include <nlohmann/json.hpp>

#include "core/FileUtil.h"
#include "core/Settings.h"
#include "core/net/LocalHttpService.h"
#include "core/storage/UserData.h"
#include "core/storage/ZipHelper.h"
#include "data/save/GameDataSaveHelper.h"
#include "data/save/SLTools.h"
#include "platform/cloud/CosAdapter.h"
#include "platform/cloud/CosMgr.h"
#include "platform/cloud/CosToken.h"
#include "platform/cloud/CosZipUtil.h"
#include "platform/cloud/LoginGame.h"
#include "platform/cloud/screens/CloudSavePopups.h"
#include "support/GameTest.h"
#include "support/ServiceTest.h"
#include "support/SilentServer.h"

namespace {

using nlohmann::json;
using testing::ElementsAre;
using HeadRetType = CosHeadRet::HeadRetType;

// Spoils the download's file, and then gives a fixed answer.
struct FailingLibrary : ICosLibrary {
  void Call(const std::string& method, const std::string& requestJson) override {
    const json request = json::parse(requestJson);
    // The request itself names the file to write. If that were the live identity file, the
    // half-written text would replace it and the final comparison in the failing-stage test would
    // notice.
    FileUtil::WriteFileByPath(request.value("savePathDir", "") + "/" + request.value("savedFileName", ""), "half");
    // The two kinds of request report through different callbacks, so the answer has to go to the
    // one that matches the method.
    method == "headData" ? CosAdapter::Instance()->CallHeadData(answer) : CosAdapter::Instance()->CallGetData(answer);
  }

  std::string answer;
};

class CloudStorageTest : public ServiceTest {
 protected:
  void SetUp() override {
    Settings::Set("cloud.host", server.Address());
    Settings::Set("cloud.timeHost", server.Address());
    // The served time has 13 digits, but the claims below contain 1700000000, so the last three
    // are dropped. The late-time test serves ten digits, which are used unchanged.
    server.Serve("/time_json.php", R"({"time":1700000000123})");
    server.Handle(CosToken::kEndpointPath, [this](const auto& request, auto& response) {
      const json body = json::parse(request.body);
      const std::lock_guard guard(m_Lock);
      // Notes the action and the decrypted credential as one line, such as get
      // korvane:1700000000:user. Decrypting with the identity key also proves that the client
      // sealed the claim with it.
      m_Claims.push_back(body.value("action", "") + " " +
                         UserData::AesDecrypt_ECB(body.value("credential", ""), Settings::Get("keys.identity")));
      // The credentials expire at 1700001800, which is 1800 seconds after the served time.
      response.body = R"({"secretid":"id","secretkey":"key","token":"token","expire_time":1700001800,"err_code":0})";
    });
    cos->Init(CosMgr::CosProjectName::travel, CosConst::MakerFolder(), CosMgr::CosRegionType::CN);
  }

  // What `start` hands to the callback that it is given.
  template <class Result>
  Result Outcome(const auto& start) {
    // Shared with the callback, so that an answer arriving after the wait has ended does not write
    // into a finished stack frame.
    const auto result = std::make_shared<std::optional<Result>>();
    start([result](const Result& answer) { *result = answer; });
    Await([&] { return result->has_value(); });
    return **result;
  }

  CosRet GetUser() {
    return Outcome<CosRet>([&](auto done) { cos->GetUser(done); });
  }
  HeadRetType HeadData() {
    return Outcome<CosHeadRet>([&](auto done) { cos->HeadData("abc", done); }).Type;
  }
  bool Pack() {
    return Outcome<bool>([](auto done) { CosZipUtil::ZipData(done, false); });
  }
  bool Restore() {
    return Outcome<bool>([](auto done) { CosZipUtil::UnZipData(done, true); });
  }
  std::vector<std::string> Claims() {
    // The handler appends from the server's side, so the list is copied under the same lock.
    const std::lock_guard guard(m_Lock);
    return m_Claims;
  }

  CosMgr* cos = CosMgr::Instance();

 private:
  std::mutex m_Lock;
  std::vector<std::string> m_Claims;
};

TEST_F(CloudStorageTest, TheIdentityFileGoesUpAndComesBack) {
  // Nothing has been uploaded yet, so the first request fails, but it still claims a credential
  // and appears in the list below.
  EXPECT_FALSE(GetUser().IsSuc());
  cos->PutUser();
  Await([] { return FileUtil::FileExists(LocalCosLibrary::Folder() + "/user/" + Tools::GetTkID() + ".txt"); });
  // Changes the local identity after the upload, so the comparison below passes only if the
  // download really replaces it.
  UserData::GetData()->SetTkId("changed");
  EXPECT_TRUE(GetUser().IsSuc());
  EXPECT_EQ(UserData::GetData(true)->tkId, Tools::GetTkID());
  // Three requests leave three claims: a credential is fetched for each one, even though the
  // earlier ones have not expired.
  EXPECT_THAT(Claims(), ElementsAre("get korvane:1700000000:user", "put korvane:1700000000:user", testing::_));
}

TEST_F(CloudStorageTest, AFailingStageFailsTheRequestAndLeavesTheIdentityFileAlone) {
  UserData::GetData()->SetTkId("mine");
  const std::string identity = FileUtil::ReadFileByPath(UserData::FilePath());
  const auto library = MakeShared<FailingLibrary>();
  CosAdapter::Instance()->library = library;
  // The store's answers range from a proper refusal to valid JSON that is not an object and text
  // that is not JSON at all. Each must become an ordinary failure, for the identity file as well
  // as for the save's header.
  for (const char* answer : {R"({"statusCode":500,"errorCode":0,"msg":"down"})", "false", "<", ""}) {
    library->answer = answer;
    EXPECT_FALSE(GetUser().IsSuc()) << answer;
    EXPECT_EQ(HeadData(), HeadRetType::Error) << answer;
  }
  // Each row spoils the credentials or the time they depend on, by content or by HTTP status. The
  // caller sees the same message for all of them.
  const std::tuple<const char*, const char*, int> failures[] = {{CosToken::kEndpointPath, R"({"err_code":1})", 200},
                                                                {CosToken::kEndpointPath, "<html>", 200},
                                                                {CosToken::kEndpointPath, "{}", 503},
                                                                {"/time_json.php", "soon", 200},
                                                                {"/time_json.php", "", 500}};
  for (const auto& [path, body, status] : failures) {
    server.Serve(path, body, status);
    EXPECT_EQ(GetUser().msg, "GetToken fail") << path << body;
  }
  // Compared at the very end, so it covers every failure above, including those that left a
  // half-written download.
  EXPECT_EQ(FileUtil::ReadFileByPath(UserData::FilePath()), identity);
}

TEST_F(CloudStorageTest, ASilentCredentialEndpointTimesOut) {
  const SilentServer silent;
  Settings::Set("cloud.host", silent.Address());
  EXPECT_EQ(GetUser().msg, "GetToken fail");
}

TEST_F(CloudStorageTest, ALateTimeIsAskedForOnceMore) {
  Settings::Set("cloud.timeHost", "/slow");
  // Each answer costs 11 seconds of host time and raises the number by one. The first, 1700000001,
  // is dropped as late. The second, 1700000002, is used although it took just as long, because
  // there is only one repeat.
  LocalHttpService::Serve("/slow/", [time = 1700000000](const HttpRequest&) mutable {
    Host::SkipTime(11);
    return HttpResponse{json{{"time", ++time}}.dump()};
  });
  EXPECT_EQ(HeadData(), HeadRetType::NoData);
  EXPECT_THAT(Claims(), ElementsAre("get korvane:1700000002:travel/data/abc"));
}

TEST_F(CloudStorageTest, ASaveIsPackedStoredAndRestored) {
  FileUtil::WriteFile("korvane/db/data.db", "then");
  FileUtil::WriteFile("settings.ini", "# then");
  ASSERT_TRUE(Pack());
  EXPECT_TRUE(Outcome<CosRet>([&](auto done) { cos->PutData("abc", done); }).IsSuc());
  EXPECT_TRUE(FileUtil::FileExists(LocalCosLibrary::Folder() + "/travel/data/abc/clouddata.zip"));
  EXPECT_EQ(HeadData(), HeadRetType::HasData);

  // The database and the settings are changed after packing, while journal and stray did not exist
  // then. The restore must bring back the first, delete the two newcomers and leave the settings
  // as they are now.
  for (const char* file : {"korvane/db/data.db", "korvane/db/journal", "stray", "settings.ini"}) {
    FileUtil::WriteFile(file, "# now");
  }
  EXPECT_TRUE(Outcome<CosRet>([&](auto done) { cos->GetData("abc", done); }).IsSuc());
  ASSERT_TRUE(Restore());
  EXPECT_EQ(FileUtil::ReadFile("korvane/db/data.db"), "then");
  EXPECT_EQ(FileUtil::ReadFile("korvane/db/journal") + FileUtil::ReadFile("stray"), "");
  EXPECT_EQ(FileUtil::ReadFile("settings.ini"), "# now");

  // Random bytes do not compress, so a file of exactly the permitted size gives an archive above
  // the limit once the zip headers are added.
  FileUtil::WriteFile("korvane/noise", Crypto::SecureRandomBytes(CosZipUtil::kMaxArchiveBytes));
  EXPECT_FALSE(Pack());
}

TEST_F(CloudStorageTest, ARestoreThatFailsMidwayPutsEverythingBack) {
  FileUtil::WriteFile("korvane/db/data.db", "mine");
  FileUtil::WriteFile("loose", "mine");
  FileUtil::WriteFile("archive/db/data.db", "theirs");
  // The archive's top level gets an entry with the same name as the restore's work folder, which
  // makes the restore fail while files are being moved.
  FileUtil::WriteFile("archive/cos_temp/trap", "the work folder cannot be moved into itself");
  std::filesystem::create_directories(CosConst::DownloadFolder());
  // The archive is placed where a download would leave it, so the restore can be tested without
  // the cloud.
  ASSERT_TRUE(ZipHelper::_ZipFile(Host::DataDir() / "archive", CosConst::DownloadFile()));
  EXPECT_FALSE(Restore());
  EXPECT_EQ(FileUtil::ReadFile("korvane/db/data.db"), "mine");
  EXPECT_EQ(FileUtil::ReadFile("loose"), "mine");
}

TEST_F(CloudStorageTest, TheRunningGameDoesNotSaveOverARestore) {
  FileUtil::WriteFile("archive/db/data.db", "theirs");
  std::filesystem::create_directories(CosConst::DownloadFolder());
  ASSERT_TRUE(ZipHelper::_ZipFile(Host::DataDir() / "archive", CosConst::DownloadFile()));
  GameDataSaveHelper::Start();
  ASSERT_TRUE(Restore());
  // The game was started before the restore and still holds its own state. Saving it now would
  // replace the restored database, so this data must not reach the disk.
  GameDataSaveHelper::AddDataStr("TempUserData", "{}");
  GameDataSaveHelper::Flush();
  EXPECT_EQ(FileUtil::ReadFile("korvane/db/data.db"), "theirs");
}

using CloudSaveTest = GameTest;

TEST_F(CloudSaveTest, KeepingTheCurrentDataSparesTheIdentityAndTheDatabase) {
  UserData::GetData()->SetTkId("mine");
  FileUtil::WriteFile("korvane/data/downloaded", "theirs");
  Pop_Login::Open();
  driver.Tap("Pop_Login/SignIn");
  // The cloud's two answers are raised by hand, first the check and then the download, which
  // brings up the choice without any network.
  CosData::_onCheckAction(true);
  CosData::_onGetDataAction(true);
  driver.Tap("Pop_CloudNewData/Keep");
  EXPECT_EQ(FileUtil::ReadFile("korvane/data/downloaded"), "");
  // Keeping the current data removes what was downloaded, but these three files belong to the
  // player and have to survive.
  for (const std::string& file :
       {UserData::FilePath(), CosConst::MakerFolder() + "/db/data.db", SLTools::SaveFilePath("PlayerUserData")}) {
    EXPECT_TRUE(FileUtil::FileExists(file)) << file;
  }
}

}  // namespace
