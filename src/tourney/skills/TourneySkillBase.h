#pragma once

#include "core/GameBase.h"
#include "engine/tween/Tween.h"
#include "tourney/model/TourneyInRaceUserDataArgs.h"
#include "tourney/model/TourneySkillCfgs.h"

class So_TourneySkillIcon;
class Sol_TourneyStationCard;
class Sol_TourneyGrid;
class TourneyEliminatePlayer;
class TourneyProcedureCtrl;
class TourneySkillCtrl;

// What a side hands over to have a skill made: a skill piece that has gone, or a card taken at a station.
struct TourneyWaitReleaseSkillInfo {
  std::string skillID;
};

struct TourneyWaitReleaseEleSkillInfo : TourneyWaitReleaseSkillInfo {
  // The cell the piece was cleared from.
  Ref<Sol_TourneyGrid> releaseGrid;
};

struct TourneyWaitReleaseStationSkillInfo : TourneyWaitReleaseSkillInfo {
  // The card as it stands in the station's popup; empty for a card taken without one.
  OptionalRef<Sol_TourneyStationCard> releaseCard;
};

// A skill of the match, from the moment it is made until its release has ended. It owns every effect it shows.
class TourneySkillBase : public Object {
 public:
  TourneySkillBase(std::string skillId, const Ref<TourneySkillCtrl>& skillCtrl);

  virtual ETourneySkillType skillType() const = 0;
  // Waits a frame; a skill's own release runs this first and removes the skill from its controller last.
  virtual Routine IRelease();
  // Destroys the skill's effects and stops its tweens.
  virtual void OnEnd();

  std::string hashStr() const { return std::to_string(GetHashCode()); }

  std::string skillID;
  Ref<Node> m_SelfSkillFXContent, m_EnemySkillFXContent;
  Ref<TourneySkillCtrl> m_SkillCtrl;
  Shared<TourneySkillCfgsItem> m_SkillCfg;
  std::vector<Ref<Node>> m_FXGoL;
  std::vector<Tween> m_SeqL;

 protected:
  Ref<TourneyProcedureCtrl> procedureCtrl() const;
  // The round under way, read afresh each time.
  TourneyInRaceUserDataArgs::Round round() const;
  Shared<TourneySideUserDataArgs> SideData(bool self) const;
  Ref<TourneyEliminatePlayer> Panel(bool self) const;
  Ref<Node> FXContent(bool self) const { return self ? m_SelfSkillFXContent : m_EnemySkillFXContent; }
  // A template of the bundle "ui" at a place on screen, kept until the skill ends; empty for no name or no template.
  OptionalRef<Node> SpawnFX(const std::string& name, bool selfLayer, Vector3 position, float scale = 1);
  // Draws a release banner over every effect of the match, so that its name stays readable.
  static void RaiseAboveEffects(const Ref<Node>& banner, const Ref<Node>& layer);
  // Sizes an effect to a cell of a board, whatever the scale of its layer.
  static void FitToCell(const Ref<Node>& effect, const Ref<Node>& cell);
  // Plays the skill's sequence, keeping it for OnEnd.
  Tween Track(Tween sequence);
  Routine WaitUntilZero(Shared<int> counter);
};

// A skill that rode on a piece; it works for the side whose board the piece was on.
class TourneySkillEleBase : public TourneySkillBase {
 public:
  TourneySkillEleBase(std::string skillId, const Ref<TourneySkillCtrl>& skillCtrl, Ref<Sol_TourneyGrid> grid);

  // Shows the skill's marker on the cell its piece was cleared from.
  virtual void SpawnSkillEneity();

  Ref<Sol_TourneyGrid> m_Grid;
  OptionalRef<So_TourneySkillIcon> m_SkillIcon;
  std::string m_ReleaseFX;  // the banner, from the skill's row

 protected:
  bool isSelf() const;
  // The banner with the skill's icon and name, over the marker.
  Routine IPlayReleaseFX();
  Ref<TourneyEliminatePlayer> ownPanel() const { return Panel(isSelf()); }
  Ref<TourneyEliminatePlayer> otherPanel() const { return Panel(!isSelf()); }
  Shared<TourneySideUserDataArgs> ownData() const { return SideData(isSelf()); }
  Routine IEliminateFor(std::vector<Ref<Sol_TourneyGrid>> cells);
  Routine IFinish(float closingWait);

  OptionalRef<Node> m_SkillReleaseGo;
};

// A skill dealt as a card at a station; it works for the side whose turn it was when the card was taken.
class TourneySkillStationBase : public TourneySkillBase {
 public:
  TourneySkillStationBase(std::string skillId, const Ref<TourneySkillCtrl>& skillCtrl,
                          OptionalRef<Sol_TourneyStationCard> card, bool isSelfRelease);

  bool m_IsSelfRelease = false;
  OptionalRef<Sol_TourneyStationCard> m_Card;

 protected:
  // The card lifts above the boards and plays its release.
  Routine IPlayReleaseFX(float seconds = 0.75f);
  // The card fades out; the skill is done.
  Routine IReleaseEnd();
  Ref<TourneyEliminatePlayer> ownPanel() const { return Panel(m_IsSelfRelease); }
  Shared<TourneySideUserDataArgs> ownData() const { return SideData(m_IsSelfRelease); }
  // Where effects that start from the card start.
  Vector3 CardPosition() const;
  // The effect at each target cell on the rival's board, then the wait.
  Routine IPlayTargteFX(std::vector<Ref<Sol_TourneyGrid>> cells, std::string effect, float seconds);
  // The cells of a board whose piece is of that property.
  static std::vector<Ref<Sol_TourneyGrid>> GetAllTargetTypeEle(const Ref<TourneyEliminatePlayer>& panel, int property);
  Routine IEliminateFor(std::vector<Ref<Sol_TourneyGrid>> cells);
};

// Makes the skills of a match and ends them; the match's screen carries it.
class TourneySkillCtrl : public GameBase {
  COMPONENT(TourneySkillCtrl, GameBase, m_SelfSkillContent, m_EnemySkillContent, m_ProcedureCtrl)

 public:
  void OnPauseToggle() override {}
  void OnDestroyed() override;

  Shared<TourneySkillEleBase> SpawnAEleSkill(const std::optional<TourneyWaitReleaseEleSkillInfo>& info);
  Shared<TourneySkillStationBase> SpawnAStationSkill(const std::optional<TourneyWaitReleaseStationSkillInfo>& info);
  void RemoveASkill(const Shared<TourneySkillBase>& skill);

  Ref<Node> selfSkillContent() const { return m_SelfSkillContent; }
  Ref<Node> enemySkillContent() const { return m_EnemySkillContent; }
  Ref<TourneyProcedureCtrl> procedureCtrl() const { return m_ProcedureCtrl; }
  const std::vector<Shared<TourneySkillBase>>& liveSkills() const { return m_CurAllSkillL; }

  Ref<Node> m_SelfSkillContent, m_EnemySkillContent;
  Ref<TourneyProcedureCtrl> m_ProcedureCtrl;

 private:
  std::vector<Shared<TourneySkillBase>> m_CurAllSkillL;
};
