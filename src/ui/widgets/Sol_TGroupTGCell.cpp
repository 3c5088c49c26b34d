/*
 * Draws guide heads, singly or as a row. What a head shows comes from the faceOf hook: Init asks
 * it for the guide's saved record, and RefreshUI asks again for the look. A row builds its heads
 * from a pattern and gives each the same tap handler, which receives the head that was tapped.
 */
#include "ui/widgets/Sol_TGroupTGCell.h"

#include "core/ABNames.h"
#include "core/ExtendMethods.h"
#include "core/MString.h"
#include "ui/Widgets.h"

REGISTER(Sol_TGroupTGCell)
REGISTER(Sol_TGroupTGHLayout)

// The guide's cell

void Sol_TGroupTGCell::Init(const Shared<TGCfgsItem>& _tgCfgsItem, const Shared<TGCfgsItem>& _curSelect,
                            bool _isSelectCell) {
  m_TGCfg = _tgCfgsItem;
  m_CurSelect = _curSelect;
  m_IsSelectCell = _isSelectCell;
  Face face;
  // The result does not matter here: the record is filled in first, so it is kept even when the
  // rarity or role is unknown.
  if (m_TGCfg && faceOf) faceOf(m_TGCfg, m_CurSelect, face);
  m_TGUserData = face.record;
  if (m_UIBtn_CellBtn) SetOnClick(m_UIBtn_CellBtn, Bind(this, &Sol_TGroupTGCell::OnClick));
  RefreshUI();
}

// Can be called again to show a changed level or state; the record stays the one Init fetched.
void Sol_TGroupTGCell::RefreshUI() {
  Face face;
  if (!m_TGCfg || !faceOf || !faceOf(m_TGCfg, m_CurSelect, face)) return;
  LoadSpriteAsync(m_KVImg_Bg, ABNames::ui, face.bgRes);
  LoadSpriteAsync(m_KVImg_Border, ABNames::ui, face.borderRes);
  m_KVImg_Border->color = _ToColor(face.borderColor);
  LoadSpriteAsync(m_KVImg_Icon, ABNames::character, face.iconRes);
  m_KVImg_Highlight->SetActive(!m_IsSelectCell && face.isChosen);
  m_KVTxt_Lv->SetText(MString::Format(_ToLanguage("Common_1012_F1"), face.level));
  m_Tran_Rest->SetActive(face.isResting);
  m_Tran_OnTour->SetActive(face.isOnTour);
  m_KVImg_GreyMask->SetActive(face.isResting || face.isOnTour);
}

void Sol_TGroupTGCell::OnClick() {
  if (m_IsSelectCell) return;
  if (onTapped) onTapped(this);
}

// A row of cells

void Sol_TGroupTGHLayout::Init(const std::vector<Shared<TGCfgsItem>>& _tgCfgL, const Ref<Sol_TGroupTGCell>& _sol,
                               const Shared<TGCfgsItem>& _curSelectTG, const Action<Ref<Sol_TGroupTGCell>>& onTapped) {
  // Heads of an earlier call are destroyed before new ones are made, so the row never holds both.
  for (const auto& cell : m_SolTGroupTgCellL) {
    if (cell) Destroy(cell->node());
  }
  m_SolTGroupTgCellL.clear();
  m_TGCfgL = _tgCfgL;
  m_CurSelectTG = _curSelectTG;
  for (const auto& guide : m_TGCfgL) {
    const Ref<Sol_TGroupTGCell> cell = Instantiate(_sol, node());
    cell->SetActive(true);
    cell->onTapped = onTapped;
    cell->Init(guide, m_CurSelectTG, false);
    m_SolTGroupTgCellL.push_back(cell);
  }
}
