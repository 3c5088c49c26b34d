"""The tourney: five cups of five rounds, their venues and rival agencies, and the skills of the match."""

import math

from rows import CONTRACT, DIAMOND, NOTES, TICKET, condition, signed_routes, strings

KNOWLEDGE, ELOQUENCE, STAMINA, WHITE = range(4)
ALONG_ROW = 0

# Type, icon, arguments, effect templates. The texts spell the arguments out: change both together.
PIECE_SKILLS = [
    ("AroundXEliminate", "💣", [1], ["Blast"]),
    ("ConvertOtherXEleProperty", "🌫️", [3, WHITE], ["Mist"]),
    ("EliminateXOtherSkillEle", "✂️", [2], ["Snip"]),
    ("ExtraAddPropertyX", "🍀", [3], []),
    ("DoubleAddPropertyX", "📣", [2], []),
    ("ComboAddPropertyX", "🌈", [0.5], []),
    ("ExtraAddPowerX", "⚡", [1], ["FlyingIcon", "Sparkle"]),
    ("RandomXEliminate", "🚀", [4], ["Rocket", "Blast"]),
    ("GetOtherXSkillEle", "🧲", [1], ["FlyingIcon"]),
    ("RandomScrollXY", "🌀", [2], []),
]
STATION_CARDS = [
    ("ConvertOtherXEleProperty", "🌧️", [6, WHITE], ["Mist"]),
    ("EliminateXOtherSkillEle", "🛃", [3], ["Snip"]),
    ("AddXPCTRemainYPropertyTarget", "📖", [50, KNOWLEDGE], ["Collect"]),
    ("DestroyAllXProperty", "🎙️", [ELOQUENCE], []),
    ("RecoverFullPower", "🔋", [], ["Sparkle"]),
    ("BalanceProperty", "⚖️", [STAMINA], ["Sparkle"]),
    ("SpawnFullSkillEle", "🧰", [], ["Sparkle"]),
    ("ExchangeAllEle", "🔄", [], []),
    ("RandomeDestroyXProperty", "🥾", [5, STAMINA], []),
    ("RandomeXWhiteSpread", "❄️", [2, ALONG_ROW, 1], ["Mist"]),
]

# One per branch store: theme, the piece that drops most, and the piece skills in play. Early venues keep to the
# friendly skills.
VENUES = [
    ("City", KNOWLEDGE, [1, 4, 5, 6, 7, 8]),
    ("Coast", ELOQUENCE, [1, 2, 4, 5, 7, 8]),
    ("Forest", STAMINA, [1, 3, 4, 6, 8, 10]),
    ("Ancient", KNOWLEDGE, [1, 2, 3, 5, 6, 7, 9]),
    ("Desert", ELOQUENCE, [1, 2, 4, 5, 7, 8, 9, 10]),
    ("Snow", STAMINA, range(1, 11)),
]
PIECE_WEIGHT, FAVOURED_PIECE_WEIGHT, WHITE_PIECE_WEIGHT = 28, 34, 10

AGENCIES_PER_CUP = 5
AGENT_ROLES = ["Role_Agent_1", "Role_Agent_2", "Role_Agent_3"]

# Icon, entry fee, routes to sign first, venues, and each round's rival guide as (quality, level).
CUPS = [
    ("🥉", 20_000, 0, [1, 2, 3], [(1, 1), (1, 2), (1, 4), (2, 3), (2, 5)]),
    ("🥈", 35_000, 20, [1, 2, 3, 4], [(1, 3), (2, 3), (2, 4), (2, 7), (3, 6)]),
    ("🥇", 60_000, 23, [1, 2, 3, 4, 5], [(2, 5), (2, 7), (3, 6), (3, 8), (4, 7)]),
    ("🏆", 100_000, 26, [2, 3, 4, 5, 6], [(2, 8), (3, 7), (3, 9), (4, 8), (4, 10)]),
    ("👑", 180_000, 29, [2, 3, 4, 5, 6], [(3, 8), (3, 10), (4, 9), (4, 11), (4, 14)]),
]
LEVEL_1_SCORES = {1: 75, 2: 90, 3: 120, 4: 165}
SCORE_GROWTH_PER_LEVEL = 0.2

# Pieces of each property that a guide as good as the rival must clear in the first round; later rounds add one each.
EVEN_TARGET = 10
# A guide that is a tenth better than the rival at a property clears this share of a tenth of that target fewer (a tenth
# worse, as many more), down to the least share of it. The pieces are the rival's too, so a stronger guide has to win by
# play in fewer moves.
STRENGTH_SHARE = 2.0
LEAST_TARGET_SHARE = 1 / 3

# By round, in the first cup: the award for the first win and for later ones. The final's first win unlocks a level of
# the bus station instead.
FIRST_AWARDS = [(NOTES, 40), (CONTRACT, 20), (TICKET, 2), (DIAMOND, 60)]
REPEAT_AWARDS = [(NOTES, 8), (CONTRACT, 4), (NOTES, 16), (CONTRACT, 8), (DIAMOND, 10)]
AWARD_GROWTH_PER_CUP = 0.5
FIRST_STATION_LEVEL = 5


def build(out):
    build_skills(out, "Ele", 1001, PIECE_SKILLS)
    build_skills(out, "StationCard", 2001, STATION_CARDS)
    for number, venue in enumerate(VENUES, start=1):
        out.add("TourneyTAStoreCfgs", venue_row(number, *venue))
    for index, cup in enumerate(CUPS):
        out.add("TourneyCfgs", cup_row(out, index, *cup))


def build_skills(out, release_type, first_number, skills):
    for number, (kind, icon, arguments, effects) in enumerate(skills, start=first_number):
        skill = f"Tourney_Skill_{number}"
        row = {
            "ID": skill,
            "SkillReleaseType": release_type,
            "NameID": f"{skill}_Name",
            "DesID": f"{skill}_Des",
            "IconRes": out.sprite("ui", f"{skill}_Icon", icon),
            "Type": kind,
            "Args": strings(*arguments),
        }
        if release_type == "Ele":
            row |= {"PrefabRes": "TourneySkill_Marker", "ReleaseRes": "TourneySkill_Release"}
        row |= {f"FXRes{slot}": f"TourneyFX_{effect}" for slot, effect in enumerate(effects, start=1)}
        out.add("TourneySkillCfgs", row)


def venue_row(number, theme, favoured, skills):
    weights = [PIECE_WEIGHT] * 3 + [WHITE_PIECE_WEIGHT]
    weights[favoured] = FAVOURED_PIECE_WEIGHT
    return {
        "ID": f"TourneyVenue_{1000 + number}",
        "TAStoreID": f"TAStore_{1000 + number}",
        "ThemeCfgID": f"Theme_{theme}",
        "EliminateEle": [{"EleType": f"Property{kind}", "Weight": weight} for kind, weight in enumerate(weights, 1)],
        "SkillElePool": [{"SkillID": f"Tourney_Skill_{1000 + skill}", "Weight": 10} for skill in skills],
    }


def cup_row(out, index, icon, fee, routes, venues, rivals):
    cup = f"Tourney_{1001 + index}"
    station_level = f"Outside_Station_{FIRST_STATION_LEVEL + index}"
    previous_cup_won = condition("NeedTourneyBestRank", f"Tourney_{1000 + index}", len(rivals))
    return {
        "ID": cup,
        "Order": index + 1,
        "Price": fee,
        "NameID": f"{cup}_Name",
        "IconRes": out.sprite("ui", f"{cup}_Icon", icon),
        "TourneyTAStorePools": [f"TourneyVenue_{1000 + venue}" for venue in venues],
        "RoundCfgs": [
            round_row(cup, order, *rival) | round_awards(index, order, station_level)
            for order, rival in enumerate(rivals, start=1)
        ],
        "EnemyTACfgs": [agency_row(number) for number in range(index + 1, index + 1 + AGENCIES_PER_CUP)],
        "TourneyAwardPools": award_preview(station_level),
        "UnlockCond": [previous_cup_won, signed_routes(routes)] if index else [],
    }


def round_row(cup, order, quality, level):
    # As the rival's level row has it.
    rival_property = round(LEVEL_1_SCORES[quality] * (1 + SCORE_GROWTH_PER_LEVEL * (level - 1)) / 3)
    target = EVEN_TARGET + order - 1
    points_per_piece = rival_property / (STRENGTH_SHARE * target)
    # Half a piece less, so that the rival's own target comes out at the even target whatever the rounding.
    return {
        "ID": f"{cup}_Round{order}",
        "Order": order,
        "NameID": f"Tourney_Round{order}_Name",
        "WinRankDesID": f"Tourney_Round{order}_Won",
        "LoseRankDesID": f"Tourney_Round{order}_Lost",
        "TGID": f"TG{9000 + quality}",
        "TGLV": level,
        "TargetArgA": f"{rival_property + points_per_piece * (target - 0.5):.2f}",
        "TargetArgB": f"{points_per_piece:.3f}",
        "TargetArgC": str(math.ceil(target * LEAST_TARGET_SHARE)),
    }


def round_awards(cup_index, order, station_level):
    def scaled(amount):
        return round(amount * (1 + AWARD_GROWTH_PER_CUP * cup_index))

    goods_id, amount = REPEAT_AWARDS[order - 1]
    awards = {"AwardGoodsID": goods_id, "AwardGoodsNum": scaled(amount)}
    if order > len(FIRST_AWARDS):
        return awards | {"FirstAwardUnlockEquipLvID": station_level}
    goods_id, amount = FIRST_AWARDS[order - 1]
    return awards | {"FirstAwardGoodsID": goods_id, "FirstAwardGoodsNum": scaled(amount)}


def agency_row(number):
    agency = f"TourneyAgency_{1000 + number}"
    return {
        "ID": agency,
        "NameID": f"{agency}_Name",
        "VehicleLv": number,
        "RoleIDs": [AGENT_ROLES[number % len(AGENT_ROLES)]],
    }


def award_preview(station_level):
    def goods_entries(pool, awards):
        return [{"AwardPoolType": pool, "GoodsID": goods_id} for goods_id in dict(reversed(awards))]

    return [
        {"AwardPoolType": "BeforeChampion", "UnlockEquipLvID": station_level},
        *goods_entries("BeforeChampion", FIRST_AWARDS[1:]),
        *goods_entries("AfterChampion", REPEAT_AWARDS),
    ]
