#pragma once

#include "engine/tween/Tween.h"
#include "minigames/bustour/board/BusTourBoard.h"
#include "minigames/bustour/model/InBusTourGroupStationDataArgs.h"
#include "ui/screens/WindowBase.h"

class Animator;
class BaseBusTourEliminateEle;
class CurInBusTourGroupDataArgs;
class Slider;
class Sol_BusTourGroupAwardCell;
class Sol_BusTourGroupEliminateAward;
class Sol_BusTourGroupProperty;
class Sol_BusTourGroupStationBoard;
class Sol_EliminateGrid;
class View_BusTourGroup;
struct GoodsItem;

// How one kind of piece looks on the boards.
struct EliminateEleInfo {
  EEliminate m_EleType = EEliminate::Property1;
  Color m_Color;
  std::string m_ElePre;  // the piece's template
  FIELDS(m_EleType, m_Color, m_ElePre)
};

// The bus trip, station by station: the route bar and awards above, and below the next station, its board with power
// and targets, and what it paid. Everything it carries on from is in the saved trip, so it can be reopened anywhere.
class Window_BusTourGroup : public WindowBase {
  COMPONENT(Window_BusTourGroup, WindowBase, m_AnimAC, m_EliminateInfoL, m_EliminateEleDownDely, m_EliminateSoundDelay,
            m_EliminateWrongSoundDelay, m_KVImg_Bus, m_Tran_StationContent, m_StationBoardPre, m_Sld_Progress,
            m_Tran_AwardContent, m_AwardCellPre, m_KVImg_GoodRate, m_KVTxt_GoodRate, m_Tran_NextStation,
            m_KVTxt_NextStationName, m_KVImg_NextStationIcon, m_KVImg_NextStationBg, m_Tran_EliminateArea,
            m_Tran_EliminateTarget, m_TargetPre, m_Tran_Power, m_KVTxt_Power, m_UIBtn_AddPower, m_Tran_AddPowerMask,
            m_Tran_GridContent, m_GridPre, m_UIBtn_ClickStartEliminate, m_Tran_StartBoard, m_Tran_StationResult,
            m_Tran_EliminateAwardContent, m_EliminateAwardPre, m_Tran_LoseTip, m_Tran_FxContent)
  METHODS(OnStartGoAnimEnd, OnNextStationAnimEnd, OnPerStationStartAnimEnd, OnPerStationSuccAnimEnd,
          OnPerStationLoseAnimEnd, OnArriveEndAnimEnd)

 public:
  NESTED_ENUM(ECurStatus, StartGo, NextStation, PerStationStart, InEliminate, PerStationSuc, PerStationLose,
              InSmallGame, ArriveEnd)
  using Station = Shared<InBusTourGroupStationDataArgs>;

  static Ref<Window_BusTourGroup> Open(const OpenData& data = {});
  // The open trip window; empty when there is none.
  static Ref<Window_BusTourGroup> Find();

  void Init(const OpenData& data) override;
  void OnOpen(const OpenData& data) override;
  void RefreshUI(const OpenData& data = {}) override;
  void OnDestroyed() override;

  void ChangeStatus(ECurStatus status);
  ECurStatus curStatus() const { return m_CurStatus; }
  const Station& curNotPassStationData() const { return m_CurNotPassStationData; }
  const OrderedMap<std::string, Ref<Sol_BusTourGroupAwardCell>>& awardCellDic() const { return m_AwardCellDic; }
  const std::vector<EliminateEleInfo>& eliminateInfoL() const { return m_EliminateInfoL; }
  const std::vector<Ref<Sol_BusTourGroupProperty>>& targetEliminateCell() const { return m_TargetEliminateCell; }
  const std::map<BusTourCellPos, Ref<Sol_EliminateGrid>>& eliminateGridDic() const { return m_EliminateGridDic; }
  const EliminateEleInfo* GetEliminateEleInfo(EEliminate type) const;

  // The animations' events.
  void OnStartGoAnimEnd();
  void OnNextStationAnimEnd();
  void OnPerStationStartAnimEnd() {}
  void OnPerStationSuccAnimEnd();
  void OnPerStationLoseAnimEnd();
  void OnArriveEndAnimEnd();

  // The board.
  void PerEliminateCheck();
  void RefreshAwardUI();
  void RefreshEliminateAreaTitleUI();
  void RefreshPowerUI();
  void RefreshEliminateAreaGridUI();
  void FillGrid();
  void ClearGridCell();
  void OnCellClick(Ref<Sol_EliminateGrid> cell);
  // The cell and the cells of its kind joined to it, which also go into `visited`.
  std::vector<Ref<Sol_EliminateGrid>> GetSameConnectCellGrid(const Ref<Sol_EliminateGrid>& cell,
                                                             std::vector<Ref<Sol_EliminateGrid>>& visited) const;
  // The cell's row and column, in cell order.
  std::vector<Ref<Sol_EliminateGrid>> GetCrossCellGrid(const Ref<Sol_EliminateGrid>& cell) const;
  // The cells right, left, above and below.
  std::vector<Ref<Sol_EliminateGrid>> GetAroundFourGrid(const Ref<Sol_EliminateGrid>& cell) const;
  BusTourBoard CurBoard() const;
  bool CheckIsInTarget() const;
  bool CheckHaveAnyEliminateEle() const { return CurBoard().HasAnyMove(); }
  // Pieces are falling, or a cell is empty.
  bool IsBoardBusy() const;

  // Asked by the ride.
  void TryGetStartTGDebris();
  void TryConvertPowerToGoodRate();
  // The ride's remaining power is on its way to the good rate.
  void SetPowerFlying(bool flying) { m_PowerFlying = flying; }
  // Both arrival animations ask; it opens once, for a trip that has arrived, after its power is converted.
  void TryOpenResult();

  // The per-customer good rate of a station.
  static int64_t GetStationPerCusRate(const Station& station);
  static Sprite StationIcon(const InBusTourGroupStationDataArgs& station, bool background = false);
  static Sprite GoodsIcon(const std::string& goodsId);
  // The bus of the street's station, at its level.
  static Sprite BusIcon();

  Ref<Animator> m_AnimAC;
  std::vector<EliminateEleInfo> m_EliminateInfoL;
  float m_EliminateEleDownDely = 0.15f, m_EliminateSoundDelay = 0.1f, m_EliminateWrongSoundDelay = 0.05f;
  Ref<KVImage> m_KVImg_Bus;
  Ref<Node> m_Tran_StationContent;
  Ref<Sol_BusTourGroupStationBoard> m_StationBoardPre;
  Ref<Slider> m_Sld_Progress;
  Ref<Node> m_Tran_AwardContent;
  Ref<Sol_BusTourGroupAwardCell> m_AwardCellPre;
  Ref<KVImage> m_KVImg_GoodRate;
  Ref<KVText> m_KVTxt_GoodRate;
  Ref<Node> m_Tran_NextStation;
  Ref<KVText> m_KVTxt_NextStationName;
  Ref<KVImage> m_KVImg_NextStationIcon, m_KVImg_NextStationBg;
  Ref<Node> m_Tran_EliminateArea, m_Tran_EliminateTarget;
  Ref<Sol_BusTourGroupProperty> m_TargetPre;
  Ref<Node> m_Tran_Power;
  Ref<KVText> m_KVTxt_Power;
  Ref<UIButton> m_UIBtn_AddPower;
  Ref<Node> m_Tran_AddPowerMask, m_Tran_GridContent;
  Ref<Sol_EliminateGrid> m_GridPre;
  Ref<UIButton> m_UIBtn_ClickStartEliminate;
  Ref<Node> m_Tran_StartBoard;
  Ref<Node> m_Tran_StationResult, m_Tran_EliminateAwardContent;
  Ref<Sol_BusTourGroupEliminateAward> m_EliminateAwardPre;
  Ref<Node> m_Tran_LoseTip, m_Tran_FxContent;

 private:
  void InitUserData();
  void InitCurStationData();
  void InitDefaultData();
  Ref<View_BusTourGroup> View() const;
  std::string StationTheme(const Station& station) const;
  void PlayState(const std::string& state);
  void MoveOn();

  void RefreshTopTitleUI();
  void RefreshBusUI();
  void RefreshStationBoardUI();
  void RefreshProgressUI();
  void RefreshDownUI();
  void RefreshStartGoUI();
  void RefreshNextStationUI();
  void RefreshPerStationStartUI();
  void RefreshInEliminateUI();
  void RefreshPerStationSuccUI();
  void RefreshPerStationLoseUI();
  void RefreshInSmallGameUI();
  void RefreshArriveEndUI();
  void ShowPanels(bool banner, bool board, bool result);
  void PrepareToNext();
  void OnSmallGameEnd(GoodsItem goods);
  void OnChatEnd(std::optional<std::vector<GoodsItem>> goods, int64_t goodRate);
  void StartServiceGame(int64_t base);

  // Station rewards: counted into the trip at the winning tap, shown when the station's rewards play.
  void BankStationRewards();
  void AddEliminateAward(const std::string& goodsId, int64_t amount);
  void OnUIBtn_ClickStartEliminateClick();
  void OnUIBtn_AddPowerClick();
  void OpenAdAddPowerPop(Action<> onAdReward, Action<> onAdPopClose);
  Ref<BaseBusTourEliminateEle> SpawnPiece(const BusTourPiece& piece, const Ref<Sol_EliminateGrid>& cell);
  void FlyMoreElimateAward(const std::vector<Vector3>& positions);
  Routine MoveGridCellAndFillEmpty();
  Routine IfNotElimiteReFill();
  Routine DelayPlayEliminateSound();
  Routine DelayPlayEliminateWrongSound();
  std::vector<Ref<Sol_EliminateGrid>> ToGrids(const BusTourBoard::Cells& cells) const;

  ECurStatus m_CurStatus = ECurStatus::StartGo;
  Shared<CurInBusTourGroupDataArgs> m_CurInBusTourGroupData;
  Station m_CurNotPassStationData;
  OptionalRef<View_BusTourGroup> m_View;
  std::vector<Ref<Sol_BusTourGroupStationBoard>> m_StationBoardL;
  OrderedMap<std::string, Ref<Sol_BusTourGroupAwardCell>> m_AwardCellDic;
  std::vector<Ref<Sol_BusTourGroupProperty>> m_TargetEliminateCell;
  std::map<BusTourCellPos, Ref<Sol_EliminateGrid>> m_EliminateGridDic;
  std::vector<Ref<Sol_EliminateGrid>> m_GridOrder;
  std::vector<Ref<Sol_BusTourGroupEliminateAward>> m_EliminateAwardL;
  std::vector<Sequence> m_SeqL;
  std::vector<std::pair<std::string, int64_t>> m_BankedRewards;
  bool m_Refilling = false;
  bool m_Reshuffling = false;
  bool m_PowerFlying = false;
  bool m_ResultAsked = false;
  bool m_ResultOpened = false;
};
