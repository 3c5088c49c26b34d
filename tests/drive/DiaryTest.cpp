#include "drive/newcomer/Diary.h"
#include "support/GameTest.h"

namespace {

using DiaryTest = GameTest;

// Another level of what the agency owns keeps the plain quiet measure short, but only a first level is something new.
TEST_F(DiaryTest, AnotherLevelIsNewsButNothingNew) {
  Diary diary;
  diary.Observe();
  driver.Wait(100);
  diary.NotePurchase("Hall_Desk1", 2, 180);
  driver.Wait(100);
  diary.Observe();
  EXPECT_NEAR(diary.longestQuiet, 100, 1);
  EXPECT_NEAR(diary.longestNothingNew, 200, 1);

  diary.NotePurchase("Hall_Plant", 1, 40);
  driver.Wait(50);
  diary.Observe();
  EXPECT_NEAR(diary.longestQuiet, 100, 1);
  EXPECT_NEAR(diary.longestNothingNew, 200, 1);
  EXPECT_EQ(diary.purchases, 2);
}

}  // namespace
