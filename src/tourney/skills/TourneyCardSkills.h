/*
 * Declares ten card skills of one shape: the constructor takes a skill id, the controller, a card
 * that may be absent and the isSelfRelease flag, skillType names the kind, and the coroutine
 * IRelease does the work. Public fields, where a skill has them, hold its numbers, effect names
 * and, in three of the skills, the list of cells it works on. Helper coroutines are private, so
 * callers start a skill through IRelease. Two of the amounts come from static functions that need
 * no skill object.
 */
#pragma once

#include "tourney/skills/TourneySkillBase.h"

// The skills dealt as cards at the stations. Each plays its card's release, does its work and fades its card out.

class TourneySkillCard_ConvertOtherXEleProperty : public TourneySkillStationBase {
 public:
  TourneySkillCard_ConvertOtherXEleProperty(std::string skillId, const Ref<TourneySkillCtrl>& ctrl,
                                            OptionalRef<Sol_TourneyStationCard> card, bool isSelfRelease);
  // The piece skill of the same kind in TourneyEleSkills.h returns this value too, so the type
  // alone does not tell a card from a piece.
  ETourneySkillType skillType() const override { return ETourneySkillType::ConvertOtherXEleProperty; }
  Routine IRelease() override;
  // Const, so it hands back a list and leaves m_TargetGridL as it is; whoever calls it has to
  // store the result.
  std::vector<Ref<Sol_TourneyGrid>> GetTargetGrids() const;

  int m_ConvertEleCount = 0;
  // A plain int, not an ETourneyEleType. The piece skill of this kind takes 0 as a real type, so
  // the default does not mean that no type is set.
  int m_TargetProperty = 0;
  std::string m_TargetFX;
  // Cells rather than pieces: a piece may leave its cell while the list is held, so eleCell needs
  // a test at each use.
  std::vector<Ref<Sol_TourneyGrid>> m_TargetGridL;
};

class TourneySkillCard_EliminateXOtherSkillEle : public TourneySkillStationBase {
 public:
  TourneySkillCard_EliminateXOtherSkillEle(std::string skillId, const Ref<TourneySkillCtrl>& ctrl,
                                           OptionalRef<Sol_TourneyStationCard> card, bool isSelfRelease);
  ETourneySkillType skillType() const override { return ETourneySkillType::EliminateXOtherSkillEle; }
  Routine IRelease() override;
  std::vector<Ref<Sol_TourneyGrid>> GetTargetGrids() const;

  int m_EliminateSkillEleCount = 0;
  std::string m_TargetFX;
  std::vector<Ref<Sol_TourneyGrid>> m_TargetGridL;
};

class TourneySkillCard_AddXPCTRemainYPropertyTarget : public TourneySkillStationBase {
 public:
  TourneySkillCard_AddXPCTRemainYPropertyTarget(std::string skillId, const Ref<TourneySkillCtrl>& ctrl,
                                                OptionalRef<Sol_TourneyStationCard> card, bool isSelfRelease);
  ETourneySkillType skillType() const override { return ETourneySkillType::AddXPCTRemainYPropertyTarget; }
  Routine IRelease() override;
  // Adds nothing to the base's ending.
  void OnEnd() override { TourneySkillStationBase::OnEnd(); }
  // In single precision, as the cards have always counted: 15% of 100 comes to 16.
  static int CaluteCanAdd(int percent, int remain);

  int m_AddPct = 0;
  int m_TargetProperty = 0;
  std::string m_FlyFXRes;

 private:
  // The static overload holds the rounding rule. 0.15 as a float is slightly over 0.15, so 15% of
  // 100 lands just past 15 and goes up to 16; integer maths would give 15 and change what the card
  // is worth.
  int CaluteCanAdd() const;
  Routine IFlyFX();
  Routine IAddTarget();
};

class TourneySkillCard_DestroyAllXProperty : public TourneySkillStationBase {
 public:
  TourneySkillCard_DestroyAllXProperty(std::string skillId, const Ref<TourneySkillCtrl>& ctrl,
                                       OptionalRef<Sol_TourneyStationCard> card, bool isSelfRelease);
  ETourneySkillType skillType() const override { return ETourneySkillType::DestroyAllXProperty; }
  Routine IRelease() override;

  int m_TargetProperty = 0;
};

class TourneySkillCard_RecoverFullPower : public TourneySkillStationBase {
 public:
  TourneySkillCard_RecoverFullPower(std::string skillId, const Ref<TourneySkillCtrl>& ctrl,
                                    OptionalRef<Sol_TourneyStationCard> card, bool isSelfRelease);
  ETourneySkillType skillType() const override { return ETourneySkillType::RecoverFullPower; }
  Routine IRelease() override;

  std::string m_TargetFX;

 private:
  Routine IAddActionPoint();
};

// With 10 left for the player and 4 for the rival the sum is 14 and half of it 7, so the player's
// count goes up by 3.
class TourneySkillCard_BalanceProperty : public TourneySkillStationBase {
 public:
  TourneySkillCard_BalanceProperty(std::string skillId, const Ref<TourneySkillCtrl>& ctrl,
                                   OptionalRef<Sol_TourneyStationCard> card, bool isSelfRelease);
  ETourneySkillType skillType() const override { return ETourneySkillType::BalanceProperty; }
  Routine IRelease() override;
  // What each side's count goes up by, player first, so that the side further behind comes down to half the sum.
  static std::pair<int, int> BalanceAdds(int selfRemain, int enemyRemain);

  int m_TargetProperty = 0;
  std::string m_TargetFX;

 private:
  Routine IAddActionPoint();
  // A plain function beside a coroutine: it runs to its end in one go, with no frame passing in
  // between.
  void Balance();
};

class TourneySkillCard_SpawnFullSkillEle : public TourneySkillStationBase {
 public:
  TourneySkillCard_SpawnFullSkillEle(std::string skillId, const Ref<TourneySkillCtrl>& ctrl,
                                     OptionalRef<Sol_TourneyStationCard> card, bool isSelfRelease);
  ETourneySkillType skillType() const override { return ETourneySkillType::SpawnFullSkillEle; }
  Routine IRelease() override;
  // This query and the next return a new list, fixed at the moment of the call, though the cells
  // in it are the live ones.
  std::vector<Ref<Sol_TourneyGrid>> GetCurHaveSkillGrids() const;
  std::vector<Ref<Sol_TourneyGrid>> GetNotSkillHaveEleGrids() const;

  std::string m_TargetFX;

 private:
  Routine ISpawnSkillEle();
};

// Has no fields of its own, so whatever must last from one step to the next lives in the base or
// inside IExchangeAllEle.
class TourneySkillCard_ExchangeAllEle : public TourneySkillStationBase {
 public:
  TourneySkillCard_ExchangeAllEle(std::string skillId, const Ref<TourneySkillCtrl>& ctrl,
                                  OptionalRef<Sol_TourneyStationCard> card, bool isSelfRelease);
  ETourneySkillType skillType() const override { return ETourneySkillType::ExchangeAllEle; }
  Routine IRelease() override;

 private:
  Routine IExchangeAllEle();
};

class TourneySkillCard_RandomeDestroyXProperty : public TourneySkillStationBase {
 public:
  TourneySkillCard_RandomeDestroyXProperty(std::string skillId, const Ref<TourneySkillCtrl>& ctrl,
                                           OptionalRef<Sol_TourneyStationCard> card, bool isSelfRelease);
  ETourneySkillType skillType() const override { return ETourneySkillType::RandomeDestroyXProperty; }
  Routine IRelease() override;

  int m_TargetCount = 0;
  int m_TargetProperty = 0;
};

class TourneySkillCard_RandomeXWhiteSpread : public TourneySkillStationBase {
 public:
  TourneySkillCard_RandomeXWhiteSpread(std::string skillId, const Ref<TourneySkillCtrl>& ctrl,
                                       OptionalRef<Sol_TourneyStationCard> card, bool isSelfRelease);
  ETourneySkillType skillType() const override { return ETourneySkillType::RandomeXWhiteSpread; }
  Routine IRelease() override;
  // Not const, unlike GetTargetGrids in the other two cards that have it, so a call may change the
  // skill.
  std::vector<Ref<Sol_TourneyGrid>> GetTargetGrids();

  int m_ConvertEleCount = 0;
  int m_TargetDir = 0;
  int m_TargetSpreadGridCount = 0;
  std::string m_TargetFX;
  std::vector<Ref<Sol_TourneyGrid>> m_TargetGridL;
};
