/*
 * Searches the cells currently live in the open tour-group screens, for the tutorials that build
 * on this class. Both methods give up quietly, by returning early or with null, when their screen
 * is closed or nothing fits.
 */
#include "tutorials/groups/TourGroupGuide.h"

#include "engine/ui/TableView.h"
#include "tourguides/model/TGroupRCfgs.h"
#include "tourguides/screens/Pop_TGroupList.h"
#include "tourguides/screens/Pop_TGroupTGDispatch.h"
#include "ui/Widgets.h"
#include "ui/screens/PopMgr.h"

REGISTER(TourGroupGuide)

Routine TourGroupGuide::SendFirstGuide() {
  const Ref<Pop_TGroupTGDispatch> dispatch = PopMgr::Instance()->Find<Pop_TGroupTGDispatch>();
  if (!dispatch) co_return;
  Ref<Sol_TGroupTGCell> guide;
  // Guides sit in rows, and empty rows are passed over: with rows of 0 and 3 guides, the first of
  // the second row is taken.
  for (const auto& row : dispatch->m_TV_TGContent->LiveCells<Sol_TGroupTGHLayout>()) {
    if (!row->m_SolTGroupTgCellL.empty()) {
      guide = row->m_SolTGroupTgCellL.front();
      break;
    }
  }
  if (!guide) co_return;
  SetHighlight(guide->node(), true);
  co_await IWaitUntilClickButton(guide->m_UIBtn_CellBtn);
  if (guide) SetHighlight(guide->node(), false);
  co_await IWaitUntilClickButton(dispatch->m_UIBtn_Dispatch);
}

Ref<Sol_TGroupCell> TourGroupGuide::FirstCellAbove(int64_t lv) {
  const Ref<Pop_TGroupList> list = PopMgr::Instance()->Find<Pop_TGroupList>();
  if (!list) return nullptr;
  for (const auto& cell : list->m_TV_Content->LiveCells<Sol_TGroupCell>()) {
    // Takes the first match in cell order, not the rarest: for `lv` 4, groups of Lv 3, 5 and 6
    // give the one of Lv 5.
    if (cell->m_Data && cell->m_TGroupRCfg && cell->m_TGroupRCfg->Lv > lv) return cell;
  }
  return nullptr;
}
