/*
 * Declares the cells that OneLineGameGridCtl copies from prefabs to show the route puzzle. The
 * base holds the touch handling and the switch between the two looks; subclasses give the cell
 * type and what a refresh draws. FillCell picks a prefab by cellType, then calls Init and
 * RefreshCell in that order, since a refresh reads cellData.
 */
#pragma once

#include "core/GameBase.h"
#include "engine/input/PointerEvents.h"
#include "minigames/bustour/puzzle/OneLineGameGridCtl.h"

class KVImage;
class KVText;
struct SpotServiceCfgsItem;
struct TravelRouteCfgsItem;
struct PlaceItem;

// A cell of the route puzzle. A finger going down on it, or sliding onto it, tells the puzzle.
class OneLineGameGridCell : public GameBase, public PressHandler, public HoverHandler {
  COMPONENT(OneLineGameGridCell, GameBase, m_Tran_NoneSelect, m_Tran_Select)

 public:
  void OnPauseToggle() override {}
  void OnPointerDown(const PointerEvent&) override;
  void OnPointerEnter(const PointerEvent&) override;

  // Must work on a prefab that was never given to Init, because FillCell compares it there to
  // choose what to copy.
  virtual EOneLineGameCellType cellType() const = 0;
  virtual void Init(const Shared<OneLineGameGrid>& gameGrid, const Shared<OneLineCellData>& data,
                    OneLineGameGridCtl::OnSelect onSelect);
  virtual void RefreshCell() = 0;
  // Repeated calls do nothing; only a change of look switches the nodes.
  virtual void SetWithNoneSelectStatus();
  virtual void SetWithSelectStatus();

  const Shared<OneLineGameGrid>& gameGrid() const { return m_GameGrid; }
  // Set by Init; null before it.
  Shared<OneLineCellData> cellData;

 protected:
  Ref<Node> m_Tran_NoneSelect, m_Tran_Select;

 private:
  int m_Status = -1;  // -1 fresh, 0 off the route, 1 on it
  Shared<OneLineGameGrid> m_GameGrid;
  // May be empty; touches are then ignored.
  OneLineGameGridCtl::OnSelect m_OnSelect;
};

// For kinds that look the same whatever the player has signed: the type comes from the template
// argument and a refresh has nothing to load.
template <EOneLineGameCellType kType>
class OneLinePlainCell : public OneLineGameGridCell {
 public:
  EOneLineGameCellType cellType() const override { return kType; }
  void RefreshCell() override {}
};

class OneLineGameGridCell_Start : public OneLinePlainCell<EOneLineGameCellType::Start> {
  COMPONENT(OneLineGameGridCell_Start, OneLineGameGridCell)
};

class OneLineGameGridCell_End : public OneLinePlainCell<EOneLineGameCellType::End> {
  COMPONENT(OneLineGameGridCell_End, OneLineGameGridCell)
};

class OneLineGameGridCell_Normal : public OneLinePlainCell<EOneLineGameCellType::Normal> {
  COMPONENT(OneLineGameGridCell_Normal, OneLineGameGridCell)
};

class OneLineGameGridCell_Obstacle : public OneLinePlainCell<EOneLineGameCellType::Obstacle> {
  COMPONENT(OneLineGameGridCell_Obstacle, OneLineGameGridCell)
};

// A spot: in full colour once its route is signed, faded before.
class OneLineGameGridCell_Spot : public OneLineGameGridCell {
  COMPONENT(OneLineGameGridCell_Spot, OneLineGameGridCell, m_KVImg_Icons)

 public:
  EOneLineGameCellType cellType() const override { return EOneLineGameCellType::Spot; }
  void RefreshCell() override;

  // Both rows are looked up again on every refresh.
  Shared<TravelRouteCfgsItem> routeCfgsItem;
  Shared<PlaceItem> placeItem;

 private:
  std::vector<Ref<KVImage>> m_KVImg_Icons;  // one in each look
};

// A spot service: with its level once it has one, faded before.
class OneLineGameGridCell_Service : public OneLineGameGridCell {
  COMPONENT(OneLineGameGridCell_Service, OneLineGameGridCell, m_KVImg_Icons, m_Tran_Stars, m_KVTxt_Lvs)

 public:
  EOneLineGameCellType cellType() const override { return EOneLineGameCellType::Service; }
  void RefreshCell() override;

  Shared<SpotServiceCfgsItem> serviceCfg;

 private:
  std::vector<Ref<KVImage>> m_KVImg_Icons;
  // Shown from level 1 on.
  std::vector<Ref<Node>> m_Tran_Stars;
  std::vector<Ref<KVText>> m_KVTxt_Lvs;
};
