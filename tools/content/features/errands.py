"""Special missions: favours that regulars ask on their way out, and timed jobs that agents bring."""

from cast import add_role
from rows import (DIAMOND, LEAFLET, MONEY, NOTES, PAINT, TICKET, TIMBER, agency_level, facility_level, goods, income,
                  signed_routes)

# id, from when, what is asked, what is given
FAVOURS = [
    ("Leaflets", agency_level(2), goods(LEAFLET, 4), [goods(TIMBER, 2), income(1, 200)]),
    ("Fete", agency_level(2), goods(MONEY, 300), [goods(PAINT, 1), goods(TICKET, 2)]),
    ("Kennel", agency_level(3), goods(TIMBER, 2), [income(5, 1800)]),
    ("Mural", agency_level(3), goods(PAINT, 1), [goods(DIAMOND, 8)]),
    ("Stubs", facility_level("Outside_Station", 2), goods(TICKET, 2), [goods(NOTES, 40)]),
]

# id, from when, look, jobs (id, seconds, awards)
AGENTS = [
    ("Agent_1", agency_level(2), ("Glasses_Light", "Hair_Bun_Grey", "Jacket_Purple", "Grey", "Clipboard"),
     [("SchoolTrip", 300, [income(4, 900), goods(TIMBER, 2)]), ("Exchange", 900, [income(8, 1800), goods(PAINT, 2)])]),
    ("Agent_2", agency_level(3), ("Beard_Tan", "Hat_Beret_Black_Black", "Stripes_Navy", "Black", "Megaphone"),
     [("Location", 1200, [income(12, 4000), goods(PAINT, 3)]), ("Premiere", 1800, [goods(DIAMOND, 25)])]),
    ("Agent_3", signed_routes(2), ("Grin_Dark", "Hat_Cap_Blue_Black", "Hoodie_Red", "Bare", "", "Bag_Blue"),
     [("AwayGame", 1800, [goods(NOTES, 80), goods(TIMBER, 4)]), ("Camp", 3600, [income(30, 15000), goods(DIAMOND, 15)])]),
]


def build(out):
    for name, needs, asked, given in FAVOURS:
        add_mission(out, name, Weight=10, Duration=0, UnlockCond=[needs], Consume=[asked], Awards=given)
    for agent, needs, look, jobs in AGENTS:
        missions = [add_mission(out, name, Duration=seconds, Awards=awards) for name, seconds, awards in jobs]
        out.add("ExpatriatesCfgs", {
            "ID": agent, "ComeWeight": 10, "RoleID": add_role(out, agent, *look), "SpMissionIDs": missions, "ComeCond": [needs],
        })


def add_mission(out, name, **keys):
    mission = f"Errand_{name}"
    out.add("SpecialMissionCfgs", {
        "ID": mission, "NameID": f"{mission}_Name", "DesID": f"{mission}_Des",
        "DenChats": ["Errand_Refused_1", "Errand_Refused_2"], **keys,
    })
    return mission
