/*
 * Turns a service skill type into an on-screen notice. A hook passes the type's name to the
 * notification manager as the opening argument, opening looks up the config row by that name, and
 * the refresh fills the sprites and texts from the row.
 */
#include "worldmap/screens/Notification_ServiceSkill.h"

#include "core/ExtendMethods.h"
#include "data/GameDataMgr.h"
#include "engine/animation/Animator.h"
#include "ui/Widgets.h"
#include "worldmap/model/ServiceSkillTypeCfgs.h"

REGISTER(Notification_ServiceSkill)

namespace {
// Assigned during static initialisation, so the model reaches this screen through a function
// pointer. The comma expression yields true only to give the constant a value.
const bool kSkillAnnouncementHooked = (ServiceSkillTypeCfgs::announce = &Notification_ServiceSkill::Announce, true);
}  // namespace

void Notification_ServiceSkill::Announce(EServiceSkillType skill) {
  NotificationMgr::Instance()->Open(ENotificationName::Notification_ServiceSkill, Common_StringArgs{EnumName(skill)});
}

void Notification_ServiceSkill::OnOpen(const OpenData& data) {
  if (const auto args = data.As<Common_StringArgs>()) {
    m_SkillTypeCfg = GameDataMgr::ServiceSkillTypeCfgs()->GetConfig(args->m_Msg);
  }
}

void Notification_ServiceSkill::RefreshUI(const OpenData&) {
  // An opening without arguments or a matching row leaves the widgets untouched.
  if (!m_SkillTypeCfg) return;
  LoadSpriteAsync(m_KVImg_Bg, ABNames::ui, m_SkillTypeCfg->BgRes);
  LoadSpriteAsync(m_KVImg_Icon, ABNames::ui, m_SkillTypeCfg->IconRes);
  m_KVTxt_Name->SetText(_ToLanguage(m_SkillTypeCfg->NameID));
  m_KVTxt_Des->SetText(_ToLanguage(m_SkillTypeCfg->TrrigerDesID));
}
