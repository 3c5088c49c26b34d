"""The scenery and the station buildings of the bus ride, which the tourney's race track shares."""

THEMES = ["City", "Coast", "Mountain", "Forest", "Desert", "Snow", "Ancient", "Funfair"]
SERVICE_TYPES = ["Food", "Live", "Traffic", "Play", "Buy"]


def build(out):
    for name in THEMES:
        theme = f"Theme_{name}"
        out.add("TGThemeCfg", {
            "ID": theme,
            "NameID": f"{theme}_Name",
            "DesID": f"{theme}_Des",
            "FarRes": f"{theme}_Far",
            "MiddleRes": f"{theme}_Middle",
            "ClearRes": f"{theme}_Near",
        })
    for kind in ["Start", "Spot", "End"]:
        out.add("TGShopCfgs", {"ID": f"Station_{kind}", "Type": kind, "PrefabRes": f"Station_{kind}"})
    for kind in SERVICE_TYPES:
        station = f"Station_{kind}"
        out.add("TGShopCfgs", {"ID": station, "Type": "Service", "ServiceType": kind, "PrefabRes": station})
