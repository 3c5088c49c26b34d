#pragma once

#include "core/GameBase.h"

class KVImage;
struct TourneySkillCfgsItem;

// The icon of a skill, on a piece that carries it.
class So_TourneySkillIcon : public GameBase {
  COMPONENT(So_TourneySkillIcon, GameBase, m_KVImg_Icon)

 public:
  void OnPauseToggle() override {}
  void Init(const std::string& skillId);
  void RefreshUI();
  Ref<Node> rTran() const { return node(); }

  std::string skillID;
  Shared<TourneySkillCfgsItem> skillCfg;

 private:
  OptionalRef<KVImage> m_KVImg_Icon;
};
