/*
 * Opens the map, lights and clears the red dot of one daily mission, and checks that the map's
 * missions button follows it and opens the missions dialog. Red dot state lives in ReddotMgr, so
 * it is changed there and not through the button.
 */
#include "data/GameDataMgr.h"
#include "data/daily/DailyUserData.h"
#include "hall/model/TALvUserData.h"
#include "progression/model/DailyMissionUserDataArgs.h"
#include "progression/model/ProgressionRedDots.h"
#include "support/GameTest.h"
#include "ui/reddot/ReddotMgr.h"
#include "worldmap/hud/WorldMapButtons.h"

namespace {

using MapHudTest = GameTest;

// The map's missions button is the hall's: its dot follows the same missions, and it opens the same three tabs.
TEST_F(MapHudTest, TheMissionsOpenFromTheMapWithTheHallsDot) {
  GameDataMgr::_TALvUserData()->SetLv(2);
  const std::string mission = GameDataMgr::_DailyUserData()->Get<DailyMissionUserDataArgs>()->GetMissions().at(0)->ID;
  FBtn_Spot::ClickInvoke();
  driver.Until("visible Window_WordMap/FBtn_Mission");
  driver.Expect("hidden Window_WordMap/FBtn_Mission/Badge");

  ReddotMgr::Instance()->MarkReddot(RedDotTypes::Mission_Task_Complete, true, mission);
  driver.Until("visible Window_WordMap/FBtn_Mission/Badge");
  driver.Tap("Window_WordMap/FBtn_Mission");
  driver.Until("visible Pop_Mission");
  driver.Expect("visible DailyTab/Badge and visible AchievementTab and visible SpecialTab");

  // The dot has to be cleared under the same mission ID that lit it. The button is checked once
  // the dialog has closed.
  ReddotMgr::Instance()->MarkReddot(RedDotTypes::Mission_Task_Complete, false, mission);
  driver.Tap("Pop_Mission/Close");
  driver.Until("hidden Pop_Mission");
  driver.Expect("hidden Window_WordMap/FBtn_Mission/Badge");
}

}  // namespace
