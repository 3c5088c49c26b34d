/*
 * Steps the timer manager by hand and reads which handlers ran, and in what order, from one string
 * they append to. Each frame moves the clock before the update, and sixty frames make one unit of
 * delay. A timer just added waits for a later update before it counts as running, and several
 * tests rest on that gap.
 */
#include "core/TimerMgr.h"

#include "core/StringUtil.h"
#include "support/TestSupport.h"

namespace {

class TimerMgrTest : public testing::Test {
 protected:
  void RunFrames(int frames) {
    for (int i = 0; i < frames; ++i) {
      Frame::Step();
      timers.Update();
    }
  }
  Action<> Note(std::string text) {
    return [this, text] { fired += text; };
  }

  TimerMgr& timers = *TimerMgr::Instance();
  std::string fired;
};

TEST_F(TimerMgrTest, FiresOnceOrEveryPeriod) {
  EXPECT_FALSE(timers.AddTimer("", 1, Note("!")));
  EXPECT_FALSE(timers.AddTimer("negative", -1, Note("!")));
  timers.AddTimer("once", 0, Note("!"));
  // Adding the same key before the first timer has fired replaces it, so the result holds "o" and
  // no "!".
  timers.AddTimer("once", 0, Note("o"));
  timers.AddTimerRepeat("beat", 1, Note("r"));
  // The beats fall on frames 60, 120 and 180, so 179 frames show two.
  RunFrames(179);
  EXPECT_EQ(fired, "orr");
  RunFrames(1);
  EXPECT_EQ(fired, "orrr");
  EXPECT_EQ(timers.Count(), 1);
}

TEST_F(TimerMgrTest, AHandlerMayArmItsOwnKeyAgain) {
  timers.AddTimer("key", 0, [&] {
    timers.AddTimer("key", 1, Note("second"));
    EXPECT_FALSE(timers.IsRunning("key"));
  });
  RunFrames(2);
  EXPECT_TRUE(timers.IsRunning("key"));
  RunFrames(60);
  EXPECT_EQ(fired, "second");
}

TEST_F(TimerMgrTest, DestroyPrefersThePendingTimerAndClearSparesIt) {
  timers.AddTimerRepeat("key", 0, Note("a"));
  RunFrames(1);
  timers.AddTimerRepeat("key", 0, Note("b"));
  // The running "a" and the waiting "b" share the key. Destroy takes "b", so "a" fires again;
  // Clear then takes "a" and leaves the waiting "c".
  EXPECT_TRUE(timers.Destroy("key"));
  EXPECT_FALSE(timers.Destroy("other"));
  RunFrames(1);
  timers.AddTimer("late", 0, Note("c"));
  timers.Clear();
  RunFrames(2);
  EXPECT_EQ(fired, "aac");
}

TEST_F(TimerMgrTest, APauseDelaysTheTimerByItsLength) {
  timers.AddTimer("shop.sale", 2, Note("x"));
  RunFrames(60);
  timers.BreakTimerWithPrefix("shop.");
  RunFrames(600);
  // One of the two units ran before the pause, and the 600 paused frames take nothing from the
  // other.
  EXPECT_NEAR(timers.GetTimerLeft("shop.sale"), 1, 1e-4);
  timers.ResumeTimer("shop.sale");
  RunFrames(59);
  EXPECT_EQ(fired, "");
  RunFrames(1);
  EXPECT_EQ(fired, "x");
}

TEST_F(TimerMgrTest, ATimerGoesWithItsOwner) {
  auto owner = MakeShared<Object>();
  timers.AddTimerRepeat("key", 0, Bind(owner, [&] { fired += "x"; }));
  RunFrames(1);
  owner = nullptr;
  RunFrames(1);
  EXPECT_EQ(fired, "x");
  EXPECT_EQ(timers.Count(), 0);
}

TEST_F(TimerMgrTest, FormatTimeWritesZeroPartsOnlyAfterDays) {
  const auto format = [](int seconds) {  // Without a language table each unit shows as its key.
    std::string text = TimerMgr::FormatTime(seconds);
    for (int unit = 0; unit < 4; ++unit) {
      text = StringUtil::Replace(text, fmt::format("Date_UI_100{}", unit + 1), std::string(1, "dhms"[unit]));
    }
    return text;
  };
  EXPECT_EQ(format(-3), "0s");
  EXPECT_EQ(format(7205), "2h5s");
  EXPECT_EQ(format(86400), "1d");
  EXPECT_EQ(format(86405), "1d0h0m5s");
}

}  // namespace
