"""Local partners: five in every country, each with a skill that grows with it."""

import math

from bag import BLUE, GOLD, GREEN, PLAIN, PURPLE
from geography import AREAS
from rows import INK, effect, panel, signed_routes

LEVELS = range(1, 6)
SIGN_BONUS_PERCENT_PER_LEVEL = 3
PIN_DISTANCE = 95

# kind: tint, scenery at its bus stop
KINDS = {"Food": (GOLD, "City"), "Live": (PURPLE, "City"), "Traffic": (BLUE, "Mountain"), "Play": (GREEN, "Funfair"),
         "Buy": (PLAIN, "City")}

# skill kind, its effect, amount per level, icon; the partners take them in turn
SKILLS = [
    ("ExploreGameTGExpDouble", "AddExploreGameTGExpDoublePCT", 3, "📗"),
    ("HallDoubleDurExtend", "AddHallDoubleDur", 15, "⏱️"),
    ("AddCusInBus", "AddCusInBusPCT", 3, "👫"),
    ("OpenUpGameLoseToWin", "AddOpenUpGameLoseToWinPCT", 2, "🤝"),
    ("SponsorMoneyExtra", "AddSponsorMoneyPCT", 8, "🎩"),
    ("SpotRecommSuccMoneyExtra", "AddSpotRecommSuccMoneyPCT", 20, "💡"),
    ("ExploreGameLowerActionRecovery", "AddExploreGameAddActionPointPCT", 3, "🥾"),
    ("AddBusTGroupPower", "AddBusTGroupPowerPCT", 4, "⛽"),
    ("BusTGroupSmallGameExtend", "AddBusTGroupSmallGameExtendPCT", 4, "⏳"),
    ("DispatchTGExpExtra", "AddDispatchTGExpExtraPCT", 10, "🎁"),
    ("SpawnBusTGroupSpcuElimateEle", "AddSpawnBusTGroupSpcuElimateElePCT", 2, "✨"),
    ("EntrustedGoodFeelingExtra", "AddEntrustedGoodFeelingExtra", 2, "💗"),
]


def area_services(area):
    return [f"SpotService_{kind}_{101 + AREAS.index(area)}" for kind in KINDS]


def build(out):
    for kind, (tint, _) in KINDS.items():
        out.svg("ui", f"Service_{kind}_Bg", 128, 128, panel(128, 128, 22, tint[1], INK))
    out.svg("ui", "ServiceSkill_Bg", 96, 96, panel(96, 96, 46, BLUE[1], INK))
    for kind, _, _, emoji in SKILLS:
        text = f"ServiceSkill_{kind}"
        out.add("ServiceSkillTypeCfgs", {
            "ID": kind, "NameID": f"{text}_Name", "TrrigerDesID": f"{text}_When", "BgRes": "ServiceSkill_Bg",
            "IconRes": out.sprite("ui", f"{text}_Icon", emoji),
            "GlobalAffectDesID": f"{text}_Effect_F1", "LocalAffectDesID": f"{text}_Effect_F1",
        })

    for area_index, area in enumerate(AREAS):
        for index, (service, kind, emoji) in enumerate(zip(area_services(area), KINDS, area.service_icons.split())):
            # The pins stand in an arc that leaves the top free for the store's own label.
            angle = math.radians(150 + 60 * index)
            coord = area.coord(PIN_DISTANCE * math.cos(angle), PIN_DISTANCE * math.sin(angle))
            add_service(out, service, kind, emoji, coord)
            add_skill(out, f"{service}_Skill", *SKILLS[(area_index * len(KINDS) + index) % len(SKILLS)][:3])


def add_service(out, service, kind, emoji, coord):
    out.add("SpotServiceCfgs", {
        "ID": service, "NameID": f"{service}_Name", "DesID": f"SpotService_{kind}_Des", "Type": kind, "Coord": coord,
        "IconRes": out.sprite("ui", f"{service}_Icon", emoji), "BgRes": f"Service_{kind}_Bg", "BgSmallRes": f"Service_{kind}_Bg",
        "SkillID": f"{service}_Skill", "ThemeID": f"Theme_{KINDS[kind][1]}", "ExploreCond": [signed_routes(10)],
        "BusTGroupCusOutStationChatPools": [f"Chat_Visited_{kind}"], "BusTGroupTGOutStationChatPools": ["Chat_HeadCount"],
        "Lv": [{
            "ID": f"{service}_{level}", "Level": level, "PerCusGoodRate": 4 if level == 1 else 2,
            "AwardSpotScore": 10 + 3 * level, "SignCoinsBuff": SIGN_BONUS_PERCENT_PER_LEVEL,
        } for level in LEVELS],
    })


def add_skill(out, skill, kind, effect_kind, amount):
    out.add("ServiceSkillCfgs", {"ID": skill, "SkillTypeID": kind, "LvCfg": [
        {"ID": f"{skill}_{level}", "Level": level, "Affects": [effect(effect_kind, amount)]} for level in LEVELS
    ]})
