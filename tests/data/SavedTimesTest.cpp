// Saved times from which a counter or a timer counts, written under a device clock that was ahead: once the clock is
// trusted they come back to it, so that nothing stands still until the clock catches up, and nothing comes early.

#include "core/EngineExtensions.h"
#include "core/GetServerTime.h"
#include "core/TimeHelper.h"
#include "data/player/TempUserData.h"
#include "drive/StateView.h"
#include "hall/model/AssistantCfgs.h"
#include "hall/model/AssistantUserData.h"
#include "hall/model/ViewEquipCfgs.h"
#include "hall/model/ViewEquipUserData.h"
#include "progression/model/MailBoxUserData.h"
#include "progression/model/MailboxCfgs.h"
#include "support/GameDataTest.h"
#include "tourguides/model/TGCfgs.h"
#include "tourguides/model/TGUserData.h"
#include "worldmap/model/RouteUserData.h"
#include "worldmap/model/TAStoreCfgs.h"

namespace {

constexpr int64_t kWeek = 7 * 86400;

// The tests collect the paths with Times, write one moment to them and restart under a shifted
// clock with RelaunchAhead, then let the clock become trusted with TrustClock and compare what
// Read gives.
class SavedTimesTest : public GameDataTest {
 protected:
  // Each saved time that counts, by its path; `fromNow` when it is the moment itself that things count from.
  struct Saved {
    std::string path;
    bool fromNow;
  };

  static std::vector<Saved> Times() {
    const std::string assistant = GameDataMgr::AssistantCfgs()->datas.at(0)->ID;
    const std::string facility = GameDataMgr::ViewEquipCfgs()->datas.at(0)->ID;
    const std::string store = GameDataMgr::TAStoreCfgs()->datas.at(0)->ID;
    const std::string guide = GameDataMgr::TGCfgs()->datas.at(0)->ID;
    // The calls up to the return are made for the entries they leave in the records, as the paths
    // below name entries by key, by id or by position. The mail sent here is the one that
    // m_MailL[0] reads.
    GameDataMgr::_TempUserData()->Set("LastFlyerRecoverTime", 0);
    GameDataMgr::_TempUserData()->Set("LastOnlineTimeKey", 0);
    GameDataMgr::_AssistantUserData()->GetAssistantData(assistant);
    GameDataMgr::_ViewEquipUserData()->GetEquipData(facility);
    GameDataMgr::_RouteUserData()->GetTAStoreData(store);
    GameDataMgr::_TGUserData()->GetTGUserData(guide);
    GameDataMgr::_MailBoxUserData()->SendMail(GameDataMgr::MailboxCfgs()->datas.at(0)->ID);
    return {
        {"TempUserData.datas.LastFlyerRecoverTime", true},
        {"TempUserData.datas.LastOnlineTimeKey", true},
        {"ViewHallUserData.m_LastSpeedPowerTime", true},
        {"ViewHallUserData.m_LastGetOnlineOrderTimeStamps", true},
        {"ViewHallUserData.m_LastSpawnGarbageTime", true},
        {"DailyUserData._LotteryDailyUserDataArgs.m_LastRecovADLotteryTime", true},
        {"DailyUserData._DailySpCusUserDataArgs.m_LastBuffSpLeaveTime", true},
        {"DailyUserData._TravelHallDailyUserDataArgs.adDoubleGiftEndTime", false},
        {"DailyUserData._SpecialMissionDailyUserDataArgs.m_NextEntrustTime", false},
        {"DailyUserData._SpecialMissionDailyUserDataArgs.m_NextQTEMissionTime", false},
        {"AssistantUserData.m_AssistantDataD." + assistant + ".seniorityEndTime", false},
        {"ViewEquipUserData.m_EquipDataL[m_ID=" + facility + "].m_DeliverEndTime", false},
        {"StoryChatUserData.m_NextChatTime", false},
        {"MailBoxUserData.m_MailL[0].m_SendTimeStamp", false},
        {"RouteUserData.m_TAStoreDataD." + store + ".m_BuildEndTime", false},
        {"TGUserData.m_TGInfoD." + guide + ".m_ExploreCDEndTime", false},
        {"TGroupDispatchUserData.lastGenTime", true},
    };
  }

  // The next launch comes under a device clock `clockAhead` seconds ahead, and finds every time at `time`.
  static void RelaunchAhead(const std::vector<Saved>& times, int64_t time, int64_t clockAhead) {
    // The times are written and the records flagged before EndRun, so that the next run loads
    // them. The clock is shifted between the two runs, so StartRun already sees the new time
    // without trusting it.
    for (const Saved& saved : times) StateView::Write(saved.path, std::to_string(time));
    for (const auto& record : GameDataMgr::Records()) record->NeedSaveFlag = true;
    EndRun();
    GetServerTime::IsGetServerTime = false;
    GetServerTime::NTPServerTime += clockAhead;
    StartRun();
    PassTime(1);
  }
  // The sources answer, and agree with the device or not.
  static void TrustClock(int64_t correction) {
    // The correction is added to the current clock: -kWeek takes back a week's lead, and 0
    // confirms the device's time.
    GetServerTime::NTPServerTime += correction;
    GetServerTime::IsGetServerTime = true;
    PassTime(1);
  }
  static int64_t Read(const Saved& saved) { return ToLong(StateView::Read(saved.path)); }
};

TEST_F(SavedTimesTest, ComeBackToTheTrustedClockOnceItIsKnownAndAreSavedSo) {
  const std::vector<Saved> times = Times();
  const int64_t now = TimeHelper::GetServerTime();
  RelaunchAhead(times, now + kWeek, kWeek);
  // Until the clock is trusted the times must not move, since a lead of a week cannot yet be told
  // from a right clock.
  for (const Saved& saved : times) EXPECT_EQ(Read(saved), now + kWeek) << saved.path << " waits for the trusted clock";

  TrustClock(-kWeek);
  const int64_t trusted = TimeHelper::GetServerTime();
  for (const Saved& saved : times) {
    SCOPED_TRACE(saved.path);
    const int64_t time = Read(saved);
    // No time may land before the trusted moment, or something would come early; the one second
    // allows for the clock moving on meanwhile.
    EXPECT_GE(time, trusted - 1);
    // A time that things count from may not lie ahead, or its counter would stand still. End times
    // may lie ahead, but the next check wants them below the week-ahead value that was written.
    if (saved.fromNow) EXPECT_LE(time, trusted);
    EXPECT_LT(time, now + kWeek);
  }
  // Comparing with the values after a reload shows that the corrected times reached the save and
  // were not just changed in memory.
  std::vector<int64_t> kept;
  for (const Saved& saved : times) kept.push_back(Read(saved));
  SaveAndReload();
  for (size_t i = 0; i < times.size(); ++i) EXPECT_EQ(Read(times[i]), kept[i]) << times[i].path;
}

TEST_F(SavedTimesTest, StayWhenTheyLieBehindOrTheClockIsFromBeforeTheGame) {
  const std::vector<Saved> times = Times();
  const int64_t now = TimeHelper::GetServerTime();
  // The times lie 100 seconds behind a clock that was right all along, so they must stay exact;
  // moving them up to now would lose the time already counted.
  RelaunchAhead(times, now - 100, 0);
  TrustClock(0);
  for (const Saved& saved : times) EXPECT_EQ(Read(saved), now - 100) << saved.path;

  constexpr int64_t kIn2010 = 1262685600;
  // The shift is negative and brings the clock to kIn2010. The saved times then lie years ahead of
  // a clock that is even marked as trusted, yet they must not be pulled back to 2010.
  RelaunchAhead(times, now, kIn2010 - TimeHelper::GetServerTime());
  TrustClock(0);
  for (const Saved& saved : times) EXPECT_EQ(Read(saved), now) << saved.path << " under a clock of 2010";
}

}  // namespace
