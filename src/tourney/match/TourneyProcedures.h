/*
 * Splits a match into step objects that share one base class. Each step names itself through
 * type() and is started by OnEnter, which receives the controller; the work that takes time sits
 * in private Routine methods. OnEnter carries no other data, so what a step needs beyond the
 * controller has to come from its own fields, as with the cells handed to the elimination step.
 * The settlement step also has public handlers for the outcome of a round.
 */
#pragma once

#include "tourney/match/TourneyProcedureCtrl.h"

class Sol_TourneyGrid;
// The settlement step holds a vector of these, so a source that creates or destroys that step
// needs the full type, not just this declaration.
struct GoodsItem;
// Taken by value in IWaiteChoice, which may be declared with an incomplete type but can't be
// defined or called with one.
struct Pop_TourneyStationCardOpenArgs;

class TourneyProcedure_Launcher : public TourneyProcedureBase {
 public:
  ETourneyProcedureType type() const override { return ETourneyProcedureType::Launch; }
  void OnEnter(const Ref<TourneyProcedureCtrl>& ctrl) override;

 private:
  Routine IWaiteStart();
};

class TourneyProcedure_RoundChange : public TourneyProcedureBase {
 public:
  ETourneyProcedureType type() const override { return ETourneyProcedureType::RoundChange; }
  void OnEnter(const Ref<TourneyProcedureCtrl>& ctrl) override;

 private:
  Routine ICarPos();
};

class TourneyProcedure_EliminateAction : public TourneyProcedureBase {
 public:
  ETourneyProcedureType type() const override { return ETourneyProcedureType::EliminateAction; }
  void OnEnter(const Ref<TourneyProcedureCtrl>& ctrl) override;
  // Replaces the whole list instead of adding to it, and leaves canEliminateFlag as it was. A
  // caller that moves its vector in avoids copying the handles.
  void SetElimiteGrid(std::vector<Ref<Sol_TourneyGrid>> cells) { m_ElimiteGridL = std::move(cells); }

  std::vector<Ref<Sol_TourneyGrid>> m_ElimiteGridL;
  // Independent of the list above: filling m_ElimiteGridL does not turn it on.
  bool canEliminateFlag = false;

 private:
  Routine IEliminateAction();
  Routine IEnemyChooseEle();
  Routine INotEliminate();
};

class TourneyProcedure_ReleaseEleSkill : public TourneyProcedureBase {
 public:
  ETourneyProcedureType type() const override { return ETourneyProcedureType::ReleaseEleSkill; }
  void OnEnter(const Ref<TourneyProcedureCtrl>& ctrl) override;

 private:
  Routine IRelease();
};

class TourneyProcedure_ReleaseStationSkill : public TourneyProcedureBase {
 public:
  ETourneyProcedureType type() const override { return ETourneyProcedureType::ReleaseStationSkill; }
  void OnEnter(const Ref<TourneyProcedureCtrl>& ctrl) override;

 private:
  Routine IRelease();
};

class TourneyProcedure_FillEmpityGrid : public TourneyProcedureBase {
 public:
  ETourneyProcedureType type() const override { return ETourneyProcedureType::FillEmpityGrid; }
  void OnEnter(const Ref<TourneyProcedureCtrl>& ctrl) override;

 private:
  Routine IFill();
};

class TourneyProcedure_Station : public TourneyProcedureBase {
 public:
  ETourneyProcedureType type() const override { return ETourneyProcedureType::Station; }
  void OnEnter(const Ref<TourneyProcedureCtrl>& ctrl) override;
  Shared<TourneyStationUserDataArgs> GetNextInStation() const;
  // Static, so a station can be tested without having a station step at hand.
  static bool CheckStationCanIn(const TourneyStationUserDataArgs& station);

 private:
  Routine IStationWaite();
  // The shared pointer comes by value, so the routine holds its own share of the station and does
  // not depend on the caller's variable outliving the wait.
  Routine IWaiteSelfChoose(Shared<TourneyStationUserDataArgs> station);
  Routine IWaiteEnemyChoose(Shared<TourneyStationUserDataArgs> station);
  // Opens the station's cards and waits for the choice; the rival's card is chosen at once.
  Routine IWaiteChoice(Pop_TourneyStationCardOpenArgs args, bool pickAtOnce);
  // A const reference: the arrival flags can't be set through it, because their setters are not
  // const.
  void StationOut(const TourneyStationUserDataArgs& station);
};

class TourneyProcedure_ActionEnd : public TourneyProcedureBase {
 public:
  ETourneyProcedureType type() const override { return ETourneyProcedureType::ActionEnd; }
  void OnEnter(const Ref<TourneyProcedureCtrl>& ctrl) override;

 private:
  Routine INext();
};

class TourneyProcedure_Settlement : public TourneyProcedureBase {
 public:
  ETourneyProcedureType type() const override { return ETourneyProcedureType::Settlement; }
  void OnEnter(const Ref<TourneyProcedureCtrl>& ctrl) override;

  void OpenWinPop();
  void OpenLosePop();
  void OnWinCompleteCurRound();
  void OnGetAward(std::vector<GoodsItem> goods);
  void OnLoseRestart();
  void OnLoseAbandon();

 private:
  Routine IWaiteSettlement();
  Routine IWaiteShowAwardTip(std::vector<GoodsItem> goods);
  void BackToMap();

  std::vector<GoodsItem> m_GetAwardsL;
};
