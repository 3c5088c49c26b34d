#pragma once

#include "core/GameBase.h"
#include "engine/tween/Tween.h"
#include "minigames/bustour/board/BusTourBoard.h"
#include "minigames/bustour/model/InBusTourGroupStationDataArgs.h"
#include "ui/screens/SolBase.h"

class Animator;
class Sol_EliminateGrid;
class Window_BusTourGroup;

// A piece on a station's board. It lives in its cell, and goes when it has been cleared and has flown off.
class BaseBusTourEliminateEle : public GameBase {
  COMPONENT(BaseBusTourEliminateEle, GameBase, m_EliminateType, m_KVImg_Icon, m_Anim)
  METHODS(OnEliminateAnimEnd)

 public:
  void OnPauseToggle() override {}
  virtual void Init(const Ref<Window_BusTourGroup>& window);
  virtual void SetGrid(const Ref<Sol_EliminateGrid>& cell);
  // Counts the piece as cleared on the station's board, then plays its clearing.
  virtual void ElimiteCell();
  virtual void CantEliminate();
  // Goes to the middle of its cell at a steady speed; `onEnd` at once when it is there.
  virtual void MoveToGrid(Action<> onEnd);
  virtual void OnEliminateAnimEnd() { Destroy(node()); }
  // Pops in, as a new piece does once the others have landed.
  void PlaySpawn();
  void OnDestroyed() override;

  EEliminate eliminate() const { return m_EliminateType; }
  bool IsAtRest() const;
  OptionalRef<Sol_EliminateGrid> curGrid;
  OptionalRef<Window_BusTourGroup> window;

  EEliminate m_EliminateType = EEliminate::Property1;
  Ref<KVImage> m_KVImg_Icon;
  OptionalRef<Animator> m_Anim;

 protected:
  // Flies to `target` in 0.3 s and then goes.
  void FlyAndGo(Vector3 target, Action<> arrived = {});
  std::vector<Tween> m_Tweener;
};

class EliminateEle_Property : public BaseBusTourEliminateEle {
  COMPONENT(EliminateEle_Property, BaseBusTourEliminateEle)

 public:
  void Init(const Ref<Window_BusTourGroup>& window) override;
  void OnEliminateAnimEnd() override;
};

class EliminateEle_Goods : public BaseBusTourEliminateEle {
  COMPONENT(EliminateEle_Goods, BaseBusTourEliminateEle, m_KVTxt_Amount)

 public:
  void SetGoodsInfo(const std::string& goodsId, int64_t amount);
  void OnEliminateAnimEnd() override;

  std::string m_GoodsId;
  int64_t m_GoodsAmount = 0;
  Ref<KVText> m_KVTxt_Amount;
};

// The cross, which clears its row and column.
class EliminateEle_Spcu : public BaseBusTourEliminateEle {
  COMPONENT(EliminateEle_Spcu, BaseBusTourEliminateEle)
};

// A cell of the board, which the player taps.
class Sol_EliminateGrid : public SolBase {
  COMPONENT(Sol_EliminateGrid, SolBase, m_Btn)

 public:
  void Init(int x, int y, const Ref<Window_BusTourGroup>& window, Action<Ref<Sol_EliminateGrid>> onClick);
  void SetBaseBusTourEliminateEle(const Ref<BaseBusTourEliminateEle>& piece);
  void ElimiteCell();
  void CantEliminate();
  void ClearCell();
  // Hands the piece, in the data only, to the lowest empty cell below; that cell, or none.
  OptionalRef<Sol_EliminateGrid> TryMoveCellToDownEmptyGrid();
  BusTourCellPos pos() const { return {m_X, m_Y}; }

  int m_X = 0;
  int m_Y = 0;
  OptionalRef<BaseBusTourEliminateEle> eliminateEle;
  Ref<UIButton> m_Btn;
  OptionalRef<Window_BusTourGroup> window;

 private:
  Action<Ref<Sol_EliminateGrid>> m_OnClik;
};

// One target of the station: the property, how many are still to clear, and a tick when none are.
class Sol_BusTourGroupProperty : public SolBase {
  COMPONENT(Sol_BusTourGroupProperty, SolBase, m_KVImg_Icon, m_KVTxt_Count, m_Tran_Done)

 public:
  void Init(EEliminate kind, const Shared<InBusTourGroupStationDataArgs>& station,
            const Ref<Window_BusTourGroup>& window);
  void RefreshUI();

  EEliminate m_Eliminate = EEliminate::Property1;
  Shared<InBusTourGroupStationDataArgs> station;
  OptionalRef<Window_BusTourGroup> window;
  Ref<KVImage> m_KVImg_Icon;
  Ref<KVText> m_KVTxt_Count;
  Ref<Node> m_Tran_Done;

 private:
  int64_t m_Shown = -1;
};

// The icon of the guide property that a kind of piece stands for; none for other kinds.
std::string BusTourPropertyIconRes(EEliminate kind);
