#pragma once

#include "tourney/skills/TourneySkillBase.h"

// The skills that ride on pieces and take effect once their piece is cleared.

// A blast that clears the rings around the cell.
class TourneySkill_AroundXEliminate : public TourneySkillEleBase {
 public:
  TourneySkill_AroundXEliminate(std::string skillId, const Ref<TourneySkillCtrl>& ctrl, Ref<Sol_TourneyGrid> grid);
  ETourneySkillType skillType() const override { return ETourneySkillType::AroundXEliminate; }
  Routine IRelease() override;
  std::vector<Ref<Sol_TourneyGrid>> GetAroundGrids(const Ref<Sol_TourneyGrid>& centre, int rings) const;

  int m_AroundIndex = 0;
  std::string m_TargetFX;

 private:
  Routine IPlayTargteFX();
  Routine IEliminate();
};

// A mist that turns some of the rival's pieces into one type.
class TourneySkill_ConvertOtherXEleProperty : public TourneySkillEleBase {
 public:
  TourneySkill_ConvertOtherXEleProperty(std::string skillId, const Ref<TourneySkillCtrl>& ctrl,
                                        Ref<Sol_TourneyGrid> grid);
  ETourneySkillType skillType() const override { return ETourneySkillType::ConvertOtherXEleProperty; }
  Routine IRelease() override;
  std::vector<Ref<Sol_TourneyGrid>> GetTargetGrids() const;

  int m_ConvertEleCount = 0;
  int m_TargetProperty = 0;
  std::string m_TargetFX;
  std::vector<Ref<Sol_TourneyGrid>> m_TargetGridL;

 private:
  Routine IPlayTargteFX();
  Routine IConvert();
};

// Snips the skills off some of the rival's pieces.
class TourneySkill_EliminateXOtherSkillEle : public TourneySkillEleBase {
 public:
  TourneySkill_EliminateXOtherSkillEle(std::string skillId, const Ref<TourneySkillCtrl>& ctrl,
                                       Ref<Sol_TourneyGrid> grid);
  ETourneySkillType skillType() const override { return ETourneySkillType::EliminateXOtherSkillEle; }
  Routine IRelease() override;
  std::vector<Ref<Sol_TourneyGrid>> GetTargetGrids() const;

  int m_EliminateSkillEleCount = 0;
  std::string m_TargetFX;
  std::vector<Ref<Sol_TourneyGrid>> m_TargetGridL;

 private:
  Routine IPlayTargteFX();
  Routine IDeleateSkill();
};

// The three that add to the owner's counts on the strength of the last group cleared.
class TourneySkillExtraTargetBase : public TourneySkillEleBase {
 public:
  using TourneySkillEleBase::TourneySkillEleBase;
  Routine IRelease() override;

 protected:
  virtual TourneyEleCounts ExtraCounts(const TourneyEleCounts& last) const = 0;

 private:
  Routine IAddExtraTarget();
};

class TourneySkill_ExtraAddPropertyX : public TourneySkillExtraTargetBase {
 public:
  TourneySkill_ExtraAddPropertyX(std::string skillId, const Ref<TourneySkillCtrl>& ctrl, Ref<Sol_TourneyGrid> grid);
  ETourneySkillType skillType() const override { return ETourneySkillType::ExtraAddPropertyX; }

  int m_ExtraAddTargetCount = 0;

 protected:
  TourneyEleCounts ExtraCounts(const TourneyEleCounts& last) const override;
};

class TourneySkill_DoubleAddPropertyX : public TourneySkillExtraTargetBase {
 public:
  TourneySkill_DoubleAddPropertyX(std::string skillId, const Ref<TourneySkillCtrl>& ctrl, Ref<Sol_TourneyGrid> grid);
  ETourneySkillType skillType() const override { return ETourneySkillType::DoubleAddPropertyX; }

  int m_ExtraDoubleTarget = 0;

 protected:
  TourneyEleCounts ExtraCounts(const TourneyEleCounts& last) const override;
};

class TourneySkill_ComboAddPropertyX : public TourneySkillExtraTargetBase {
 public:
  TourneySkill_ComboAddPropertyX(std::string skillId, const Ref<TourneySkillCtrl>& ctrl, Ref<Sol_TourneyGrid> grid);
  ETourneySkillType skillType() const override { return ETourneySkillType::ComboAddPropertyX; }

  float m_ExtraDoubleTarget = 0;

 protected:
  TourneyEleCounts ExtraCounts(const TourneyEleCounts& last) const override;
};

// A spark that flies to the owner's moves and adds to them.
class TourneySkill_ExtraAddPowerX : public TourneySkillEleBase {
 public:
  TourneySkill_ExtraAddPowerX(std::string skillId, const Ref<TourneySkillCtrl>& ctrl, Ref<Sol_TourneyGrid> grid);
  ETourneySkillType skillType() const override { return ETourneySkillType::ExtraAddPowerX; }
  Routine IRelease() override;

  int m_ExtraAddTargetCount = 0;
  std::string m_FlyFX, m_TargetFX;

 private:
  Routine IFlyPower();
  Routine IAddExtraPower();
};

// Missiles that clear pieces of the owner's own board at random.
class TourneySkill_RandomXEliminate : public TourneySkillEleBase {
 public:
  TourneySkill_RandomXEliminate(std::string skillId, const Ref<TourneySkillCtrl>& ctrl, Ref<Sol_TourneyGrid> grid);
  ETourneySkillType skillType() const override { return ETourneySkillType::RandomXEliminate; }
  Routine IRelease() override;
  std::vector<Ref<Sol_TourneyGrid>> RandomGetHaveEleGrids(int count) const;

  int m_EliminateCount = 0;
  std::string m_FlyFX, m_TargetFX;
  std::vector<Ref<Sol_TourneyGrid>> m_WaiteEliminateGridL;

 private:
  Routine IPlayFlyTargetFX();
  Routine IPlayTargteFX();
  Routine IEliminate();
};

// A thief that takes skills the owner lacks from the rival's board onto the owner's plain pieces.
class TourneySkill_GetOtherXSkillEle : public TourneySkillEleBase {
 public:
  TourneySkill_GetOtherXSkillEle(std::string skillId, const Ref<TourneySkillCtrl>& ctrl, Ref<Sol_TourneyGrid> grid);
  ETourneySkillType skillType() const override { return ETourneySkillType::GetOtherXSkillEle; }
  Routine IRelease() override;
  std::vector<Ref<Sol_TourneyGrid>> RandomGetOtherHaveSkillEleAndSelfNotHaveSkillGrids(int count) const;
  std::vector<Ref<Sol_TourneyGrid>> RandomGetHaveEleNotSkillGrids(int count) const;

  int m_EliminateCount = 0;
  std::string m_FlyFX;
  std::vector<Ref<Sol_TourneyGrid>> m_WaiteGetSkillGridL, m_WaiteSetSkillGridL;

 private:
  Routine IPlayFlyTargetFX();
};

// Stuns the rival's board: rows and columns of it shift round.
class TourneySkill_RandomScrollXY : public TourneySkillEleBase {
 public:
  TourneySkill_RandomScrollXY(std::string skillId, const Ref<TourneySkillCtrl>& ctrl, Ref<Sol_TourneyGrid> grid);
  ETourneySkillType skillType() const override { return ETourneySkillType::RandomScrollXY; }
  Routine IRelease() override;
  std::vector<Ref<Sol_TourneyGrid>> RandomGetRowEle(RandomSource& chance, int& steps) const;
  std::vector<Ref<Sol_TourneyGrid>> RandomGetColumnEle(RandomSource& chance, int& steps) const;

  int m_ScrollCount = 0;

 private:
  Routine IRandomScroll();
  Routine IRandomScrollRow();
  Routine IRandomScrollColumn();
  // Shifts the line one cell on: each piece to the next cell, the last one round to the first.
  Routine IShiftLine(std::vector<Ref<Sol_TourneyGrid>> line);
};
