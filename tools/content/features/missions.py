"""The chain of starter missions, the daily missions and the achievements."""

from rows import (CONTRACT, DIAMOND, ENERGY, LEAFLET, MONEY, NOTES, PAINT, TICKET, TIMBER, action, agency_level, facility_level,
                  goods, income, jump, signed_routes)

# Where the Go button leads, by what a mission counts. A running total shares its text and jump with the plain count.
JUMPS = {
    "DistributFlyerCount": "JumpToSendFlyer", "ReceptionCusCount": "JumpToHall", "EarnMoney": "JumpToHall",
    "TakeNetMoney": "JumpToHall", "CleanGarbageCount": "JumpToHall", "DrinkShopSaleCount": "JumpToHall",
    "FoodShopSaleCount": "JumpToHall", "EquipShopSaleCount": "JumpToHall", "ComeCusCount": "JumpToSendFlyer",
    "UpLvEquipCount": "JumpToHallEquipList", "UpTALvToLv": "JumpToAgentLvL", "SignSpotCount": "JumpToSignSpot",
    "ExploreGameCount": "JumpToExplore", "RecruitTGCount": "JumpToRecruitGuide", "UpLvTGCount": "JumpToUpgradeGuide",
    "StationGroupCount": "JumpToStation", "DispatchTGTGroupCount": "JumpToTourGroup", "SignServiceCount": "JumpToSpotService",
    "UseLuckyDrawCount": "JumpToOutsideLotteryMachine", "StartTourneyCount": "JumpToTourney",
    "InGameStoreConsumeCount": "JumpToStore",
}


def count(kind, target):
    plain = kind.removeprefix("Total")
    text = f"Action_{plain}_Once" if target == 1 else f"Action_{plain}"
    return {"NameID": text} | action(kind, target) | (jump(JUMPS[plain]) if plain in JUMPS else {})


def facility(facility_id, level=1):
    kind, way = ("UpLvHallEquip", "Hall") if facility_id.startswith("Hall_") else ("UpLvOutsideEquip", "Outside")
    text = "Action_Buy" if level == 1 else "Action_Upgrade"
    return {"NameID": text} | action(kind, level, facility_id) | jump(f"JumpTo{way}EquipDetail", facility_id)


def hire(assistant):
    return {"NameID": "Action_Hire"} | action("UpLvAssToLv", 1, assistant) | jump("JumpToRecruitEmployee", assistant)


def train(guide, level):
    return {"NameID": "Action_Upgrade"} | action("UpTGToLv", level, guide) | jump("JumpToUpgradeGuide", guide)


def coins(amount):
    return goods(MONEY, amount)


def gems(amount):
    return goods(DIAMOND, amount)


# Each asks for a state or a running total, so doing things early never strands the player.
STARTER_MISSIONS = [
    (facility("Hall_Plant"), coins(40)),
    (count("TotalDistributFlyerCount", 3), coins(40)),
    (facility("Outside_OutsideCarpet"), coins(40)),
    (count("TotalReceptionCusCount", 8), coins(60)),
    (facility("Hall_Desk2"), coins(60)),
    (hire("Ass_Sales1"), goods(LEAFLET, 3)),
    (facility("Hall_Desk1", 2), coins(60)),
    (count("TotalTakeNetMoney", 50), coins(80)),
    (hire("Ass_Sales2"), gems(5)),
    (facility("Hall_Trash"), coins(60)),
    (count("TotalCleanGarbageCount", 2), coins(100)),
    (facility("Hall_DrinkShop"), coins(100)),
    (count("TotalDrinkShopSaleCount", 3), coins(120)),
    (facility("Outside_Sign"), coins(100)),
    (facility("Hall_Counter", 2), goods(LEAFLET, 3)),
    (hire("Ass_Counter"), coins(120)),
    (count("TotalDistributFlyerCount", 10), coins(150)),
    (count("UpTALvToLv", 2), gems(20)),
    (facility("Hall_Carpet"), coins(250)),
    (hire("Ass_Cleaner"), goods(TIMBER, 2)),
    (facility("Hall_Desk3"), coins(400)),
    (hire("Ass_Sales3"), goods(PAINT, 1)),
    (facility("Hall_FoodShop"), coins(500)),
    (hire("Ass_Drink"), coins(300)),
    (hire("Ass_Cashier"), goods(TICKET, 3)),
    (count("ComeCusCount", 6), coins(500)),
    (facility("Outside_AdsBoard"), goods(TIMBER, 4)),
    (facility("Hall_DrinkShop", 2), coins(500)),
    (facility("Outside_TravelWall1", 3), goods(PAINT, 2)),
    (count("TotalUpLvEquipCount", 16), coins(900)),
    (count("UpTALvToLv", 3), gems(30)),
    (facility("Outside_TravelWall1", 4), coins(1200)),
    (facility("Hall_EquipShop"), gems(10)),
    (facility("Hall_Desk4"), goods(TIMBER, 4)),
    (hire("Ass_Sales4"), coins(1000)),
    (count("TotalEquipShopSaleCount", 8), coins(2000)),
    (hire("Ass_Security"), goods(PAINT, 2)),
    (facility("Outside_CampingStarting"), goods(LEAFLET, 10)),
    (hire("Ass_Publicity"), goods(TIMBER, 4)),
    (facility("Hall_Counter", 4), coins(1500)),
    (hire("Ass_Food"), goods(TICKET, 5)),
    (facility("Hall_Aircon"), goods(PAINT, 2)),
    (facility("Hall_FoodShop", 2), coins(1500)),
    (facility("Hall_Floor", 4), goods(PAINT, 2)),
    (hire("Ass_Gear"), gems(10)),
    (facility("Hall_DrinkShop", 4), coins(2500)),
    (facility("Hall_EquipShop", 2), coins(3000)),
    (facility("Hall_FoodShop", 3), coins(3000)),
    (count("TotalUpLvEquipCount", 44), coins(4000)),
    # The map shelf takes some ten minutes of saving: a goal on the way.
    (count("TotalUpLvEquipCount", 48), coins(2000)),
    (facility("Hall_Bookcase"), coins(3000)),
    (count("TotalSignSpotCount", 2), goods(NOTES, 40)),
    (train("TG2001", 3), goods(ENERGY, 20)),
    (count("TotalSignSpotCount", 4), gems(30)),
    (count("RecruitTGCount", 2), goods(NOTES, 60)),
    (count("UpTALvToLv", 4), gems(40)),
    (count("TotalSignSpotCount", 5), coins(8000)),
    (count("TotalBuildedTAStoreCount", 2) | jump("JumpToBuildBranch", "TAStore_1002"), goods(ENERGY, 30)),
    (count("TotalSignSpotCount", 7), coins(10000)),
    (facility("Outside_Station"), gems(30)),
    (count("TotalStationGroupCount", 1), goods(CONTRACT, 20)),
    (count("TotalDispatchTGTGroupCount", 1), goods(NOTES, 100)),
    # The station's second level takes some eight minutes of saving: a goal on the way.
    (count("TotalUpLvEquipCount", 66), coins(5000)),
    (facility("Outside_Station", 2), goods(TICKET, 8)),
    (count("TotalUseLuckyDrawCount", 1), gems(20)),
    (count("TotalSignSpotCount", 9), goods(ENERGY, 20)),
    (count("TotalSignSpotCount", 10), goods(CONTRACT, 30)),
    (count("TotalSignServiceCount", 2), gems(50)),
    # Each later store waits for an agency level; the goals lead there before they ask for its routes.
    (count("UpTALvToLv", 5), gems(40)),
    (count("TotalBuildedTAStoreCount", 3) | jump("JumpToBuildBranch", "TAStore_1003"), goods(ENERGY, 30)),
    # Its five routes take half an hour: a goal for each of them, which pays toward the next explore's energy.
    (count("TotalSignSpotCount", 12), goods(ENERGY, 25)),
    (count("TotalSignSpotCount", 13), goods(ENERGY, 25)),
    (count("TotalSignSpotCount", 14), goods(ENERGY, 25)),
    # The four guides by then stop at the first level that takes badges, below what the third store's last explores
    # and all of the fourth's recommend; the next draws bring a blue and then a purple guide for a few gems.
    (count("RecruitTGCount", 6), goods(NOTES, 200)),
    (count("TotalSignSpotCount", 15), gems(60)),
    # The agency's score for the sixth level comes a little after the fifteenth route; a bus tour meanwhile.
    (count("TotalStationGroupCount", 2), goods(CONTRACT, 20)),
    (count("UpTALvToLv", 6), gems(50)),
    (count("TotalBuildedTAStoreCount", 4) | jump("JumpToBuildBranch", "TAStore_1004"), goods(ENERGY, 40)),
    (count("TotalSignSpotCount", 16), goods(ENERGY, 50)),
    (count("TotalSignSpotCount", 17), goods(ENERGY, 50)),
    (count("TotalSignSpotCount", 18), goods(NOTES, 300)),
    (count("StartTourneyCount", 1), gems(100)),
    # Past the first cup the routes' rivals outdo every guide below the first level that takes badges. The bus tours
    # of the first store pay the badges of its guide, the first one recruited; once past that level, travel notes
    # train it on, and the 19th and 20th routes open the second cup.
    (count("TotalStationGroupCount", 4), goods(NOTES, 200)),
    (count("TotalStationGroupCount", 6), gems(40)),
    (train("TG2001", 6), goods(NOTES, 300)),
    (train("TG2001", 8), gems(40)),
    (count("TotalSignSpotCount", 19), goods(ENERGY, 30)),
    (count("TotalSignSpotCount", 20), gems(60)),
    # The last two stores open at levels 7 and 8; each level's goal is followed by the way to the new store's site.
    (count("UpTALvToLv", 7), gems(60)),
    (count("TotalBuildedTAStoreCount", 5) | jump("JumpToBuildBranch", "TAStore_1005"), goods(ENERGY, 50)),
    # The fifth store's later routes have rivals that only guides well past their badge wall beat; a bus tour at a
    # time leads on meanwhile.
    (count("TotalSignSpotCount", 21), goods(ENERGY, 30)),
    *[(count("TotalStationGroupCount", tours), goods(NOTES, 100) if tours % 2 else gems(20)) for tours in range(8, 24)],
    (count("TotalSignSpotCount", 22), goods(ENERGY, 30)),
    (count("TotalSignSpotCount", 23), goods(ENERGY, 30)),
    (count("TotalSignSpotCount", 24), goods(ENERGY, 30)),
    (count("TotalSignSpotCount", 25), goods(NOTES, 600)),
    (count("UpTALvToLv", 8), gems(80)),
    (count("TotalBuildedTAStoreCount", 6) | jump("JumpToBuildBranch", "TAStore_1006"), goods(ENERGY, 60)),
]

# One mission of each pool is drawn per day: what to do, when it may be drawn, award.
DAILY_POOLS = {
    "All": [(count("CompleteDailyMission", 4), None, gems(30))],
    "Street": [(count("DistributFlyerCount", 30), None, gems(10))],
    "Hall": [(count("CleanGarbageCount", 10), None, goods(TIMBER, 3)), (count("TakeNetMoney", 2000), None, goods(TIMBER, 3))],
    "Shops": [(count("DrinkShopSaleCount", 20), None, goods(PAINT, 2)),
              (count("FoodShopSaleCount", 20), facility_level("Hall_FoodShop"), goods(PAINT, 2)),
              (count("EquipShopSaleCount", 20), facility_level("Hall_EquipShop"), goods(PAINT, 2))],
    "Money": [(count("EarnMoney", 10000), None, income(5, 800))],
    "Visitors": [(count("CompleteSpMissionCount", 2), agency_level(2), gems(10)),
                 (count("InGameStoreConsumeCount", 1), agency_level(3), gems(10))],
    "World": [(count("ExploreGameCount", 2), signed_routes(2), goods(NOTES, 60))],
    "Tours": [(count("StationGroupCount", 1), facility_level("Outside_Station"), goods(CONTRACT, 15)),
              (count("DispatchTGTGroupCount", 2), signed_routes(15), gems(10))],
}

# kind: its steps
ACHIEVEMENTS = {
    "TotalReceptionCusCount": (50, 300, 2000, 10000),
    "TotalEarnMoney": (10_000, 200_000, 5_000_000, 100_000_000),
    "TotalDistributFlyerCount": (30, 200, 1000),
    "TotalCleanGarbageCount": (15, 100, 600),
    "TotalUpLvEquipCount": (10, 50, 120, 200),
    "ComeCusCount": (5, 12, 20),
    "TotalCompleteSpMissionCount": (3, 20, 80),
    "TotalExclusionBehav6Count": (2, 15),
    "TotalExclusionBehav7Count": (2, 15),
    "UpTALvToLv": (3, 6, 10),
    "TotalSignSpotCount": (5, 15, 30),
    "RecruitTGCount": (3, 8, 15),
    "TotalStationGroupCount": (3, 20, 80),
    "TotalDispatchTGTGroupCount": (5, 30, 120),
    "TotalSignServiceCount": (5, 15, 30),
}
GEMS_PER_STEP = (10, 30, 80, 200)


def build(out):
    for order, (mission, award) in enumerate(STARTER_MISSIONS, start=1):
        out.add("TutorialMissionCfgs", {"ID": f"TutorialMission_{order}", "Order": order, **mission, "Awards": [award]})

    for pool, missions in DAILY_POOLS.items():
        out.add("DMTypeCfgs", {"ID": f"Daily_{pool}", "Type": pool, "DailyMissionCfgs": [
            {"ID": f"Daily_{pool}_{n}", "Weight": 10, **mission, "Unlock": [needs] if needs else [], "Awards": [award]}
            for n, (mission, needs, award) in enumerate(missions, start=1)
        ]})

    for kind, targets in ACHIEVEMENTS.items():
        for step, target in enumerate(targets):
            out.add("AchievementCfgs", {
                "ID": f"Achievement_{kind}_{step + 1}", "NameID": f"Achievement_{kind}_Name",
                "DescriptionID": count(kind, target)["NameID"], "Order": len(out.tables["AchievementCfgs"]) + 1,
                **action(kind, target), "Awards": [gems(GEMS_PER_STEP[step])],
            })
