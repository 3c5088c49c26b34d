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
  virtual void RefreshUI();
  Ref<Node> rTran() const { return m_RTran ? m_RTran.Get() : node(); }

  std::string skillID;
  Shared<TourneySkillCfgsItem> skillCfg;
  OptionalRef<Node> m_RTran;

 private:
  OptionalRef<KVImage> m_KVImg_Icon;
};

// The banner shown while an element skill takes effect: the skill's icon and its name.
class Sol_TourneySkillRelease : public So_TourneySkillIcon {
  COMPONENT(Sol_TourneySkillRelease, So_TourneySkillIcon, m_KVTxt_Name)

 public:
  void RefreshUI() override;

 private:
  OptionalRef<KVText> m_KVTxt_Name;
};
