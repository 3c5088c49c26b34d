#pragma once

#include "engine/reflection/Enum.h"

// The red-dot keys that code names. content/resources/ReddotDataCfg.json arranges them as a tree.
// clang-format off
ENUM(RedDotTypes,
     Mission = 1, Mission_Task = 2, Mission_Achievement = 3, Mission_Special = 4, Mission_Task_Complete = 5,
     Mission_Achievement_Complete = 6, Root = 12, Setting = 13, Setting_CusCollection = 14,
     Setting_CusCollection_Page = 15, Setting_CusCollection_Page_Item_award = 17, TourGuide = 18,
     TourGuide_Compound = 19, TourGuide_LvUp = 21, Setting_LocalNotification = 22, TourGuide_Find = 23,
     FBtnEquipNew = 24, FBtnAssBuy = 25, Spot = 26, FBtnEquipNew_outside = 27, FBtnEquipNew_In = 28,
     FBtnEquipNew_outside_Item = 29, FBtnEquipNew_In_Item = 30, FBtnAssBuy_Item = 31, FBtnAssUp_Item = 32,
     FBtnEquipUp_outside_LvUp = 33, FBtnEquipUp_In_LvUp = 34, Mission_Special_Complete = 35, FbtnShop = 36,
     ShopExc = 37, ShopAdsAward = 38, ShopAdsAward_Complete = 39, ShopFreeExc = 40, FBtnAssUp = 41, TourGuideUp = 42,
     FBtnEquipUp = 43, FBtnEquipUp_in = 44, FBtnEquipUp_outside = 45, SpotBuild = 46, SpotBuild_Item = 47,
     Spot_Sign = 48, Spot_Sign_Item = 49, SpotBuild_Complete = 50, Travel_Go = 51, Travel_Get = 52,
     Travel_Go_Item = 53, Travel_Get_Item = 54, Service_Dot = 55, Tourney = 56, Tourney_Report = 57,
     Tourney_Start = 58)
// clang-format on

// The tag of a leaf that is simply on or off.
inline constexpr const char* kDefaultDotTag = "default";
