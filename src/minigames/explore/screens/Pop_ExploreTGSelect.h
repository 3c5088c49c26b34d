#pragma once

#include "engine/ui/TableView.h"
#include "ui/screens/PopBase.h"

class GoodsItemsGroup;
class Pop_ExploreTGSelect;
class TGUserDataArgs;
struct RoleCfgsItem;
struct SecondAreaItem;
struct TAStoreCfgsItem;
struct TGCfgsItem;
struct TGLevelItem;
struct TGRarityCfgsItem;

// One guide: portrait on the rarity's card, level, and what keeps the guide busy. The big cell of the popup shows the
// chosen guide and takes no taps.
class Sol_ExploreTGCell : public Component {
  COMPONENT(Sol_ExploreTGCell, Component, m_UIBtn, m_KVImg_Bg, m_KVImg_Border, m_KVImg_Icon, m_KVTxt_Lv, m_KVImg_Select,
            m_KVImg_GreyMask, m_KVImg_Rest, m_KVImg_InTour)

 public:
  void Init(const Ref<Pop_ExploreTGSelect>& popup, const Shared<TGCfgsItem>& guide, bool isTheSelectCell);
  void RefreshUI();
  // Ends the guide's rest now.
  void SetGuideFree();

  void OnEnabled() override;
  void OnDisabled() override;

  Shared<TGCfgsItem> tgCfgsItem;
  Ref<UIButton> m_UIBtn;

 private:
  void DrawBusyMarks();
  void OnTap();
  std::string TimerKey() const { return std::to_string(GetHashCode()); }

  Ref<Pop_ExploreTGSelect> m_Pop;
  bool m_IsTheSelectCell = false;
  Shared<TGUserDataArgs> m_TGUserData;
  Shared<TGLevelItem> m_TGLevelItem;
  Shared<RoleCfgsItem> m_RoleCfg;
  Shared<TGRarityCfgsItem> m_TGRarityCfgsItem;
  Ref<KVImage> m_KVImg_Bg, m_KVImg_Border, m_KVImg_Icon, m_KVImg_Select, m_KVImg_GreyMask, m_KVImg_Rest, m_KVImg_InTour;
  Ref<KVText> m_KVTxt_Lv;
};

// A row of the guide list: up to five guides, in cells that it keeps between draws.
class Sol_ExploreTGSelectHorLayout : public Component {
  COMPONENT(Sol_ExploreTGSelectHorLayout, Component, m_Tran_Cells)

 public:
  static constexpr size_t kPerRow = 5;

  void Init(const Ref<Pop_ExploreTGSelect>& popup, std::vector<Shared<TGCfgsItem>> guides);

  std::vector<Ref<Sol_ExploreTGCell>> m_SolL;

 private:
  Ref<Pop_ExploreTGSelect> m_Pop;
  Ref<Node> m_Tran_Cells;
  std::vector<Shared<TGCfgsItem>> m_Ls;
};

// Chooses the guide who explores for a branch store, and starts the explore for its power and money.
class Pop_ExploreTGSelect : public PopBase, public TableViewSource {
  COMPONENT(Pop_ExploreTGSelect, PopBase, m_UIBtn_Close, m_UIBtn_GoExplore, m_UIBtn_PreviewAward, m_TV_Content,
            m_Sol_ExploreTGCell, m_Tran_Target, m_KVImg_Target, m_KVTxt_Target, m_Tran_TGInfo, m_KVTxt_TGName,
            m_KVTxt_TGScore, m_KVTxt_RecommendScore, m_KVTxt_Hint, m_KVTxt_Power, m_Costs, m_FullColor, m_NotFullColor)

 public:
  // With the store's id.
  static Ref<Pop_ExploreTGSelect> Open(const std::string& storeId);

  void Init(const OpenData& data) override;
  void OnOpen(const OpenData& data) override;
  void RefreshUI(const OpenData& data = {}) override;
  void OnClosed() override;

  const Shared<TGCfgsItem>& selectTG() const { return m_SelectTG; }
  const Shared<TAStoreCfgsItem>& taStoreCfg() const { return m_TAStoreCfg; }
  const Ref<Sol_ExploreTGCell>& bigCell() const { return m_Sol_ExploreTGCell; }
  void OnSelectCell(const Sol_ExploreTGCell& cell);

  // The score that a guide should have to explore here now.
  int64_t RecommendScore() const;
  // Pays, sends the guide to rest and opens the explore. False when the bag cannot pay both costs; then nothing is
  // taken.
  bool GoExploreGame();

  Ref<UIButton> m_UIBtn_Close, m_UIBtn_GoExplore, m_UIBtn_PreviewAward;
  Ref<TableView> m_TV_Content;

 private:
  int GetCellCount(TableView& table) override;
  void SetCellData(TableView& table, TableViewCell& cell) override;

  void InitData();
  void DrawTarget();
  void DrawGuide();
  void DrawCost();
  void OnGoExplore();
  void OpenScoreTip();
  void PreviewAward();
  int64_t ExplorePrice() const;

  std::string m_TAStoreCfgID;
  Shared<TAStoreCfgsItem> m_TAStoreCfg;
  Shared<SecondAreaItem> m_SecondAreaCfg;
  Shared<TGCfgsItem> m_SelectTG;
  std::vector<Shared<TGCfgsItem>> m_AllRecruitTGCfgL;
  Ref<Sol_ExploreTGCell> m_Sol_ExploreTGCell;
  Ref<Node> m_Tran_Target, m_Tran_TGInfo;
  Ref<KVImage> m_KVImg_Target;
  Ref<KVText> m_KVTxt_Target, m_KVTxt_TGName, m_KVTxt_TGScore, m_KVTxt_RecommendScore, m_KVTxt_Hint;
  Ref<CustomImageText> m_KVTxt_Power;
  Ref<GoodsItemsGroup> m_Costs;
  Color m_FullColor, m_NotFullColor;
};
