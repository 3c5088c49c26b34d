/*
 * Shows a list of goods ids as a grid of cells and sizes the view to fit. A static initialiser
 * puts Open behind the StoreDialogs hook. OnOpen keeps the arguments in m_Args, and RefreshUI
 * works from that copy, not from its own parameter.
 */
#include "store/screens/Pop_GoodsPool.h"

#include "engine/ui/LayoutGroups.h"
#include "ui/Widgets.h"
#include "ui/screens/PopMgr.h"
#include "ui/widgets/GoodsTemplete.h"
#include "ui/widgets/WidgetHelpers.h"

REGISTER(Sol_GoodsPool)
REGISTER(Pop_GoodsPool)

void Sol_GoodsPool::Show(const std::string& goodsId) {
  m_Slot->SetActive(!goodsId.empty());
  if (!goodsId.empty()) m_Slot->Init(GoodsItem(goodsId, "0")).RefreshUI();
}

namespace {

const bool kPoolHooked = (
    StoreDialogs::openGoodsPool = [](Pop_GoodsPoolOpenArgs args) { Pop_GoodsPool::Open(args); }, true);

}  // namespace

Ref<Pop_GoodsPool> Pop_GoodsPool::Open(const OpenData& data) { return PopMgr::Instance()->Open<Pop_GoodsPool>(data); }

void Pop_GoodsPool::OnOpen(const OpenData& data) {
  Base::OnOpen(data);
  if (const auto args = data.As<Pop_GoodsPoolOpenArgs>()) m_Args = *args;
}

void Pop_GoodsPool::RefreshUI(const OpenData&) {
  const std::vector<std::string>& ids = m_Args.m_Ids;
  // Clamped before use, as a negative product cast to size_t would ask for a huge number of cells.
  // {5, 0} gives 0, so no empty places are added.
  const auto leastCells = static_cast<size_t>(std::max(m_Args.m_MinGrildCount.x * m_Args.m_MinGrildCount.y, 0));
  m_KVTxt_Title->SetText(m_Args.m_TitleStr);
  m_Grid->columns = m_Args.m_MinGrildCount.x;
  ShowCopies(m_CellPattern, m_Cells, std::max(ids.size(), leastCells));
  for (size_t i = 0; i < m_Cells.size(); ++i) m_Cells[i]->Show(i < ids.size() ? ids[i] : "");
  FitView();
}

void Pop_GoodsPool::FitView() {
  // Five columns and six rows make 5 cells and 4 gaps across, 6 cells and 5 gaps down.
  const Vector2 cells(m_Args.m_MinGrildCount.x, m_Args.m_MaxRowCount);
  const Vector2 grid = m_Grid->cell * cells + m_Grid->gap * (cells - 1.0f) + m_Grid->padding.Total();
  m_Tran_View->SetSize(grid + Vector2(0, m_Args.m_ExtraHeight));
}
