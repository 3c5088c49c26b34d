"""The regulars, the special visitors and the other people who come by."""

from cast import add_role
from features.world import ROUTE_COUNT, route_id
from rows import (CONTRACT, DIAMOND, LEAFLET, MONEY, NOTES, PAINT, TIMBER, agency_level, facility_level, goods,
                  signed_routes, strings)

# The last band never ends: a customer who reached its end would stop coming.
FRIENDSHIP_STARTS = (0, 60, 300, 1200, 2_000_000_000)
REGULARS_WITH_A_STORY = 4

# when they start to come, chance to take a leaflet, first gift, look
REGULARS = [
    (None, 90, goods(MONEY, 30), ("Smile_Light", "Hair_Short_Brown", "Tee_Red", "Blue")),
    (None, 80, goods(MONEY, 40), ("Old_Light", "Hat_Straw_Yellow_Grey", "Floral_Pink", "White", "", "Bag_Purple")),
    (None, 85, goods(LEAFLET, 3), ("Freckles_Tan", "Hair_Pigtails_Black", "Hoodie_Yellow", "Bare")),
    (facility_level("Hall_DrinkShop"), 65, goods(MONEY, 150), ("Glasses_Brown", "Hair_Side_Black", "Suit_Blue", "Navy", "Cup")),
    (agency_level(2), 80, goods(DIAMOND, 5), ("Lashes_Dark", "Hair_Curly_Brown", "Camera_Green", "Brown")),
    (facility_level("Hall_FoodShop"), 90, goods(MONEY, 400), ("Grin_Tan", "Hair_Bald_Black", "Stripes_Orange", "Bare", "IceCream")),
    (agency_level(3), 70, goods(PAINT, 2), ("Lashes_Light", "Hat_Beret_Red_Blond", "Dress_Purple", "Bare")),
    (facility_level("Hall_EquipShop"), 85, goods(TIMBER, 3), ("Beard_Light", "Hat_Bucket_Green_Ginger", "Jacket_Brown", "Green", "Map")),
    (signed_routes(4), 75, goods(DIAMOND, 10), ("Shades_Brown", "Hair_Long_Blond", "Floral_Blue", "Bare")),
    (signed_routes(8), 70, goods(NOTES, 50), ("Moustache_Dark", "Hat_Fedora_Brown_Grey", "Coat_Grey", "Brown")),
    (signed_routes(14), 80, goods(DIAMOND, 20), ("Smile_Tan", "Hair_Bun_Pink", "Dress_White", "Bare", "Balloon_Pink")),
    (signed_routes(22), 60, goods(DIAMOND, 40), ("Shades_Light", "Hair_Bob_Grey", "Coat_Red", "Black", "", "Suitcase_Yellow")),
]

# id, behaviour, when it starts to come, times a day, the behaviour's arguments, look
SPECIALS = [
    # Influencer: customers to bring, seconds between passes, customers per pass.
    ("SpeCus_1", 5, agency_level(2), 4, (8, 3, 2), ("Shades_Light", "Hair_Pigtails_Pink", "Dress_Yellow", "Bare", "Selfie")),
    # Scalper: seconds of work, seconds between queue lures, customers per lure, hit points, reach, damage per tap,
    # seconds between hits, seconds between street lures, unused, most customers taken.
    ("SpeCus_2", 7, agency_level(3), 5, (45, 8, 1, 15, 2, 1, 0.15, 6, 0, 6),
     ("Shades_Tan", "Hat_Beanie_Black_Black", "Coat_Brown", "Black", "Tickets")),
    # Sponsor: minutes of online orders, least money.
    ("SpeCus_3", 2, facility_level("Outside_Sign"), 6, (10, 600),
     ("Moustache_Light", "Hat_Top_Purple_Grey", "Suit_Purple", "Purple", "", "MoneyBag")),
    # Guide master: goods, count formula and its arguments.
    ("SpeCus_4", 3, signed_routes(2), 4, (NOTES, "AAddBMultFindRoute", 30, 6),
     ("Old_Brown", "Hat_Graduate_Black_Grey", "Guide_Red", "Grey", "Map")),
    # Contract master: the same.
    ("SpeCus_5", 8, signed_routes(10), 4, (CONTRACT, "AAddBMultFindRoute", 10, 1),
     ("Glasses_Tan", "Hair_Side_Grey", "Suit_Grey", "Grey", "Scroll")),
    # Poacher: seconds of work, hit points, damage per tap, seconds between hits.
    ("SpeCus_6", 6, facility_level("Hall_FoodShop"), 5, (40, 10, 1, 0.15),
     ("Sly_Light", "Hat_Fedora_Black_Black", "Suit_Black", "Black", "Leaflets")),
    # Head hunter: chance of badges in percent, then the badges offered per guide quality.
    ("SpeCus_7", 1, signed_routes(5), 3, (60, 6, 5, 3, 2),
     ("Lashes_Dark", "Hair_Bob_Brown", "Suit_Navy", "Navy", "Magnifier", "Briefcase")),
    # Reviewer: share of the score between this agency level and the next.
    ("SpeCus_8", 4, agency_level(3), 2, (0.03,), ("Grin_Brown", "Hat_Headset_Black_Blue", "Hoodie_Green", "Grey", "Megaphone")),
]
TROUBLEMAKERS = {6, 7}

OTHERS = {
    "3020": ("Smile_Tan", "Hair_Side_Brown", "Jacket_Teal", "Navy"),
    "Aunt": ("Old_Tan", "Hat_Safari_Orange_Grey", "Camera_Orange", "Brown", "", "Suitcase_Red"),
    "Mayor": ("Moustache_Brown", "Hat_Top_Black_Grey", "Sash_Red", "Black"),
    "Host": ("Grin_Light", "Hair_Spiky_Blue", "Suit_Pink", "White", "Balloon_Yellow"),
    "Blank": ("Shades_Tan", "Hat_Safari_Grey_Grey", "Guide_Grey", "Grey", "Flag_Grey"),
}


def build(out):
    for number, regular in enumerate(REGULARS, start=1):
        add_regular(out, number, *regular)
    for special in SPECIALS:
        add_special(out, *special)
    for name, look in OTHERS.items():
        add_role(out, name, *look)


def liked_routes(number):
    """Everybody likes the first route, so there is always something to book, and a third of the others."""
    return [route_id(n) for n in range(1, ROUTE_COUNT + 1) if n == 1 or n % 3 == number % 3]


def add_regular(out, number, comes_with, leaflet_chance, gift, look):
    customer = f"Cus_{number}"
    third = ("NewStory", f"Story_{customer}") if number <= REGULARS_WITH_A_STORY else ("GoodsAward", PAINT, 3)
    awards = [("",), ("GoodsAward", DIAMOND, 5), third, ("GoodsAward", DIAMOND, 30)]
    out.add("CustomerCfgs", {
        "ID": customer, "RoleID": add_role(out, customer, *look), "ComeWeight": 10, "LikePlaceIDs": liked_routes(number),
        "WanderAccProb": leaflet_chance, "SignLikeability": 2, "EntrustLikeability": 15, "SpotRecomLikeability": 10,
        "Awards": [gift], "ComeCond": [comes_with] if comes_with else [],
        "CusRelationCfgs": [{
            "Lv": level, "LikeabilityStart": FRIENDSHIP_STARTS[level - 1], "LikeabilityEnd": FRIENDSHIP_STARTS[level],
            "UnlockType": award[0], "UnlockArgs": strings(*award[1:]),
        } for level, award in enumerate(awards, start=1)],
    })


def add_special(out, visitor, behaviour, comes_with, per_day, arguments, look):
    out.add("SpecCustomerCfgs", {
        "ID": visitor, "RoleID": add_role(out, visitor, *look), "ComeWeight": 10, "DailyLimit": per_day - 1,
        "CusType": "Debuff" if behaviour in TROUBLEMAKERS else "Buff", "SpecCusBehavType": f"Behav{behaviour}",
        "FeaturesDes": [f"{visitor}_Effect"], "AffectDesIds": [f"{visitor}_Effect"],
        "AgreeLeaveTalkId": f"{visitor}_Agree", "CancelLeaveTalkId": f"{visitor}_Cancel",
        "EntranceMoveSpeed": "1.1", "InWorkMoveSpeed": "0.9", "LeaveMoveSpeed": "1.5",
        "ComeCond": [comes_with], "SpecCusAffArgs": [{"Value": value} for value in strings(*arguments)],
    })
