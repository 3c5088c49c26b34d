#pragma once

#include "data/goods/GoodsItem.h"
#include "ui/screens/PopBase.h"

class Animator;
class GoodsTemplete;
class SpotCard;
struct Pop_ExploreGameBagOpenArgs;
struct SpotServiceCfgsItem;
struct TravelRouteCfgsItem;

// The goods of the pick-ups, one entry per goods id in order of first appearance, with the counts added up.
std::vector<GoodsItem> MergeExploreGoods(const std::vector<GoodsItem>& pickUps);

// A place for one goods in the bag, or an empty place.
class Sol_ExploreGameBagGood : public Component {
  COMPONENT(Sol_ExploreGameBagGood, Component, m_KVImg_Empty, m_Goods)

 public:
  void SetGoods(std::optional<GoodsItem> goods);
  void RefreshUI();

  std::optional<GoodsItem> m_GoodsItem;

 private:
  Ref<KVImage> m_KVImg_Empty;
  Ref<GoodsTemplete> m_Goods;
};

// A found service: its icon on its background, its name, and for a level gained a star that lights up after a moment.
class Sol_ExploreGameBagService : public Component {
  COMPONENT(Sol_ExploreGameBagService, Component, m_KVImg_Bg, m_KVImg_Icon, m_KVTxt_Name, m_LvUpFXAnim,
            m_WaitSecShowCurLv)

 public:
  void Init(const Shared<const SpotServiceCfgsItem>& service);
  void InitExploreGameFindService(const Shared<const SpotServiceCfgsItem>& service);

  Shared<const SpotServiceCfgsItem> m_SpotServiceCfg;
  float m_WaitSecShowCurLv = 1;

 private:
  void Draw(const Shared<const SpotServiceCfgsItem>& service);
  Routine ShowLevelUp();

  Ref<KVImage> m_KVImg_Bg, m_KVImg_Icon;
  Ref<KVText> m_KVTxt_Name;
  Ref<Animator> m_LvUpFXAnim;
};

// What the services, spot and goods parts of the bag and of the result have in common.
class ExploreFindsView {
 public:
  struct Parts {
    Ref<Node> services, spot;
    Ref<Sol_ExploreGameBagService> serviceCell;
    Ref<SpotCard> spotCell;
  };

  static void ShowServices(const Parts& parts, const std::vector<Shared<const SpotServiceCfgsItem>>& services,
                           std::vector<Ref<Sol_ExploreGameBagService>>& cells);
  static void ShowSpot(const Parts& parts, const std::vector<Shared<const TravelRouteCfgsItem>>& routes);
  static void ShowGoods(const Ref<Sol_ExploreGameBagGood>& pattern, std::vector<Ref<Sol_ExploreGameBagGood>>& cells,
                        const std::vector<GoodsItem>& goods, size_t places);
};

// What an explore has gathered so far, to look at during the game.
class Pop_ExploreGameBag : public PopBase {
  COMPONENT(Pop_ExploreGameBag, PopBase, m_UIBtn_Close, m_Tran_Empty, m_Tran_Service, m_Sol_Service, m_Tran_Goods,
            m_Sol_Good, m_Tran_Spot, m_Sol_Spot)

 public:
  static constexpr size_t kGoodsPlaces = 8;

  static Ref<Pop_ExploreGameBag> Open(const Pop_ExploreGameBagOpenArgs& args);

  void Init(const OpenData& data) override;
  void OnOpen(const OpenData& data) override;
  void RefreshUI(const OpenData& data = {}) override;

  Ref<UIButton> m_UIBtn_Close;

 private:
  std::vector<GoodsItem> m_AreadyGetGoodL;
  std::vector<Shared<const SpotServiceCfgsItem>> m_SpotServiceL;
  std::vector<Shared<const TravelRouteCfgsItem>> m_TravelRouteL;
  std::vector<Ref<Sol_ExploreGameBagService>> m_ServiceCells;
  std::vector<Ref<Sol_ExploreGameBagGood>> m_GoodCells;
  Ref<Node> m_Tran_Empty, m_Tran_Service, m_Tran_Goods, m_Tran_Spot;
  Ref<Sol_ExploreGameBagService> m_Sol_Service;
  Ref<Sol_ExploreGameBagGood> m_Sol_Good;
  Ref<SpotCard> m_Sol_Spot;
};
