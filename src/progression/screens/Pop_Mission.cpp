/*
 * Switches between three mission groups by a single field, openTab. The open arguments or a tap on
 * a tab set it, and RefreshUI then shows the matching group and hides the others.
 */
#include "progression/screens/Pop_Mission.h"

#include "core/ExtendMethods.h"
#include "progression/screens/Group_Achievement.h"
#include "progression/screens/Group_DailyMission.h"
#include "progression/screens/Group_SpecialMission.h"
#include "ui/Widgets.h"
#include "ui/screens/PopMgr.h"
#include "ui/screens/TopResCT.h"
#include "ui/widgets/TableBtnsGroup.h"

REGISTER(Pop_Mission)

Ref<Pop_Mission> Pop_Mission::Open(const OpenData& data) { return PopMgr::Instance()->Open<Pop_Mission>(data); }

void Pop_Mission::Init(const OpenData&) {
  SetOnClick(m_UIBtn_Close, Bind(this, &Pop_Mission::Close));
  m_Tabs->onValueChanged.Add(Bind(this, &Pop_Mission::SwitchTab));
}

void Pop_Mission::OnOpen(const OpenData& data) {
  Base::OnOpen(data);
  // Without arguments openTab keeps its value and TopResCT is not lifted.
  if (const auto args = data.As<Pop_MissionOpenArgs>()) {
    openTab = args->m_OpenTab;
    TopResCT::LiftAbovePopups();
  }
}

void Pop_Mission::RefreshUI(const OpenData&) {
  // SwitchTab ends up here too, so this selection must not set off another switch.
  m_Tabs->SelectIndex(static_cast<int>(openTab), false);
  const auto show = [this](const auto& group, EOpenTab tab) {
    group->SetActive(openTab == tab);
    // Only the visible group is set up, and again at each refresh, so Init has to bear repeated
    // calls.
    if (openTab == tab) group->Init();
  };
  show(m_Group_DailyMission, EOpenTab::DailyMission);
  show(m_Group_Achievement, EOpenTab::Achievement);
  show(m_Group_SpecialMission, EOpenTab::SpecialMission);
}

void Pop_Mission::SwitchTab(int index) {
  openTab = static_cast<EOpenTab>(index);
  RefreshUI();
}
