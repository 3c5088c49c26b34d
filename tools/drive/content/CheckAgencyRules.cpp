// What the rules of the bag, the street, the hall and the missions take for granted about their rows.

#include "drive/content/RuleHelpers.h"
#include "hall/model/CostumeCfgs.h"
#include "hall/model/SlotTypes.h"

namespace {

// Tests the content tables against limits that span several rows, tables or settings, and reports
// breaches through the one ContentCheck that all steps share. CheckAgencyRules runs eight steps,
// from settings to agency levels. No step hands a result to the next, so their order decides
// nothing but the order of the reports. Within a step, effects are summed by EffectTotal or
// AllEffects, the number that a condition asks for is read by Demanded, and the numbering of
// levels is left to RequireCounting.
constexpr size_t kBagSlots = 100;
constexpr double kShortestInterval = 2;
// This is 16777216. A 32-bit float has 24 significant bits, so 16777217 is the first whole number
// that it cannot hold, and adding 1 at the limit changes nothing.
constexpr double kLargestExactFloat = 1 << 24;
// 86400. The comparison with it is strict, so 86399 seconds, 23:59:59, is the longest time that
// passes.
constexpr double kSecondsPerDay = 24 * 60 * 60;

// Adds up one kind of effect over facilities, staff and service skills, for limits that must hold
// after all effects. An effect placed in a fourth table would not be counted until that table is
// added here.
double AllEffects(const ContentCheck& check, std::string_view kind) {
  return EffectTotal(check.Table("ViewEquipCfgs"), kind) + EffectTotal(check.Table("AssistantCfgs"), kind) +
         EffectTotal(check.Table("ServiceSkillCfgs"), kind);
}

// Finds a facility by the place it fills, not by its row id. The result may be a cell that does
// not exist, so a caller that depends on the row has to test Exists(), as the loop over the desks
// does.
Cell FacilityAt(const ContentCheck& check, std::string_view slot) {
  return check.Table("ViewEquipCfgs").Find("DecType", slot);
}

void CheckSettings(ContentCheck& check) {
  // These are single numbers, and 0 is refused as well as a negative value.
  for (const auto key : {"KeepBackGroundRestart", "OfflineNatuCusSignIntv", "OfflineRecvExplorePowerIntv",
                         "OfflineInBusCusIntv", "NormalCusMoveSpeed", "StoryChatCusMoveSpeed", "CusTotalLimit",
                         "AddFlyerIntv", "HallSpeedAddIntv", "HallDoubleDailyCount", "DebuffCusPerHPAddExplorePower",
                         "ADLotteryRecovIntv", "TGTourMissionCD", "TGTourMissionADRefreshLimit", "WMMinScale",
                         "WMDefaultScale", "BusTGroupGoodRateConvertToContract", "SingGameSymbolSpace"}) {
    check.Require(check.Setting(key).Number() > 0, check.Setting(key), "must be above 0");
  }
  // These settings hold lists, and the test reads the first value alone.
  for (const auto key : {"GarbageIntv", "LotteryNeedTickets", "SpCusBuffComeIntv", "SpCusDebuffComeIntv",
                         "ExpatriatesIntv", "EntrustIntv", "QTEMissionIntv"}) {
    check.Require(check.Setting(key).At(0).Number() > 0, check.Setting(key), "must start with a value above 0");
  }
  for (const auto& key : check.Table("GameSettings").Keys()) {
    const Cell range = check.Setting(key);
    // Ranges are known by their names: the key ends in "Range", or it is WanderCusIntv. A new
    // range under another kind of name has to be added here to be tested.
    if (!key.ends_with("Range") && key != "WanderCusIntv") continue;
    // The ends may be equal, so [3, 3] passes, while [5, 2] and a list of three values are
    // reported.
    check.Require(range.Count() == 2 && range.At(0).Number() <= range.At(1).Number(), range, "must be [least, most]");
  }
  // The reverse of the settings above: 0 and negative values are the ones that pass.
  check.Require(check.Setting("StoryChatCD").Number() <= 0, check.Setting("StoryChatCD"),
                "above 0 it stalls waiting stories");
  // The setting repeats a count, so adding or removing a news row means changing it too.
  check.Require(check.Setting("NewsTabloidTotalCount").Number() == check.Table("NewsTabloidCfgs").Count(),
                check.Setting("NewsTabloidTotalCount"), "must be the number of news rows");

  // Pairs an interval with the effect that shortens it. WanderCusIntv is a range, and its least
  // value is the first to drop under the limit, so that one is paired.
  const std::pair<Cell, const char*> intervals[] = {{check.Setting("NatuCusSignIntv"), "SubSignCusIntv"},
                                                    {check.Setting("NatuCusCostIntv"), "AddSubNatureConsumIntv"},
                                                    {check.Setting("WanderCusIntv").At(0), "SubSpawnWanderCusIntv"}};
  for (const auto& [interval, effect] : intervals) {
    // An interval of 10 with effects of 8 in sum leaves 2 and passes; effects of 8.5 leave 1.5 and
    // are reported. A new effect row can therefore break a setting that nobody touched.
    check.Require(interval.Number() - AllEffects(check, effect) >= kShortestInterval, interval,
                  "must stay at 2 seconds or more after all effects");
  }
  // The times are looked up by key in whichever table they stand, so a new table that uses one of
  // these names comes under the limit as well.
  for (const auto key : {"DeliverSecond", "Seniority", "Duration", "BuildCD", "TGroupDur", "TGExploreCD"}) {
    for (const Cell& time : check.Everywhere(key))
      check.Require(time.Number() < kSecondsPerDay, time, "clocks show no days");
  }
}

void CheckGoodsAndUnlocks(ContentCheck& check) {
  const Cell table = check.Table("InBagItemCfgs");
  // Counts the kinds of goods, not what a player holds: the 101st row is reported.
  check.Require(table.Count() <= kBagSlots, table, "the bag has only 100 slots");
  for (const Cell& goods : table.Items()) {
    const double limit = goods["TotalCount"].Number();
    // A TotalCount below 1 means no limit. A DefaultAmount of 50 passes with a TotalCount of 0,
    // but is reported with one of 20.
    check.Require(limit < 1 || goods["DefaultAmount"].Number() <= limit, goods["DefaultAmount"], "is above TotalCount");
  }
  for (const Cell& offer : check.Table("ShopExcCfgs").All("ItemPool")) {
    check.Require(offer["ExcGoods"].Count() > 0, offer["ExcGoods"], "needs at least one goods");
  }
  for (const auto kind : {"TGSolo", "TGMore", "TGFinal", "StationLottery", "HeadHunter"}) {
    const Cell pools = check.Table("LuckyDrawCfgs");
    // The report points at the whole table, since a missing pool has no cell of its own to name.
    check.Require(pools.Find("Type", kind)["Award"].Count() > 0, pools, fmt::format("needs a {} pool", kind));
  }

  // A condition of another kind would leave its feature locked for good. Adding a name here
  // silences the report but does not make the unlocks watch that kind.
  const std::set<std::string> watched = {"NeedSignSpotCount",  "NeedOutsideEquipLv", "NeedHallEquipLv",
                                         "NeedSignDeskAmount", "NeedTravelAgencyLv", "PleaseWaite"};
  for (const Cell& feature : check.Rows("SystemUnlockCfgs")) {
    check.Require(feature["Consume"].Count() == 0, feature["Consume"], "a feature with a price is never unlocked");
    for (const Cell& condition : feature["Unlock"].Items()) {
      check.Require(watched.contains(condition["Type"].Text()), condition["Type"], "unlocks do not watch this kind");
    }
  }
  // The first tutorial's purchase must open none of them.
  std::set<std::string> purchases = {check.Table("GuideCfgs").Row("cguide_1005")["Values"].At(0).Text()};
  for (const auto feature : {"DoubleFunc", "FBtn_Spot", "FBtn_Ass"}) {
    const Cell condition = check.Table("SystemUnlockCfgs").Row(feature)["Unlock"].At(0);
    // The set begins with the facility of the first tutorial and grows by one facility per
    // feature, so insert fails if a feature shares its facility with that tutorial or with an
    // earlier feature. The kind is tested first: both NeedHallEquipLv and NeedOutsideEquipLv end
    // in "EquipLv", and the value of another kind never enters the set.
    check.Require(
        condition["Type"].Text().ends_with("EquipLv") && purchases.insert(condition["Value"].At(0).Text()).second,
        condition, "its tutorial starts only on a facility purchase of its own");
  }
}

void CheckFacilities(ContentCheck& check) {
  for (const Cell& facility : check.Rows("ViewEquipCfgs")) {
    RequireCounting(check, facility["EquipLVs"], "Level");
    const std::string slot = facility["DecType"].Text();
    // The row's type decides which enum has to know the place: ESlotViewMain for "Outside",
    // ESlotViewHall for everything else.
    const bool outside = facility["ViewEquipType"].Text() == "Outside";
    check.Require(outside ? ParseEnum<ESlotViewMain>(slot).has_value() : ParseEnum<ESlotViewHall>(slot).has_value(),
                  facility["DecType"], "no such place");
  }
  for (const std::string slot : {"Counter", "Desk1", "Desk2", "Desk3", "Desk4", "Desk5", "Desk6"}) {
    const Cell facility = FacilityAt(check, slot);
    const bool fromTheStart = slot == "Counter" || slot == "Desk1";
    // The comparison works both ways. Counter and Desk1 must have an IsDefault of 1, and the other
    // desks must not: a 1 on Desk3 gives true == false and is reported.
    check.Require(facility.Exists() && (facility["IsDefault"].Number() == 1) == fromTheStart, facility["IsDefault"],
                  "the game starts with the counter and the first desk, and no other desk");
    const Cell delivery = facility["EquipLVs"].At(0)["DeliverSecond"];
    // Holds for the two starting facilities alone. For Desk2 to Desk6 the first half is true, so
    // their first level may take time to deliver.
    check.Require(!fromTheStart || delivery.Number() == 0, delivery, "must be 0");
  }
  // The sums of these effects start at 0, so the first level of the facility has to bring a part
  // of its own. The same effect on a later level does not satisfy the check.
  const std::pair<const char*, const char*> firstEffects[] = {
      {"Counter", "AddPerMinOnlineOrder"},   {"Counter", "AddOnlineOrderLimit"},  {"DrinkShop", "AddPerCusConsumDrink"},
      {"DrinkShop", "AddConsumDrinkDur"},    {"FoodShop", "AddPerCusConsumFood"}, {"FoodShop", "AddConsumFoodDur"},
      {"EquipShop", "AddPerCusConsumEquip"}, {"EquipShop", "AddConsumEquipDur"},  {"Station", "AddVehicleCusNumLimit"}};
  for (const auto& [slot, effect] : firstEffects) {
    const Cell level = FacilityAt(check, slot)["EquipLVs"].At(0);
    check.Require(EffectTotal(level, effect) > 0, level["Affects"], fmt::format("needs {}, which starts at 0", effect));
  }
  for (const auto& [follower, leader] : {std::pair{"Vehicle", "Station"}, {"TravelWall2", "TravelWall1"}}) {
    const Cell levels = FacilityAt(check, follower)["EquipLVs"];
    // The follower may have more levels than its leader, but not fewer: five levels of Station
    // need at least five rows for Vehicle.
    check.Require(levels.Count() >= FacilityAt(check, leader)["EquipLVs"].Count(), levels,
                  fmt::format("needs a row for each level of {}", leader));
  }
  // Reported on the facilities, though the sum takes in staff and service skills as well, so the
  // row to change may stand in another table.
  check.Require(AllEffects(check, "AddOnlineOrderLimit") <= kLargestExactFloat, check.Table("ViewEquipCfgs"),
                "the online order limit grows past what a float holds exactly");
  // Money is the one goods refused in these lists, because it has a field of its own.
  for (const auto key : {"BuyConsums", "LvConsums"}) {
    for (const Cell& cost : check.Everywhere(key))
      check.Require(cost["GoodsID"].Text() != "goods_money", cost, "use Price");
  }
}

void CheckStaff(ContentCheck& check) {
  int salesmen = 0;
  for (const Cell& assistant : check.Rows("AssistantCfgs")) {
    RequireCounting(check, assistant["AssistantLVs"], "Level");
    check.Require(assistant["BaseMove1"].Number() > 0, assistant["BaseMove1"], "must be above 0");
    const Cell hiring = assistant["AssistantLVs"].At(0);
    // The count goes up only for salesmen, since the job is tested before the increment. The first
    // one needs no desks, the second row must demand at least 2 and the third at least 3. The
    // order of the rows matters: moving a salesman changes the number asked of him.
    if (assistant["Job"].Text() == "Salesman" && ++salesmen > 1) {
      check.Require(Demanded(hiring["LVCond"], "NeedSignDeskAmount") >= salesmen, hiring["LVCond"],
                    fmt::format("needs {} desks, or the salesman walks out", salesmen));
    }
    // Other jobs pass by the first half. A guard must bring the effect with the hiring level,
    // since a later level would come too late.
    check.Require(assistant["Job"].Text() != "Security" || EffectTotal(hiring, "AddSecurityGuardAtk") > 0,
                  hiring["Affects"], "needs AddSecurityGuardAtk, which starts at 0");
  }
}

void CheckCustomers(ContentCheck& check) {
  // First by position, not by id: a row put above it becomes the one that must meet all three
  // demands, which are no condition, a weight above 0 and a liking for the default route.
  const Cell first = check.Table("CustomerCfgs").At(0);
  check.Require(first["ComeCond"].Count() == 0 && first["ComeWeight"].Number() > 0 &&
                    first["LikePlaceIDs"].Contains(check.Setting("DefaultSignRoute").At(0).Text()),
                first, "the first customer must come from the start and like the first route");
  for (const Cell& customer : check.Rows("CustomerCfgs")) {
    const Cell bands = customer["CusRelationCfgs"];
    RequireCounting(check, bands, "Lv");
    const Cell end = bands.At(bands.Count() - 1)["LikeabilityEnd"];
    // The last band has no next one to pass into, so its end lies between 1000000000 and
    // 2147483647, the largest signed 32-bit number. An end of 3000000000 is reported although it
    // is out of reach.
    check.Require(end.Number() >= 1e9 && end.Number() <= INT32_MAX, end, "must be out of reach, yet fit 32 bits");
  }
  for (const auto& [table, key] : {std::pair{"CustomerCfgs", "CusRelationCfgs"},
                                   {"ShopExcCfgs", "ItemPool"},
                                   {"DMTypeCfgs", "DailyMissionCfgs"},
                                   {"TAStoreCfgs", "TravelRouteCfgs"}}) {
    for (const Cell& row : check.Rows(table)) {
      for (const Cell& nested : row[key].Items()) {
        // Nested rows repeat the id of the row around them. One copied from another row with its
        // old FID is caught here.
        check.Require(nested["FID"].Text() == row["ID"].Text(), nested["FID"], "must be the row's id");
      }
    }
  }

  // The developer panel and the tutorials call visitors by id, and the ids do not follow the behaviours.
  struct Visitor {
    const char *id, *behaviour;
    // The least number of values that the behaviour reads; more are accepted.
    size_t arguments;
  };
  // The first count follows a table: one value more than there are rarities. Four rows in
  // TGRarityCfgs ask for 5 values, and a fifth row asks for another.
  const Visitor visitors[] = {{"SpeCus_7", "Behav1", 1 + check.Table("TGRarityCfgs").Count()},
                              {"SpeCus_3", "Behav2", 2},
                              {"SpeCus_4", "Behav3", 3},
                              {"SpeCus_8", "Behav4", 1},
                              {"SpeCus_1", "Behav5", 3},
                              {"SpeCus_6", "Behav6", 4},
                              {"SpeCus_2", "Behav7", 10},
                              {"SpeCus_5", "Behav8", 3}};
  for (const auto& [id, behaviour, count] : visitors) {
    const Cell visitor = check.Table("SpecCustomerCfgs").Row(id);
    check.Require(visitor["SpecCusBehavType"].Text() == behaviour, visitor["SpecCusBehavType"],
                  fmt::format("must be {}", behaviour));
    check.Require(visitor["SpecCusAffArgs"].Count() >= count, visitor["SpecCusAffArgs"],
                  fmt::format("needs {} values", count));
    // behaviour is a const char*, so a plain == with a literal would compare addresses. The
    // string_view makes it compare the text.
    const std::string kind =
        std::string_view(behaviour) == "Behav6" || std::string_view(behaviour) == "Behav7" ? "Debuff" : "Buff";
    check.Require(visitor["CusType"].Text() == kind, visitor["CusType"], "must be " + kind);
  }
  // These two give goods whose count follows a formula: the goods, the formula, then the formula's own values.
  const std::map<std::string, size_t> formulaArguments = {
      {"None", 1},  {"OfflineMultiple", 2},      {"TALvRatioAndLowerLimit", 2}, {"AAddBMultFindRoute", 2},
      {"Func5", 3}, {"BestBuffSignPriceMult", 1}};
  for (const auto id : {"SpeCus_4", "SpeCus_5"}) {
    const Cell arguments = check.Table("SpecCustomerCfgs").Row(id)["SpecCusAffArgs"];
    // The second argument carries the name of the formula in its "Value".
    const auto formula = formulaArguments.find(arguments.At(1)["Value"].Text());
    // The 2 stands for the goods and the formula, so Func5 with its 3 values needs 5 arguments,
    // and None needs 3. The test against end() must come first, since formula->second may not be
    // read there.
    check.Require(formula != formulaArguments.end() && arguments.Count() >= 2 + formula->second, arguments,
                  "needs the goods, a known formula and all of its values");
  }
  for (const Cell& costume : check.Rows("CostumeCfgs")) {
    // The number comes from the enum, so a slot added to ESkinSlotType obliges all costumes to
    // name it.
    check.Require(costume["CostumeInfo"].Count() == EnumValues<ESkinSlotType>().size(), costume["CostumeInfo"],
                  "must name every slot, since figures are reused");
  }
}

void CheckMissions(ContentCheck& check) {
  RequireCounting(check, check.Table("TutorialMissionCfgs"), "Order");
  for (const Cell& mission : check.Table("DMTypeCfgs").All("DailyMissionCfgs")) {
    // Begins anew for each mission: two missions may award the same goods, but one mission may not
    // name them twice.
    std::set<std::string> awarded;
    for (const Cell& goods : mission.All("GoodsID"))
      check.Require(awarded.insert(goods.Text()).second, goods, "is named twice");
  }
  for (const Cell& mail : check.Rows("MailboxCfgs")) {
    // A running total stays above its target once it is reached, so the Limit is what stops the
    // mail after the first time.
    check.Require(!mail["ActionType"].Text().starts_with("Total") || mail["Limit"].Number() == 1, mail["Limit"],
                  "must be 1, or a running total sends the mail again and again");
  }
  for (const Cell& job : check.Rows("SpecialMissionCfgs")) {
    // A Duration below 1 means that the job is not timed, and then it may ask for payment.
    check.Require(job["Duration"].Number() < 1 || job["Consume"].Count() == 0, job["Consume"],
                  "a timed job takes no payment");
  }
}

void CheckStories(ContentCheck& check) {
  for (const Cell& chat : check.Rows("StoryChatCfgs")) {
    const Cell messages = chat["ChatMsg"];
    check.Require(messages.Find("ChatFlag", "1").Exists(), messages, "needs a first message, with ChatFlag \"1\"");
    for (const Cell& message : messages.Items()) {
      for (const Cell& action : message["ChatActionArgs"].Items()) {
        const Cell next = action["NextID"];
        // Looked up among the messages of the same chat, so an action cannot lead into another
        // chat.
        check.Require(next.Text().empty() || messages.Row(next.Text()).Exists(), next, "no such message");
        // An empty NextID ends the chat. A message with one action may do that; where it offers
        // two, both have to lead on.
        check.Require(!next.Text().empty() || message["ChatActionArgs"].Count() == 1, next,
                      "a chat must not end on a choice");
      }
    }
  }
  for (const auto table : {"TGroupAnswerCfgs", "NPCEventCfgs", "RouteStoryCfgs"}) {
    for (const Cell& row : check.Rows(table)) {
      // Gathers the actions of just the chat that this row names. An action with the right id in
      // another chat does not count.
      const auto actions = check.Table("StoryChatCfgs").Row(row["StoryChatID"].Text()).All("ChatActionArgs");
      for (const Cell& named : row.All("StoryChatActionID")) {
        check.Require(
            std::ranges::any_of(actions, [&](const Cell& action) { return action["ID"].Text() == named.Text(); }),
            named, "the chat has no such action");
      }
    }
  }
}

// Each level's agency score can be earned with what the level before allows, without winning a cup.
void CheckAgencyLevels(ContentCheck& check) {
  RequireCounting(check, check.Table("TravelAgencyLvCfgs"), "Lv");
  for (const Cell& level : check.Rows("TravelAgencyLvCfgs")) {
    // Starts from 0 for each level and takes in the purchases open at all lower levels, so
    // MainTAScore is compared with a running total, not with the gain since the level before.
    double available = 0;
    for (const auto& [table, levels, conditions] :
         {std::tuple{"ViewEquipCfgs", "EquipLVs", "BuyCond"}, {"AssistantCfgs", "AssistantLVs", "LVCond"}}) {
      for (const Cell& purchase : check.Table(table).All(levels)) {
        // What demands this level cannot help to reach it. For level 3, a purchase that demands
        // level 3 or 4 is skipped, and one that demands level 2 counts.
        if (Demanded(purchase[conditions], "NeedTravelAgencyLv") >= level["Lv"].Number()) continue;
        // A purchase tied to a tourney rank is left out, so the score stays within reach of a
        // player who never wins one.
        if (!purchase[conditions].Find("Type", "NeedTourneyBestRank").Exists())
          available += EffectTotal(purchase, "AddMainTAScore");
      }
    }
    check.Require(level["MainTAScore"].Number() <= available, level["MainTAScore"],
                  fmt::format("out of reach: the level before allows {}", available));
  }
}

}  // namespace

void CheckAgencyRules(ContentCheck& check) {
  CheckSettings(check);
  CheckGoodsAndUnlocks(check);
  CheckFacilities(check);
  CheckStaff(check);
  CheckCustomers(check);
  CheckMissions(check);
  CheckStories(check);
  CheckAgencyLevels(check);
}
