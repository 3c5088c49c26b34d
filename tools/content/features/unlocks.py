"""When each feature opens. The three that start a tutorial from the street or hall hang on different purchases."""

from rows import agency_level, facility_level, signed_routes, world_map_open

DISPATCH_ROUTES = 7
TOURNEY_ROUTES = 18

UNLOCKS = {
    "FBtn_Ass": facility_level("Hall_Desk2"),
    "SpawnGarbage": facility_level("Hall_Trash"),
    "DoubleFunc": facility_level("Outside_Sign"),
    "FBtn_Mission": agency_level(2),
    "FBtn_Shop": agency_level(3),
    "FBtn_Spot": world_map_open(),
    "ReqNotSignSpot": signed_routes(4),
    "RECOMMSpotFunc": signed_routes(6),
    "FBtn_TGDispatch": signed_routes(DISPATCH_ROUTES),
    "TGroupFunc": signed_routes(DISPATCH_ROUTES),
    "Souvenir": signed_routes(DISPATCH_ROUTES),
    "StationLottery": facility_level("Outside_Station", 2),
    "FBtn_SpotService": signed_routes(10),
    "TourneyFunc": signed_routes(TOURNEY_ROUTES),
}


def build(out):
    for feature, condition in UNLOCKS.items():
        out.add("SystemUnlockCfgs", {"ID": feature, "Name": feature, "Unlock": [condition]})
