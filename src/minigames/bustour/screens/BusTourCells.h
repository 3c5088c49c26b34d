#pragma once

#include "data/goods/GoodsItem.h"
#include "minigames/bustour/model/InBusTourGroupStationDataArgs.h"
#include "ui/screens/SolBase.h"

class GoodsTemplete;

// One goods of the trip's award bag, in the bar at the top.
class Sol_BusTourGroupAwardCell : public SolBase {
  COMPONENT(Sol_BusTourGroupAwardCell, SolBase, m_KVImg_Icon, m_KVTxt_Amount)

 public:
  void Init(const std::string& goodsId, int64_t amount);
  void RefreshUI();
  Ref<Node> amountNode() const;

  std::string goodsId;
  int64_t amount = 0;
  Ref<KVImage> m_KVImg_Icon;
  Ref<KVText> m_KVTxt_Amount;
};

// What a won station, or the guide at the start, has just added.
class Sol_BusTourGroupEliminateAward : public SolBase {
  COMPONENT(Sol_BusTourGroupEliminateAward, SolBase, m_KVImg_Icon, m_KVTxt_Amount)

 public:
  void Init(const std::string& id, const Sprite& icon, int64_t amount);

  std::string cfgID;
  Ref<KVImage> m_KVImg_Icon;
  Ref<KVText> m_KVTxt_Amount;
};

// A station on the route bar, grey while it cannot be played.
class Sol_BusTourGroupStationBoard : public SolBase {
  COMPONENT(Sol_BusTourGroupStationBoard, SolBase, m_KVImg_Bg, m_KVImg_ServiceBg, m_KVImg_ServiceIcon, m_KVImg_SpotIcon,
            m_Tran_Passed)

 public:
  void Init(const Shared<InBusTourGroupStationDataArgs>& station);
  void RefreshUI();

  Shared<InBusTourGroupStationDataArgs> stationData;
  Ref<KVImage> m_KVImg_Bg, m_KVImg_ServiceBg, m_KVImg_ServiceIcon, m_KVImg_SpotIcon;
  Ref<Node> m_Tran_Passed;
};

// One goods of the trip's result.
class Sol_BusTourGroupGoods : public SolBase {
  COMPONENT(Sol_BusTourGroupGoods, SolBase, m_Tran_Bg, m_Goods)

 public:
  void SetGoods(std::optional<GoodsItem> goods) { m_GoodsItem = std::move(goods); }
  void RefreshUI();

  std::optional<GoodsItem> m_GoodsItem;
  Ref<Node> m_Tran_Bg;
  Ref<GoodsTemplete> m_Goods;
};
