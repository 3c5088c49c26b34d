#pragma once

#include "ui/screens/PopBase.h"
#include "worldmap/model/WorldMapService.h"

class KVImage;
class KVText;
class UIButton;
struct TravelRouteCfgsItem;

// A route's spot as a card: its picture, name and description.
class Sol_ExploreGameBagSpot : public Component, public SpotCard {
  COMPONENT(Sol_ExploreGameBagSpot, Component, m_KVImg_Icon, m_KVTxt_Name, m_KVTxt_Des)

 public:
  void Init(const Shared<TravelRouteCfgsItem>& route) override;

 private:
  Ref<KVImage> m_KVImg_Icon;
  Ref<KVText> m_KVTxt_Name, m_KVTxt_Des;
  Shared<TravelRouteCfgsItem> m_TravelRouteCfg;
};

// The offer, after an explore found a new route, to open it up straight away.
class Pop_NewSpotGoOpenUp : public PopBase {
  COMPONENT(Pop_NewSpotGoOpenUp, PopBase, m_Sol_Spot, m_KVTxt_Tip, m_UIBtn_Agreen, m_UIBtn_Cancel)

 public:
  static Ref<Pop_NewSpotGoOpenUp> Open(const std::string& routeId);
  void Init(const OpenData& data) override;
  void OnOpen(const OpenData& data) override;
  void RefreshUI(const OpenData& data = {}) override;

  const std::string& routeCfgId() const { return m_RouteCfgId; }

  Ref<UIButton> m_UIBtn_Agreen, m_UIBtn_Cancel;

 private:
  void Agree();
  void Cancel();
  void CloseWithResult();

  Ref<Sol_ExploreGameBagSpot> m_Sol_Spot;
  Ref<KVText> m_KVTxt_Tip;
  std::string m_RouteCfgId;
  int m_NeedTgCount = 0;
  int m_CurCount = 0;
};

// Tells the player that opening up a route takes more guides, and offers to hire them.
void ShowGuidesNotEnough(int rounds);
