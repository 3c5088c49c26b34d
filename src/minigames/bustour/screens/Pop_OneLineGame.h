#pragma once

#include "minigames/bustour/model/CurInBusTourGroupDataArgs.h"
#include "minigames/bustour/puzzle/OneLineGameGridCtl.h"
#include "minigames/bustour/screens/BusTourOpenArgs.h"
#include "ui/screens/PopBase.h"
#include "ui/screens/SolBase.h"

class Animator;
class MyLineDrawer;
class Toggle;

// The route puzzle: the player draws the bus's way from Start through the stations to End in one stroke, and the
// trip leaves along it. The nearer the stroke is to the target length, the more power the trip starts with.
class Pop_OneLineGame : public PopBase {
  COMPONENT(Pop_OneLineGame, PopBase, m_CellSise, m_GridCtrl, m_Tran_Board, m_GridContent, m_Tran_RouteHead,
            m_MyLineDrawer, m_Anim, m_UIBtn_Close, m_UIBtn_ChangeMap, m_UIBtn_Go, m_KVTxt_Title, m_KVTxt_Power,
            m_KVTxt_ChangeMap, m_KVImg_Diamond, m_KVTxt_Price, m_Tran_GoMask)
  METHODS(GoTourGroup)

 public:
  using Stations = CurInBusTourGroupDataArgs::Stations;

  static Ref<Pop_OneLineGame> Open(const Pop_OneLineGameOpenArgs& args);

  void Init(const OpenData& data) override;
  void OnOpen(const OpenData& data) override;
  void RefreshUI(const OpenData& data = {}) override;
  void FrameTick() override;

  // The stroke: the finger went down on a cell (first) or slid onto one.
  void OnSelectGrid(const Shared<OneLineGameGrid>& grid, bool isFirstSelect);
  // Whether the drawn route may leave; otherwise why not, as a text to show.
  bool CheckCanGo(std::string& msg) const;
  bool CheckCanGo() const;
  int64_t GetRealityPower() const;
  void GetStationData(Stations& invalid, Stations& valid) const;
  // At the end of the departure.
  void GoTourGroup();

  // A new map for the store, and the same as a record to save.
  OneLineGameGridCtl::CellMap GenGridCellData(int& gridNum, OneLineGameGridCtl::Path& presetPathL);
  Shared<BusTourGroupOneLineDataArgs> GetANewOneLineData();
  // Puts a new map in place of the saved one, without asking anything for it.
  void ReplaceMap();

  int planLoseCount = 0;  // strokes let go of without a route since the map was loaded
  const Shared<BusTourGroupOneLineDataArgs>& oneLineData() const { return m_OneLineData; }
  const Ref<OneLineGameGridCtl>& gridCtrl() const { return m_GridCtrl; }
  const std::vector<Shared<OneLineGameGrid>>& connectGridL() const { return m_ConnectGridL; }
  bool isDeparting() const { return m_IsDeparting; }

  Ref<UIButton> m_UIBtn_Close, m_UIBtn_ChangeMap, m_UIBtn_Go;

 private:
  void LoadMap();
  void DrawRoute();
  void DrawTitleAndButtons();
  int Steps() const;
  int64_t Target() const;
  void OnClose();
  void OnChangeMap();
  void OnGo();
  void Depart();
  EOneLineGameCellType TypeAt(const Shared<OneLineGameGrid>& grid) const;

  Vector2 m_CellSise{100, 100};
  Ref<OneLineGameGridCtl> m_GridCtrl;
  Ref<Node> m_Tran_Board, m_GridContent, m_Tran_RouteHead, m_Tran_GoMask;
  Ref<MyLineDrawer> m_MyLineDrawer;
  Ref<Animator> m_Anim;
  Ref<CustomImageText> m_KVTxt_Title, m_KVTxt_Power;
  Ref<KVText> m_KVTxt_ChangeMap, m_KVTxt_Price;
  Ref<KVImage> m_KVImg_Diamond;

  Shared<const TAStoreCfgsItem> m_TAStoreCfg;
  Shared<const TGCfgsItem> m_CurSelectTGCfgsItem;
  Shared<BusTourGroupOneLineDataArgs> m_OneLineData;
  std::vector<Shared<OneLineGameGrid>> m_ConnectGridL;
  bool m_IsInConnect = false;
  bool m_IsDeparting = false;  // from the Go tap on, the board and the buttons are left alone
};

// A station the drawn route passes but the bus cannot stop at.
class Sol_OneLineNotGoStation : public SolBase {
  COMPONENT(Sol_OneLineNotGoStation, SolBase, m_KVImg_Service, m_KVImg_Spot, m_Tran_SpotFrame, m_KVTxt_Name)

 public:
  void Init(const Shared<InBusTourGroupStationDataArgs>& data);

  Shared<InBusTourGroupStationDataArgs> m_Data;

 private:
  Ref<KVImage> m_KVImg_Service, m_KVImg_Spot;
  Ref<Node> m_Tran_SpotFrame;
  Ref<KVText> m_KVTxt_Name;
};

// Warns that the route passes stations the bus will not stop at: spots not yet signed, services without a level.
class Pop_NotGoStationTip : public PopBase {
  COMPONENT(Pop_NotGoStationTip, PopBase, m_UIBtn_Agree, m_UIBtn_Close, m_Tog_NotShow, m_Tran_Content,
            m_Sol_OneLineNotGoStation)

 public:
  static Ref<Pop_NotGoStationTip> Open(const CurInBusTourGroupDataArgs::Stations& invalid);
  Ref<Pop_NotGoStationTip> SetAgreenBtnClick(Action<Ref<Pop_NotGoStationTip>> onAgree);

  void Init(const OpenData& data) override;
  void OnOpen(const OpenData& data) override;
  void RefreshUI(const OpenData& data = {}) override;

 private:
  void OnAgree();
  void OnToggle(bool isOn);

  Ref<UIButton> m_UIBtn_Agree, m_UIBtn_Close;
  Ref<Toggle> m_Tog_NotShow;
  Ref<Node> m_Tran_Content;
  Ref<Sol_OneLineNotGoStation> m_Sol_OneLineNotGoStation;
  Action<Ref<Pop_NotGoStationTip>> m_OnAgreen;
  CurInBusTourGroupDataArgs::Stations m_InvalidStationDataL;
  std::vector<Ref<Sol_OneLineNotGoStation>> m_NotGoStationL;
};
