// What the world map, the guides, the mini-games and their tutorials take for granted about their rows.

#include <numeric>

#include "drive/content/RuleHelpers.h"

namespace {

// Compared with stores times routes per store, so three stores with five routes each just reach
// it.
constexpr size_t kRoutesOfTheLastMapTutorial = 15;
constexpr double kRankOfARareGroup = 5;
constexpr double kSmallestConnectLimit = 3;

// Any area can become any store's, so all must fit all.
void CheckAreas(ContentCheck& check) {
  const auto areas = check.Table("SpawnAreaCfgs").All("SecondArea");
  const Cell stores = check.Table("TAStoreCfgs");
  // The first store sets the number that every other store, and the places of every area, must
  // match. That equality is also what makes the product below the true number of routes.
  const size_t routesPerStore = stores.At(0)["TravelRouteCfgs"].Count();
  check.Require(areas.size() >= stores.Count(), stores, "more stores than areas");
  check.Require(stores.Count() * routesPerStore >= kRoutesOfTheLastMapTutorial, stores,
                "timed tour groups need 15 routes");
  for (const Cell& store : stores.Items()) {
    check.Require(store["TravelRouteCfgs"].Count() == routesPerStore, store["TravelRouteCfgs"],
                  "every store has as many routes");
  }

  // Pairs of area and rarity, collected once so that each combination can be looked up below. Four
  // areas and five rarities need twenty pairs.
  std::set<std::pair<std::string, std::string>> groups;
  for (const Cell& group : check.Rows("TGroupCfgs"))
    groups.emplace(group["SecondAreaID"].Text(), group["TGroupRID"].Text());
  for (const Cell& area : areas) {
    check.Require(area["Place"].Count() == routesPerStore, area["Place"], "needs a place for each route of a store");
    check.Require(area["ServiceIds"].Count() > 0, area["ServiceIds"], "needs a service");
    for (const auto key : {"Coord", "DispatchCoord"})
      check.Require(area[key].Count() == 2, area[key], "must be [x, y]");
    check.Require(area["LvBuilding"].Find("Lv", "0").Exists(), area["LvBuilding"], "needs a look for level 0");
    for (const auto& rarity : check.Ids("TGroupRCfgs")) {
      check.Require(groups.contains({area["ID"].Text(), rarity}), area, "TGroupCfgs has no row here for " + rarity);
    }
    // Only the first entry of RECOMMSpot is tested, and it must have exactly two wrong places.
    for (const Cell& place : area["Place"].Items()) {
      check.Require(place["RECOMMSpot"].At(0)["WrongID"].Count() == 2, place["RECOMMSpot"],
                    "needs a quiz with two wrong places");
    }
  }
  // Both limits are strict: a scale equal to WMMaxScale is reported, as is 0.
  for (const auto key : {"WMTAStoreShowDetailScale", "WMShowServiceScale", "WMShowTGHeadScale"}) {
    const Cell zoom = check.Setting(key);
    check.Require(zoom.Number() > 0 && zoom.Number() < check.Setting("WMMaxScale").Number(), zoom,
                  "must lie below WMMaxScale");
  }
}

void CheckFirstRoutes(ContentCheck& check) {
  // The tutorials go by position, so the order of stores and of their routes is part of what is
  // tested here.
  const Cell store = check.Table("TAStoreCfgs").At(0), routes = store["TravelRouteCfgs"];
  check.Require(store["ID"].Text() == "TAStore_1001" && check.Setting("DefaultBuildTAStore").Contains("TAStore_1001"),
                store, "TAStore_1001 must come first and be built from the start");
  const Cell signedAtStart = check.Setting("DefaultSignRoute");
  check.Require(signedAtStart.Count() == 1 && signedAtStart.Contains(routes.At(0)["ID"].Text()), signedAtStart,
                "must be the first route alone");
  // The tutorials find the second route without a contest, and fill one round of the first contest.
  const size_t rounds[] = {0, 0, 1};
  // The third route is thereby the first contested one of this store, the route that
  // CheckFirstContest stops at.
  for (size_t i = 0; i < std::size(rounds); ++i) {
    const Cell contest = routes.At(i)["RouteTGCfgs"];
    check.Require(contest.Count() == rounds[i], contest, fmt::format("the tutorials need {} rounds here", rounds[i]));
  }
  // A tour that makes the fewest stops may leave out at most two routes, so three signed ones
  // can't all be passed over. With five routes the least must be 3. The station's condition below
  // supplies the three signed routes.
  check.Require(store["OneLineSpotRange"].At(0).Number() + 2 >= routes.Count(), store["OneLineSpotRange"],
                "the first bus tour could pass no signed route");
  check.Require(
      check.Setting("DefaultExplorePowerLimit").Number() >= check.Setting("DefaultExplorePowerConsume").Number(),
      check.Setting("DefaultExplorePowerLimit"), "must cover one expedition");

  const Cell station = check.Table("ViewEquipCfgs").Row("Outside_Station")["EquipLVs"].At(0);
  const Cell dispatch = check.Table("SystemUnlockCfgs").Row("FBtn_TGDispatch")["Unlock"];
  // The larger demand counts: if tour groups need four signed routes the station must ask for at
  // least 4, and if they need two it must still ask for 3.
  check.Require(
      Demanded(station["BuyCond"], "NeedSignSpotCount") >= std::max(3.0, Demanded(dispatch, "NeedSignSpotCount")),
      station["BuyCond"], "its tutorials need three routes, and tour groups unlocked");
  check.Require(station["DeliverSecond"].Number() == 0, station["DeliverSecond"], "must be 0");
}

void CheckStores(ContentCheck& check) {
  for (const Cell& store : check.Rows("TAStoreCfgs")) {
    for (const Cell& route : store["TravelRouteCfgs"].Items()) RequireCounting(check, route["RouteLV"], "Level", 0);
    const Cell path = store["OneLineTargetStepRange"], board = store["OneLineGridSize"];
    const double shortest = path.At(0).Number(), longest = path.At(1).Number();
    // The shortest path needs two cells more than the largest number of spots, and the longest may
    // at most fill the board: 42 cells on one of 6 by 7.
    check.Require(shortest >= store["OneLineSpotRange"].At(1).Number() + 2 &&
                      longest <= board.At(0).Number() * board.At(1).Number(),
                  path, "the path must hold its spots and fit the board");
    // A path of n cells takes n - 1 steps. A range of [10, 20] means 9 to 19 steps, so the minimum
    // power may be 9 at most and the base power 19 at least.
    check.Require(shortest - 1 >= check.Setting("BusTGroupMinPower").Number() &&
                      longest - 1 <= check.Setting("BusTGroupBasePower").Number(),
                  path, "its steps must lie between BusTGroupMinPower and BusTGroupBasePower");
    // Other tiles may stand beside these three, but no store can do without one of them.
    for (const auto tile : {"Property1", "Property2", "Property3"}) {
      check.Require(store["EliminateEle"].Find("EleType", tile).Exists(), store["EliminateEle"],
                    fmt::format("needs {}", tile));
    }
  }
}

void CheckServices(ContentCheck& check) {
  // Shared by all services, so a skill used twice is reported at the second service that names it.
  std::set<std::string> skills;
  for (const Cell& service : check.Rows("SpotServiceCfgs")) {
    RequireCounting(check, service["Lv"], "Level");
    const Cell skill = service["SkillID"], skillLevels = check.Table("ServiceSkillCfgs").Row(skill.Text())["LvCfg"];
    RequireCounting(check, skillLevels, "Level");
    // The insert has to stay first in the condition: after a failed level test && would skip it,
    // and a later service with the same skill would go unnoticed.
    check.Require(skills.insert(skill.Text()).second && skillLevels.Count() >= service["Lv"].Count(), skill,
                  "each service needs a skill of its own with as many levels");
  }
}

// Each level's sights score can be earned with the stores and service levels that the level before allows.
void CheckSightsScores(ContentCheck& check) {
  std::vector<double> serviceScores;
  for (const Cell& score : check.Table("SpotServiceCfgs").All("AwardSpotScore"))
    serviceScores.push_back(score.Number());
  // In rising order the first n are the lowest scores, so the sum below is what even the poorest
  // choice of n service levels brings.
  std::ranges::sort(serviceScores);

  // Carries the service limit of the level before into each round, starting from none. The rows
  // must therefore stand in order of level.
  size_t serviceLevels = 0;
  for (const Cell& level : check.Rows("TravelAgencyLvCfgs")) {
    // With scores 1, 2 and 5 and a limit of 2 this adds 3. The start value 0.0 keeps the sum a
    // double; a plain 0 would cut fractions off.
    double available = std::accumulate(serviceScores.begin(), serviceScores.begin() + serviceLevels, 0.0);
    for (const Cell& store : check.Rows("TAStoreCfgs")) {
      // A store that asks for this level or a higher one can't have helped to reach it: for level
      // 3, a demand of 2 counts and a demand of 3 does not. The break also drops the stores after
      // it, so they must be listed by rising demand.
      if (Demanded(store["TABuildCond"], "NeedTravelAgencyLv") >= level["Lv"].Number()) break;
      // Routes count with their first level only, so a target never relies on upgraded routes.
      for (const Cell& route : store["TravelRouteCfgs"].Items())
        available += route["RouteLV"].At(0)["AwardSpotScore"].Number();
    }
    check.Require(level["SpotScore"].Number() <= available, level["SpotScore"],
                  fmt::format("out of reach: the level before allows {}", available));
    // The clamp keeps the end of the sum above inside the list, even when the limit is negative or
    // larger than the number of scores.
    serviceLevels = static_cast<size_t>(std::clamp<double>(level["ServiceLimit"].Number(), 0, serviceScores.size()));
  }
}

void CheckWorldGuides(ContentCheck& check) {
  const Cell guides = check.Table("TGCfgs");
  for (const Cell& guide : guides.Items()) {
    RequireCounting(check, guide["TGLevel"], "Level");
    const std::string id = guide["ID"].Text();
    const Cell badge = check.Table("InBagItemCfgs").Row("goods_guide_" + id);
    // Guides without the tag pass at once. For TG2001 the row goods_guide_TG2001 must be Debris
    // and carry "TG2001" as its first SingleValue. CheckGuides recognizes a guide among the prizes
    // by the same TG prefix.
    check.Require(
        !guide["Tags"].Contains("CanRecruit") ||
            (id.starts_with("TG") && badge["ItemType"].Text() == "Debris" && badge["SingleValue"].At(0).Text() == id),
        guide, "needs a Debris goods \"goods_guide_<id>\" that names it");
  }
  // Looks in every table, so a new place that gives a guide under one of these keys is covered
  // without a change here. An empty cell gives none and passes.
  for (const auto key : {"DefaultTG", "AwardTGID"}) {
    for (const Cell& given : check.Everywhere(key)) {
      const Cell guide = guides.Row(given.Text());
      check.Require(given.Text().empty() || (check.Has(guide, "Tags") && guide["Tags"].Contains("CanRecruit")), given,
                    "the guide must be tagged CanRecruit");
    }
  }
  // Pairs each list of rounds with its own spelling of the level column; a new kind of contest
  // needs a pair here.
  for (const auto& [rounds, level] : {std::pair{"RouteTGCfgs", "TGLv"}, {"RoundCfgs", "TGLV"}}) {
    for (const Cell& round : check.Everywhere(rounds)) {
      const Cell guide = guides.Row(round["TGID"].Text());
      check.Require(check.Has(guide, "TGLevel") && guide["TGLevel"].Find("Level", round[level].Text()).Exists(),
                    round[level], "the guide has no such level");
    }
  }
  // The colon belongs to the test: "12:0" is free, while "12:10" also ends in 0 but is reported.
  const Cell firstDraw = check.Setting("SoloRecruitTGAndPrice").At(0);
  check.Require(firstDraw.Text().ends_with(":0"), firstDraw, "the first recruit must be free");
  const Cell rank = check.Table("TGroupRCfgs").Row("TourGroupRarity_1004")["Lv"];
  check.Require(rank.Number() >= kRankOfARareGroup, rank, "the tutorial looks for a rank of 5 or more");
  // Strictly above, so equal values are reported.
  check.Require(check.Setting("TGTourMissionTime").Number() > check.Setting("TGTourMissionCD").Number(),
                check.Setting("TGTourMissionTime"), "must be above TGTourMissionCD");
}

void CheckGames(ContentCheck& check) {
  // The colon is looked for as well, because a plain "6" has a valid distance but no weight.
  for (const Cell& distance : check.Table("ExploreMapCfg").All("FinalAwardDisWeight")) {
    check.Require(distance.Number() >= 1 && distance.Text().find(':') != std::string::npos, distance,
                  "must be distance:weight");
  }
  for (const Cell& pack : check.Rows("QTEFoodPacCfgs")) {
    // The first number of the pool size is the limit, so raising the second doesn't make room for
    // a larger pack.
    check.Require(pack["QTEFoodIDs"].Count() <= check.Setting("FoodGameFoodPoolSize").At(0).Number(),
                  pack["QTEFoodIDs"], "more foods than the belt may carry");
  }
  const Cell connectLimit = check.Setting("TourneySpawnEleConnectLimit");
  check.Require(connectLimit.Number() >= kSmallestConnectLimit, connectLimit, "below 3 a reshuffle hardly ends");
  const Cell cups = check.Table("TourneyCfgs");
  check.Require(cups.At(0)["UnlockCond"].Count() == 0, cups.At(0)["UnlockCond"], "the tutorial enters the first cup");
  for (const Cell& target : cups.All("TargetArgC")) check.Require(target.Number() >= 1, target, "must be at least 1");
  // The number of entries serves as the highest level: a bus with five of them allows a cup to ask
  // for 5 but not 6.
  const size_t busLevels = check.Table("ViewEquipCfgs").Find("DecType", "Vehicle")["EquipLVs"].Count();
  for (const Cell& level : cups.All("VehicleLv"))
    check.Require(level.Number() <= busLevels, level, "the bus has no such level");
  for (const Cell& venue : check.Rows("TourneyTAStoreCfgs")) {
    // As many skills as the limit is enough; only a smaller pool is reported.
    check.Require(venue["SkillElePool"].Count() >= check.Setting("TourneySkillElemLimit").Number(),
                  venue["SkillElePool"], "fewer skills than TourneySkillElemLimit");
  }
}

}  // namespace

void CheckWorldRules(ContentCheck& check) {
  CheckAreas(check);
  CheckFirstRoutes(check);
  CheckStores(check);
  CheckServices(check);
  CheckSightsScores(check);
  CheckWorldGuides(check);
  CheckGames(check);
}
