/*
 * Checks what renews when a day ends: the daily record's counters, the store's offers and its ad
 * gifts. The daily parts keep a stamp of when their day ends, and the store keeps the days of its
 * last draw and last gifts. The tests move the clock or write such days into the records, let a
 * few seconds pass so that the timers can act, and look at what started afresh. The last test runs
 * several lists of launches under shifted clocks through one body.
 */
#include "core/GetServerTime.h"
#include "core/MEventCentre.h"
#include "core/TimeHelper.h"
#include "core/TimerMgr.h"
#include "data/DataEvents.h"
#include "data/daily/DailyUserData.h"
#include "data/draws/LotteryDailyUserDataArgs.h"
#include "data/shop/StoreUserData.h"
#include "support/GameDataTest.h"

#include <regex>

namespace {

using testing::ElementsAre;

constexpr int64_t kDay = 86400;
constexpr int64_t kUntilMidnight = 14 * 3600;  // Tests start at 10:00.

class DailyTest : public GameDataTest {
 protected:
  // In the first slot "early" goes out and "late" comes in at agency level 2, so a single
  // candidate is open and the weighted draw has a known result. In the counts expected below, a
  // row without UseGoodsID has one more than its DailyMax: 3 for "early" and 1 for "guide", but 2
  // for "late".
  void SetUpTables() override {
    Tune(R"({"ADLotteryLimit": 3, "LotteryNeedTickets": ["1", "2", "5"]})");
    ReplaceTable("ShopExcCfgs", R"([
        {"ID": "1", "Type": "DailyCash", "ItemPool": [
            {"FID": "1", "ID": "early", "Weight": 1, "DailyMax": 2, "OutType": "NeedTravelAgencyLv", "OutValue": ["2"]},
            {"FID": "1", "ID": "late", "Weight": 1, "DailyMax": 2, "UseGoodsID": "goods_money", "InType": "NeedTravelAgencyLv", "InValue": ["2"]}]},
        {"ID": "2", "Type": "DailyCash", "ItemPool": [{"FID": "2", "ID": "never", "InType": "PleaseWaite"}]},
        {"ID": "3", "Type": "TourGuid", "ItemPool": [{"FID": "3", "ID": "guide"}]}])");
  }

  // Asked for anew on each call, since a pointer kept across a reload could belong to the record
  // before it.
  static Shared<LotteryDailyUserDataArgs> Lottery() {
    return GameDataMgr::_DailyUserData()->Get<LotteryDailyUserDataArgs>();
  }
  // Today's draws made, an offer taken and an ad gift claimed: a day that turns renews all three.
  static void MarkTodayUsed() {
    Lottery()->SetLotteryCount(4);
    // Remaining takes its argument off the count, so 3 becomes 1, and "early x3" comes back only
    // with a new draw.
    GameDataMgr::_StoreUserData()->GetStoreExcData("DailyCash").at(0)->Remaining(2);
    if (!GameDataMgr::_StoreUserData()->IsAdsAwardGet("ad")) GameDataMgr::_StoreUserData()->SetAdsAwardGet("ad");
  }
  static std::vector<int64_t> Stamps() {
    std::vector<int64_t> stamps;
    const std::string json = RecordJson("DailyUserData");
    // The optional minus lets a negative stamp be found too, so that a check on the stamps can
    // catch it.
    static const std::regex kStamp(R"("m_NextDayStamp":(-?\d+))");
    for (auto match = std::sregex_iterator(json.begin(), json.end(), kStamp); match != std::sregex_iterator();
         ++match) {
      stamps.push_back(std::stoll((*match)[1]));
    }
    return stamps;
  }
  static std::vector<std::string> Offers(const std::string& type, bool force = false) {
    std::vector<std::string> offers;
    for (const auto& slot : GameDataMgr::_StoreUserData()->GetStoreExcData(type, force)) {
      offers.push_back(fmt::format("{} x{}", slot->ID, slot->RemainingExcCount));
    }
    return offers;
  }
};

TEST_F(DailyTest, TheDayEndsJustAfterMidnight) {
  // Fourteen hours and one second after 10:00 is 00:00:01, so midnight itself still belongs to the
  // old day.
  EXPECT_EQ(Lottery()->nextDayStamp(), TimeHelper::GetServerTime() + kUntilMidnight + 1);
  EXPECT_EQ(Lottery()->adLotteryCount(), 3);
  Lottery()->SetLotteryCount(4);
  Lottery()->SetADLotteryCount(1);
  // A second set-up must not double the timers: the count below is eight, as many as the daily
  // record has parts.
  GameDataMgr::_DailyUserData()->AfterAllLoaded();
  PassTime(kUntilMidnight);
  EXPECT_EQ(TimerMgr::Instance()->Count(), 8);
  EXPECT_EQ(Lottery()->lotteryCount(), 4);
  PassTime(4);
  EXPECT_EQ(Lottery()->lotteryCount(), 0);
  EXPECT_EQ(Lottery()->adLotteryCount(), 1);
}

TEST_F(DailyTest, ThreeDaysAwayAreOneResetOnceTheClockIsTrusted) {
  const int64_t firstStamp = Lottery()->nextDayStamp();
  Lottery()->SetLotteryCount(4);
  EndRun();
  Host::SkipTime(3 * kDay);
  // While this flag is false the reset is held back although the day has long ended, so the count
  // stays 4.
  GetServerTime::IsGetServerTime = false;
  StartRun();
  static int resets = 0;
  MEventCentre::AddListener(MEventType::OnLookAdNoArgs, [] { ++resets; });
  PassTime(2);
  EXPECT_EQ(Lottery()->lotteryCount(), 4);
  GetServerTime::IsGetServerTime = true;
  PassTime(2);
  // A second wait shows that the missed days do not each bring a reset of their own. The stamp has
  // moved straight to the end of today.
  PassTime(2);
  EXPECT_EQ(resets, 1);
  EXPECT_EQ(Lottery()->lotteryCount(), 0);
  EXPECT_EQ(Lottery()->nextDayStamp(), firstStamp + 3 * kDay);
}

TEST_F(DailyTest, AnAncientStampStaysAndMissingPartsAreSetUp) {
  FillRecord(
      "DailyUserData",
      R"({"_DailyStoreDataArgs": null, "_LotteryDailyUserDataArgs": {"m_NextDayStamp": 1500000000, "m_LotteryCount": 4}})");
  SaveAndReload();
  PassTime(kDay);
  // A whole day passes and this count stands, while the null part and the absent ones are given a
  // day, so no stamp of 0 is left.
  EXPECT_EQ(Lottery()->lotteryCount(), 4);
  EXPECT_THAT(RecordJson("DailyUserData"), testing::Not(testing::HasSubstr("\"m_NextDayStamp\":0")));
}

TEST_F(DailyTest, DaysWrittenUnderAWrongClockDoNotHoldTheResetsBack) {
  constexpr int64_t kIn2100 = 4102444800;
  FillRecord("DailyUserData",
             fmt::format(R"({{"_LotteryDailyUserDataArgs": {{"m_NextDayStamp": {}, "m_LotteryCount": 4}}}})", kIn2100));
  // 47482 is the same moment in whole days: 4102444800 / 86400.
  FillRecord("StoreUserData",
             R"({"lastGenDay": 47482, "excDailyData": [], "lastAdsDay": 47482, "adsGetDic": {"ad": true}})");
  SaveAndReload();
  PassTime(2);
  EXPECT_EQ(Lottery()->lotteryCount(), 4);
  // It is now 10:00:02 and the day ends at 00:00:01, hence the minus one. The far stamp is brought
  // back to today without a reset, which then comes at the day's end.
  EXPECT_EQ(Lottery()->nextDayStamp(), TimeHelper::GetServerTime() + kUntilMidnight - 1);
  PassTime(kUntilMidnight);
  EXPECT_EQ(Lottery()->lotteryCount(), 0);
  EXPECT_THAT(Offers("DailyCash"), ElementsAre("early x3"));
  EXPECT_FALSE(GameDataMgr::_StoreUserData()->IsAdsAwardGet("ad"));
}

TEST_F(DailyTest, TheTicketPriceFollowsTodaysDraws) {
  // The number of draws made picks the price, and past the end of the list the last one holds, so
  // the fourth draw costs 5 like the third.
  for (const int price : {1, 2, 5, 5}) {
    EXPECT_EQ(Lottery()->GetCurLotteryNeedTicketNum(), price);
    Lottery()->SetLotteryCount(Lottery()->lotteryCount() + 1);
  }
  Tune(R"({"LotteryNeedTickets": []})");
  const ExpectedError empty("LotteryNeedTickets is empty");
  EXPECT_EQ(Lottery()->GetCurLotteryNeedTicketNum(), 1);
}

TEST_F(DailyTest, TheStoreDrawsBothListsOnANewDayOrByForce) {
  static int draws = 0;
  MEventCentre::AddListener(MEventType::OnStoreReSetExcNoArgs, [] { ++draws; });
  const auto store = GameDataMgr::_StoreUserData();
  EXPECT_THAT(Offers("DailyCash"), ElementsAre("early x3"));
  store->GetStoreExcData("DailyCash").at(0)->Remaining(5);
  EXPECT_FALSE(store->IsAdsAwardGet("ad"));
  store->SetAdsAwardGet("ad");
  FillRecord("TALvUserData", R"({"m_Lv": 2})");
  // A clock set back draws nothing new: level 2 would now offer "late", but the old offer stays,
  // its count of 3 - 5 held at 0.
  Host::SkipTime(-kDay);
  EXPECT_THAT(Offers("DailyCash"), ElementsAre("early x0"));
  EXPECT_TRUE(store->IsAdsAwardGet("ad"));

  Host::SkipTime(2 * kDay);
  // Asking for one type draws both lists, so this call and the next make one draw together. Force,
  // further down, draws even for a type without offers.
  EXPECT_THAT(Offers("TourGuid"), ElementsAre("guide x1"));
  EXPECT_THAT(Offers("DailyCash"), ElementsAre("late x2"));
  EXPECT_FALSE(store->IsAdsAwardGet("ad"));
  EXPECT_EQ(draws, 1);
  EXPECT_THAT(Offers("Other", true), ElementsAre());
  EXPECT_EQ(draws, 2);
}

// A daily record as the game saved it while the record still listed every part itself. It must load as it was, and be
// written back in the same words and order.
TEST_F(DailyTest, ARecordSavedBeforeThePartsRegisteredThemselvesLoadsAsItWas) {
  // The stamps are the end of the tests' first day, 1767607200 + 50400 + 1 = 1767657601, so
  // loading the text on that day resets nothing.
  const std::string saved =
      R"({"deviceId":"","unionId":"","tkID":"","NeedSaveFlag":true,"_DailyMissionUserDataArgs":{"m_NextDayStamp":1767657601,"_ExcuteMissions":{"Daily_All_1":{"ID":"Daily_All_1","ProgressValue":0,"HasClaimAward":false,"HasMeetCondition":false,"m_AwardD":{"goods_diamond":"30"}},"Daily_Street_1":{"ID":"Daily_Street_1","ProgressValue":0,"HasClaimAward":false,"HasMeetCondition":false,"m_AwardD":{"goods_diamond":"10"}},"Daily_Hall_2":{"ID":"Daily_Hall_2","ProgressValue":0,"HasClaimAward":false,"HasMeetCondition":false,"m_AwardD":{"goods_timber":"3"}},"Daily_Shops_1":{"ID":"Daily_Shops_1","ProgressValue":0,"HasClaimAward":false,"HasMeetCondition":false,"m_AwardD":{"goods_paint":"2"}},"Daily_Money_1":{"ID":"Daily_Money_1","ProgressValue":0,"HasClaimAward":false,"HasMeetCondition":false,"m_AwardD":{"goods_money":"800"}}}},"_TravelHallDailyUserDataArgs":{"m_NextDayStamp":1767657601,"remainADDoubleGiftTime":5,"adDoubleGiftEndTime":0},"_SpecialMissionDailyUserDataArgs":{"m_NextDayStamp":1767657601,"m_NextExpatriatesTime":1767607501,"m_NextEntrustTime":1767607389,"m_NextQTEMissionTime":1767607514,"m_TodayEntrustShowCount":0,"m_TodayQTEMissionShowCount":0,"m_AreadyApearExpatriatesL":[],"m_ExcuteExpatriatesL":[],"m_ExcuteEntrustL":[]},"_LotteryDailyUserDataArgs":{"m_NextDayStamp":1767657601,"m_LotteryCount":4,"m_LastRecovADLotteryTime":1767607200,"m_ADLotteryCount":1},"_DailySpCusUserDataArgs":{"m_NextDayStamp":1767657601,"m_BuffSpCount":2,"m_DebuffSpCount":0,"m_LastBuffSpLeaveTime":1767607200,"m_WaiteBuffSpCusIdL":[],"m_SpCusComeCount":{}},"_DailyBusTourGroupUserDataArgs":{"m_NextDayStamp":1767657601,"m_FreeChangeMapCount":2},"_DailyStoreDataArgs":{"m_NextDayStamp":1767657601},"_DailyDispatchUserDataArgs":{"m_NextDayStamp":1767657601,"m_ADRefreshCount":3}})";
  FillRecord("DailyUserData", saved);
  EXPECT_EQ(Lottery()->lotteryCount(), 4);
  EXPECT_EQ(Lottery()->adLotteryCount(), 1);
  EXPECT_EQ(RecordJson("DailyUserData"), saved);
  EXPECT_EQ(DailyUserData::OrderProblem(), "");
}

// The player moves the device's clock between launches, and the time sources agree with it. A day turns only forward:
// no clock stops the days and none renews a day twice, while what a launch far ahead wrote heals.
struct Launch {
  int64_t clock;     // The device's time at the launch; 0 for the right one.
  int64_t realDays;  // How many days after the first launch it comes.
  bool turns;        // Whether the day's counters, the store's offers and its ad gifts start afresh.
};
struct ClockMoves {
  const char* name;
  std::vector<Launch> launches;
};

constexpr int64_t kIn2010 = 1262685600, kIn2100 = 4102480800;  // A Tuesday at 10:00, in 2010 and in 2100.
constexpr int64_t kNow = 1767607200;                           // The tests' Monday at 10:00.

void PrintTo(const ClockMoves& moves, std::ostream* out) { *out << moves.name; }

class ClockMovesTest : public DailyTest, public testing::WithParamInterface<ClockMoves> {};

TEST_P(ClockMovesTest, TurnEachDayOnce) {
  const double firstLaunch = Host::RealSeconds();
  MarkTodayUsed();
  for (const Launch& launch : GetParam().launches) {
    SCOPED_TRACE(fmt::format("the launch at {} on real day {}", launch.clock, launch.realDays));
    EndRun();
    // For a launch on the same real day the difference is negative by the seconds already passed,
    // and the 0 keeps real time from running back.
    Host::SkipTime(std::max(firstLaunch + static_cast<double>(launch.realDays * kDay) - Host::RealSeconds(), 0.0));
    const int64_t right = kNow + launch.realDays * kDay;
    // Adds what the server time lacks to the wanted clock. This comes after the skip, which moves
    // that time too, and before the launch that reads it.
    GetServerTime::NTPServerTime += (launch.clock == 0 ? right : launch.clock) - TimeHelper::GetServerTime();
    StartRun();
    PassTime(2);
    EXPECT_EQ(Lottery()->lotteryCount() == 0, launch.turns);
    EXPECT_EQ(Offers("DailyCash") == std::vector<std::string>{"early x3"}, launch.turns);
    EXPECT_EQ(!GameDataMgr::_StoreUserData()->IsAdsAwardGet("ad"), launch.turns);
    for (const int64_t stamp : Stamps()) EXPECT_GT(stamp, 1500000000);
    // Used up again, so that the next launch has something to renew or to leave alone.
    MarkTodayUsed();
  }
}

// A day written a week ahead is kept, so real day 1 turns nothing and day 8 does. One written in
// 2100 is too far off and is brought back, so real day 1 turns again. A launch in the past turns
// nothing.
INSTANTIATE_TEST_SUITE_P(
    Moves, ClockMovesTest,
    testing::Values(ClockMoves{"In2010AndBack", {{kIn2010, 0, false}, {0, 0, false}, {0, 1, true}}},
                    ClockMoves{"AWeekAheadAndBack",
                               {{kNow + 7 * kDay, 0, true}, {0, 0, false}, {0, 1, false}, {0, 8, true}}},
                    ClockMoves{"TwoDaysBackAndOn", {{kNow - 2 * kDay, 0, false}, {0, 0, false}, {0, 1, true}}},
                    ClockMoves{"In2100AndBack", {{kIn2100, 0, true}, {0, 0, false}, {0, 1, true}}}),
    [](const auto& each) { return std::string(each.param.name); });

}  // namespace
