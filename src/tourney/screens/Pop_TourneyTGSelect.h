#pragma once

#include "tourney/screens/TourneyOpenArgs.h"
#include "ui/screens/PopBase.h"
#include "ui/screens/SolBase.h"

class Pop_TourneyTGSelect;
class Sol_TourneyTargetEstimate;
class TGUserDataArgs;
struct RoleCfgsItem;
struct TGCfgsItem;
struct TGLevelItem;
struct TGRarityCfgsItem;

// A guide in the tourney's picker: grey while resting, touring or already racing in this run.
class Sol_TourneyTGSelectTGCell : public SolBase {
  COMPONENT(Sol_TourneyTGSelectTGCell, SolBase, m_KVImg_HeadBg, m_KVImg_Border, m_KVImg_Icon, m_KVTxt_Lv, m_Tran_Select,
            m_Tran_GreyMask, m_Tran_Used, m_Tran_Rest, m_Tran_OnTour, m_UIBtn)

 public:
  void Init(const Ref<Pop_TourneyTGSelect>& pop, const Shared<TGCfgsItem>& tgCfgsItem, bool isTheSelectCell);
  void OnEnabled() override;
  void OnDisabled() override;
  // Greys the guide while resting, touring or already raced.
  void RefreshStatus();

  Ref<Pop_TourneyTGSelect> m_Pop;
  Shared<TGCfgsItem> tgCfgsItem;
  Shared<TGUserDataArgs> tgUserData;
  Shared<TGLevelItem> tgLevelItem;
  Shared<RoleCfgsItem> roleCfg;
  Shared<TGRarityCfgsItem> rarityCfg;
  bool m_IsTheSelectCell = false;
  bool tourneyIsUseTG = false;
  OptionalRef<UIButton> m_UIBtn;  // selects the guide

 private:
  void OnClick();
  std::string TimerName() const { return std::to_string(GetHashCode()); }

  OptionalRef<KVImage> m_KVImg_HeadBg;
  Ref<KVImage> m_KVImg_Border, m_KVImg_Icon;
  Ref<KVText> m_KVTxt_Lv;
  Ref<Node> m_Tran_Select, m_Tran_GreyMask, m_Tran_Used, m_Tran_Rest, m_Tran_OnTour;
};

// A row of up to five guides of the picker's list.
class Sol_TourneyTGSelectTGHor : public SolBase {
  COMPONENT(Sol_TourneyTGSelectTGHor, SolBase, m_Sol_Cell)

 public:
  void Init(const Ref<Pop_TourneyTGSelect>& pop, const Ref<Sol_TourneyTGSelectTGCell>& pre,
            const std::vector<Shared<TGCfgsItem>>& ls);

  std::vector<Ref<Sol_TourneyTGSelectTGCell>> m_SolL;
  std::vector<Shared<TGCfgsItem>> m_TGCfgL;

 private:
  Ref<Sol_TourneyTGSelectTGCell> m_Sol_Cell;
};

// Picks the guide who races the next round, with the targets that guide would face.
class Pop_TourneyTGSelect : public PopBase {
  COMPONENT(Pop_TourneyTGSelect, PopBase, m_KVTxt_Name, m_Tran_Score, m_KVTxt_Score, m_KVTxt_RecommScore,
            m_Sol_SelectCell, m_Tran_NotSelectBg, m_Tran_SelfFirst, m_Tran_EnemyFirst, m_Tran_MakeSureGrey,
            m_Tran_EstimateContent, m_Sol_Estimate, m_TV_TGContent, m_UIBtn_MakeSure, m_UIBtn_Close, m_FullColor,
            m_NotFullColor)

 public:
  using SelectCall = Action<std::string>;
  static Ref<Pop_TourneyTGSelect> Open(const Pop_TourneyTGSelectOpenArgs& args);

  void Init(const OpenData& data) override;
  void OnOpen(const OpenData& data) override;
  void RefreshUI(const OpenData& data = {}) override;
  Ref<Pop_TourneyTGSelect> SetOnSelectTGCall(SelectCall onSelectTG);
  const std::string& selectTGID() const { return m_SelectTGID; }
  // A guide of the list was tapped.
  void OnCellTapped(const Ref<Sol_TourneyTGSelectTGCell>& cell);

  // The guides in the order the picker lists them: by score, the table's order among equals.
  static std::vector<Shared<TGCfgsItem>> ListedGuides();

  Pop_TourneyTGSelectOpenArgs m_Args;
  std::vector<Shared<TGCfgsItem>> m_TGCfgL;
  SelectCall m_OnSelectTG;
  Color m_FullColor, m_NotFullColor;
  // The rows of guides, and the confirmation that hands the chosen one back.
  Ref<TableView> m_TV_TGContent;
  Ref<UIButton> m_UIBtn_MakeSure;

 private:
  void OnMakeSure();
  // Hands the selection back, then closes.
  void OnCloseClick();

  std::string m_SelectTGID;
  Ref<KVText> m_KVTxt_Name, m_KVTxt_Score, m_KVTxt_RecommScore;
  Ref<Node> m_Tran_Score, m_Tran_NotSelectBg, m_Tran_SelfFirst, m_Tran_EnemyFirst, m_Tran_MakeSureGrey,
      m_Tran_EstimateContent;
  Ref<Sol_TourneyTGSelectTGCell> m_Sol_SelectCell;
  Ref<Sol_TourneyTargetEstimate> m_Sol_Estimate;
  Ref<UIButton> m_UIBtn_Close;
  std::vector<Ref<Sol_TourneyTargetEstimate>> m_Estimates;
};
