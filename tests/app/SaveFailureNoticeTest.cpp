// A save that cannot reach the disk is told to the player once, and written when the disk lets it.

#include "core/FileUtil.h"
#include "data/player/TempUserData.h"
#include "data/save/ReadUserData.h"
#include "data/save/SLTools.h"
#include "support/GameTest.h"

namespace {

namespace fs = std::filesystem;

using SaveFailureNoticeTest = GameTest;

TEST_F(SaveFailureNoticeTest, TheFirstFailedSaveIsToldOnceAndTheGameKeepsTrying) {
  // A folder where the record's file should be cannot be written over, whoever runs the game.
  const std::string file = SLTools::SaveFilePath("TempUserData");
  fs::remove(file);
  fs::create_directories(file + "/in the way");
  GameDataMgr::_TempUserData()->Set("note", "first");
  driver.Until("visible \"Progress not saved\" in Pop_CommonTip");
  driver.Tap("Pop_CommonTip.m_UIBtn_Agreen");
  driver.Until("hidden Pop_CommonTip");

  GameDataMgr::_TempUserData()->Set("note", "second");
  driver.Wait(3);
  driver.Expect("hidden Pop_CommonTip");
  fs::remove_all(file);
  driver.Wait(2);
  const auto saved = ReadUserData::ParseData(*RecordSlot::Find("TempUserData"), ReadUserData::ReadFile("TempUserData"));
  ASSERT_TRUE(saved);
  EXPECT_EQ(saved.As<TempUserData>()->Get("note"), "second");
}

}  // namespace
