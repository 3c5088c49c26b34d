/*
 * Presents one assistant by role, ability and job, looked up from the id given on opening. The
 * close button only starts the exit animation, and the popup goes away through that animation.
 */
#include "hall/screens/Pop_NewAss.h"

#include "core/ExtendMethods.h"
#include "core/MString.h"
#include "data/GameDataMgr.h"
#include "engine/animation/Animator.h"
#include "hall/model/AssistantCfgs.h"
#include "hall/model/RoleCfgs.h"
#include "hall/screens/RoleIntro.h"
#include "ui/Widgets.h"
#include "ui/screens/PopMgr.h"

REGISTER(Pop_NewAss)

Ref<Pop_NewAss> Pop_NewAss::Open(const OpenData& data) { return PopMgr::Instance()->Open<Pop_NewAss>(data); }

void Pop_NewAss::Init(const OpenData&) { SetOnClick(m_UIBtn_Close, Bind(this, &Pop_NewAss::PlayExit)); }

void Pop_NewAss::OnOpen(const OpenData& data) {
  Base::OnOpen(data);
  if (const auto args = data.As<Common_StringArgs>()) m_Cfg = GameDataMgr::AssistantCfgs()->GetConfig(args->m_Msg);
}

void Pop_NewAss::RefreshUI(const OpenData&) {
  if (!m_Cfg) return;
  m_Intro->Show(*GameDataMgr::RoleCfgs()->GetConfig(m_Cfg->RoleID), {m_Cfg->AbilityDes});
  m_KVTxt_Job->SetText(MString::Format(_ToLanguage("Pop_NewAss_1002_F1"), _ToLanguage(m_Cfg->JobLanID)));
}

void Pop_NewAss::PlayExit() {
  constexpr char kExit[] = "NewAss_Animation_Exit";
  // A second tap during the exit must not start the animation over, as that would put off the
  // closing.
  if (!m_Anim->IsInState(kExit)) m_Anim->Play(kExit);
}
