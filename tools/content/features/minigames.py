"""The timed mini-games (food packing, hotel rooms, shop guiding, singing) and the visitors who ask for them."""

from rows import signed_routes

FOODS = {
    "Burger": "🍔", "Fries": "🍟", "Soda": "🥤", "Croissant": "🥐", "Coffee": "☕", "Apple": "🍎",
    "Sushi": "🍣", "Tea": "🍵", "Dumpling": "🥟", "Noodles": "🍜", "Pizza": "🍕", "Salad": "🥗",
    "IceCream": "🍦", "Taco": "🌮", "Corn": "🌽", "Cake": "🍰",
}

# The first three are served everywhere; the others are local specialities.
FOOD_PACKS = [
    ("Croissant", "Coffee"),
    ("Burger", "Fries", "Soda"),
    ("Cake", "Tea"),
    ("Sushi", "Sushi", "Tea"),
    ("Noodles", "Dumpling", "Dumpling", "Tea"),
    ("Pizza", "Salad", "IceCream"),
    ("Taco", "Taco", "Corn", "Soda"),
    ("Salad", "Apple", "Cake", "Coffee"),
]
PACK_AWARD_PER_FOOD = 0.08
WRONG_FOOD_PENALTY = 0.05

# A room's template shows some of these, as images of the sprites made here.
FURNITURE = {
    "Bed": "🛏️", "Bath": "🛁", "TV": "📺", "Sofa": "🛋️", "Plant": "🪴", "Piano": "🎹", "Computer": "💻",
    "Painting": "🖼️",
}
ROOM_COUNT = 8

# Icon, and the seconds that a customer stays at the shelf.
SHOP_ITEMS = [
    ("👒", 1.5), ("🕶️", 1), ("🧸", 1.5), ("🍫", 1), ("📷", 2), ("🧣", 1.5),
    ("🏺", 2), ("🪁", 1), ("🍯", 1), ("💍", 2.5), ("🪭", 1.5), ("🎸", 2),
]
SHELF_LAYOUT_COUNT = 3


def ids(prefix, *numbers):
    return [f"{prefix}_{1000 + number}" for number in numbers]


def singing(award):
    return {"SingArgs": [{"BaseAwardAmount": award}]}


def packing(award, *packs):
    return {"FoodArgs": [{"FoodPackIDs": ids("FoodPack", *packs), "BaseAwardAmount": award}]}


def check_in(award, *rooms):
    return {"LiveArgs": [{"RoomCfgIDs": ids("LiveRoom", *rooms), "BaseAwardAmount": award}]}


def shopping(award, *items):
    return {"ShopArgs": [{"ShopItemCfgIDs": ids("ShopItem", *items), "BaseAwardAmount": award}]}


# Picture, routes to sign first, and the game. They pay contracts, so they start when services are near.
MISSIONS = [
    ("🥡", 8, packing(12, 1, 2, 3)),
    ("🎤", 8, singing(6)),
    ("🏨", 10, check_in(6, 1, 2, 3, 4)),
    ("🛍️", 12, shopping(6, 1, 2, 3, 4, 5, 6)),
    ("🍱", 16, packing(15, 4, 5, 6, 7, 8)),
    ("🎶", 18, singing(11)),
    ("🛎️", 20, check_in(10, *range(1, 9))),
    ("🎁", 22, shopping(10, *range(3, 13))),
]


def build(out):
    build_food(out)
    build_hotel(out)
    build_shop(out)
    build_missions(out)


def named(row_id):
    return {"ID": row_id, "NameID": f"{row_id}_Name"}


def build_food(out):
    for name, icon in FOODS.items():
        out.add("QTEFoodCfgs", named(f"Food_{name}") | {"ResID": out.sprite("ui", f"QTEFood_{name}", icon)})
    for number, foods in enumerate(FOOD_PACKS, start=1001):
        out.add("QTEFoodPacCfgs", named(f"FoodPack_{number}") | {
            "PrefabName": f"QTEFoodPack_{len(foods)}Slots",
            "QTEFoodIDs": [f"Food_{name}" for name in foods],
            "AwardRatio": f"{PACK_AWARD_PER_FOOD * len(foods):.2f}",
            "PunishRatio": str(WRONG_FOOD_PENALTY),
        })


def build_hotel(out):
    for name, icon in FURNITURE.items():
        out.add("QTELiveEquipCfgs", named(f"LiveEquip_{name}") | {"ResID": out.sprite("ui", f"QTELive_{name}", icon)})
    for number in range(1001, 1001 + ROOM_COUNT):
        out.add("QTELiveRoomCfgs", named(f"LiveRoom_{number}") | {"PrefabName": f"QTELiveRoom_{number}"})


def build_shop(out):
    for number, (icon, seconds) in enumerate(SHOP_ITEMS, start=1001):
        out.add("QTEShopItemCfgs", named(f"ShopItem_{number}") | {
            "ShopDur": str(seconds),
            "ResID": out.sprite("ui", f"QTEShop_Item_{number}", icon),
        })
    for number in range(1001, 1001 + SHELF_LAYOUT_COUNT):
        out.add("QTEShopCabinetCfgs", {"ID": f"ShopCabinet_{number}", "PrefabName": f"QTEShopCabinet_{number}"})


def build_missions(out):
    for number, (picture, routes, game) in enumerate(MISSIONS, start=1001):
        mission = f"QTEMission_{number}"
        out.add("QTEMissionCfgs", named(mission) | game | {
            "DesID": f"{mission}_Des",
            "IllRes": out.sprite("ui", f"Illu_{mission}", picture),
            "Weight": routes,  # the later, better-paid ones come more often
            "UnlockCond": [signed_routes(routes)],
        })
