/*
 * Fills the small cells of the trip window: awards, elimination gains, stations and goods. Init
 * stores the data and draws it, while RefreshUI draws again from what is stored. Icons for awards
 * and stations come from Window_BusTourGroup.
 */
#include "minigames/bustour/screens/BusTourCells.h"

#include "minigames/bustour/screens/Window_BusTourGroup.h"
#include "ui/Widgets.h"
#include "ui/widgets/GoodsTemplete.h"
#include "ui/widgets/GrayCT.h"
#include "worldmap/model/RouteUserData.h"

REGISTER(Sol_BusTourGroupAwardCell)
REGISTER(Sol_BusTourGroupEliminateAward)
REGISTER(Sol_BusTourGroupStationBoard)
REGISTER(Sol_BusTourGroupGoods)

void Sol_BusTourGroupAwardCell::Init(const std::string& id, int64_t count) {
  goodsId = id;
  amount = count;
  RefreshUI();
}

void Sol_BusTourGroupAwardCell::RefreshUI() {
  m_KVImg_Icon->SetSprite(Window_BusTourGroup::GoodsIcon(goodsId));
  m_KVTxt_Amount->SetText(std::to_string(amount));
}

// The node that flying debris heads for when the starting bonus is paid out.
Ref<Node> Sol_BusTourGroupAwardCell::amountNode() const { return m_KVTxt_Amount->node(); }

void Sol_BusTourGroupEliminateAward::Init(const std::string& id, const Sprite& icon, int64_t amount) {
  cfgID = id;
  m_KVImg_Icon->SetSprite(icon);
  // Shown as a gain: 5 reads "+5".
  m_KVTxt_Amount->SetText("+" + std::to_string(amount));
}

void Sol_BusTourGroupStationBoard::Init(const Shared<InBusTourGroupStationDataArgs>& station) {
  stationData = station;
  RefreshUI();
}

void Sol_BusTourGroupStationBoard::RefreshUI() {
  // Without a station the cell keeps its last look.
  if (!stationData) return;
  const auto type = stationData->stationType();
  const bool isService = type == EInBusTourGroupStationType::Service;
  const bool isSpot = type == EInBusTourGroupStationType::Spot;
  m_KVImg_ServiceBg->SetActive(isService);
  m_KVImg_ServiceIcon->SetActive(isService);
  m_KVImg_SpotIcon->SetActive(isSpot);
  // Services bring their own background, so the common one is for all other types.
  m_KVImg_Bg->SetActive(!isService);
  if (isService) {
    m_KVImg_ServiceIcon->SetSprite(Window_BusTourGroup::StationIcon(*stationData));
    m_KVImg_ServiceBg->SetSprite(Window_BusTourGroup::StationIcon(*stationData, true));
  } else if (isSpot) {
    m_KVImg_SpotIcon->SetSprite(Window_BusTourGroup::StationIcon(*stationData));
  }
  const auto worldMap = GameDataMgr::_RouteUserData();
  // Grey marks a service below level 1 or a spot whose route isn't signed; other types are never
  // grey.
  const bool grey = (isService && worldMap->GetSpotServiceLv(stationData->serviceID()) < 1) ||
                    (isSpot && !worldMap->CheckRouteIsSign(stationData->routeID()));
  // Applied on false as well, so a cell used again loses its earlier grey.
  UIGrayCT::Apply(node(), grey);
  m_Tran_Passed->SetActive(stationData->stationStatus() == EBusStationStatus::Passed);
}

void Sol_BusTourGroupGoods::RefreshUI() {
  // Either the empty background or the goods shows, never both.
  m_Tran_Bg->SetActive(!m_GoodsItem);
  m_Goods->SetActive(m_GoodsItem.has_value());
  if (m_GoodsItem) m_Goods->Init(*m_GoodsItem).RefreshUI();
}
