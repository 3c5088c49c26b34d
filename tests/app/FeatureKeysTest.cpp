/*
 * Guards the names and numbers by which tables and templates refer to features, red dots and kinds
 * of jump. System ids are checked against a list kept here and against the unlock table. Red dots
 * and jumps are instead read from the registries that their declarations fill, so a clash between
 * two features shows up here. The tests also fix how text is turned into a key, where the two
 * registries differ.
 */
#include <map>
#include <set>
#include <string_view>

#include "data/unlocks/SystemUnlockCfgs.h"
#include "hall/model/HallSysIDs.h"
#include "progression/model/ProgressionSysIDs.h"
#include "store/model/StoreSysIDs.h"
#include "support/GameDataTest.h"
#include "tourguides/model/TourGuideSysIDs.h"
#include "tourney/model/TourneyJumpTypes.h"
#include "tourney/model/TourneyRedDots.h"
#include "tourney/model/TourneySysIDs.h"
#include "worldmap/model/WorldMapSysIDs.h"

namespace {

// Every feature's ids in one place: two features that name the same id would not compile here.
struct NamedId {
  std::string_view name;
  std::string_view id;
};
// Spells the name once and uses it both as text and as the constant, so the two can be compared:
// NAMED_ID(Souvenir) pairs "Souvenir" with SysID::Souvenir.
#define NAMED_ID(name) \
  NamedId { #name, SysID::name }
constexpr NamedId kIds[] = {NAMED_ID(RECOMMSpotFunc),  NAMED_ID(TGroupFunc),    NAMED_ID(DoubleFunc),
                            NAMED_ID(FBtn_Spot),       NAMED_ID(FBtn_Ass),      NAMED_ID(FBtn_Mission),
                            NAMED_ID(FBtn_Shop),       NAMED_ID(TourneyFunc),   NAMED_ID(SpawnGarbage),
                            NAMED_ID(StationLottery),  NAMED_ID(Souvenir),      NAMED_ID(FBtn_SpotService),
                            NAMED_ID(FBtn_TGDispatch), NAMED_ID(ReqNotSignSpot)};
#undef NAMED_ID

using FeatureKeysTest = GameDataTest;

TEST_F(FeatureKeysTest, EachSystemIdIsItsOwnNameOnceAndHasARow) {
  std::set<std::string_view> seen;
  for (const auto& [name, id] : kIds) {
    EXPECT_EQ(id, name);
    // `insert` reports false for an id already seen, which catches an entry listed twice.
    EXPECT_TRUE(seen.insert(id).second) << id;
    EXPECT_NE(GameDataMgr::SystemUnlockCfgs()->GetConfig(std::string(id)), nullptr) << id;
  }
}

// The keys are declared by the features that light them, all over the tree, and must not meet.
TEST_F(FeatureKeysTest, RedDotKeysKeepTheirOwnNamesAndNumbersAndTemplatesNameThem) {
  std::set<std::string> names;
  std::set<int> numbers;
  for (const RedDotType& key : RedDotType::All()) {
    EXPECT_TRUE(names.insert(key.Name()).second) << key.Name();
    EXPECT_TRUE(numbers.insert(key.Number()).second) << key.Name() << " " << key.Number();
  }
  // A key added or removed anywhere changes this count, which then has to be updated by hand.
  EXPECT_EQ(names.size(), 51u);

  RedDotType key = RedDotTypes::Root;
  // Case does not matter in the text, yet the key answers with its declared spelling.
  ASSERT_TRUE(ParseText("tourney_start", key));
  EXPECT_EQ(key, RedDotTypes::Tourney_Start);
  EXPECT_EQ(key.Name(), "Tourney_Start");
  ASSERT_TRUE(ParseText("56", key));
  EXPECT_EQ(key.Name(), "Tourney");
  // A bare number is accepted even when the key has no name but its digits; the jump kinds below
  // refuse 99.
  ASSERT_TRUE(ParseText("99", key));
  EXPECT_EQ(key.Name(), "99");
  EXPECT_FALSE(ParseText("Nonsense", key));
  EXPECT_FALSE(ParseText("", key));
}

// The kinds of jump too; rows and templates name them, so each keeps its name and its number.
TEST_F(FeatureKeysTest, JumpKindsKeepTheirNamesAndNumbers) {
  // The position in this list is the number: JumpToHall is 0, JumpToStore 9 and JumpToTourney 21.
  // Inserting a name in the middle would shift all that follow.
  constexpr std::string_view kByNumber[] = {"JumpToHall",
                                            "JumpToHallEquipDetail",
                                            "JumpToOutsideEquipDetail",
                                            "JumpToSendFlyer",
                                            "JumpToRecruitGuide",
                                            "JumpToAgentLvL",
                                            "JumpToExplore",
                                            "JumpToTourGroup",
                                            "JumpToUpgradeGuide",
                                            "JumpToStore",
                                            "JumpToIncomeX2",
                                            "JumpToRecruitEmployee",
                                            "JumpToUpgradeEmployee",
                                            "JumpToBuildBranch",
                                            "JumpToHallEquipList",
                                            "JumpToOutsideEquipList",
                                            "JumpToOutsideLotteryMachine",
                                            "JumpToSignSpot",
                                            "JumpToSpotService",
                                            "JumpToStation",
                                            "JumpToSpotDetail",
                                            "JumpToTourney"};
  std::map<int, std::string> declared;
  for (const JumpKind& kind : JumpKind::All()) {
    EXPECT_TRUE(declared.emplace(kind.Number(), kind.Name()).second) << kind.Name() << " " << kind.Number();
  }
  // Must come before the loop, whose operator[] adds an empty name for a missing number and so
  // changes the size. With the sizes equal and every position matched, no kind can have a number
  // outside the list.
  ASSERT_EQ(declared.size(), std::size(kByNumber));
  for (int number = 0; number < static_cast<int>(std::size(kByNumber)); ++number) {
    EXPECT_EQ(declared[number], kByNumber[number]) << number;
  }

  // A template names a kind in any case or by its number; a request by its very name.
  JumpKind kind;
  ASSERT_TRUE(ParseText("jumptotourney", kind));
  EXPECT_EQ(kind, EJumpType::JumpToTourney);
  ASSERT_TRUE(ParseText("9", kind));
  EXPECT_EQ(kind.Name(), "JumpToStore");
  EXPECT_FALSE(ParseText("99", kind));
  EXPECT_FALSE(ParseText("JumpToMoon", kind));
  // Compares addresses: `Find` has to return the registered kind itself and not a copy.
  EXPECT_EQ(JumpKind::Find("JumpToTourney"), &*std::ranges::find(JumpKind::All(), EJumpType::JumpToTourney));
  // Unlike `ParseText`, `Find` heeds case, and it gives null when nothing matches.
  EXPECT_EQ(JumpKind::Find("jumptotourney"), nullptr);
}

}  // namespace
