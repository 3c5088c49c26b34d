"""The facilities of the hall and the street: nine levels each, with a new look at levels 4 and 7."""

from dataclasses import dataclass

from features.unlocks import DISPATCH_ROUTES
from rows import (PAINT, TIMBER, condition, effect, facility_level, from_agency_level, goods, jump, nice, signed_routes,
                  world_map_open)

LEVELS = range(1, 10)
LEVELS_PER_LOOK = 3
AGENCY_LEVEL = (1, 1, 2, 3, 4, 5, 6, 7, 9)
DELIVERY_SECONDS = (0, 0, 10, 30, 60, 120, 300, 600, 1200)
MATERIALS = {4: [goods(TIMBER, 2), goods(PAINT, 1)], 7: [goods(TIMBER, 6), goods(PAINT, 4)]}
FIRST_CUP_STATION_LEVEL = 5

# Minutes in which a first level's online orders repay its price; each further level takes longer.
PAYBACK_MINUTES = 17
PAYBACK_GROWTH = 1.7
ONLINE_ORDER_MINUTES_KEPT = 60


def each(kind, amount):
    return lambda level, price: [effect(kind, amount)]


def first_then(kind, first, later):
    return lambda level, price: [effect(kind, first if level == 1 else later)] if level == 1 or later else []


def online_orders(level, price):
    rate = nice(price / (PAYBACK_MINUTES * PAYBACK_GROWTH ** (level - 1)))
    return [effect("AddPerMinOnlineOrder", rate), effect("AddOnlineOrderLimit", rate * ONLINE_ORDER_MINUTES_KEPT)]


def new_desk(level, price):
    """A desk first draws more customers; its later levels take bookings by phone."""
    return [effect("SubSignCusIntv", 1.2)] if level == 1 else online_orders(level, price)


def shop(wares, first_sale, seconds):
    def effects(level, price):
        sale = effect(f"AddPerCusConsum{wares}", first_sale if level == 1 else nice(first_sale * 0.4 * 1.6 ** (level - 1)))
        return [sale, effect(f"AddConsum{wares}Dur", seconds)] if level == 1 else [sale]
    return effects


@dataclass
class Facility:
    id: str
    opens_at: int  # agency level
    price: int  # of level 1; nominal for one that is there from the start
    effects: tuple
    default: bool = False
    needs: tuple = ()  # further conditions of level 1
    opens_feature: bool = False  # has a text that says so
    slot: str = ""  # when the id does not end in it


def desk(number, opens_at, price):
    return Facility(f"Hall_Desk{number}", opens_at, price, (new_desk,),
                    needs=(facility_level(f"Hall_Desk{number - 1}"),) if number > 2 else (), opens_feature=number == 2)


# In the order of the facility lists, which is roughly the order of buying.
FACILITIES = [
    Facility("Hall_Counter", 1, 90, (online_orders, first_then("SubCounterDealDur", 0.2, 0.3)), default=True),
    Facility("Hall_Desk1", 1, 70, (online_orders,), default=True),
    Facility("Hall_Plant", 1, 50, (online_orders,)),
    desk(2, 1, 240),
    Facility("Hall_Trash", 1, 280, (online_orders,), needs=(facility_level("Hall_Desk2"),), opens_feature=True),
    Facility("Hall_DrinkShop", 1, 450, (shop("Drink", 40, 5),)),
    Facility("Hall_Floor", 1, 130, (online_orders, each("AddNormalCusHallMoveSpeed", 0.03)), default=True),
    Facility("Hall_Carpet", 2, 650, (online_orders,)),
    desk(3, 2, 1000),
    Facility("Hall_FoodShop", 2, 1600, (shop("Food", 100, 7),)),
    Facility("Hall_Aircon", 3, 2400, (online_orders, each("AddSignSucCusConsumePCT", 400))),
    desk(4, 3, 3200),
    Facility("Hall_EquipShop", 3, 4500, (shop("Equip", 220, 9),)),
    Facility("Hall_Bookcase", 3, 20000, (online_orders,), needs=(facility_level("Hall_EquipShop"),),
             opens_feature=True),
    desk(5, 4, 15000),
    desk(6, 6, 60000),
    Facility("Outside_TravelWall1", 1, 220, (online_orders,), default=True),
    Facility("Outside_OutsideCarpet", 1, 100, (online_orders,)),
    Facility("Outside_Sign", 1, 360, (first_then("SubSignCusIntv", 1.5, 0.25),), opens_feature=True),
    Facility("Outside_TravelDoor", 1, 150, (first_then("AddOutsideQueueLimit", 0, 1), online_orders), default=True),
    Facility("Outside_Road", 1, 120, (each("SubSpawnWanderCusIntv", 0.2), online_orders), default=True),
    Facility("Outside_Mailbox", 1, 110, (each("AddLeafletLimit", 1), online_orders), default=True),
    Facility("Outside_Sunshade", 2, 800, (online_orders, each("AddSubNatureConsumIntv", 1))),
    Facility("Outside_AdsBoard", 2, 1300, (first_then("SubSignCusIntv", 1, 0.2), online_orders)),
    Facility("Outside_CampingStarting", 3, 2800, (each("AddLeafletLimit", 2), online_orders), slot="Publicity"),
    Facility("Outside_Station", 4, 20000, (first_then("AddVehicleCusNumLimit", 6, 2),),
             needs=(world_map_open(), signed_routes(DISPATCH_ROUTES)), opens_feature=True),
]

# Never bought: the upper floor shows the shop front's level, and the bus the station's.
FOLLOWERS = ("Outside_TravelWall2", "Outside_Vehicle")


def price_of(facility, level):
    growth = {1: 2.6, 2: 2.3, 3: 2.0}.get(facility.opens_at, 1.8)
    return nice(facility.price * growth ** (level - 1))


def score_of(facility, level):
    return 5 * (facility.opens_at + level)


def build(out):
    for facility in FACILITIES:
        levels = [look(facility.id, level) | purchase(facility, level) for level in LEVELS]
        add_facility(out, facility.id, levels, facility.slot, IsShowEquip=1, IsDefault=int(facility.default),
                     UnlockDesID=f"{facility.id}_Opens" if facility.opens_feature else "")
    for facility_id in FOLLOWERS:
        add_facility(out, facility_id, [look(facility_id, level) for level in LEVELS])


def add_facility(out, facility_id, levels, slot="", **keys):
    place, name = facility_id.split("_")
    out.add("ViewEquipCfgs", {
        "ID": facility_id, "Sorting": len(out.tables["ViewEquipCfgs"]) + 1, "DecType": slot or name,
        "ViewEquipType": "TravelHall" if place == "Hall" else "Outside", **keys, "EquipLVs": levels,
    })


def look(facility_id, level):
    number = (level - 1) // LEVELS_PER_LOOK + 1
    kind = "Hall_Desk" if facility_id.startswith("Hall_Desk") else facility_id
    return {
        "ID": f"{facility_id}_{level}", "Level": level, "NameID": f"{facility_id}_Name_{number}",
        "DescriptionID": f"{kind}_Des", "ItemIcon": f"{kind}_Icon_{number}",
        "ItemPrefab": f"{kind}_Model_{number}",
    }


def purchase(facility, level):
    price = price_of(facility, level)
    effects = [made for make in facility.effects for made in make(level, price) if float(made["Value"][0])]
    conditions = from_agency_level(max(facility.opens_at, AGENCY_LEVEL[level - 1]))
    if level == 1:
        conditions += facility.needs
    if facility.id == "Outside_Station" and level >= FIRST_CUP_STATION_LEVEL:
        cup = f"Tourney_{1001 + level - FIRST_CUP_STATION_LEVEL}"
        conditions.append(condition("NeedTourneyBestRank", cup, 5) | jump("JumpToTourney"))
    return {
        "Price": 0 if facility.default and level == 1 else price, "VideoFixCoin": 70,
        "DeliverSecond": DELIVERY_SECONDS[level - 1], "BuyConsums": MATERIALS.get(level, []), "BuyCond": conditions,
        "Affects": [effect("AddMainTAScore", score_of(facility, level))] + effects,
    }
