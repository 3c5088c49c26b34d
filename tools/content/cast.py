"""Roles: a name, a description and a costume for the cut-out figure."""

LONG_SLEEVED = {"Hoodie", "Jacket", "Suit", "Uniform", "Coat", "Tie", "Vest"}
OVER_WHITE_SHIRT = {"Tie", "Vest", "Apron", "Overalls"}


def role_id(owner_id):
    return f"Role_{owner_id}"


def add_role(out, owner_id, head, hair, body, legs, front="", back=""):
    """Adds the role of a customer, assistant or guide and returns its id.

    head is "<face>_<skin>", hair a whole part name, body "<style>_<cloth>", legs a cloth colour or "Bare";
    front and back are what the hands hold. The build composes the portraits from the costume.
    """
    role = role_id(owner_id)
    skin = head.split("_")[1]
    style, cloth = body.split("_")
    sleeve = "White" if style in OVER_WHITE_SHIRT else cloth
    arm = f"{'Arm' if style in LONG_SLEEVED else 'ShortArm'}_{sleeve}_{skin}"
    leg = f"BareLeg_{skin}" if legs == "Bare" else f"Leg_{legs}"
    shoe = f"Shoe_{cloth if legs == 'Bare' else 'Brown'}"
    parts = {
        "Hair": hair, "Head": f"Head_{head}", "Body": f"Body_{body}", "LArm": arm, "RArm": arm,
        "LLeg_1": leg, "RLeg_1": leg, "LLeg_2": shoe, "RLeg_2": shoe,
        "LHold": front and f"Hold_{front}", "RHold": back and f"Hold_{back}",
    }
    costume = f"Costume_{owner_id}"
    out.add("CostumeCfgs", {"ID": costume, "CostumeInfo": [{"Type": slot, "Res": res} for slot, res in parts.items()]})
    out.add("RoleCfgs", {
        "ID": role, "NameID": f"{role}_Name", "Describe": f"{role}_Des", "HeadIconRes": f"{role}_Head",
        "IconRes": f"{role}_Icon", "PrefabRes": "Role_Figure", "CostumeIDs": [costume],
    })
    return role
