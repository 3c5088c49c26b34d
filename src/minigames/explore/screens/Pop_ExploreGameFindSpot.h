#pragma once

#include "ui/screens/PopBase.h"
#include "ui/screens/SolBase.h"

class PropertyChangeList;
class RouteUserDataArgs;
struct PlaceItem;
struct RouteLVItem;
struct SecondAreaItem;
struct TAStoreCfgsItem;
struct TravelRouteCfgsItem;

// A spot as a card: its picture and name once found, and for a signed spot what one of its levels brings.
class Sol_ExploreGameStarSpotCell : public SolBase {
  COMPONENT(Sol_ExploreGameStarSpotCell, SolBase, m_KVImg_Icon, m_KVTxt_Name, m_KVTxt_Des, m_Tran_StartContent,
            m_KVTxt_NotSign, m_Tran_AffectInfo)

 public:
  void Init(const Shared<PlaceItem>& place, const Shared<RouteUserDataArgs>& route);
  void RefreshUI();

  Shared<PlaceItem> m_PlaceItem;
  Shared<TravelRouteCfgsItem> m_RouteCfgsItem;
  Shared<RouteUserDataArgs> m_RouteData;

 private:
  Ref<KVImage> m_KVImg_Icon;
  Ref<KVText> m_KVTxt_Name, m_KVTxt_Des, m_KVTxt_NotSign;
  Ref<Node> m_Tran_StartContent;
  OptionalRef<PropertyChangeList> m_Tran_AffectInfo;  // left out where the popup lists the effects itself
};

// One service that a signed spot provides, with the stars it gives.
class Sol_ExploreGameFindSpotService : public SolBase {
  COMPONENT(Sol_ExploreGameFindSpotService, SolBase, m_KVImg_Bg, m_KVImg_Icon, m_KVTxt_Lv, m_KVTxt_Name, m_KVImg_Star,
            m_KVTxt_Star)

 public:
  void Init(const std::string& serviceId, int stars);

  int32_t provideStar = 0;

 private:
  Ref<KVImage> m_KVImg_Bg, m_KVImg_Icon, m_KVImg_Star;
  Ref<KVText> m_KVTxt_Lv, m_KVTxt_Name, m_KVTxt_Star;
};

// Announces a route that was just found, or found and signed: its store, its spot, and once signed what it brings.
class Pop_ExploreGameFindSpot : public PopBase {
  COMPONENT(Pop_ExploreGameFindSpot, PopBase, m_UIBtn_Continue, m_Tran_TitleFindSignSpot, m_Tran_TitleFindOpenUpSpot,
            m_KVTxt_ResultTitle, m_KVTxt_StoreName, m_Sol_ExploreGameStarSpotCell, m_KVTxt_NeedOpenUp,
            m_Tran_AffectInfo, m_Tran_Service, m_Sol_ExploreGameFindSpotService, m_KVTxt_ContinueSign,
            m_KVTxt_ContinueOpenUp)

 public:
  using CloseCall = Action<Ref<Pop_ExploreGameFindSpot>>;
  // With the route id in a Common_StringArgs.
  static Ref<Pop_ExploreGameFindSpot> Open(const OpenData& data);
  static Ref<Pop_ExploreGameFindSpot> Open(const std::string& routeId);

  void Init(const OpenData& data) override;
  void OnOpen(const OpenData& data) override;
  void RefreshUI(const OpenData& data = {}) override;
  void OnInAnimEnd() override;
  void OnClosed() override;
  Pop_ExploreGameFindSpot& SetOnCloseCallBack(CloseCall callback);

  std::string m_RouteCfgID;
  Shared<TravelRouteCfgsItem> m_RouteCfg;
  Shared<TAStoreCfgsItem> m_TAStoreCfg;
  Shared<SecondAreaItem> m_SecondAreaCfg;
  Shared<PlaceItem> m_PlaceItem;
  Shared<RouteUserDataArgs> m_RouteData;
  Ref<UIButton> m_UIBtn_Continue;

 private:
  bool IsSigned() const;

  Ref<Node> m_Tran_TitleFindSignSpot, m_Tran_TitleFindOpenUpSpot, m_Tran_Service;
  Ref<KVText> m_KVTxt_ResultTitle, m_KVTxt_StoreName, m_KVTxt_NeedOpenUp, m_KVTxt_ContinueSign, m_KVTxt_ContinueOpenUp;
  Ref<Sol_ExploreGameStarSpotCell> m_Sol_ExploreGameStarSpotCell;
  Ref<PropertyChangeList> m_Tran_AffectInfo;
  Ref<Sol_ExploreGameFindSpotService> m_Sol_ExploreGameFindSpotService;
  std::vector<Ref<Sol_ExploreGameFindSpotService>> m_ServiceCells;
  CloseCall m_OnClose;
};

// The four lines of what a route's level brings, for a property list; none without the level's row.
void ShowRouteLevelEffects(const Ref<PropertyChangeList>& list, const TravelRouteCfgsItem& route, int64_t level);

// Flies a spot-score point from the node to the travel-level button, when it is on the HUD.
void FlySpotScorePoint(const Ref<Node>& from);
