/*
 * Lists other games in a scroll view, one cell per config row. Each cell keeps its row, so that
 * the tap can open the address it holds.
 */
#include "phone/Group_MoreGame.h"

#include "core/ExtendMethods.h"
#include "data/GameDataMgr.h"
#include "data/shell/MoreGameUrlCfgs.h"
#include "ui/Widgets.h"

REGISTER(Sol_MoreGameCell)
REGISTER(Group_MoreGame)

void Sol_MoreGameCell::Init(const Shared<MoreGameUrlItem>& game) {
  m_moreGameUrlItem = game;
  SetOnClick(m_Button, Bind(this, &Sol_MoreGameCell::OpenStorePage));
  m_KVTxt_Name->SetText(_ToLanguage(game->GameName));
  LoadSpriteAsync(m_KVImg_Icon, ABNames::moregameicon, game->IconResName);
}

void Sol_MoreGameCell::OpenStorePage() { Host::OpenUrl(m_moreGameUrlItem->Url); }

void Group_MoreGame::OnCreated() {
  HideOnClick(m_UIBtn_CloseGroup);
  HideOnClick(m_UIBtn_Close);
}

void Group_MoreGame::RefreshUI() {
  // Init refreshes the page at each showing, so the old cells must go or the list would double.
  DestroyClear(m_MoreGameCells);
  for (const auto& game : GameDataMgr::MoreGameUrlCfgs()->GetAllMoreGameUrlItems()) {
    const auto cell = m_MoreGameCells.emplace_back(Instantiate(m_Sol_MoreGameCell, m_Scrr_MoreGame->ContentNode()));
    // The copy is switched on explicitly, whatever state the pattern cell is in.
    cell->SetActive(true);
    cell->Init(game);
  }
  m_Tran_Empty->SetActive(m_MoreGameCells.empty());
}
