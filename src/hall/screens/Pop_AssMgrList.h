#pragma once

#include "hall/screens/LevelCard.h"
#include "ui/screens/PopBase.h"

struct AssistantCfgsItem;

// The card of one assistant.
class Sol_AssMgrListCell : public LevelCard {
  COMPONENT(Sol_AssMgrListCell, LevelCard, m_Tran_UpArrow)

 public:
  void Init(const Shared<AssistantCfgsItem>& row);
  void OnDisabled() override { StopWatching(); }

  int64_t level() const;
  std::optional<LevelOffer> offer() const;
  // The amount of the cost that the card shows.
  int64_t GetPrice() const;

  Shared<AssistantCfgsItem> assistantCfg;

 private:
  void RefreshProgress();
  void StopWatching();

  Ref<Node> m_Tran_UpArrow;
};

// Lists the staff, hired or not. A tap leads to the details, and closing those leads back.
class Pop_AssMgrList : public PopBase, public TableViewSource {
  COMPONENT(Pop_AssMgrList, PopBase, m_UIBtn_Close, m_TV_List)

 public:
  static Ref<Pop_AssMgrList> Open();

  Ref<Pop_AssMgrList> ScrollToLastClosedPos();
  // These two look at the cards in sight, and may find none. The cheapest next level among the hired, or the others:
  Ref<Sol_AssMgrListCell> GetMinPriceItem(bool isRecruit) const;
  // Of the cards that offer a level, the one that shows the lowest price: one at its top level shows none.
  Ref<Sol_AssMgrListCell> GetGuideAss() const;

  void Init(const OpenData& data) override;
  void OnOpen(const OpenData& data) override;
  void RefreshUI(const OpenData& data = {}) override { m_TV_List->Reload(); }
  void OnClosed() override;

  Ref<UIButton> m_UIBtn_Close;

 private:
  int GetCellCount(TableView&) override;
  void SetCellData(TableView&, TableViewCell& cell) override;
  void OnCellTapped(TableView&, TableViewCell& cell) override;

  void CloseAsSeen();

  Ref<TableView> m_TV_List;
};
