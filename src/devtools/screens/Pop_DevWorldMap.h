#pragma once

#include "ui/screens/PopBase.h"
#include "ui/screens/SolBase.h"

class TableView;
struct SpotServiceCfgsItem;
struct TravelRouteCfgsItem;
enum class ERouteStatus : int;

// A partner of the developer's list: its id, name and level, and a button that signs it or raises it a level.
class Sol_DevAddServiceCell : public SolBase {
  COMPONENT(Sol_DevAddServiceCell, SolBase, m_KVTxt_RouteID, m_KVTxt_RouteName, m_KVTxt_AddTxt, m_UIBtn_Add,
            m_AreadyHaveColor, m_NotHaveColor)

 public:
  void Init(const Shared<SpotServiceCfgsItem>& service, Action<> onTouch);

 private:
  void Touch();

  Ref<KVText> m_KVTxt_RouteID, m_KVTxt_RouteName, m_KVTxt_AddTxt;
  Ref<UIButton> m_UIBtn_Add;
  Color m_AreadyHaveColor, m_NotHaveColor;
  std::string m_serviceCfgId;
  Action<> m_OnTouch;
};

// Signs or raises any partner at once.
class Pop_DevAddSpotService : public PopBase {
  COMPONENT(Pop_DevAddSpotService, PopBase, m_UIBtn_Close, m_TV_Content, m_KVTxt_Title)

 public:
  static Ref<Pop_DevAddSpotService> Open();
  void Init(const OpenData& data) override;
  void OnOpen(const OpenData& data) override;
  void RefreshUI(const OpenData& data = {}) override;

 private:
  void Raise(const std::string& serviceId);

  Ref<UIButton> m_UIBtn_Close;
  Ref<TableView> m_TV_Content;
  Ref<KVText> m_KVTxt_Title;
  std::vector<Shared<SpotServiceCfgsItem>> m_ServiceCfgsItems;
};

// A route of the developer's list: its id, place and state, a button that moves it one step on, and a second one
// that does the same and spares its story.
class Sol_DevAddRouteCell : public SolBase {
  COMPONENT(Sol_DevAddRouteCell, SolBase, m_KVTxt_RouteID, m_KVTxt_RouteName, m_KVTxt_AddTxt, m_UIBtn_Add,
            m_UIBtn_AreadyShowStoryAdd, m_KVTxt_AreadyShowStoryAddTxt, m_AreadyHaveColor, m_NotHaveColor)

 public:
  void Init(const Shared<TravelRouteCfgsItem>& route, Action<> onTouch);

 private:
  void StepOn(bool skipStory);
  void StepOnShowingStory();
  void StepOnSparingStory();

  Ref<KVText> m_KVTxt_RouteID, m_KVTxt_RouteName, m_KVTxt_AddTxt, m_KVTxt_AreadyShowStoryAddTxt;
  Ref<UIButton> m_UIBtn_Add, m_UIBtn_AreadyShowStoryAdd;
  Color m_AreadyHaveColor, m_NotHaveColor;
  std::string m_routeCfgId;
  ERouteStatus m_RouteStatus{};
  Action<> m_OnTouch;
};

// Finds, opens up and signs any route at once.
class Pop_DevAddTravelRoute : public PopBase {
  COMPONENT(Pop_DevAddTravelRoute, PopBase, m_UIBtn_Close, m_TV_Content, m_KVTxt_Title)

 public:
  static Ref<Pop_DevAddTravelRoute> Open();
  void Init(const OpenData& data) override;
  void OnOpen(const OpenData& data) override;
  void RefreshUI(const OpenData& data = {}) override;

 private:
  Ref<UIButton> m_UIBtn_Close;
  Ref<TableView> m_TV_Content;
  Ref<KVText> m_KVTxt_Title;
  std::vector<Shared<TravelRouteCfgsItem>> m_RouteCfgsItems;
};
