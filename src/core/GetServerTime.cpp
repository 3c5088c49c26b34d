/*
 * Starts the clock from the device's time and corrects it from the network. The clock is kept as a
 * base, NTPServerTime, which is the time at zero of Host::RealSeconds. A hook runs
 * DataStandardTime before the first scene, and that starts a cycle of two HTTP requests and one
 * NTP request. Each usable answer is stored in TimeSynchroniser and leads to CheckTime, which
 * either sets the clock, waits for more answers, or drops them and schedules a new cycle.
 */
#include "core/GetServerTime.h"

#include "core/AnalyticsHook.h"
#include "core/DelayCallAction.h"
#include "core/Log.h"
#include "core/MathTools.h"
#include "core/Tools.h"
#include "core/sdk/PlatformBridge.h"
#include "core/time/HttpTimeClient.h"
#include "core/time/NTPTimeClient.h"

namespace {

constexpr int64_t kLargestDifference = 99;
constexpr float kRetrySeconds = 1;

const SceneLoadHook kStartClock(SceneLoadHook::Before, &GetServerTime::DataStandardTime);

// Makes the clock read `unixSeconds` now.
void SetClock(int64_t unixSeconds) {
  // With 40.7 seconds elapsed, a time of 1700000000 stores 1699999960; the elapsed seconds added
  // later bring the clock back to the present.
  GetServerTime::NTPServerTime = unixSeconds - static_cast<int64_t>(Host::RealSeconds());
}

int StoredOrDeviceOffset() {
  int offset = Preferences::GetInt(GetServerTime::kUtcOffsetPreference);
  // Below 1 counts as not stored, so a device at or west of UTC is asked again at each start.
  if (offset < 1) {
    // The integer division drops part hours: 19800 seconds, five and a half hours, becomes 18000.
    offset = Host::UtcOffsetSeconds() / kSecondsPerHour * kSecondsPerHour;
    Preferences::SetInt(GetServerTime::kUtcOffsetPreference, offset);
  }
  return offset;
}

std::string HostOf(const std::string& url) {
  const std::vector<std::string> pieces = SplitText(url, '/');
  // A full URL splits at its slashes into the scheme, an empty piece and the host. Anything else,
  // such as a bare host name, comes back whole.
  return pieces.size() > 2 && pieces[1].empty() ? pieces[2] : url;
}

void ReportDisagreement(const std::string& condition) {
  AnalyticsHook::OnEvent("服务器时间异常", {{"触发条件", condition}});
}

// Logged when it changes, so that a source that keeps failing the same way every second says so once.
void NoteUntrusted(const std::string& reason) {
  if (GetServerTime::IsGetServerTime || std::exchange(GetServerTime::UntrustedReason, reason) == reason) return;
  LogInfo("The clock is not trusted yet: " + reason);
}

// Gathers the network's answers, in cycles, until two of them agree.
class TimeSynchroniser : public MonoSingleton<TimeSynchroniser> {
  COMPONENT(TimeSynchroniser, MonoSingleton<TimeSynchroniser>)

 public:
  static constexpr MonoSingletonAttribute kPlacement{"K_SDK/TimeSynchroniser"};

  void StartCycle() {
    // Cleared first, so that a disagreement in this cycle can schedule the next one.
    m_CycleScheduled = false;
    StartRoutine(IEGetHttpTime());
  }
  void OnAppQuit() override { NTPTimeClient::Abandon(); }

 private:
  Routine IEGetHttpTime() {
    co_await WaitUntil([] { return PlatformBridge::Current().IsNetworkReachable(); });
    GetHttpTime();
    GetHttpTime();
    GetNtpTime();
  }

  void GetHttpTime() { HttpTimeClient::GetHttpTimeAsync(Bind(this, &Self::OnHttpTime)); }
  void GetNtpTime() { NTPTimeClient::GetTimeAsync(Bind(this, &Self::OnNtpTime)); }
  // Repeats a single step later: one failed request, or StartCycle after a disagreement. The
  // answers already gathered survive a failed request.
  void Retry(void (Self::*step)()) {
    DelayCallAction::Instance()->DelayAcrossRestarts(kRetrySeconds, Bind(this, step));
  }

  void OnHttpTime(const ReqTimeResult& result) {
    if (result.code != 0) {
      NoteUntrusted(fmt::format("the time source {}: {}", result.source, result.why));
      return Retry(&Self::GetHttpTime);
    }
    Log::i(MString::Format("==={0} : {1}", HostOf(result.url), result.reqTime));
    // The first answer takes the first slot, and one from another source the second. With both
    // taken, a further answer is not stored.
    if (HttpTime1 == 0) {
      HttpTime1 = result.reqTime;
      m_Source1 = result.source;
    } else if (HttpTime2 == 0 && result.source == m_Source1) {
      // A source that is asked twice only agrees with itself; the other answer must come from elsewhere.
      return;
    } else if (HttpTime2 == 0) {
      HttpTime2 = result.reqTime;
    }
    CheckTime();
  }

  void OnNtpTime(const ReqTimeResult& result) {
    if (result.code != 0) {
      NoteUntrusted("no NTP server answered");
      return Retry(&Self::GetNtpTime);
    }
    ntpTime = result.reqTime;
    CheckTime();
  }

  void CheckTime() {
    // Answers can still arrive after the clock is set; they must not move it.
    if (GetServerTime::IsGetServerTime) return;
    const std::tuple<int64_t, int64_t, const char*> pairs[] = {{HttpTime1, HttpTime2, "HTTP时间对比异常"},
                                                               {HttpTime1, ntpTime, "HTTP_NTP时间对比异常"},
                                                               {HttpTime2, ntpTime, "HTTP_NTP时间对比异常"}};
    bool disagreed = false;
    for (const auto& [http, other, condition] : pairs) {
      // 0 marks an answer that is not there yet, so its pairs are passed over.
      if (http <= 0 || other <= 0) continue;
      // A pair that disagrees does not end the search. With HTTP answers 1000 and 1500 and NTP
      // 1050, the first pair is 500 apart and is reported, but the second is 50 apart, within 99,
      // and the clock is set to 1000.
      if (std::abs(http - other) <= kLargestDifference) return SetGetTime(http);
      ReportDisagreement(condition);
      NoteUntrusted(
          fmt::format("two time sources disagree by more than {} seconds ({})", kLargestDifference, condition));
      disagreed = true;
    }
    // No pair could be compared yet, so the answers are kept until the next one arrives.
    if (!disagreed) return;
    // Nothing tells which answer was wrong, so all of them go.
    HttpTime1 = HttpTime2 = ntpTime = 0;
    m_Source1.clear();
    // Late answers of one cycle can disagree a second time; a new cycle for each would multiply the requests.
    if (!std::exchange(m_CycleScheduled, true)) Retry(&Self::StartCycle);
  }

  static void SetGetTime(int64_t agreed) {
    SetClock(agreed);
    GetServerTime::IsGetServerTime = true;
    // Comes last, when the clock already reads the agreed time.
    Tools::InstallDay();
  }

  // This cycle's answers; 0 for none yet.
  int64_t HttpTime1 = 0, HttpTime2 = 0, ntpTime = 0;
  std::string m_Source1;  // The source of HttpTime1.
  bool m_CycleScheduled = false;
};

REGISTER(TimeSynchroniser)

}  // namespace

// Divided as a double so that the fraction counts in the rounding: 1600 milliseconds is 2 seconds,
// not 1.
int64_t GetServerTime::LocalTime() { return RoundToLong(static_cast<double>(Host::UnixMilliseconds()) / 1000); }

void GetServerTime::DataStandardTime() {
  static bool isInit = false;
  // A second run would put the device's time back over an agreed one.
  if (std::exchange(isInit, true)) return;
  IsGetServerTime = false;
  const int64_t now = LocalTime();
  SetClock(now);
  UTC_Offset = StoredOrDeviceOffset();
  Log::i(MString::Format("==本地时间:== {0}   [{1}] 时区:{2} ({3}小时)", now, Tools::GetDateTime(now, true), UTC_Offset,
                         UTC_Offset / kSecondsPerHour));
  // Started last: the clock and the offset already hold usable values while the network is
  // awaited.
  TimeSynchroniser::Instance()->StartCycle();
}
