"""The world map: sights by region, and the stores and routes that are laid over them in order."""

from features.services import area_services
from features.tourguides import BADGES_AT_LEVEL, TALKER, TOP_LEVEL, badge, rival_id, score
from features.unlocks import TOURNEY_ROUTES
from geography import AREAS, CULTURE, FUN, NATURE, REGIONS
from rows import CONTRACT, DIAMOND, MONEY, NOTES, PAINT, TIMBER, agency_level, condition, goods, jump, nice, strings

ROUTES_PER_STORE = 5
FIRST_CONTESTED_ROUTE = 3
HINT_WORDINGS = 3  # of the first hint of the spot quiz, for each kind of place
RECOMMENDED_SCORE = (0.25, 7, 70)  # a·n² + b·n + c, for n routes found
RIVAL_STRENGTH = 0.8  # of the recommended score
TILES_PER_STATION = 18  # on a bus tour, for a guide of the recommended score

# price, seconds to build, agency level, the guide whose badges its bus tours pay, the route puzzle's board and path
STORES = [
    (0, 0, 1, "TG2001", (4, 4), (9, 11)),
    (15_000, 120, 1, "TG1001", (4, 4), (10, 13)),
    (60_000, 180, 5, "TG2002", (4, 5), (12, 15)),
    (60_000, 180, 6, "TG2003", (5, 5), (15, 18)),
    (150_000, 180, 7, "TG3001", (5, 5), (17, 21)),
    (5_000_000, 7200, 8, "TG3002", (5, 6), (20, 24)),
]
ROUTE_COUNT = len(STORES) * ROUTES_PER_STORE

# summed service levels from which the look applies, main store, branch
STORE_LOOKS = [(0, "🏠", "🛖"), (8, "🏪", "🏡"), (18, "🏨", "🏢")]


def store_id(number):
    return f"TAStore_{1000 + number}"


def route_id(number):
    return f"Route_{1000 + number}"


def recommended_score(routes_found):
    a, b, c = RECOMMENDED_SCORE
    return a * routes_found**2 + b * routes_found + c


def build(out):
    looks = [{
        "Lv": level,
        "MainIconRes": out.sprite("ui", f"Store_Main_Icon_{n}", main), "MainPrefabs": f"Store_Main_Model_{n}",
        "BranchIconRes": out.sprite("ui", f"Store_Branch_Icon_{n}", branch), "BranchPrefabs": f"Store_Branch_Model_{n}",
    } for n, (level, main, branch) in enumerate(STORE_LOOKS, start=1)]

    for order, (region, areas) in enumerate(REGIONS.items(), start=1):
        out.add("SpawnAreaCfgs", {
            "ID": f"SpawnArea_{region}", "Order": order, "NameID": f"Region_{region}_Name", "DesID": f"Region_{region}_Des",
            "LanTypeForArea": [{"LanType": area.language, "ThirdAreaID": f"Area_{area.id}"} for area in areas],
            "SecondArea": [area_row(out, area, looks) for area in areas],
        })

    for number, store in enumerate(STORES, start=1):
        out.add("TAStoreCfgs", store_row(number, *store))
        out.add("RedDotExCfgs", {
            "ID": store_id(number), "IsAddRootDot": 1, "RedDotChildCfgs": [{"ID": f"{store_id(number)}_SpotSign_Item"}],
        })


def area_row(out, area, looks):
    name = f"Area_{area.id}"
    return {
        "ID": name, "Order": AREAS.index(area) + 1, "NameID": f"{name}_Name", "DesID": f"{name}_Des",
        "Coord": area.coord(), "DispatchCoord": area.coord(60, 70), "ServiceIds": area_services(area),
        "QTEFoodPool": [area.food_pack], "Place": [place_row(out, area, *place) for place in area.places],
        "LvBuilding": looks, "QTEShopItem": [{"QTEShopItemID": f"ShopItem_{1001 + (2 * AREAS.index(area) + n) % 12}"}
                                             for n in range(8)],
    }


def place_row(out, area, name, kind, emoji, scenery):
    place = f"Place_{name}"
    # The three candidates are of three kinds, so the first hint, the kind of place, already points at one; the
    # country and the place itself confirm it. Places of a kind take turns with the words of that first hint.
    neighbour, neighbour_kind = next(
        (other[0], other[1]) for other in area.places if other[0] != name and other[1] != kind)
    third_kind = next(other for other in (NATURE, CULTURE, FUN) if other not in (kind, neighbour_kind))
    abroad = AREAS[(AREAS.index(area) + 1) % len(AREAS)].places
    far_away = next(other[0] for other in abroad if other[1] == third_kind)
    same_kind = [other[0] for other in area.places if other[1] == kind]
    first_hint = f"Hint_{kind}_{(AREAS.index(area) + same_kind.index(name)) % HINT_WORDINGS + 1}"
    return {
        "ID": place, "NameID": f"{place}_Name", "DescriptionID": f"{place}_Des", "Type": kind,
        "PlaceIcon": out.sprite("travelspoticon", f"{place}_Icon", emoji), "ThemeID": f"Theme_{scenery}",
        "SignSucChatIDs": [f"Chat_Booked_{kind}", f"Chat_Booked_{area.id}"],
        "TGroupAnswerCfgID": [f"TGroupAnswer_{area.id}"],
        "BusTGroupCusOutStationChatPools": [f"Chat_Visited_{kind}"], "BusTGroupTGOutStationChatPools": ["Chat_HeadCount"],
        "RECOMMSpot": [{
            "ID": f"{place}_Quiz", "Tips": [first_hint, f"Hint_{area.id}", f"{place}_Hint"],
            "WrongID": [f"Place_{neighbour}", f"Place_{far_away}"],
        }],
    }


def store_row(number, price, build_seconds, level, guide, board, path):
    routes = range((number - 1) * ROUTES_PER_STORE + 1, number * ROUTES_PER_STORE + 1)
    conditions = [agency_level(level)] if level > 1 else []
    if number > 1:
        conditions.append(condition("NeedTAStoreAllSpotSign", store_id(number - 1)) | jump("JumpToSignSpot"))
    bus_score = nice(recommended_score(routes[-1]))
    tiles = [{"EleType": f"Property{n}", "Weight": 32} for n in (1, 2, 3)]
    tiles.append({"EleType": "Goods", "Args": strings(MONEY, nice(sign_price(routes[-1]) / 2)), "Weight": 4})
    return {
        "ID": store_id(number), "Price": price, "BuildCD": build_seconds, "TABuildCond": conditions,
        "ExplorePrice": strings(*(explore_price(route) for route in routes)), "TGExploreCD": 60 * min(number, 2),
        **{f"ExploreTGScoreRatio{name}": str(ratio) for name, ratio in zip("ABC", RECOMMENDED_SCORE)},
        "ExploreGameIDs": [f"ExploreMap{n}" for n in (number - 2, number - 1) if n >= 0],
        "ExploreAwardPools": [{"GoodsID": goods_id} for goods_id in (NOTES, MONEY, DIAMOND, TIMBER, PAINT)],
        "BusTGroupAwardGoodsId": badge(guide), "BusTGroupTGScore": bus_score, "BusTGroupDiffLv": bus_score * TILES_PER_STATION,
        "OneLineGridSize": strings(*board), "OneLineTargetStepRange": strings(*path), "OneLineSpotRange": strings(3, 4),
        "OneLineServiceRange": strings(1, 2), "OneLineObstacleRange": strings(2, 3),
        "EliminateGridSize": strings(7, 5), "EliminateEle": tiles,
        "QTELiveRoom": [{"QTELiveRoomID": f"LiveRoom_{1001 + n}"} for n in range(8)],
        "TravelRouteCfgs": [route_row(route) for route in routes],
    }


def explore_price(route):
    """A fifth more a route up to the fifteenth, a tenth more after it: from the fourth store on an explore is often
    paid for twice, and at a fifth a route the fifth store's took all the coins saved between two tries."""
    return nice(1200 * 1.2 ** min(route, 15) * 1.1 ** max(route - 15, 0))


def sign_price(route):
    """The first route carries the agency through its first hour, so the second is a leap."""
    return 60 if route == 1 else nice(130 * 1.18 ** (route - 2))


def route_row(number):
    rounds = negotiation(number)
    awards = [goods(DIAMOND, 10 + number), goods(NOTES, 15 * number)] + ([goods(CONTRACT, number)] if number >= 10 else [])
    return {
        # From the third store on an explore is tried again as often as the energy allows: its cost stops growing.
        "ID": route_id(number), "AddExplorePowerLimit": 4, "AddExplorePowerConsume": 2 if number <= 10 else 0,
        "OpenUpAward": awards if rounds else [], "RouteTGCfgs": rounds,
        "RouteLV": [{
            "Level": 0, "SignTime": str(8 + number // 5), "SignCoins": sign_price(number),
            "AwardSpotScore": 15 + 5 * number, "PerCusGoodRate": 4 + number // 4,
        }],
    }


def badge_free_rival():
    """Guides stop short of the first level that takes badges until a player has some, and nothing before the tourney
    asks for them. Up to its route a rival is therefore kept below the best property of a green guide at that level,
    once in each of the three properties, so that the story guides win two of three rounds whichever two are free."""
    return 3 * score(1, min(BADGES_AT_LEVEL) - 1) * max(TALKER)


def negotiation(route):
    """One round until the second guide has joined, then two, and three from the third store on."""
    if route < FIRST_CONTESTED_ROUTE:
        return []
    count = 1 if route <= 4 else 2 if route <= 10 else 3
    quality = 1 + route * 4 // (ROUTE_COUNT + 1)
    wanted = RIVAL_STRENGTH * recommended_score(route)
    if route <= TOURNEY_ROUTES:
        wanted = min(wanted, badge_free_rival())
    level = max([n for n in range(1, TOP_LEVEL + 1) if score(quality, n) <= wanted], default=1)
    return [{"TGID": rival_id(quality), "TGLv": level, "TGPropertyType": f"Property{(route + n) % 3 + 1}"} for n in range(count)]
