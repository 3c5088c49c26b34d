#pragma once

// The kinds of condition as rows name them, with their arguments.
namespace EConditionType {
inline constexpr char NeedPraise[] = "NeedPraise";                          // agency score
inline constexpr char NeedHallEquipLv[] = "NeedHallEquipLv";                // facility, level
inline constexpr char NeedOutsideEquipLv[] = "NeedOutsideEquipLv";          // facility, level
inline constexpr char NeedTravelAgencyLv[] = "NeedTravelAgencyLv";          // level
inline constexpr char NeedSignRouteLv[] = "NeedSignRouteLv";                // route, level
inline constexpr char TravelAgencyLvRange[] = "TravelAgencyLvRange";        // low, high
inline constexpr char UnlockCus[] = "UnlockCus";                            // customer
inline constexpr char CusRelationLv[] = "CusRelationLv";                    // customer, low, high
inline constexpr char PleaseWaite[] = "PleaseWaite";                        // never met
inline constexpr char NeedAssAmount[] = "NeedAssAmount";                    // count
inline constexpr char NeedTGAmount[] = "NeedTGAmount";                      // count
inline constexpr char NeedSignDeskAmount[] = "NeedSignDeskAmount";          // count
inline constexpr char NeedTAStoreAllSpotSign[] = "NeedTAStoreAllSpotSign";  // branch store
inline constexpr char NeedSpotScore[] = "NeedSpotScore";                    // score
inline constexpr char NeedSignSpotCount[] = "NeedSignSpotCount";            // count
inline constexpr char NeedTGDebrisCanMaxLv[] = "NeedTGDebrisCanMaxLv";      // guide
inline constexpr char NeedRecruitTGQuality[] = "NeedRecruitTGQuality";      // rarity
inline constexpr char NeedTourneyBestRank[] = "NeedTourneyBestRank";        // tourney, round
inline constexpr char NeedFindRouteInRange[] = "NeedFindRouteInRange";      // low, high
}  // namespace EConditionType
