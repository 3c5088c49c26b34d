"""The assistants: one for every job, and a salesman for every desk."""

from dataclasses import dataclass

from cast import add_role
from rows import condition, effect, facility_level, from_agency_level, jump, nice

LEVELS = range(1, 7)
AGENCY_LEVEL = (1, 1, 3, 4, 6, 8)
SENIORITY_SECONDS = (30, 120, 600, 1800, 3600, 0)
PRICE_GROWTH = 3

# What a job's first level and each later one adds; OWN stands for the assistant's id.
OWN = object()
QUICKER = (("AddAssMoveSpeed", OWN), 0.05, 0.08)
JOB_EFFECTS = {
    "Salesman": [(("AddAssConsumSignDur", OWN), 0.5, 0.6)],
    "Counter": [(("SubCounterDealDur",), 0.4, 0.1)],
    "Cashier": [QUICKER],
    "Cleaner": [(("SubCleanerGarbageDur",), 0.5, 0.5), QUICKER],
    "Security": [(("AddSecurityGuardAtk",), 2, 1), (("SubSGSleepPCT",), 30, 12)],
    "Publicity": [(("SubPublicityIntv",), 2, 4)],
    "DrinkShop": [(("SubConsumDrinkDurPCT",), 15, 8), (("AddPerCusConsumDrink",), 10, 25)],
    "FoodShop": [(("SubConsumFoodDurPCT",), 15, 8), (("AddPerCusConsumFood",), 20, 50)],
    "TourShop": [(("SubConsumEquipDurPCT",), 15, 8), (("AddPerCusConsumEquip",), 40, 100)],
}


@dataclass
class Assistant:
    id: str
    job: str
    opens_at: int  # agency level
    price: int
    look: tuple
    needs: tuple = ()


def salesman(number, opens_at, price, head, hair):
    """Without a desk of his own a salesman would walk out again."""
    desks = condition("NeedSignDeskAmount", number) | jump("JumpToHallEquipDetail", f"Hall_Desk{number}")
    return Assistant(f"Ass_Sales{number}", "Salesman", opens_at, price, (head, hair, "Tie_Teal", "Navy"),
                     (desks,) if number > 1 else ())


# The tutorial hires the first one right after a big purchase, so his first level costs nothing.
STAFF = [
    salesman(1, 1, 150, "Smile_Light", "Hair_Short_Black"),
    salesman(2, 1, 300, "Lashes_Brown", "Hair_Bob_Black"),
    Assistant("Ass_Counter", "Counter", 1, 380, ("Lashes_Tan", "Hat_Headset_Teal_Brown", "Vest_Teal", "Navy")),
    Assistant("Ass_Cleaner", "Cleaner", 2, 500, ("Old_Tan", "Hat_Bandana_Yellow_Grey", "Overalls_Blue", "Blue", "Broom"),
              (facility_level("Hall_Trash"),)),
    Assistant("Ass_Drink", "DrinkShop", 2, 700, ("Freckles_Light", "Hat_Cap_Orange_Ginger", "Apron_Orange", "Brown"),
              (facility_level("Hall_DrinkShop"),)),
    salesman(3, 2, 900, "Glasses_Light", "Hair_Side_Blond"),
    Assistant("Ass_Cashier", "Cashier", 2, 1500,
              ("Glasses_Dark", "Hair_Bun_Black", "Vest_Green", "Grey", "Clipboard", "MoneyBag")),
    Assistant("Ass_Food", "FoodShop", 3, 1800, ("Moustache_Tan", "Hat_Chef_White_Black", "Apron_Red", "Grey"),
              (facility_level("Hall_FoodShop"),)),
    Assistant("Ass_Security", "Security", 3, 2200, ("Beard_Brown", "Hat_Police_Navy_Black", "Uniform_Navy", "Navy", "Baton")),
    salesman(4, 3, 2600, "Grin_Dark", "Hair_Curly_Black"),
    Assistant("Ass_Publicity", "Publicity", 3, 3500,
              ("Grin_Light", "Hat_Cap_Red_Blond", "Sash_Orange", "Blue", "Megaphone", "Leaflets"),
              (facility_level("Outside_CampingStarting"),)),
    Assistant("Ass_Gear", "TourShop", 3, 5000, ("Lashes_Light", "Hat_Beret_Green_Brown", "Apron_Green", "Brown"),
              (facility_level("Hall_EquipShop"),)),
    salesman(5, 4, 12000, "Freckles_Tan", "Hair_Ponytail_Ginger"),
    salesman(6, 6, 45000, "Old_Light", "Hair_Side_Grey"),
]


def build(out):
    for order, assistant in enumerate(STAFF, start=1):
        out.add("AssistantCfgs", {
            "ID": assistant.id, "Order": order, "RoleID": add_role(out, assistant.id, *assistant.look),
            "Job": assistant.job, "JobLanID": f"Job_{assistant.job}_Name", "AbilityDes": f"Job_{assistant.job}_Des",
            "BaseMove1": "1.1", "BaseMove2": "1.8", "AssistantLVs": [level_row(assistant, level) for level in LEVELS],
        })


def level_row(assistant, level):
    hiring = level == 1
    effects = [effect("AddMainTAScore", 5 * (assistant.opens_at + level))]
    for kind, first, later in JOB_EFFECTS[assistant.job]:
        effects.append(effect(*(assistant.id if part is OWN else part for part in kind), first if hiring else later))
    conditions = from_agency_level(max(assistant.opens_at, AGENCY_LEVEL[level - 1]))
    return {
        "ID": f"{assistant.id}_{level}", "Level": level, "Seniority": SENIORITY_SECONDS[level - 1], "VideoFixCoin": 70,
        "Price": 0 if hiring and assistant is STAFF[0] else nice(assistant.price * PRICE_GROWTH ** (level - 1)),
        "Affects": effects, "LVCond": conditions + list(assistant.needs if hiring else ()),
    }
