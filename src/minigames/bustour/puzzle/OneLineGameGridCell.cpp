/*
 * Draws the cells of the route puzzle and passes touches on to the callback given to Init. Init
 * ties a cell to its grid place and data and must run before RefreshCell, which reads that data.
 * Spot and service cells look up their table rows and the player's progress in RefreshCell, so a
 * change in progress shows only after another call.
 */
#include "minigames/bustour/puzzle/OneLineGameGridCell.h"

#include "core/ExtendMethods.h"
#include "core/MString.h"
#include "data/GameDataMgr.h"
#include "engine/input/Input.h"
#include "ui/Widgets.h"
#include "worldmap/model/RouteUserData.h"
#include "worldmap/model/SpawnAreaCfgs.h"
#include "worldmap/model/SpotServiceCfgs.h"
#include "worldmap/model/TAStoreCfgs.h"

REGISTER(OneLineGameGridCell)
REGISTER(OneLineGameGridCell_Start)
REGISTER(OneLineGameGridCell_End)
REGISTER(OneLineGameGridCell_Normal)
REGISTER(OneLineGameGridCell_Obstacle)
REGISTER(OneLineGameGridCell_Spot)
REGISTER(OneLineGameGridCell_Service)

namespace {

constexpr float kFadedAlpha = 160 / 255.0f;

// Full colour for a station the bus can visit; grey and faded for one it must pass by.
void ShowAsVisitable(const Ref<KVImage>& icon, bool visitable) {
  icon->grey = !visitable;
  icon->color = icon->color.WithAlpha(visitable ? 1 : kFadedAlpha);
}

}  // namespace

void OneLineGameGridCell::Init(const Shared<OneLineGameGrid>& gameGrid, const Shared<OneLineCellData>& data,
                               OneLineGameGridCtl::OnSelect onSelect) {
  m_GameGrid = gameGrid;
  cellData = data;
  m_OnSelect = std::move(onSelect);
  // Matches neither look, so the first call of either setter switches both nodes, whatever the
  // prefab had active.
  m_Status = -1;
  node()->SetAnchoredPosition(Vector2(gameGrid->m_Pos));
  node()->SetName(MString::Format("Cell_{0}_{1}", gameGrid->m_V2Index.x, gameGrid->m_V2Index.y));
}

void OneLineGameGridCell::OnPointerDown(const PointerEvent&) {
  if (m_OnSelect) m_OnSelect(m_GameGrid, true);
}

void OneLineGameGridCell::OnPointerEnter(const PointerEvent&) {
  // A finger that has just gone down is left to OnPointerDown, so that one touch is not told
  // twice.
  if (m_OnSelect && Input::HasFinger() && !Input::FingerWentDown()) m_OnSelect(m_GameGrid, false);
}

void OneLineGameGridCell::SetWithNoneSelectStatus() {
  if (m_Status == 0) return;
  m_Status = 0;
  m_Tran_NoneSelect->SetActive(true);
  m_Tran_Select->SetActive(false);
}

void OneLineGameGridCell::SetWithSelectStatus() {
  if (m_Status == 1) return;
  m_Status = 1;
  m_Tran_NoneSelect->SetActive(false);
  m_Tran_Select->SetActive(true);
}

void OneLineGameGridCell_Spot::RefreshCell() {
  routeCfgsItem = GameDataMgr::TAStoreCfgs()->GetTravelRouteCfgById(cellData->m_RouteId);
  placeItem = GameDataMgr::SpawnAreaCfgs()->GetPlaceItemByRouteId(cellData->m_RouteId);
  const bool signedRoute = GameDataMgr::_RouteUserData()->CheckRouteIsSign(cellData->m_RouteId);
  for (const Ref<KVImage>& icon : m_KVImg_Icons) {
    // Without a place row the icon keeps its sprite but is still coloured.
    if (placeItem) LoadSpriteAsync(icon, ABNames::travelspoticon, placeItem->PlaceIcon);
    ShowAsVisitable(icon, signedRoute);
  }
}

void OneLineGameGridCell_Service::RefreshCell() {
  serviceCfg = GameDataMgr::SpotServiceCfgs()->GetConfig(cellData->m_ServiceId);
  const int64_t level = GameDataMgr::_RouteUserData()->GetSpotServiceLv(cellData->m_ServiceId);
  for (const Ref<KVImage>& icon : m_KVImg_Icons) {
    if (serviceCfg) LoadSpriteAsync(icon, ABNames::ui, serviceCfg->IconRes);
    ShowAsVisitable(icon, level >= 1);
  }
  // At level 0 the stars are hidden and the icons are faded, while the text still shows 0.
  for (const Ref<Node>& star : m_Tran_Stars) star->SetActive(level >= 1);
  for (const Ref<KVText>& text : m_KVTxt_Lvs) text->SetText(std::to_string(level));
}
