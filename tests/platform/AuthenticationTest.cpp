/*
 * Drives the real-name screens with a scripted player while a test server plays the relay, the
 * account list and the holiday lists. The fixture prepares the build, fills in the form and taps
 * the check button. Server handlers then open and verify what the client sent, and their answers
 * decide whether the start button opens or a message appears. The envelope and the signature are
 * worked out again here, so a mistake in the client's own sealing code cannot hide itself. Cases
 * that depend on the date move the host clock first. After each fixture test the log and the
 * preferences are searched for personal data. The last two tests need no screen.
 */
#include "platform/auth/Authentication.h"

#include <openssl/evp.h>

#include <nlohmann/json.hpp>

#include "core/FileUtil.h"
#include "core/GetServerTime.h"
#include "core/Log.h"
#include "core/Settings.h"
#include "core/net/ServiceAddress.h"
#include "core/storage/UserData.h"
#include "drive/NewGame.h"
#include "platform/auth/AuthData.h"
#include "platform/auth/Authentication_Flow.h"
#include "platform/auth/IdCard.h"
#include "platform/auth/MinorsHour.h"
#include "platform/auth/TapTap.h"
#include "platform/auth/screens/Pop_PermissionsRequest.h"
#include "platform/cloud/CosAdapter.h"
#include "support/ServiceTest.h"
#include "support/SilentServer.h"

namespace {

using Korvane::Authentication::Authentication;
using nlohmann::json;
using testing::Contains;
using testing::HasSubstr;
using testing::Not;

// TearDown searches for exactly these values, so a test that types another identity has to check
// the log itself, as the typing-error test does.
const std::string kName = "Wen Traveller", kNumber = IdCard::kSampleAdult, kToken = "token-1fa7";
// The secret is hexadecimal: its 32 digits decode to the 16 bytes that AES-128 needs in
// OpenEnvelope, while ExpectSigned puts the undecoded text into the signature.
const std::string kSecret = "00112233445566778899aabbccddeeff", kHolidayPath = "/api/getHolidayDate.php";

// Answers for both the check and the query. errcode stays 0 whatever the status, so pending and
// refused differ from success only inside result: status 0 carries kToken, and any other status
// carries an empty pi.
std::string Verdict(int status) {
  return json{{"errcode", 0}, {"data", {{"result", {{"status", status}, {"pi", status == 0 ? kToken : ""}}}}}}.dump();
}

// January 2026 in China, on the device's clock and the trusted one. The 7th is a Wednesday.
void SetClock(int day, int hour, int minute) {
  constexpr int kChina = 8 * kSecondsPerHour;
  Host::Options().virtualUtcOffsetSeconds = kChina;
  // DateTime reads the wanted wall clock as if it were UTC, and taking off eight hours gives the
  // true instant. For example, 20:30 in China becomes 12:30 UTC.
  const int64_t time = DateTime(2026, 1, day, hour, minute, 0, DateTime::Kind::Utc).UnixMilliseconds() / 1000 - kChina;
  // SkipTime takes a distance, not a moment, so the current time is subtracted. Repeated calls in
  // one test therefore land correctly wherever the clock stands.
  Host::SkipTime(static_cast<double>(time - GetServerTime::LocalTime()));
}

// The relay's side of the cipher and the signature, written without the client's code.
json OpenEnvelope(const std::string& body) {
  // The sealed bytes are laid out as a 12-byte nonce, the ciphertext and a 16-byte tag. GCM does
  // not pad, so the plain text is exactly 28 bytes shorter: 40 sealed bytes hold 12 bytes of text.
  constexpr int kNonce = 12, kTag = 16;
  std::string sealed = Crypto::Base64Decode(json::parse(body).at("data").get<std::string>()),
              key = Crypto::HexDecode(kSecret);
  std::string plain(sealed.size() - kNonce - kTag, '\0');
  const auto bytes = [](std::string& text) { return reinterpret_cast<unsigned char*>(text.data()); };
  // The smart pointer frees the context on every way out, including an exception from json::parse
  // in the return statement.
  const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> cipher(EVP_CIPHER_CTX_new(),
                                                                               EVP_CIPHER_CTX_free);
  int length = 0;
  // The nonce is read from the front of the sealed bytes. Its length needs no setting, because 12
  // bytes is what OpenSSL assumes for GCM.
  EVP_DecryptInit(cipher.get(), EVP_aes_128_gcm(), bytes(key), bytes(sealed));
  EVP_DecryptUpdate(cipher.get(), bytes(plain), &length, bytes(sealed) + kNonce, static_cast<int>(plain.size()));
  // The tag has to be set before the final call, since that is where it is compared. The final
  // call writes no bytes in GCM mode, so passing the start of plain again does not damage the
  // text.
  EVP_CIPHER_CTX_ctrl(cipher.get(), EVP_CTRL_GCM_SET_TAG, kTag, bytes(sealed) + kNonce + plain.size());
  // A wrong key or an altered body yields a null value, which is unequal to any object the tests
  // expect, so the comparison in the handler fails.
  return EVP_DecryptFinal(cipher.get(), bytes(plain), &length) == 1 ? json::parse(plain) : json();
}

// Rebuilds the signed text and compares its hash with the header. The order is fixed: the secret,
// the query parameter, the three headers by name, then the body exactly as sent, with names and
// values joined without separators. A query with ai=x contributes aix, directly before
// appIdtheApp.
void ExpectSigned(const httplib::Request& request) {
  // The query sends ai in the address while the check seals it in the body, so a request without
  // the parameter adds nothing to the text.
  const std::string query = request.has_param("ai") ? "ai" + request.get_param_value("ai") : "";
  const std::string stamp = request.get_header_value("timestamps");
  const std::string text = kSecret + query + "appIdtheAppbizId1234567890timestamps" + stamp + request.body;
  EXPECT_THAT(stamp, testing::MatchesRegex("[0-9]{10}123"));
  EXPECT_EQ(request.get_header_value("appId"), "theApp");
  EXPECT_EQ(request.get_header_value("sign"), Crypto::HexEncode(Crypto::Sha256(text)));
}

// A build whose channel asks for the real name.
class RealNameTest : public ServiceTest {
 protected:
  void SetUp() override {
    // The expected messages are English, such as No result yet.
    Host::Options().language = "English";
    FileUtil::WriteFile("build/resources/BuildSet.json", "{}");
    Content::AddRoot(Host::DataDir() / "build");
    // The search in TearDown proves something only if log lines are really written, so logging is
    // forced on before anything runs.
    Log::SetForceOpenLog(true);
  }

  void TearDown() override {
    // The digest of the number is searched for as well, because it travels as ai and identifies
    // the player just as the number does.
    for (const std::string& secret : {kName, kNumber, Tools::md5(kNumber), kToken, kSecret}) {
      EXPECT_FALSE(log.Contains(secret)) << secret;
      EXPECT_THAT(FileUtil::ReadFile("preferences.json"), Not(HasSubstr(secret)));
    }
  }

  // The account comes from the maker's list.
  void LaunchWithRelay() {
    for (const char* host : {"checkHost", "queryHost", "settingsHost"}) {
      // The hosts are set before the title screen is reached, because the account is fetched
      // during that start.
      Settings::Set(std::string("realName.") + host, server.Address());
    }
    const json account{{"name", "universal"}, {"appID", "theApp"}, {"secretKey", kSecret}, {"bizId", "1234567890"}};
    // The row named other comes first, so code that took the first row instead of the one named
    // universal would never get the account.
    server.Serve(Authentication::kSettingsPath, json{{"data", {{{"name", "other"}}, account}}}.dump());
    ReachTitle(driver);
    // The account may arrive later than the title screen. Waiting here lets the tests rely on its
    // secret when they verify signatures.
    Await([] { return !Authentication::appID.empty(); });
  }

  // Types into the fields as they stand and clears nothing. Correcting a number therefore means
  // deleting from its end first.
  void Enter(const std::string& number) {
    driver.Tap("Inpt_Name");
    driver.Type(kName);
    driver.Tap("Inpt_IDnumber");
    driver.Type(number);
  }

  // Taps the check button and requires a refusal: the message appears, the form stays open, the
  // start button stays blocked and the player does not count as checked. It can be called
  // repeatedly with the same form contents.
  void ExpectRefusal(const std::string& message) {
    // A message left over from the previous attempt would satisfy the wait below and be compared
    // in place of the new one, so it must be gone before the tap.
    driver.Until([] { return !Scene::Find("FloatingToast"); });
    driver.Tap("Btn_IDcheck");
    Await("visible FloatingToast");
    EXPECT_TRUE(driver.Holds("text FloatingToast contains \"" + message + '"')) << driver.Look();
    driver.Expect("visible Pop_Authentication and not tappable Window_Start/Start");
    EXPECT_FALSE(Authentication_Flow::isAuth());
  }

  CapturedLog log;
};

TEST_F(RealNameTest, APendingCheckIsQueriedUntilConfirmedAndTheIdentityIsStoredAndUploaded) {
  // The handlers may run on the server's threads while the test reads the counters, hence the
  // atomics.
  std::atomic<int> checks = 0, queries = 0;
  server.Handle(Authentication::kCheckPath, [&](const auto& request, auto& response) {
    ++checks;
    ExpectSigned(request);
    EXPECT_EQ(OpenEnvelope(request.body), (json{{"name", kName}, {"idNum", kNumber}, {"ai", Tools::md5(kNumber)}}));
    response.body = Verdict(1);
  });
  server.Handle(Authentication::kQueryPath, [&](const auto& request, auto& response) {
    ExpectSigned(request);
    EXPECT_EQ(request.get_param_value("ai"), Tools::md5(kNumber));
    // The counter is raised before the comparison, so the first three queries answer pending and
    // the fourth confirms.
    response.body = Verdict(++queries < 4 ? 1 : 0);
  });
  Host::Options().development = true;
  LaunchWithRelay();
  Enter(kNumber);
  driver.Tap("Btn_IDcheck");
  // Neither typing on nor tapping again changes what is being checked.
  driver.Tap("Inpt_IDnumber");
  driver.Press(Key::Backspace);
  driver.Tap("Btn_IDcheck");
  Await("tappable Window_Start/Start");

  // The button was tapped twice, yet only one check may reach the relay.
  EXPECT_EQ(checks, 1);
  EXPECT_EQ(AuthData::GetName(), kName);
  EXPECT_EQ(AuthData::GetIDNumber(), kNumber);
  EXPECT_EQ(AuthData::GetPi(), kToken);
  const std::string object = LocalCosLibrary::Folder() + "/user/" + Tools::GetTkID() + ".txt";
  // The upload finishes some time after the start button opens. Once the object exists, it must
  // match the local identity file in full, not only in the three fields checked above.
  Await([&] { return FileUtil::FileExists(object); });
  EXPECT_EQ(FileUtil::ReadFileByPath(object), FileUtil::ReadFileByPath(UserData::FilePath()));
}

TEST_F(RealNameTest, EveryFailureEndsInAMessageAndAllowsAnotherTry) {
  LaunchWithRelay();
  // Nothing has been typed yet, so this is the answer to an empty form.
  ExpectRefusal("Code:-2");
  Enter(kNumber);
  // Each row holds the body of the check, its HTTP status and the text the player must see. A
  // well-formed refusal shows errcode, which is why statuses 2 and 7 both give Code:0. A 500
  // counts as a network failure even though its body would confirm the player. Two bodies carry
  // the token or the digest, so TearDown also notices if a bad answer is copied into the log.
  const std::tuple<std::string, int, std::string> answers[] = {
      {Verdict(2), 200, "Code:0"},
      {Verdict(7), 200, "Code:0"},
      {R"({"errcode":1002,"data":"none","pi":")" + kToken + "\"}", 200, "Code:1002"},
      {"<html>ai=" + Tools::md5(kNumber), 200, "network"},
      {Verdict(0), 500, "network"},
      {Verdict(1), 200, "network"},  // The query finds no page.
  };
  for (const auto& [body, status, message] : answers) {
    server.Serve(Authentication::kCheckPath, body, status);
    ExpectRefusal(message);
  }

  server.Serve(Authentication::kQueryPath, Verdict(1));
  // Drops the requests recorded so far, so that the count below covers this attempt alone.
  server.TakeRequests();
  ExpectRefusal("No result yet");
  // A result that stays pending is asked for ten times before the player is told to come back.
  EXPECT_EQ(std::ranges::count(server.TakeRequests(), Authentication::kQueryPath), 10);

  // The relay still answers pending, so getting the network message instead of No result yet shows
  // that an unusable key stops the attempt earlier.
  Authentication::secretKey = "not a key";
  ExpectRefusal("network");
}

TEST_F(RealNameTest, ASilentRelayTimesOutAndAllowsAnotherTry) {
  ReachTitle(driver);
  Enter(kNumber);
  const SilentServer silent;
  // The host is changed after the title screen and still takes effect, so it is read when the
  // check is made.
  Settings::Set("realName.checkHost", silent.Address());
  ExpectRefusal("network");
  EXPECT_TRUE(log.Contains("Timeout"));

  Settings::Set("realName.checkHost", "");
  // The form is not filled in again: a timeout must keep what was typed and must release the
  // button for another attempt.
  driver.Tap("Btn_IDcheck");
  driver.Until("tappable Window_Start/Start");
}

TEST_F(RealNameTest, TheAccountIsFetchedAgainUntilTheListAnswers) {
  Settings::Set("realName.settingsHost", server.Address());
  ReachTitle(driver);
  size_t requests = 0;
  constexpr size_t kRequestsOfOneRound = 4;
  // TakeRequests empties the record each time it is called, so the sizes are added up. Nothing is
  // served yet, which means that all these requests fail.
  Await([&] { return (requests += server.TakeRequests().size()) >= kRequestsOfOneRound; });
  // The list appears only after a full round of failures, so receiving the secret proves that
  // fetching goes on after that round.
  server.Serve(Authentication::kSettingsPath, json{{"data", {{{"name", "universal"}, {"secretKey", kSecret}}}}}.dump());
  Await([] { return Authentication::secretKey == kSecret; });
}

TEST_F(RealNameTest, TheLocalRelayRefusesATypingError) {
  ReachTitle(driver);
  // Keeps the first 16 characters and replaces the last two, so that two backspaces and two typed
  // characters are enough to repair it below.
  const std::string typo = kNumber.substr(0, 16) + "98";
  Enter(typo);
  ExpectRefusal("Code:0");
  // The log may show the first four characters followed by stars, but not the remainder of the
  // number.
  EXPECT_TRUE(log.Contains(typo.substr(0, 4) + "**") && !log.Contains(typo.substr(4)));
  driver.Tap("Inpt_IDnumber");
  driver.Press(Key::Backspace);
  driver.Press(Key::Backspace);
  driver.Type(kNumber.substr(16));
  driver.Tap("Btn_IDcheck");
  driver.Until("tappable Window_Start/Start");
}

TEST_F(RealNameTest, AnIdentityFromTheCloudIsOfferedMaskedAndCanBeDeclined) {
  // The identity has to be in the cloud folder before the launch, since the offer is made on the
  // way to the title screen.
  FileUtil::WriteFileByPath(LocalCosLibrary::Folder() + "/user/" + Tools::GetTkID() + ".txt",
                            json{{"idName", "张小明"}, {"idNumber", kNumber}}.dump());
  ReachTitle(driver);
  EXPECT_TRUE(AuthData::IsGetCosUser());
  // Masking keeps the first character of the name and the first four of the number: 18 characters
  // become four digits and 14 stars.
  driver.Expect("text cardID contains \"张**\" and text cardID contains \"1100**************\"");
  // Declining is tried in a child process, so the offer is still open here and can then be
  // accepted.
  InChildProcess([&] {
    driver.Tap("Btn_Cancel");
    driver.Expect("visible Pop_Authentication and hidden Pop_AlreadyRegister");
  });
  driver.Tap("Btn_Know");
  driver.Until("tappable Window_Start/Start");
  EXPECT_EQ(AuthData::GetName(), "张小明");
}

TEST_F(RealNameTest, AMinorPlaysOnSaturdayEveningUntilComingBackAfterNine) {
  SetClock(10, 20, 30);
  Preferences::SetString("AuthenticationIdNumber", IdCard::kSampleMinor);
  // Together with the stored number this makes the player one who has already passed the check, so
  // the launch goes straight to the question of the hour.
  AuthData::SaveAuthenticationSuc();
  ReachTitle(driver);
  driver.Away(60);
  driver.Until("tappable Window_Start/Start");
  // The absences add up: 20:30 plus one minute plus 34 minutes is 21:05, past the end of the
  // allowed hour. The first, short absence had to leave the game playable.
  driver.Away(34 * kSecondsPerMinute);
  driver.Expect("visible Pop_NonageTip and not tappable Window_Start/Start");
  driver.Tap("Btn_Know");
  EXPECT_EQ(Host::ExitCode(), 0);
}

TEST_F(RealNameTest, TheMinorsHourFollowsTheHolidayListsWhichAreFetchedOnceADay) {
  Settings::Set("realName.holidays", server.Address() + kHolidayPath);
  const auto mayPlay = [&](int day, int hour, int minute) {
    SetClock(day, hour, minute);
    // The answer is shared with the callback, so a callback that comes after the wait has ended
    // still writes to living memory.
    const auto answer = std::make_shared<std::optional<bool>>();
    MinorsHour::AskIsNow([answer](bool may) { *answer = may; });
    Await([&] { return answer->has_value(); });
    return **answer;
  };
  EXPECT_FALSE(mayPlay(9, 20, 0)) << "no lists";
  server.Serve(kHolidayPath, "{}");
  EXPECT_FALSE(mayPlay(9, 20, 5)) << "unreadable lists";
  // The lists override the weekday in both directions: the 14th, a Wednesday, becomes a day for
  // playing, and the 10th, a Saturday, stops being one.
  server.Serve(kHolidayPath, R"({"holiday":["20260114"],"notrestday":["20260110"]})");
  server.TakeRequests();
  EXPECT_TRUE(mayPlay(9, 20, 10)) << "Friday, and the failures were not cached";
  EXPECT_TRUE(mayPlay(9, 20, 58));
  EXPECT_FALSE(mayPlay(9, 21, 0));
  EXPECT_FALSE(mayPlay(10, 20, 0)) << "a working Saturday";
  EXPECT_FALSE(mayPlay(11, 19, 59));
  EXPECT_TRUE(mayPlay(11, 20, 30)) << "Sunday";
  EXPECT_FALSE(mayPlay(13, 20, 30)) << "Tuesday";
  EXPECT_TRUE(mayPlay(14, 20, 30)) << "a holiday";
  // Eight questions were asked on five different days, the 9th, 10th, 11th, 13th and 14th, which
  // makes one fetch a day.
  EXPECT_EQ(server.TakeRequests().size(), 5u);
  Settings::Set("realName.holidays", "");
  // The 16th is a Friday inside the allowed hour and its lists have not been fetched, so the
  // answer depends on the changed setting.
  EXPECT_FALSE(mayPlay(16, 20, 30));
}

TEST_F(RealNameTest, OnAndroidThereIsNoConsentScreenAndTheStoreMayDoTheCheck) {
  const auto phone = ScriptedPhone::Install();
  phone->answers = {{"isAppInstalled", "true"}, {"appVer", "1.0.0"}, {"versionCode", "1"}};
  Settings::Set("realName.taptapClientID", "client");
  driver.LoadScene();
  EXPECT_TRUE(AuthData::IsAgreement());
  driver.Until("visible Window_Start/StartPrompt");
  TapTap::Instance()->AntiState("9002");
  TapTap::Instance()->AntiState("1030");
  // After both states the store must have been asked exactly twice for this player, and the game's
  // own form stays hidden meanwhile.
  EXPECT_THAT(phone->calls, Contains("TapTapAnti(" + Tools::GetTkID() + ")").Times(2));
  driver.Expect("hidden Pop_Authentication and not tappable Window_Start/Start");
  TapTap::Instance()->AntiState("500");
  driver.Until("tappable Window_Start/Start");
  // The store reports no number, yet the stored identity must count as an adult afterwards,
  // because the age is worked out from that number.
  EXPECT_GE(IdCard::CalculateAge(AuthData::GetIDNumber()), IdCard::kAdultAge);
}

TEST_F(RealNameTest, OneStoreSkipsTheStepAndAMessageAloneBlocksNothing) {
  Settings::Set("app.channel", "M233");
  ReachTitle(driver);
  Authentication_Flow::ShowMsg("Hello");
  driver.Step();
  // Both conditions are in one expression, so the start button must be usable while the message is
  // still showing.
  driver.Until("visible FloatingToast and tappable Window_Start/Start", 1);
}

TEST_F(RealNameTest, ConsentAsksOnlyForPermissionsThatItExplains) {
  const auto phone = ScriptedPhone::Install();
  driver.LoadScene("UIRoot");
  const std::string read = "android.permission.READ_EXTERNAL_STORAGE",
                    write = "android.permission.WRITE_EXTERNAL_STORAGE";
  Pop_PermissionsRequest::IfNeedOpen({read, "", "CAMERA", write}, Authentication_Flow::RootTransform(), {});
  // SetUp switched the forced log on, and five taps must switch it off again.
  for (int i = 0; i < 5; ++i) driver.Tap("Btn_OpenLog");
  EXPECT_FALSE(Log::ForceOpenLog());
  // The two storage permissions share one explanation, so a single cell appears although both are
  // requested below. The empty name and CAMERA get neither a cell nor a request.
  driver.Expect("count Sol_PermissionCell == 1");
  driver.Tap("Btn_Permissions");
  EXPECT_THAT(phone->calls, Contains("requestPermissions(" + read + "," + write + ")"));
}

TEST_F(RealNameTest, AReportInTestModeUsesTheTestAccountAndPath) {
  const std::map<std::string, std::string> settings = {{"isTest", "true"},           {"testHost", server.Address()},
                                                       {"appID_test", "theApp"},     {"secretKey_test", kSecret},
                                                       {"bizId_test", "1234567890"}, {"testDeviceId", "device"}};
  for (const auto& [name, value] : settings) Settings::Set("realName." + name, value);
  std::atomic<bool> arrived = false;
  server.Handle("/test/collection/loginout/case7", [&](const auto& request, auto&) {
    ExpectSigned(request);
    json entry = OpenEnvelope(request.body)["collections"][0];
    // This field is left out so that the remaining entry can be compared as a whole, which also
    // catches unexpected extra fields.
    entry.erase("ot");
    EXPECT_EQ(
        entry,
        (json{{"no", 1}, {"si", Tools::md5("korvaneabc")}, {"bt", 1}, {"di", "device"}, {"ct", 2}, {"pi", kToken}}));
    // Set last, so the test cannot end before the handler has made its comparisons.
    arrived = true;
  });
  Authentication::Loginout("abc", kToken, 1, "case7");
  Await([&] { return arrived.load(); });
}

TEST(IdCard, ChecksTheNumberAndCountsTheBirthdayItself) {
  for (const char* sound : {IdCard::kSampleAdult, IdCard::kSampleMinor, "11000019900101003X", "11000019900101003x"}) {
    EXPECT_TRUE(IdCard::CheckChinaIDCardNumberFormat(sound)) << sound;
  }
  // Province, date, length, digits, check character.
  for (const char* broken :
       {"160000199001010012", "110000199002290010", "11000019900101001", "1100001990010100x9", "110000199001010031"}) {
    // An unsound number gives age 0 instead of an error, so it can never pass for an adult.
    EXPECT_EQ(IdCard::CalculateAge(broken), 0) << broken;
  }
  // One minute apart, on either side of midnight in China: someone born on 7 January 2008 is 17
  // until the 6th ends and 18 from the first minute of the 7th.
  SetClock(6, 23, 59);
  EXPECT_EQ(IdCard::CalculateAge("11000020080107001X"), 17);
  SetClock(7, 0, 0);
  EXPECT_EQ(IdCard::CalculateAge("11000020080107001X"), 18);
}

TEST(ServiceAddress, OnlyThisMachineIsReachedWithoutHttps) {
  // The loopback address has to match as a whole host. The third row merely begins with it, so its
  // http is replaced by https, which is also added where no scheme is given.
  const std::map<std::string, std::string> cases = {{"", "/p"},
                                                    {"http://127.0.0.1:80", "http://127.0.0.1:80/p"},
                                                    {"http://127.0.0.1.example.org", "https://127.0.0.1.example.org/p"},
                                                    {"https://example.org", "https://example.org/p"},
                                                    {"example.org", "https://example.org/p"}};
  for (const auto& [host, address] : cases) {
    Settings::Set("cloud.host", host);
    EXPECT_EQ(ServiceAddress("cloud.host", "/p"), address);
  }
}

}  // namespace
