"""The explore game: its maps, the goods that lie on them, and the people a guide meets on the way."""

from dialogue import THEM, add_chat
from features.world import RECOMMENDED_SCORE
from rows import DIAMOND, LEAFLET, MONEY, NOTES, PAINT, TIMBER, formula_goods, goods, signed_routes, strings

KNOWLEDGE, ELOQUENCE, STAMINA = "Property1", "Property2", "Property3"
ON_THE_WAY, FINAL = "NormalNPC1", "FinalAward"

# Columns, rows, the fog tiles that a guide of the recommended score can pay for, and the nearest and farthest that
# the goal lies. Each map lets the guide walk a little more than twice the way there. The third and fourth maps serve
# the third to fifth stores, whose explores the guides meet at the badge wall, three quarters of the recommended score
# or less: their fog is priced so that such a guide still reaches the goal on most tries.
MAPS = [
    (5, 5, 12, (3, 5)),
    (5, 6, 13, (4, 6)),
    (6, 6, 19, (4, 7)),
    (6, 7, 20, (5, 7)),
    (7, 7, 18, (5, 8)),
    (7, 8, 20, (6, 9)),
]
TILE_COST_SPREAD = (0.7, 1.3)
TILES_PER_AD = 2  # for each of the three pools
USUAL_TILE_COUNT = 15  # sizes what encounters cost and give, whatever the map


def growing(goods_id, base, per_route):
    return formula_goods(goods_id, "AAddBMultFindRoute", base, per_route)


def signings(count):
    """Money worth some customers on the best route."""
    return formula_goods(MONEY, "BestBuffSignPriceMult", count)


def tile_cost(tile_count):
    """The coefficients of one tile's cost, when the recommended score pays for that many."""
    return [f"{coefficient / tile_count:.4f}" for coefficient in RECOMMENDED_SCORE]


def points(pool, tiles):
    """Points of one property, worth some fog tiles."""
    return {"ActionType": pool, "CountType": "Func5", "Value": tile_cost(USUAL_TILE_COUNT / tiles)}


# Stage, weight, goods. The final ones lie at the goal once a store has no route left to find.
FINDS = [
    ("NormalAward1", 60, growing(NOTES, 5, 1.5)),
    ("NormalAward1", 40, signings(3)),
    ("NormalAward2", 40, growing(TIMBER, 1, 0.1)),
    ("NormalAward2", 35, growing(PAINT, 1, 0.05)),
    ("NormalAward2", 25, goods(DIAMOND, 3)),
    (FINAL, 45, growing(NOTES, 30, 6)),
    (FINAL, 30, signings(15)),
    (FINAL, 15, goods(DIAMOND, 15)),
]

# Id, who, stage, routes to sign first, and each answer as (cost, award). The last answer is always free.
ENCOUNTERS = [
    ("NPCEvent_2006_A_1", "Role_Cus_2", ON_THE_WAY, 0,
     [(points(STAMINA, 1), growing(NOTES, 8, 2)), (None, points(KNOWLEDGE, 1))]),
    ("NPCEvent_Student", "Role_Cus_3", ON_THE_WAY, 0,
     [(points(KNOWLEDGE, 1), goods(DIAMOND, 4)), (None, points(ELOQUENCE, 1))]),
    ("NPCEvent_Picnic", "Role_Cus_6", ON_THE_WAY, 0,
     [(signings(1), points(STAMINA, 3)), (None, points(STAMINA, 1))]),
    ("NPCEvent_Woodcutter", "Role_Cus_8", ON_THE_WAY, 3,
     [(points(STAMINA, 1), growing(TIMBER, 2, 0.15)), (None, points(KNOWLEDGE, 1))]),
    ("NPCEvent_Painter", "Role_Cus_7", ON_THE_WAY, 5,
     [(points(ELOQUENCE, 1), growing(PAINT, 1, 0.1)), (None, points(STAMINA, 1))]),
    ("NPCEvent_Photographer", "Role_Cus_5", ON_THE_WAY, 7,
     [(goods(LEAFLET, 2), points(ELOQUENCE, 3)), (None, signings(2))]),
    ("NPCEvent_Rival", "Role_TG9001", ON_THE_WAY, 9,
     [(points(KNOWLEDGE, 2), signings(8)), (points(ELOQUENCE, 2), growing(NOTES, 15, 4)), (None, None)]),
    ("NPCEvent_Dig", "Role_Cus_10", FINAL, 0,
     [(points(KNOWLEDGE, 1), goods(DIAMOND, 25)), (None, growing(NOTES, 30, 6))]),
    ("NPCEvent_Breakdown", "Role_Cus_12", FINAL, 10,
     [(points(STAMINA, 1), signings(30)), (None, signings(12))]),
]
ENCOUNTER_WEIGHT = 15


def build(out):
    for number, size in enumerate(MAPS):
        out.add("ExploreMapCfg", map_row(f"ExploreMap{number}", *size))
    out.add("ExploreMapCfg", tutorial_map())
    for encounter in ENCOUNTERS:
        add_encounter(out, *encounter)


def map_row(map_id, columns, rows, tile_count, goal_range):
    cells = columns * rows
    common, rare = cells // 10, cells // 20
    nearest, farthest = goal_range
    a, b, c = tile_cost(tile_count)
    # An ad's refill can only grow in a straight line: this one meets the tile cost at 0 and at 20 routes.
    growth = float(a) * 20 + float(b)
    return {
        "ID": map_id,
        "MapXCount": columns,
        "MapYCount": rows,
        "FinalAwardIsSpotPct": 80,
        "NormalNPCEventRange": strings(1, cells // 20),
        "NormalPropAwardRange": strings(common, common + 1),
        "NormalAward1FragRange": strings(common - 1, common),
        "NormalPropAward2Range": strings(rare, rare + 1),
        "NormalAward2FragRange": strings(rare, rare + 1),
        "ADAddAction": round(float(c) * TILES_PER_AD),
        "ADAddActionGrow": f"{growth * TILES_PER_AD:.2f}",
        "ActionRatioA": a,
        "ActionRatioB": b,
        "ActionRatioC": c,
        "ActionFloatRange": strings(*TILE_COST_SPREAD),
        "FinalAwardDisWeight": [f"{distance}:1" for distance in range(nearest, farthest + 1)],
        "GoodsAward": [{"AwardTags": [stage], "Weight": weight, **find} for stage, weight, find in FINDS],
        "ObstacleRange": [
            {"ContinueCount": 2, "ObstacleCount": strings(cells // 30, cells // 20)},
            {"ContinueCount": 1, "ObstacleCount": strings(1, 2)},
        ],
        "FinalAwardGrid": [{"Weight": 1}],
    }


def tutorial_map():
    """Cheap even tiles, nothing in the way, all goods hidden, and a refill that is sure to reach the goal."""
    return map_row("ExploreMap_Guide3", 6, 6, 15, (6, 6)) | {
        "FinalAwardIsSpotPct": 100,
        "NormalAward1FragRange": strings(4, 4),
        "NormalAward2FragRange": strings(2, 2),
        "ADAddAction": 60,
        "ActionFloatRange": strings(0.9, 1.1),
        "ObstacleRange": [],
    }


def add_encounter(out, event, role, stage, routes, answers):
    def actions(items, points_key, goods_key):
        return [
            {"ID": f"{option}_{goods_key}", "StoryChatActionID": option,
             points_key if "ActionType" in item else goods_key: [item]}
            for option, item in zip(options, items) if item
        ]

    chat = add_chat(out, event, "ExploreGame", role, [THEM, [[] for _ in answers]])
    options = [f"{chat}_2{letter}" for letter in "abc"]
    costs, awards = zip(*answers)
    out.add("NPCEventCfgs", {
        "ID": event,
        "AwardTags": [stage],
        "Weight": ENCOUNTER_WEIGHT,
        "StoryChatID": chat,
        "ConsumeAction": actions(costs, "APConsume", "GoodsConsume"),
        "AwardAction": actions(awards, "APAward", "GoodsAward"),
        "UnlockCond": [signed_routes(routes)] if routes else [],
    })
