/*
 * Declares the store popup with its list of places, and the two popups that a tap on a place can
 * open. The popup owns the chosen store; the list reaches it through popTaStore and acts as the
 * table's source, handing each cell a place and the player's record of its route. Cells keep no
 * link to the route popups: the list reads the tapped cell's routeData and opens one by route id.
 * The list must get its popup through Init before it is shown.
 */
#pragma once

#include "engine/ui/TableView.h"
#include "ui/screens/GroupBase.h"
#include "ui/screens/PopBase.h"
#include "ui/screens/SolBase.h"

class PropertyChangeList;
class RedDot;
class RouteUserDataArgs;
struct PlaceItem;
struct SecondAreaItem;
struct TAStoreCfgsItem;
struct TravelRouteCfgsItem;
class Group_TAStoreSpotList;
class Pop_TAStoreSpotInfo;

// One place of a store's list, or the empty row that invites the player to explore for more.
class Sol_TAStoreSpotCell : public SolBase {
  COMPONENT(Sol_TAStoreSpotCell, SolBase, m_RedDot, m_UIBtn_Cell, m_UIBtn_Explore, m_Tran_Empty, m_KVImg_Icon,
            m_KVTxt_Name, m_KVTxt_Des, m_KVTxt_Status, m_NormalColor, m_NotSignColor)

 public:
  void Init(const Ref<Group_TAStoreSpotList>& group, Shared<PlaceItem> place, Shared<RouteUserDataArgs> route);
  void RefreshUI();
  const Shared<RouteUserDataArgs>& routeData() const { return m_RouteData; }

 private:
  Ref<Group_TAStoreSpotList> m_Group;
  // Null together with m_RouteData for the empty row, which RefreshUI detects by testing both.
  Shared<PlaceItem> m_PlaceItem;
  Shared<TravelRouteCfgsItem> m_RouteCfgsItem;
  Shared<RouteUserDataArgs> m_RouteData;
  Ref<RedDot> m_RedDot;
  Ref<UIButton> m_UIBtn_Cell, m_UIBtn_Explore;
  Ref<Node> m_Tran_Empty;
  Ref<KVImage> m_KVImg_Icon;
  Ref<KVText> m_KVTxt_Name, m_KVTxt_Des, m_KVTxt_Status;
  Color m_NormalColor, m_NotSignColor;
};

// The places whose routes the store has found: newest finds first, then those opened up, then the signed.
class Group_TAStoreSpotList : public GameBase, public TableViewSource {
  COMPONENT(Group_TAStoreSpotList, GameBase, m_Table)

 public:
  void Init(const Ref<Pop_TAStoreSpotInfo>& pop) { popTaStore = pop; }
  void Show();
  void Hide() { node()->SetActive(false); }
  Ref<Node> GetTargetRouteCell(const std::string& routeId);
  void OnCellTapped(TableView& table, TableViewCell& cell) override;
  void GoExplore();
  void OnPauseToggle() override {}

  // Set once by the popup's Init; Show and GetCellCount dereference it without a test, while
  // GoExplore does test it.
  Ref<Pop_TAStoreSpotInfo> popTaStore;

 private:
  int GetCellCount(TableView& table) override;
  void SetCellData(TableView& table, TableViewCell& cell) override;

  Ref<TableView> m_Table;
  // In row order, so a place's index here is its row number. Show rebuilds it, and it must not
  // change without a reload, because the table asks for rows by index.
  std::vector<Shared<PlaceItem>> m_FindPlaceL;
};

// A branch store's spots and how far its services have come.
class Pop_TAStoreSpotInfo : public PopBase {
  COMPONENT(Pop_TAStoreSpotInfo, PopBase, m_Group_TAStoreSpotList, m_UIBtn_Close, m_UIBtn_Service, m_KVTxt_Title,
            m_KVTxt_Name, m_KVImg_Store, m_KVTxt_SpotCount, m_KVTxt_ServiceProgress)

 public:
  static Ref<Pop_TAStoreSpotInfo> Open();
  void Init(const OpenData& data) override;
  void OnOpen(const OpenData& data) override;
  void RefreshUI(const OpenData& data = {}) override;
  // Refills the list alone and leaves the title, counts and progress as they are. Unlike RefreshUI
  // it does not test the store config, so the popup must have been opened with one.
  void RefreshTagUI() { m_Group_TAStoreSpotList->Show(); }
  void OnEnabled() override;
  void OnDisabled() override;

  const Shared<const TAStoreCfgsItem>& taStoreCfg() const { return m_TAStoreCfg; }
  const Shared<const SecondAreaItem>& secondAreaCfg() const { return m_SecondAreaCfg; }

  Ref<Group_TAStoreSpotList> m_Group_TAStoreSpotList;

 private:
  Ref<UIButton> m_UIBtn_Close, m_UIBtn_Service;
  Ref<KVText> m_KVTxt_Title, m_KVTxt_Name, m_KVTxt_SpotCount, m_KVTxt_ServiceProgress;
  Ref<KVImage> m_KVImg_Store;
  // Both come from the same open arguments, and RefreshUI does nothing unless both are set.
  Shared<const TAStoreCfgsItem> m_TAStoreCfg;
  Shared<const SecondAreaItem> m_SecondAreaCfg;
};

// A route's card with its first level's properties; by its state, the way to explore, to open it up, or its signing.
class Pop_SpotSign : public PopBase {
  COMPONENT(Pop_SpotSign, PopBase, m_UIBtn_Close, m_UIBtn_Explore, m_UIBtn_OpenUp, m_UIBtn_AD, m_Tran_OpenUp,
            m_Tran_Sign, m_Tran_NotFind, m_KVTxt_CD, m_KVTxt_TGCount, m_KVImg_Icon, m_KVTxt_Name, m_KVTxt_Des,
            m_KVTxt_SpotType, m_Properties, m_EnoughColor, m_NotEnoughColor)

 public:
  static Ref<Pop_SpotSign> Open();
  void Init(const OpenData& data) override;
  void OnOpen(const OpenData& data) override;
  void RefreshUI(const OpenData& data = {}) override;
  void OnClosed() override;
  // Shared by the open-up button and the end of an ad, so the guide check applies to both ways in.
  void TryStartOpenUp();

  Ref<UIButton> m_UIBtn_OpenUp;

 private:
  std::string TimerKey() const;
  // Doubles as the countdown's tick, so it has to work when called repeatedly and recomputes every
  // button from the record each time.
  void RefreshButtonUI();
  void GoExplore();
  void WatchAd();

  Ref<UIButton> m_UIBtn_Close, m_UIBtn_Explore, m_UIBtn_AD;
  Ref<Node> m_Tran_OpenUp, m_Tran_Sign, m_Tran_NotFind;
  Ref<KVText> m_KVTxt_CD, m_KVTxt_TGCount, m_KVTxt_Name, m_KVTxt_Des, m_KVTxt_SpotType;
  Ref<KVImage> m_KVImg_Icon;
  Ref<PropertyChangeList> m_Properties;
  Color m_EnoughColor, m_NotEnoughColor;
  std::string m_RouteId;
  // Null for a route without a record, which the card treats as not found. WatchAd writes the new
  // open-up time through this pointer, and RefreshButtonUI reads it back from there.
  Shared<RouteUserDataArgs> m_RouteData;
  Shared<TravelRouteCfgsItem> m_RouteCfg;
  Shared<PlaceItem> m_PlaceItem;
};

// The card and first level's properties of a route that is opened up or signed.
class Pop_SpotDetail : public PopBase {
  COMPONENT(Pop_SpotDetail, PopBase, m_UIBtn_Close, m_KVImg_Icon, m_KVTxt_Name, m_KVTxt_Des, m_KVTxt_SpotType,
            m_Properties)

 public:
  static Ref<Pop_SpotDetail> Open();
  void Init(const OpenData& data) override;
  void OnOpen(const OpenData& data) override;
  void RefreshUI(const OpenData& data = {}) override;

 private:
  Ref<UIButton> m_UIBtn_Close;
  Ref<KVImage> m_KVImg_Icon;
  Ref<KVText> m_KVTxt_Name, m_KVTxt_Des, m_KVTxt_SpotType;
  Ref<PropertyChangeList> m_Properties;
  // The only state kept between OnOpen and RefreshUI; place and properties are looked up from it
  // at each refresh.
  std::string m_RouteId;
};
