/*
 * Ties each id constant to three things: its own identifier, its uniqueness in the list, and a row
 * in the unlock table that GameDataTest loads. The list is built at compile time, so a constant
 * that no header declares stops the build, while a wrong text, a repeat or an absent row shows
 * when the test runs.
 */
#include <set>
#include <string_view>

#include "data/unlocks/SystemUnlockCfgs.h"
#include "hall/model/HallSysIDs.h"
#include "progression/model/ProgressionSysIDs.h"
#include "store/model/StoreSysIDs.h"
#include "support/GameDataTest.h"
#include "tourguides/model/TourGuideSysIDs.h"
#include "tourney/model/TourneySysIDs.h"
#include "worldmap/model/WorldMapSysIDs.h"

namespace {

// Every feature's ids in one place: two features that name the same id would not compile here.
struct NamedId {
  std::string_view name;
  std::string_view id;
};
// The # turns the identifier into text, so NAMED_ID(Souvenir) becomes {"Souvenir",
// SysID::Souvenir} and a mistyped value cannot hide behind its constant's name.
#define NAMED_ID(name) \
  NamedId { #name, SysID::name }
constexpr NamedId kIds[] = {NAMED_ID(RECOMMSpotFunc),  NAMED_ID(TGroupFunc),    NAMED_ID(DoubleFunc),
                            NAMED_ID(FBtn_Spot),       NAMED_ID(FBtn_Ass),      NAMED_ID(FBtn_Mission),
                            NAMED_ID(FBtn_Shop),       NAMED_ID(TourneyFunc),   NAMED_ID(SpawnGarbage),
                            NAMED_ID(StationLottery),  NAMED_ID(Souvenir),      NAMED_ID(FBtn_SpotService),
                            NAMED_ID(FBtn_TGDispatch), NAMED_ID(ReqNotSignSpot)};
#undef NAMED_ID

using SystemIdsTest = GameDataTest;

TEST_F(SystemIdsTest, EachIdIsItsOwnNameOnceAndHasARow) {
  std::set<std::string_view> seen;
  for (const auto& [name, id] : kIds) {
    EXPECT_EQ(id, name);
    EXPECT_TRUE(seen.insert(id).second) << id;
    EXPECT_NE(GameDataMgr::SystemUnlockCfgs()->GetConfig(std::string(id)), nullptr) << id;
  }
}

}  // namespace
