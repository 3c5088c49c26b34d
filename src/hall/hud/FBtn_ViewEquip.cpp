/*
 * A tap opens the facility list on the hall's tab if the hall is in focus, and on the outside tab
 * otherwise.
 */
#include "hall/hud/FBtn_ViewEquip.h"

#include "hall/screens/Pop_EquipMgrList.h"
#include "ui/Widgets.h"
#include "ui/scene/ScenesNavigation.h"

REGISTER(FBtn_ViewEquip)

void FBtn_ViewEquip::OnClickButton() {
  const auto tab =
      ScenesNavigation::IsFocused(EGameView::View_Hall) ? EViewEquipType::TravelHall : EViewEquipType::Outside;
  Pop_EquipMgrList::Open(Pop_EquipMgrListOpenArgs{tab})->ScrollToLastClosedPos();
}
