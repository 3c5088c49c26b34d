/*
 * Drives the trusted clock with a virtual device time and canned web answers, then checks the
 * calendar and the clock texts built on it. A test first sets its answers, settings or
 * preferences, then calls StartClock, and then runs frames, since requests and retries advance
 * only with them. Tools and TimeHelper read the resulting time. Cases that need a fresh clock each
 * run in a child process, because values such as the UTC offset are static.
 */
#include "core/Constant.h"
#include "core/GetServerTime.h"
#include "core/MEventCentre.h"
#include "core/Settings.h"
#include "core/TimeHelper.h"
#include "core/net/LocalHttpService.h"
#include "core/sdk/PlatformBridge.h"
#include "core/time/HttpTimeClient.h"
#include "support/TestSupport.h"

namespace {

constexpr int64_t kMonday = 1767571200;  // 2026-01-05 00:00 UTC.

// The web source gives these times, one for each request; the NTP stand-in gives the device's.
void AnswerWith(std::deque<int64_t> times) {
  // The handler owns its copy of the list and uses it up. A request beyond the last entry makes
  // at() throw, so a test must list enough answers.
  LocalHttpService::Serve("/time_json.php", [times](const HttpRequest&) mutable {
    const int64_t time = times.at(0);
    times.pop_front();
    return HttpResponse{fmt::format(R"({{"time":{}}})", time)};
  });
}

void StartClock(int64_t unixSeconds, int zoneOffset) {
  // The zone offset is in seconds east of UTC. Both options are set before the clock starts, so
  // that it begins from them.
  Host::Options().virtualUnixSeconds = unixSeconds;
  Host::Options().virtualUtcOffsetSeconds = zoneOffset;
  GetServerTime::DataStandardTime();
}

struct Cable : PlatformBridge {
  bool IsNetworkReachable() override { return pluggedIn; }
  bool pluggedIn = false;
};

TEST(Clock, TheStandInsMakeItTrustedWithoutRunningAheadAfterAnHourOffline) {
  const auto cable = MakeShared<Cable>();
  PlatformBridge::Install(cable);
  StartClock(kMonday, 0);
  // The hour passes while no network is reachable. It must be counted once when the clock becomes
  // trusted, which gives kMonday + 3600 below.
  Host::SkipTime(3600);
  Frame::Run(5);
  EXPECT_FALSE(Tools::IsGetServerTime());
  cable->pluggedIn = true;
  Frame::Run(5);
  EXPECT_TRUE(Tools::IsGetServerTime());

  Host::Options().virtualUnixSeconds += 9999;  // The player moves the device's clock.
  EXPECT_EQ(TimeHelper::GetServerTime(), kMonday + 3600);
  TimeHelper::isDev = true;
  TimeHelper::offset = 5;
  // In this mode the offset is added to the time: 5 gives five seconds ahead.
  EXPECT_EQ(TimeHelper::GetServerTime(), Tools::GetNowTimeStamp() + 5);
  Host::SkipTime(2 * kSecondsPerDay);
  EXPECT_EQ(Tools::InstallDay(), 2);
}

TEST(Clock, AnswersThatLie99SecondsApartAgreeOnTheFirst) {
  // Two entries of the list, since one source asked twice only agrees with itself.
  Settings::Set("time.http", "time /time_json.php?first, time /time_json.php?second");
  // The answers differ by 5099 - 5000 = 99 seconds, the widest gap that still agrees. The first is
  // taken as it is, with no average.
  AnswerWith({kMonday + 5000, kMonday + 5099});
  StartClock(kMonday, 0);
  ASSERT_TRUE(Frame::RunUntil(Tools::IsGetServerTime, 0.5));
  EXPECT_EQ(Tools::GetNowTimeStamp(), kMonday + 5000);
}

TEST(Clock, AnswersThatDisagreeStartOneNewCycleEachSecond) {
  int requests = 0;
  LocalHttpService::Serve("/time_json.php", [&](const HttpRequest&) {
    // Each answer is 100 seconds after the one before, one second too far to agree. Two requests a
    // cycle and one cycle a second make about 40 in 20 seconds.
    return HttpResponse{fmt::format(R"({{"time":{}}})", kMonday + 5000 + 100 * ++requests)};
  });
  StartClock(kMonday, 0);
  Frame::RunFor(20);
  EXPECT_FALSE(Tools::IsGetServerTime());
  EXPECT_NEAR(requests, 40, 2);

  // Four equal answers suffice even if a cycle is half done: that one may fail on its mixed pair,
  // and the next still finds two that agree.
  AnswerWith({kMonday + 30, kMonday + 30, kMonday + 30, kMonday + 30});
  EXPECT_TRUE(Frame::RunUntil(Tools::IsGetServerTime, 2.5));
}

TEST(Clock, AnUnreadableAnswerIsAskedForAgain) {
  // The first two answers have three digits, fewer than the ten a time needs, so they are refused
  // and the following pair sets the clock.
  AnswerWith({123, 456, kMonday + 30, kMonday + 30});
  StartClock(kMonday, 0);
  ASSERT_TRUE(Frame::RunUntil(Tools::IsGetServerTime, 1.5));
  EXPECT_EQ(Tools::GetNowTimeStamp(), kMonday + 30);
}

// Under a clock of 1970 the answers are too short to read, and two sources that disagree give the same "no connection";
// the log tells which it is.
TEST(Clock, TheLogSaysWhyTheClockIsNotTrusted) {
  std::vector<std::string> lines;
  const LogListener listener([&](LogLevel, std::string_view line) {
    if (line.starts_with("The clock is not trusted")) lines.emplace_back(line);
  });
  // 86400 has five characters. The other answer is 5000 seconds away from the device's time, far
  // beyond the 99 allowed.
  const std::pair<int64_t, const char*> cases[] = {{86400, "shorter than ten characters"},
                                                   {kMonday + 5000, "disagree by more than 99 seconds"}};
  for (const auto& [answer, reason] : cases) {
    // A new process for each case starts with an untouched clock and an empty `lines`, so the
    // count of one holds for the second case too.
    InChildProcess([&] {
      LocalHttpService::Serve("/time_json.php", [answer = answer](const HttpRequest&) {
        return HttpResponse{fmt::format(R"({{"time":{}}})", answer)};
      });
      StartClock(kMonday, 0);
      Frame::RunFor(2.5);
      EXPECT_FALSE(Tools::IsGetServerTime());
      EXPECT_THAT(GetServerTime::UntrustedReason, testing::HasSubstr(reason));
      ASSERT_EQ(lines.size(), 1u) << "a cause that comes back every second is logged once";
      EXPECT_THAT(lines[0], testing::HasSubstr(reason));
    });
  }
  // Three different reasons: "x" is too short, the empty object has no time at all, and "Sign in
  // first" is long enough but is no number.
  EXPECT_EQ(HttpTimeClient::WhyUnreadable("xml", "<root><t/><t>x</t></root>"),
            "the time of the answer is shorter than ten characters, as a clock before September 2001 gives");
  EXPECT_EQ(HttpTimeClient::WhyUnreadable("data.t", R"({"data":{}})"), "the answer holds no time");
  EXPECT_EQ(HttpTimeClient::WhyUnreadable("text", "Sign in first"), "the time of the answer does not read as seconds");
}

TEST(Clock, ReadsEveryKindOfSource) {
  // The time exceeds INT32_MAX, so a 32-bit reading would show. Thirteen digits are milliseconds
  // and lose the last three; an empty first <t/> and an empty "time" list are passed over, and a
  // fraction or a further "=x" is dropped.
  const std::pair<const char*, const char*> answers[] = {
      {"xml", "<root><t/><t>2210000000123</t></root>"}, {"currentTime", R"({"time":[],"currentTime":2210000000123})"},
      {"data.t", R"({"data":{"t":"2210000000123"}})"},  {"keyValue", "t=2210000000=x"},
      {"serverTime", R"({"serverTime":2210000000})"},   {"text", "2210000000.5"}};
  for (const auto& [kind, body] : answers) {
    EXPECT_EQ(HttpTimeClient::ParseTime(kind, body), 2210000000) << kind;
    EXPECT_EQ(HttpTimeClient::ParseTime(kind, "<html>Sign in first"), 0) << kind;
  }
}

TEST(Clock, KeepsAPositiveStoredOffsetAndWholeHoursOnly) {
  // A stored 28800 is kept. Zero or less gives way to the device's -12600, which is -3.5 hours and
  // is cut toward zero to -3 hours, -10800; rounding down would give -14400.
  for (const auto& [stored, expected] : {std::pair{28800, 28800}, {0, -10800}, {-3600, -10800}}) {
    InChildProcess([stored = stored, expected = expected] {
      Preferences::SetInt("utcOffset", stored);
      StartClock(kMonday, -12600);
      EXPECT_EQ(GetServerTime::UTC_Offset, expected);
    });
  }
}

TEST(Clock, MidnightIsAnnouncedOnceEvenInAHalfHourZone) {
  constexpr int kZone = 19800;
  StartClock(kMonday - kZone - 5, kZone);
  int midnights = 0;
  MEventCentre::AddListener(MEventType::OnZeroTime, [&] { ++midnights; });
  TimeHelper::Instance()->Init();
  // Local midnight is 5 seconds off, so the first 4.5 seconds end just before it and the next pass
  // it. The skipped hour also passes the midnight of a zone cut to five whole hours, 30 minutes
  // later, which must not be announced as another.
  for (const auto& [skipped, expected] : {std::pair{0, 0}, {0, 1}, {0, 1}, {3600, 1}, {kSecondsPerDay, 2}}) {
    Host::SkipTime(skipped);
    Frame::RunFor(4.5);
    EXPECT_EQ(midnights, expected);
  }
}

TEST(Calendar, CountsDaysAndMidnightsInTheLocalZone) {
  // Locally it is Monday 00:00, while in UTC it is still Sunday 16:00, so the local day count is
  // one ahead.
  StartClock(kMonday - 8 * 3600, 8 * 3600);
  EXPECT_EQ(Tools::GetTotalDay(true), Tools::GetTotalDay(false) + 1);
  // The key ends in the local day number: 1767571200 / 86400 = 20458.
  EXPECT_EQ(Constant::tempKey_AdsDailyCountKey(), "AdsDailyCount20458");
  // At midnight itself the next one is a full day away, and the result is one second past it.
  // Likewise the next Monday is seven days off, not zero.
  EXPECT_EQ(Tools::GetNow24OverTimeStamp(), kSecondsPerDay + 1);
  EXPECT_EQ(Tools::GetNextWeekMondayTime() - Tools::GetNowTimeStamp(), 7 * kSecondsPerDay);
  EXPECT_EQ(Tools::GetStringTime(61), "2026-01-05 00:01:01");
  EXPECT_EQ(Tools::GetDateTime(-1, false).ToString("yyyy/M/d HH:mm:ss"), "1969/12/31 23:59:59");
  // 08:00:05 in a zone eight hours ahead is five seconds after the epoch; the flag asks for
  // milliseconds.
  EXPECT_EQ(DateTimeExtension::ToTimestamp(DateTime(1970, 1, 1, 8, 0, 5), true), 5000);
  ExpectedError error("时间戳转本地时间错误:9223372036854775807");
  EXPECT_EQ(Tools::GetDateTime(INT64_MAX).Year(), 1970);
}

TEST(Calendar, WritesClockTexts) {
  // Negative input reads as zero, and 86400 does too, since whole days are not shown. An hour or
  // more is written in full even in the brief form, without a leading zero.
  const std::tuple<int, const char*, const char*> cases[] = {
      {-1, "00:00", "00:00:00"},    {59, "00:59", "00:00:59"},    {3599, "59:59", "00:59:59"},
      {3600, "1:00:00", "1:00:00"}, {3601, "1:00:01", "1:00:01"}, {86400, "00:00", "00:00:00"}};
  for (const auto& [seconds, brief, full] : cases) {
    EXPECT_EQ(Tools::FormatTime1(seconds, false), brief);
    EXPECT_EQ(Tools::FormatTime1(seconds, true), full);
  }
  // 90061 is 86400 + 3600 + 60 + 1; here the day is kept, before the dot.
  EXPECT_EQ(Tools::FormatTime(90061), "1.01:01:01");
}

}  // namespace
