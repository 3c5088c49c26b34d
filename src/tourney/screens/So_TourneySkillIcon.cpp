#include "tourney/screens/So_TourneySkillIcon.h"

#include "tourney/model/TourneySkillCfgs.h"
#include "ui/Widgets.h"
#include "ui/screens/ScreenPart.h"

REGISTER(So_TourneySkillIcon)

void So_TourneySkillIcon::Init(const std::string& skillId) {
  skillID = skillId;
  skillCfg = GameDataMgr::TourneySkillCfgs()->GetConfig(skillId);
  RefreshUI();
}

void So_TourneySkillIcon::RefreshUI() {
  if (!m_KVImg_Icon || !skillCfg) return;
  m_KVImg_Icon->SetSprite(ScreenPart::LoadSprite("ui", skillCfg->IconRes));
}
