#pragma once

#include "core/GameBase.h"

class KVImage;
class KVText;
struct TourneySkillCfgsItem;

// The icon of a skill, on a piece that carries it.
class So_TourneySkillIcon : public GameBase {
  COMPONENT(So_TourneySkillIcon, GameBase, m_KVImg_Icon)

 public:
  void OnPauseToggle() override {}
  void Init(const std::string& skillId);
  void RefreshUI();
  Ref<Node> rTran() const { return m_RTran ? m_RTran.Get() : node(); }

  std::string skillID;
  Shared<TourneySkillCfgsItem> skillCfg;
  OptionalRef<Node> m_RTran;

 private:
  OptionalRef<KVImage> m_KVImg_Icon;
};

// The banner shown while an element skill takes effect.
class Sol_TourneySkillRelease : public GameBase {
  COMPONENT(Sol_TourneySkillRelease, GameBase, m_KVImg_Icon, m_KVTxt_Name)

 public:
  void OnPauseToggle() override {}
  void Init(const std::string& skillId);
  void RefreshUI();
  Ref<Node> rTran() const { return m_RTran ? m_RTran.Get() : node(); }

  std::string skillID;
  Shared<TourneySkillCfgsItem> skillCfg;
  OptionalRef<Node> m_RTran;

 private:
  OptionalRef<KVImage> m_KVImg_Icon;
  OptionalRef<KVText> m_KVTxt_Name;
};
