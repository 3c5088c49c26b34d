// A fully staffed hall left to itself. SUNNY_SOAK_MINUTES sets how long, in game time.

#include <cstdlib>

#include "core/EngineExtensions.h"
#include "core/MEventCentre.h"
#include "core/TimerMgr.h"
#include "engine/render/DrawOrder.h"
#include "engine/tween/Tween.h"
#include "hall/model/HallRules.h"
#include "hall/scene/street/Slot_ViewMain_TravelDoor.h"
#include "progression/model/ActionCondDataHelper.h"
#include "support/DrawnEntries.h"
#include "support/HallTest.h"
#include "ui/screens/PopMgr.h"

namespace {

constexpr int kDefaultMinutes = 10;
constexpr int kSampleSeconds = 5;
constexpr double kLongestVisitSeconds = 240;
// Money comes in, and litter goes, at least once in this time.
constexpr int kProgressSeconds = 200;

using Counts = std::map<std::string, int>;

Counts TakeCounts() {
  return {{"nodes", Node::LiveCount()},
          {"timers", TimerMgr::Instance()->Count()},
          {"listeners", MEventCentre::ListenerCount()},
          {"routines", RunningRoutineCount()},
          {"tweens", Tween::LiveCount()},
          {"customers", static_cast<int>(GameFactoryMgr::CustomerFactory->allCusGroupD.size())}};
}

// Visitors with an offer, and troublemakers, stay until the player acts.
bool WaitsForPlayer(const Ref<CustomerNode>& customer) {
  return customer->customerArgs->m_CusType != ECusType::NormalCus ||
         customer->cusFsmSystem->curState == ECustomerFSMID::EntrustMission ||
         customer->CurCusBubbleType() == ECus_BubblesType::QuestionBubble;
}

class BusyHallTest : public HallTest {
 protected:
  // As a player who never runs out of leaflets would.
  static void KeepTheDoorBusy() {
    for (int i = 0; i < 2 && !Slot_ViewMain_TravelDoor::Find()->customerDeal()->CheckQueueUserIsMax(); ++i) {
      GameFactoryMgr::CustomerFactory->SpawnTravelCus_Main(
          GameDataMgr::CustomerCfgs()->RandomGetAMeetComeCondCus()->ID);
    }
  }

  void ExpectNobodyStuck() {
    for (const auto& customer : GameFactoryMgr::CustomerFactory->GetTargetViewCus(EGameView::View_Hall)) {
      const double cameAt = m_CameAt.emplace(customer->insId(), Time::Now()).first->second;
      ASSERT_TRUE(WaitsForPlayer(customer) || Time::Now() - cameAt < kLongestVisitSeconds)
          << "stuck in " << EnumName(customer->cusFsmSystem->curState) << " at " << Time::Now() << " s";
    }
  }

  void ExpectProgress() {
    const int64_t cleaned = ActionCondDataHelper::totalCleanGarbageCount.Get();
    EXPECT_GT(Money(), std::exchange(m_Money, Money())) << "at " << Time::Now() << " s";
    EXPECT_GT(cleaned, std::exchange(m_Cleaned, cleaned)) << "at " << Time::Now() << " s";
  }

  std::map<std::string, double> m_CameAt;
  int64_t m_Money = 0, m_Cleaned = 0;
};

TEST_F(BusyHallTest, RunsByItselfWithoutStickingOrGrowing) {
  for (const auto& row : GameDataMgr::ViewEquipCfgs()->datas) {
    if (row->IsShowEquip == 1) Build(row->ID);
  }
  for (const auto& row : GameDataMgr::AssistantCfgs()->datas) ASSERT_TRUE(Hire(row->ID)) << row->ID;
  DoubleIncome()->AddDoubleGiftKeepTime(120);
  m_Money = Money();

  const char* minutes = std::getenv("SUNNY_SOAK_MINUTES");
  const int seconds = 60 * (minutes ? ToInt(minutes) : kDefaultMinutes);
  std::array<Counts, 3> peaks;  // Of each third of the run; in the first the hall fills up.
  for (int elapsed = 0; elapsed < seconds && !HasFailure(); elapsed += kSampleSeconds) {
    driver.Wait(kSampleSeconds);
    PopMgr::Instance()->CloseAll();
    KeepTheDoorBusy();
    ExpectNobodyStuck();
    if ((elapsed + kSampleSeconds) % kProgressSeconds == 0) ExpectProgress();
    Counts& peak = peaks.at(elapsed * 3 / seconds);
    for (const auto& [name, count] : TakeCounts()) peak[name] = std::max(peak[name], count);
  }

  EXPECT_EQ(GameFactoryMgr::AssistantFactory->allAssistantGroupD.size(), GameDataMgr::AssistantCfgs()->datas.size());
  fmt::print("{} visitors, {} money, {} pieces of litter\n", m_CameAt.size(), Money(), m_Cleaned);
  for (const auto& [name, last] : peaks[2]) {
    fmt::print("most {}: {}, {}, {}\n", name, peaks[0][name], peaks[1][name], last);
    EXPECT_LE(last, std::max(peaks[0][name], peaks[1][name]) * 5 / 4 + 10) << name;
  }
}

// Drawing keeps its order's walk from frame to frame and lists only the drawables: in a hall where people come, go,
// sit down and walk, each frame's must be what the entries of a whole walk of the tree give, or a kept one of all.
TEST_F(BusyHallTest, TheDrawnOrderIsThatOfAllEntriesOfAWholeWalkFrameByFrame) {
  for (const auto& row : GameDataMgr::AssistantCfgs()->datas) ASSERT_TRUE(Hire(row->ID)) << row->ID;
  const int before = DrawOrder::WholeWalks();
  for (int frame = 0; frame < 1200 && !HasFailure(); ++frame) {
    if (frame % 60 == 0) KeepTheDoorBusy();
    driver.Step();
    const auto drawn = DrawnEntries(DrawOrder::Listing::Drawables);
    // Every other frame, so that the drawn walk is also kept over frames that leave the tree alone.
    DrawOrder::SetAlwaysWalkWhole(frame % 2 == 1);
    const auto all = DrawnEntries(DrawOrder::Listing::All);
    DrawOrder::SetAlwaysWalkWhole(false);
    ASSERT_EQ(drawn, all) << "frame " << frame;
  }
  EXPECT_LT(DrawOrder::WholeWalks() - before, 700) << "the drawn orders walked the whole tree";
}

}  // namespace
