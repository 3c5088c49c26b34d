#pragma once

#include "tourney/model/TourneyInRaceRoundUserDataArgs.h"
#include "ui/screens/PopBase.h"
#include "ui/screens/SolBase.h"

class Animator;
class CenterListItem;
class ConditionList;
class GoodsTemplete;
class PriceBtnTpl;
class ScrollView;
struct TourneyCfgsItem;

// A prize slot: goods, or a facility level.
class Sol_TourneyAwardCell : public SolBase {
  COMPONENT(Sol_TourneyAwardCell, SolBase, m_GoodsTemplete, m_Tran_Equip, m_KVImg_EquipIcon)

 public:
  void Init(std::string cfgId, ETourneyAwardType type, int64_t amount, bool isShowAmount);

  std::string cfgID;
  ETourneyAwardType tourneyAwardType = ETourneyAwardType::Goods;
  int64_t m_Amount = 0;
  bool m_IsShowAmount = false;

 private:
  Ref<GoodsTemplete> m_GoodsTemplete;
  Ref<Node> m_Tran_Equip;
  Ref<KVImage> m_KVImg_EquipIcon;
};

// A cup on the sign-up list: its best ranking, prizes, conditions and entry fee.
class Sol_TourneyCell : public SolBase {
  COMPONENT(Sol_TourneyCell, SolBase, m_KVImg_Icon, m_KVTxt_Name, m_KVTxt_Rank, m_Tran_BestRank, m_Tran_NormalBg,
            m_Tran_ChampionBg, m_Sol_AwardCell, m_Tran_Conditions, m_Conditions, m_PriceBtn_Tpl, m_Tran_GreyMask,
            m_CupAnim)

 public:
  void Init(const Shared<TourneyCfgsItem>& tourney);
  void ChangePrice(int64_t price);
  void RefreshUI();

  Shared<TourneyCfgsItem> tourneyCfg;
  int64_t m_Price = 0;
  bool m_IsUnlock = false;
  Ref<PriceBtnTpl> m_PriceBtn_Tpl;  // enters the cup

 private:
  void OnPriceClick();
  void SignUp();

  Ref<KVImage> m_KVImg_Icon;
  Ref<KVText> m_KVTxt_Name, m_KVTxt_Rank;
  Ref<Node> m_Tran_BestRank, m_Tran_NormalBg, m_Tran_ChampionBg;
  Ref<Sol_TourneyAwardCell> m_Sol_AwardCell;
  Ref<Node> m_Tran_Conditions;
  Ref<ConditionList> m_Conditions;
  Ref<Node> m_Tran_GreyMask;
  OptionalRef<Animator> m_CupAnim;
  std::vector<Ref<Sol_TourneyAwardCell>> m_AwardCells;
  bool m_IsBound = false;
};

// The cups to enter.
class Pop_TourneySelect : public PopBase {
  COMPONENT(Pop_TourneySelect, PopBase, m_Sol_Cell, m_CenterList, m_Scrr_TourneyCells, m_UIBtn_Close, m_UIBtn_Next,
            m_UIBtn_Last)

 public:
  static Ref<Pop_TourneySelect> Open(const OpenData& data = {});
  // Where the tourney is entered from: the schedule while the next round waits, else the sign-up list.
  static void OpenForPlayer();

  void Init(const OpenData& data) override;
  void OnOpen(const OpenData& data) override;
  void RefreshUI(const OpenData& data = {}) override;
  // Brings that cell to the middle at once.
  void CentreCell(const Ref<Sol_TourneyCell>& cell);

  // The cups in the list's order; a disabled scroll view holds the list still.
  std::vector<Ref<Sol_TourneyCell>> m_CellL;
  Ref<ScrollView> m_Scrr_TourneyCells;

 private:
  void Move(int step);

  Ref<Sol_TourneyCell> m_Sol_Cell;
  Ref<CenterListItem> m_CenterList;
  Ref<UIButton> m_UIBtn_Close, m_UIBtn_Next, m_UIBtn_Last;
  std::vector<Shared<TourneyCfgsItem>> m_AllTourney;
};
