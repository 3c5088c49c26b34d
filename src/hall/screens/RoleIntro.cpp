/*
 * Fills the intro panel from a role's table row; the stranger form runs the normal fill first and
 * then covers up what would give the person away.
 */
#include "hall/screens/RoleIntro.h"

#include "core/ExtendMethods.h"
#include "hall/model/RoleCfgs.h"
#include "ui/Widgets.h"
#include "ui/widgets/PropertyChangeTemplete.h"

REGISTER(RoleIntro)

void RoleIntro::Show(const RoleCfgsItem& role, const std::vector<std::string>& features) {
  m_KVImg_Icon->SetSprite(LoadSprite(ABNames::character, role.IconRes));
  m_KVImg_Icon->grey = false;
  m_KVTxt_Name->SetText(_ToLanguage(role.NameID));
  m_KVTxt_Des->SetText(_ToLanguage(role.Describe));

  std::vector<PropertyChangeInfo> lines;
  for (const std::string& key : features) lines.push_back({_ToLanguage(key), "", ""});
  m_Features->SetActive(!lines.empty());
  m_Features->Show(lines);
}

void RoleIntro::ShowStranger(const RoleCfgsItem& role) {
  // The full fill has to come first: it clears the grey and writes the real name and description,
  // so it would undo the lines below.
  Show(role, {});
  m_KVImg_Icon->grey = true;
  m_KVTxt_Name->SetText(kUnknownName);
  m_KVTxt_Des->SetText(kUnknownName);
}
