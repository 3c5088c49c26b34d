#pragma once

#include "ui/screens/PopBase.h"

class ConditionList;
class PriceBtnTpl;
class RedDot;
class TAStorePoint;
class TAStoreUserDataArgs;
struct SecondAreaItem;
struct TAStoreCfgsItem;

// The menu of a branch store on the map: build it, watch its building, check it once finished; for a built store,
// its spots, its services, exploring, and the stores before and after it.
class Pop_SpotMenue : public PopBase {
  COMPONENT(Pop_SpotMenue, PopBase, m_KVTxt_Name, m_Tran_Conds, m_Conds, m_Tran_Line, m_KVTxt_SpotCount,
            m_KVTxt_ServiceStar, m_UIBtn_Close, m_UIBtn_Spot, m_UIBtn_Service, m_UIBtn_Explore, m_PriceBtn_Build,
            m_UIBtn_Speed, m_KVTxt_SpeedTime, m_UIBtn_Last, m_UIBtn_Next, m_Tran_BuiltInfo, m_Tran_BuildPanel,
            m_KVImg_CanBuildDot, m_Tran_BuildMask, m_Tran_SpeedPanel, m_Tran_BuildFinishFX, m_Tran_CheckFinishFX,
            m_SpotRedDot, m_Tran_PointMark, m_Tran_TAStoreInfo, m_Tran_TABuildContent)

 public:
  static Ref<Pop_SpotMenue> Open();

  void SetGuideFree();
  Pop_SpotMenue& SetOnCloseCall(Action<const Ref<Pop_SpotMenue>&> onCloseCall);
  void OpenBuildPop();

  void Init(const OpenData& data) override;
  void OnOpen(const OpenData& data) override;
  void RefreshUI(const OpenData& data = {}) override;
  void OnClosed() override;
  void OnRecycled() override;

  Ref<PriceBtnTpl> m_PriceBtn_Build;
  Ref<UIButton> m_UIBtn_Speed, m_UIBtn_Explore, m_UIBtn_Spot;
  Ref<KVImage> m_KVImg_CanBuildDot;

 private:
  static constexpr const char* kTimerKey = "ADSpeedBuildTAStoreTimer";

  void PlaceOverPin();
  void ShowPin();
  void DrawCountDown();
  void ScheduleCheck();
  void Check();
  void Build();
  void SpeedUp();
  void FinishBuildingNow();
  void CloseMenu();
  void GoSpot();
  void GoService();
  void GoExplore();
  void GoNeighbour(const std::string& storeId);
  void RestoreZoom();

  Ref<KVText> m_KVTxt_Name, m_KVTxt_SpotCount, m_KVTxt_ServiceStar, m_KVTxt_SpeedTime;
  // The marker with the copy of the store's building, and the name plate; both stay over the hidden pin.
  Ref<Node> m_Tran_PointMark, m_Tran_TAStoreInfo, m_Tran_TABuildContent;
  Ref<Node> m_TABuildGo;
  Ref<Node> m_Tran_Conds, m_Tran_Line, m_Tran_BuiltInfo, m_Tran_BuildPanel, m_Tran_BuildMask, m_Tran_SpeedPanel,
      m_Tran_BuildFinishFX, m_Tran_CheckFinishFX;
  Ref<ConditionList> m_Conds;
  Ref<UIButton> m_UIBtn_Close, m_UIBtn_Service, m_UIBtn_Last, m_UIBtn_Next;
  Ref<RedDot> m_SpotRedDot;

  Ref<TAStorePoint> m_TAStorePoint;
  Shared<TAStoreCfgsItem> m_TAStoreCfg;
  Shared<SecondAreaItem> m_SecondAreaCfg;
  Shared<TAStoreUserDataArgs> m_TAStoreData;
  std::string m_LastTAStoreID, m_NextTAStoreID;
  bool m_CloseShowRestoreMask = false;
  bool isGuideFree = false;
  bool m_CheckScheduled = false;
  Action<const Ref<Pop_SpotMenue>&> m_OnCloseCall;
};
