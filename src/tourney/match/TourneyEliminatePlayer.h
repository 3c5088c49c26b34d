#pragma once

#include "core/GameBase.h"
#include "engine/tween/Tween.h"
#include "tourney/model/TourneyInRaceUserDataArgs.h"
#include "ui/screens/SolBase.h"

class Sol_TourneyStationBoard;
class TourneyGridCtrl;
class TourneyProcedureCtrl;
class Window_Tourney;

// One target of a side: a property and how many of its pieces are still needed.
class Sol_TourneyTarget : public SolBase {
  COMPONENT(Sol_TourneyTarget, SolBase, m_KVImg_Icon, m_KVTxt_Count)

 public:
  void Init(int property, int count);
  Ref<Node> iconNode() const;

  int targetTypeInt = 0;
  int targetCount = 0;

 private:
  Ref<KVImage> m_KVImg_Icon;
  Ref<KVText> m_KVTxt_Count;
};

// The target a guide would face in a property, shown while a guide is picked.
class Sol_TourneyTargetEstimate : public SolBase {
  COMPONENT(Sol_TourneyTargetEstimate, SolBase, m_KVImg_Icon, m_KVTxt_Value)

 public:
  void Init(int property, int64_t value);

  int propertyType = 0;
  int64_t value = 0;

 private:
  Ref<KVImage> m_KVImg_Icon;
  Ref<KVText> m_KVTxt_Value;
};

// One side of the match window: its board, name, targets, action points and progress.
class TourneyEliminatePlayer : public GameBase {
  COMPONENT(TourneyEliminatePlayer, GameBase, m_GridCtrl, m_TargetPre)

 public:
  void OnPauseToggle() override {}
  void OnDestroyed() override;

  virtual bool isEnemy() const = 0;
  virtual void Init() {}
  virtual void RefreshBaseInfoUI() {}
  virtual void RefreshTargetUI() {}
  virtual void RefreshActionPointUI() {}
  virtual void SpawnTargetCell(const TourneyEleCounts& targets, const Ref<Node>& container);
  virtual void RefreshProgressUI() {}
  virtual void TweenProgressUI() {}
  // Empty when the side has no target of that property.
  OptionalRef<Sol_TourneyTarget> GetTargetSol(int property) const;

  Ref<TourneyGridCtrl> gridCtrl() const { return m_GridCtrl; }
  Ref<Window_Tourney> window() const;
  // The side's record in the round under way; empty without one.
  Shared<TourneySideUserDataArgs> sideData() const;

  Ref<TourneyGridCtrl> m_GridCtrl;
  Ref<Sol_TourneyTarget> m_TargetPre;

 protected:
  void ShowProgress(float progress) const;
  void TweenProgress(float progress);

  std::map<int, Ref<Sol_TourneyTarget>> m_TargetCellDic;
  std::vector<Tween> m_TweenerL;
};

class TourneyEliminateOwn : public TourneyEliminatePlayer {
  COMPONENT(TourneyEliminateOwn, TourneyEliminatePlayer)

 public:
  bool isEnemy() const override { return false; }
  void RefreshBaseInfoUI() override;
  void RefreshTargetUI() override;
  void RefreshActionPointUI() override;
  void RefreshProgressUI() override;
  void TweenProgressUI() override;
  // Puts a mark for each station on the progress bar, where the progress reaches it.
  void RefreshStationUI();

 private:
  std::vector<Ref<Sol_TourneyStationBoard>> m_StationBoardL;
};

class TourneyEliminateEnemy : public TourneyEliminatePlayer {
  COMPONENT(TourneyEliminateEnemy, TourneyEliminatePlayer)

 public:
  bool isEnemy() const override { return true; }
  void RefreshBaseInfoUI() override;
  void RefreshTargetUI() override;
  void RefreshActionPointUI() override;
  void RefreshProgressUI() override;
  void TweenProgressUI() override;
};
