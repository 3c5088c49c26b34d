/*
 * Replaces the game's tables with a tiny world whose scores and prices can be added up by hand,
 * and places its areas once the base set-up is done. The rows refer to each other by ID across
 * tables, from areas to services, stores to routes and guides to rarities, so an ID has to be
 * changed everywhere at once. Tests elsewhere rely on the exact numbers.
 */
#include "support/SmallWorldTest.h"

#include "core/TimeHelper.h"
#include "worldmap/model/SpawnAreaCfgs.h"

void SmallWorldTest::SetUp() {
  GameDataTest::SetUp();
  GameDataMgr::SpawnAreaCfgs()->SpawnAreaOrderPlace("", "");
}

void SmallWorldTest::SetUpTables() {
  // TG1 is listed twice and Gone has no row in TGCfgs, so the defaults cover a duplicate and an
  // unknown guide. A new game must still end up with one TG1 record and none for Gone.
  Tune(R"({"DefaultBuildTAStore": ["S1"], "DefaultSignRoute": ["R1"], "DefaultTG": ["TG1", "TG1", "Gone"],
           "TGScoreRate": "1", "DefaultExplorePowerLimit": 40, "DefaultExplorePowerConsume": 20})");
  // Area A gives its building levels out of order, 2 before 0, and area B leaves the level out.
  ReplaceTable("SpawnAreaCfgs", R"([{"ID": "Home", "SecondArea": [
    {"ID": "A", "Coord": ["0", "0"], "ServiceIds": ["Inn", "Cafe"], "Place": [{"ID": "a1"}, {"ID": "a2"}, {"ID": "a3"}],
     "LvBuilding": [{"Lv": 2, "MainIconRes": "Tower"}, {"Lv": 0, "MainIconRes": "Hut"}]},
    {"ID": "B", "Coord": ["500", "100"], "Place": [{"ID": "b1"}], "LvBuilding": [{"BranchIconRes": "Kiosk"}]}]}])");
  ReplaceTable("TAStoreCfgs", R"([
    {"ID": "S1", "ExplorePrice": ["100", "200", "300"], "BusTGroupDiffLv": 3000, "EliminateGridSize": ["4", "3"],
     "EliminateEle": [{"EleType": "Property2", "Weight": 1}, {"EleType": "Property3", "Weight": 0}],
     "TravelRouteCfgs": [
       {"ID": "R1", "AddExplorePowerLimit": 4, "RouteLV": [{"SignCoins": 150, "AwardSpotScore": 10}]},
       {"ID": "R2", "AddExplorePowerLimit": 5, "AddExplorePowerConsume": 2,
        "RouteLV": [{"AwardSpotScore": 30}, {"Level": 1, "AwardSpotScore": 1000}]},
       {"ID": "R3", "RouteTGCfgs": [{"TGID": "TG9"}], "RouteLV": [{"AwardSpotScore": 50}]}]},
    {"ID": "S2", "BuildCD": 120, "TravelRouteCfgs": [{"ID": "R4"}]}])");
  // Inn allows level 99 but has rows for two levels only, and Faraway, which no area lists, starts
  // at level 4.
  ReplaceTable("SpotServiceCfgs", R"([
    {"ID": "Inn", "Coord": ["200", "0"], "SkillID": "Rest", "maxLv": 99, "Lv": [
      {"Level": 1, "AwardSpotScore": 7, "SignCoinsBuff": 1}, {"Level": 2, "AwardSpotScore": 8, "SignCoinsBuff": 9}]},
    {"ID": "Cafe", "Coord": ["200", "0"], "Lv": [{"Level": 1}, {"Level": 2}]},
    {"ID": "Faraway", "Lv": [{"Level": 4}]}])");
  // The values 1, 20 and 300 each fill a different decimal place, so a sum shows which levels went
  // into it: 21 means levels 1 and 2.
  ReplaceTable("ServiceSkillCfgs", R"([{"ID": "Rest", "SkillTypeID": "HallDoubleDurExtend", "LvCfg": [
    {"Level": 1, "Affects": [{"Type": "AddHallDoubleDur", "Value": ["1"]}]},
    {"Level": 2, "Affects": [{"Type": "AddHallDoubleDur", "Value": ["20"]}]},
    {"Level": 3, "Affects": [{"Type": "AddHallDoubleDur", "Value": ["300"]}]}]}])");
  ReplaceTable("TGRarityCfgs", R"([{"ID": "Rare", "TGroupAwardBuffPCT": 50}])");
  // Level 1 of TG1 adds up to 10 + 20 + 30 = 60, and level 2 to 100, since the properties left out
  // count as nothing. TG9 has no levels at all, which makes its highest level 0.
  ReplaceTable("TGCfgs", R"([
    {"ID": "TG1", "RarityID": "Rare", "Tags": ["CanRecruit"], "TGLevel": [
      {"Level": 1, "Property1": 10, "Property2": 20, "Property3": 30}, {"Level": 2, "ExpCount": 11, "Property1": 100}]},
    {"ID": "TG2", "Tags": ["CanRecruit"], "TGLevel": [
      {"Level": 1, "Property1": 25, "UpLvConsume": [{"GoodsID": "goods_diamond", "GoodsCount": 500}]}]},
    {"ID": "TG9"}])");
}

int64_t SmallWorldTest::Now() { return TimeHelper::GetServerTime(); }
