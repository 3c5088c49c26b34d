#pragma once

#include "data/goods/GoodsItem.h"
#include "minigames/explore/model/ExploreHaul.h"
#include "ui/screens/PopBase.h"

class Sol_ExploreGameBagGood;
class Sol_ExploreGameBagService;
class SpotCard;
struct SpotServiceCfgsItem;
struct TravelRouteCfgsItem;

// What comes after the result, on the world map: the offer to open up a found route, or a short effect over a signed
// spot or a found service. It holds copies, because it runs once the result popup has gone.
struct ExploreFollowUp {
  std::string storeId;
  std::vector<std::string> routeIds, serviceIds;
  Template spotFx, serviceFx;

  void TryOpenOpenUpPop() const;

 private:
  void ShowSignedSpot(const std::string& routeId) const;
  void ShowService(const std::string& serviceId) const;
};

// The end of an explore: what was found, the goods to take once or twice for an ad, and the way back to the map.
class Pop_ExploreGameResult : public PopBase {
  COMPONENT(Pop_ExploreGameResult, PopBase, m_Tran_Result, m_Tran_HaveAward, m_Tran_NotAward, m_Tran_Service,
            m_Sol_Service, m_Tran_Spot, m_Sol_Spot, m_Tran_GoodsItem, m_Sol_Good, m_UIBtn_Get, m_UIBtn_DoubleGet,
            m_Tran_Continue, m_UIBtn_Continue, m_SignNewSpotFX, m_SignNewServiceFX)

 public:
  static Ref<Pop_ExploreGameResult> Open(const OpenData& data);

  void Init(const OpenData& data) override;
  void OnOpen(const OpenData& data) override;
  void RefreshUI(const OpenData& data = {}) override;
  void OnClosed() override;

  Ref<UIButton> m_UIBtn_Get, m_UIBtn_DoubleGet, m_UIBtn_Continue;
  Template m_SignNewSpotFX, m_SignNewServiceFX;

 private:
  void Continue();
  void Take();
  void TakeDouble();
  // Closes behind the curtain, takes the finds home, and shows them before the follow-up.
  void LeaveWith(bool doubled);
  ExploreFollowUp FollowUp() const;

  std::string m_TAStoreID;
  std::vector<GoodsItem> m_AreadyGetGoodL;
  ExploreHaul m_Haul;
  std::vector<Shared<const SpotServiceCfgsItem>> m_SpotServiceL;
  std::vector<Shared<const TravelRouteCfgsItem>> m_TravelRouteL;
  std::vector<Ref<Sol_ExploreGameBagService>> m_ServiceCells;
  std::vector<Ref<Sol_ExploreGameBagGood>> m_GoodCells;
  bool m_IsLeaving = false;
  Ref<Node> m_Tran_Result, m_Tran_HaveAward, m_Tran_NotAward, m_Tran_Service, m_Tran_Spot, m_Tran_GoodsItem,
      m_Tran_Continue;
  Ref<Sol_ExploreGameBagService> m_Sol_Service;
  Ref<SpotCard> m_Sol_Spot;
  Ref<Sol_ExploreGameBagGood> m_Sol_Good;
};
