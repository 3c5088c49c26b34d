/*
 * Adds the hall's keys to the RedDotTypes namespace, each a name with a number of its own. The
 * numbers rise with gaps between them, and as a namespace can be extended in several headers, a
 * gap here does not prove that a number is free.
 */
#pragma once

#include "ui/reddot/RedDotTypes.h"

// The hall's red-dot keys: the customer collection, the facilities and the assistants.
namespace RedDotTypes {
RED_DOT_KEY(Setting_CusCollection, 14);
RED_DOT_KEY(Setting_CusCollection_Page, 15);
RED_DOT_KEY(Setting_CusCollection_Page_Item_award, 17);
RED_DOT_KEY(FBtnEquipNew, 24);
RED_DOT_KEY(FBtnAssBuy, 25);
RED_DOT_KEY(FBtnEquipNew_outside, 27);
RED_DOT_KEY(FBtnEquipNew_In, 28);
RED_DOT_KEY(FBtnEquipNew_outside_Item, 29);
RED_DOT_KEY(FBtnEquipNew_In_Item, 30);
RED_DOT_KEY(FBtnAssBuy_Item, 31);
RED_DOT_KEY(FBtnAssUp_Item, 32);
RED_DOT_KEY(FBtnEquipUp_outside_LvUp, 33);
RED_DOT_KEY(FBtnEquipUp_In_LvUp, 34);
RED_DOT_KEY(FBtnAssUp, 41);
RED_DOT_KEY(FBtnEquipUp, 43);
RED_DOT_KEY(FBtnEquipUp_in, 44);
RED_DOT_KEY(FBtnEquipUp_outside, 45);
}  // namespace RedDotTypes
