/*
 * Looks up a skill's row by its id and puts the row's icon, and for the banner also its name, on
 * the widgets that are bound.
 */
#include "tourney/screens/So_TourneySkillIcon.h"

#include "core/ExtendMethods.h"
#include "tourney/model/TourneySkillCfgs.h"
#include "ui/Widgets.h"
#include "ui/screens/ScreenPart.h"

REGISTER(So_TourneySkillIcon)
REGISTER(Sol_TourneySkillRelease)

void So_TourneySkillIcon::Init(const std::string& skillId) {
  skillID = skillId;
  m_RTran = node();
  skillCfg = GameDataMgr::TourneySkillCfgs()->GetConfig(skillId);
  // Virtual, so Init on a banner fills in the name too; skillCfg has to be set before this call.
  RefreshUI();
}

void So_TourneySkillIcon::RefreshUI() {
  if (m_KVImg_Icon && skillCfg) m_KVImg_Icon->SetSprite(ScreenPart::LoadSprite("ui", skillCfg->IconRes));
}

void Sol_TourneySkillRelease::RefreshUI() {
  Base::RefreshUI();
  if (m_KVTxt_Name && skillCfg) m_KVTxt_Name->SetText(_ToLanguage(skillCfg->NameID));
}
