#pragma once

#include "core/GameBase.h"
#include "tourney/model/TourneyInRaceUserDataArgs.h"

class Pop_TourneyRoundChange;
class Sol_TourneyEleCell;
class Sol_TourneyFlyTarget;
class Sol_TourneyGrid;
class TourneyEliminateEnemy;
class TourneyEliminateOwn;
class TourneyEliminatePlayer;
class TourneyProcedureCtrl;
class TourneySkillCtrl;
class TourneySkillEleBase;
class TourneySkillStationBase;
struct TourneyWaitReleaseEleSkillInfo;
struct TourneyWaitReleaseStationSkillInfo;
class View_Tourney;
class Window_Tourney;

ENUM(ETourneyProcedureType, Launch, RoundChange, EliminateAction, ReleaseEleSkill, ReleaseStationSkill, FillEmpityGrid,
     Station, ActionEnd, Settlement)

// One step of the turn cycle. Each runs one routine, named after the step, that the next step stops.
class TourneyProcedureBase : public Object {
 public:
  virtual ETourneyProcedureType type() const = 0;
  virtual void OnEnter(const Ref<TourneyProcedureCtrl>& ctrl);
  virtual void OnExit();

 protected:
  void Run(Routine routine);
  Ref<TourneyProcedureCtrl> m_ProcedureCtrl;
  std::string m_HashCode;
  TourneyInRaceUserDataArgs::Round m_RoundData;
};

// Plays a round between the player's board and the enemy's, one step of the turn cycle at a time.
class TourneyProcedureCtrl : public GameBase {
  COMPONENT(TourneyProcedureCtrl, GameBase, m_Self, m_Enemy, m_FlyTargetPre, m_FlyTargetSelfContent,
            m_FlyTargetEnemyContent)

 public:
  void OnPauseToggle() override {}
  void OnDestroyed() override;

  void Init();
  template <class T>
  void StartProcedure() {
    StartProcedure(MakeShared<T>());
  }
  void StartProcedure(std::shared_ptr<TourneyProcedureBase> next);
  // The skill is made at once and waits its turn; a skill that cannot be made is dropped.
  void AddWaiteReleaseEleSkill(const TourneyWaitReleaseEleSkillInfo& info);
  void AddWaiteReleaseStationSkill(const TourneyWaitReleaseStationSkillInfo& info);
  void SetCurEliminateCount(TourneyEleCounts counts) { curEliminateInfoDic = std::move(counts); }
  void SetWaiteReleaseEleSkill(std::deque<Shared<TourneySkillEleBase>> skills) {
    curWaiteReleaseEleSkillL = std::move(skills);
  }
  void SetWaiteReleaseStationSkill(std::deque<Shared<TourneySkillStationBase>> skills) {
    curWaiteReleaseStationSkillL = std::move(skills);
  }
  OptionalRef<TourneySkillCtrl> skillCtrl() const;
  void SetCurRoundPlayer(const Ref<TourneyEliminatePlayer>& panel) { curRoundPlayer = panel; }

  // Clears the cells one a frame, flies what they fill to the side's targets and counts it.
  Routine IEliminate(std::vector<Ref<Sol_TourneyGrid>> cells, Shared<TourneySideUserDataArgs> side,
                     Ref<TourneyEliminatePlayer> panel, bool setCurEliminate);
  void FlyTargetFromGrid(const Ref<Sol_TourneyGrid>& cell, int property, Action<> arrived);
  // True once the round is decided, with its result set.
  bool CheckCompeteIsEnd();
  void OpenRoundChangePop(bool isInEnd, Action<> callback);
  void RefreshMaskUI();
  void OnEleTapped(const Ref<Sol_TourneyEleCell>& piece);

  TourneyInRaceUserDataArgs::Round round() const;
  Shared<TourneySideUserDataArgs> curSideData() const;
  bool isSelfTurn() const;
  Ref<TourneyEliminatePlayer> self() const;
  Ref<TourneyEliminatePlayer> enemy() const;
  const std::shared_ptr<TourneyProcedureBase>& curProcedure() const { return m_CurProcedure; }

  Ref<TourneyEliminateOwn> m_Self;
  Ref<TourneyEliminateEnemy> m_Enemy;
  Ref<Sol_TourneyFlyTarget> m_FlyTargetPre;
  Ref<Node> m_FlyTargetSelfContent, m_FlyTargetEnemyContent;

  TourneyEleCounts curEliminateInfoDic;
  std::deque<Shared<TourneySkillEleBase>> curWaiteReleaseEleSkillL;
  std::deque<Shared<TourneySkillStationBase>> curWaiteReleaseStationSkillL;
  OptionalRef<TourneyEliminatePlayer> curRoundPlayer;
  OptionalRef<Window_Tourney> window;
  OptionalRef<View_Tourney> view;
  // The icons in flight.
  std::vector<Ref<Sol_TourneyFlyTarget>> m_FlyTargetL;

 private:
  std::shared_ptr<TourneyProcedureBase> m_CurProcedure;
};
