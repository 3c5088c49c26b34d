// What the tutorials take for granted about the rows they walk the player through, and what else plays out badly when
// a row is off: features that open before anyone earned them, a rival who is stronger in the first round of a cup.

#include "drive/content/RuleHelpers.h"

namespace {

// The first tutorial points at the customer's bubble only after the booking has begun.
constexpr double kShortestFirstSigning = 5;
// In seconds and inclusive: a build of exactly 60 passes, whereas a first booking of exactly 5
// does not.
constexpr double kShortestBuildWait = 60;
constexpr double kShortestRareGroup = 60;
// Applies to width and height separately, so a map of 5 by 12 is reported.
constexpr double kSmallestGuideMap = 6;

// Guides are ranked by this total alone: 5, 5 and 20 equal 10, 10 and 10. Only the first contest
// compares single properties.
double Score(const Cell& level) {
  return level["Property1"].Number() + level["Property2"].Number() + level["Property3"].Number();
}

// Finds the level by its Level field and not by its position in the list, so "2" means the entry
// marked 2.
Cell GuideLevel(const ContentCheck& check, const Cell& guide, const Cell& level) {
  return check.Table("TGCfgs").Row(guide.Text())["TGLevel"].Find("Level", level.Text());
}

// Whether a condition already holds in a new game, where it could never be the reason for anything.
bool HoldsAtTheStart(const ContentCheck& check, const Cell& condition) {
  const std::string kind = condition["Type"].Text();
  const Cell values = condition["Value"];
  // The value is compared with the number of routes signed at the start. With one such route, a
  // demand for 1 already holds and a demand for 2 does not.
  if (kind == "NeedSignSpotCount") return values.At(0).Number() <= check.Setting("DefaultSignRoute").Count();
  // A new game is taken to have agency level 1 and one desk, so only a demand for 2 or more is a
  // real one.
  if (kind == "NeedTravelAgencyLv" || kind == "NeedSignDeskAmount") return values.At(0).Number() <= 1;
  // Covers every type with this ending. The values are a facility and a level: a default facility
  // stands at level 1 from the start, so level 1 already holds, level 2 doesn't, and a facility
  // that has to be bought never does.
  if (kind.ends_with("EquipLv")) {
    const Cell facility = check.Table("ViewEquipCfgs").Row(values.At(0).Text());
    return facility["IsDefault"].Number() == 1 && values.At(1).Number() <= 1;
  }
  // A type not handled above counts as still to be earned. A new type that can hold from the start
  // needs its own case, or CheckUnlocks passes it.
  return false;
}

// Each condition is judged alone, so one that already holds is reported even when another keeps
// the feature closed. A feature without conditions is not reported.
void CheckUnlocks(ContentCheck& check) {
  for (const Cell& feature : check.Rows("SystemUnlockCfgs")) {
    for (const Cell& condition : feature["Unlock"].Items())
      check.Require(!HoldsAtTheStart(check, condition), condition,
                    "already holds in a new game, so the feature opens at once");
  }
}

// The first tutorial buys one facility, books the first trip and hands out a leaflet.
void CheckFirstSteps(ContentCheck& check) {
  const Cell step = check.Table("GuideCfgs").Row("cguide_1005");
  // CheckTexts also reads the second of these hints and expects it to take {0}, so their order
  // matters.
  check.Require(step["LanWhiteTextID"].Count() == 3, step["LanWhiteTextID"], "needs three hints");
  const Cell facility = check.Table("ViewEquipCfgs").Row(step["Values"].At(0).Text());
  const Cell first = facility["EquipLVs"].At(0);
  // The step can't wait: a default facility leaves nothing to buy, a condition or a delivery time
  // would hold the player up, and the price must be covered by the starting money. A price equal
  // to that money passes.
  check.Require(
      facility["ViewEquipType"].Text() == "TravelHall" && facility["IsDefault"].Number() != 1 &&
          first["BuyCond"].Count() == 0 && first["DeliverSecond"].Number() == 0 &&
          first["Price"].Number() <= check.Table("InBagItemCfgs").Row("goods_money")["DefaultAmount"].Number(),
      step["Values"], "must be a hall facility that a new player can buy and have at once");

  // The first booking is the first route of the first store, so reordering either list changes
  // which row is tested here.
  const Cell route = check.Table("TAStoreCfgs").At(0)["TravelRouteCfgs"].At(0);
  const Cell level = route["RouteLV"].At(0);
  check.Require(level["SignTime"].Number() > kShortestFirstSigning && level["SignCoins"].Number() > 0, level,
                "the first booking must take a moment and pay");
  check.Require(!check.Table("RouteStoryCfgs").Find("RouteID", route["ID"].Text()).Exists(), route["ID"],
                "the first route has no story to tell");
  const Cell leaflets = check.Table("InBagItemCfgs").Row("goods_leaflet")["DefaultAmount"];
  check.Require(leaflets.Number() >= check.Setting("PerSolicitNum").Number(), leaflets,
                "the first tutorial hands out a leaflet");
}

// The map's tutorials: the starting guide finds the second route, and the free recruit brings a new face.
void CheckGuides(ContentCheck& check) {
  // The ID is fixed because this function and CheckFirstContest look up the row TG2001 directly.
  // Another starting guide would leave both testing the wrong one.
  const Cell given = check.Setting("DefaultTG");
  check.Require(given.Count() == 1 && given.At(0).Text() == "TG2001", given, "must be [\"TG2001\"]");
  const Cell levels = check.Table("TGCfgs").Row("TG2001")["TGLevel"];
  const Cell store = check.Table("TAStoreCfgs").At(0);
  const double recommended = store["ExploreTGScoreRatioA"].Number() + store["ExploreTGScoreRatioB"].Number() +
                             store["ExploreTGScoreRatioC"].Number();
  // Only totals count: ratios of 10, 10 and 10 recommend 30, which a guide with 5, 5 and 20 meets.
  check.Require(Score(levels.At(0)) >= recommended, levels.At(0),
                fmt::format("below the {} that the first expedition recommends", recommended));
  // The second entry is the level that the training leads to. Any further condition would stop the
  // tutorial, and CheckFirstContest relies on the guide having reached level 2.
  check.Require(levels.At(1)["ExpCount"].Number() > 0 && levels.At(1)["UpLvCond"].Count() == 0, levels.At(1),
                "the tutorial trains the guide once, with travel notes alone");

  // The setting reads prize:price, so "12:0" names prize 12. Without a colon, find returns npos
  // and substr keeps the whole text.
  const std::string firstDraw = check.Setting("SoloRecruitTGAndPrice").At(0).Text();
  // Keeps this null start if no prize has the ID; if several do, the last one is used.
  Cell award(nullptr, "LuckyDrawCfgs");
  for (const Cell& prize : check.Table("LuckyDrawCfgs").All("Award")) {
    if (prize["ID"].Text() == firstDraw.substr(0, firstDraw.find(':'))) award = prize;
  }
  // The recruit must be a guide, and one other than the starting guide: "goods_guide_TG2001" is
  // turned down when TG2001 is given at the start.
  check.Require(award["GoodsID"].Text().starts_with("goods_guide_TG") &&
                    award["GoodsID"].Text() != "goods_guide_" + given.At(0).Text(),
                check.Setting("SoloRecruitTGAndPrice").At(0), "the free recruit must bring a guide not had yet");

  // Taken by position and then held to its ID, so a store inserted before it is noticed.
  const Cell second = check.Table("TAStoreCfgs").At(1);
  check.Require(second["ID"].Text() == "TAStore_1002" && second["BuildCD"].Number() >= kShortestBuildWait,
                second["BuildCD"], "the second office is built over a minute or more");
  const Cell rare = check.Table("TGroupRCfgs").Row("TourGroupRarity_1004");
  check.Require(rare["TGroupDur"].Number() >= kShortestRareGroup, rare["TGroupDur"], "must be a minute or more");
  // Every agency level must point to the same rarity, which makes the duration tested above hold
  // whatever level the player is at.
  for (const Cell& agency : check.Rows("TravelAgencyLvCfgs")) {
    check.Require(agency["ADMustTGroupRID"].Text() == "TourGroupRarity_1004", agency["ADMustTGroupRID"],
                  "must be TourGroupRarity_1004");
  }
}

// The expedition of the third tutorial ends on the route it promises, after one meeting.
void CheckGuideMap(ContentCheck& check) {
  const Cell map = check.Table("ExploreMapCfg").Row("ExploreMap_Guide3");
  check.Require(map["MapXCount"].Number() >= kSmallestGuideMap && map["MapYCount"].Number() >= kSmallestGuideMap, map,
                "must be at least 6 by 6");
  // Compared as exact text. With a single entry, the weight after the colon has no other distance
  // to compete with.
  const Cell distances = map["FinalAwardDisWeight"];
  check.Require(distances.Count() == 1 && distances.At(0).Text() == "6:1", distances, "must be [\"6:1\"]");
  check.Require(map["FinalAwardGrid"].Count() == 1, map["FinalAwardGrid"], "needs one entry");
  check.Require(map["FinalAwardIsSpotPct"].Number() == 100, map["FinalAwardIsSpotPct"], "must be 100");
  check.Require(check.Setting("KeepCountMustServiceExplore").Number() >= 1,
                check.Setting("KeepCountMustServiceExplore"), "must be at least 1");
  // Both ends of the range are 1, which leaves exactly one meeting.
  const Cell meetings = map["NormalNPCEventRange"];
  check.Require(meetings.At(0).Number() == 1 && meetings.At(1).Number() == 1, meetings, "must be [1, 1]");
  for (const Cell& tag : map["GoodsAward"].All("AwardTags"))
    check.Require(tag.Text() != "NormalNPC1", tag, "the tutorial's meeting would find goods here");

  // The answers come from the story chat that the meeting names, their prices from the meeting
  // itself, and the answer's ID joins the two. With answers A and B and a price for A only, B is
  // free.
  const Cell meeting = check.Table("NPCEventCfgs").Row("NPCEvent_2006_A_1");
  const auto answers = check.Table("StoryChatCfgs").Row(meeting["StoryChatID"].Text()).All("ChatActionArgs");
  const auto priced = meeting["ConsumeAction"].All("StoryChatActionID");
  // A chat without answers is reported too, since any_of is false on an empty list.
  const bool freeAnswer = std::ranges::any_of(answers, [&](const Cell& answer) {
    return std::ranges::none_of(priced, [&](const Cell& price) { return price.Text() == answer["ID"].Text(); });
  });
  check.Require(freeAnswer, meeting, "needs an answer that costs nothing");
}

// The open-up tutorial lines up one guide, the starting one at the level that the map's tutorial gave it, and wins.
void CheckFirstContest(ContentCheck& check) {
  // Walks stores and routes in table order and returns after the first route that has rounds, so
  // later contests may be as hard as they like.
  for (const Cell& store : check.Rows("TAStoreCfgs")) {
    for (const Cell& route : store["TravelRouteCfgs"].Items()) {
      const Cell rounds = route["RouteTGCfgs"];
      if (rounds.Count() == 0) continue;
      check.Require(rounds.Count() == 1, rounds, "the first contested route must have one round");
      const Cell round = rounds.At(0);
      const Cell own = check.Table("TGCfgs").Row("TG2001")["TGLevel"].Find("Level", "2");
      const Cell rival = GuideLevel(check, round["TGID"], round["TGLv"]);
      const std::string property = round["TGPropertyType"].Text();
      // A round that names one of the three properties is tested on that one alone. With any other
      // value the guide has to win on all three.
      const bool fixed = property == "Property1" || property == "Property2" || property == "Property3";
      for (const auto name : {"Property1", "Property2", "Property3"}) {
        if (fixed && property != name) continue;
        // A tie is not a win: 12 against 12 is reported.
        check.Require(own[name].Number() > rival[name].Number(), round,
                      fmt::format("TG2001 at level 2 must beat the rival on {}", name));
      }
      return;
    }
  }
}

// A cup opens against its weakest rival, so that the player wins a round before the harder ones.
void CheckCups(ContentCheck& check) {
  for (const Cell& cup : check.Rows("TourneyCfgs")) {
    const Cell rounds = cup["RoundCfgs"];
    // Cup rounds spell the column TGLV, contest rounds TGLv, so a lookup copied from one to the
    // other reads the wrong key.
    const double first = Score(GuideLevel(check, rounds.At(0)["TGID"], rounds.At(0)["TGLV"]));
    // The first round meets its own total and passes. Later rounds needn't rise steadily: 30, 45,
    // 30 is accepted, and 30, 45, 29 is reported for the last.
    for (const Cell& round : rounds.Items()) {
      check.Require(Score(GuideLevel(check, round["TGID"], round["TGLV"])) >= first, round["TGLV"],
                    "weaker than the rival of the first round");
    }
  }
}

void CheckSingleRows(ContentCheck& check) {
  for (const Cell& offer : check.Rows("ShopExcCfgs")) {
    const std::string kind = offer["Type"].Text();
    check.Require(kind == "DailyCash" || kind == "TourGuid", offer["Type"], "must be DailyCash or TourGuid");
  }
  check.Require(check.Table("NickNameCfgs").Count() >= 2, check.Table("NickNameCfgs"), "needs two rows or more");
  check.Require(check.Table("MoreGameUrlCfgs").Count() == 1, check.Table("MoreGameUrlCfgs"), "needs one row");

  const double note = check.Setting("SingGameSingLength").Number();
  for (const auto key : {"SingGameSingGoodRange", "SingGameSingPerfectRange"}) {
    // For a length of 100, a window of [0, 100] fits and [10, 101] does not, since both ends may
    // touch the limits.
    const Cell window = check.Setting(key);
    check.Require(window.At(0).Number() >= 0 && window.At(1).Number() <= note, window,
                  "must lie within SingGameSingLength");
  }
  const Cell longPerfect = check.Setting("SingGameStartAndEndPerfectRange");
  check.Require(longPerfect.At(1).Number() == 100, longPerfect, "must end at 100");
}

}  // namespace

// The steps hand nothing to each other, so a new check can go anywhere in this list.
void CheckTutorialRules(ContentCheck& check) {
  CheckUnlocks(check);
  CheckFirstSteps(check);
  CheckGuides(check);
  CheckGuideMap(check);
  CheckFirstContest(check);
  CheckCups(check);
  CheckSingleRows(check);
}
