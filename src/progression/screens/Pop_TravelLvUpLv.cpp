/*
 * Presents the level that the agency has when the popup opens, and leaves the way out to the
 * animator. The row found in OnOpen is kept for RefreshUI, and the close button merely starts the
 * exit clip.
 */
#include "progression/screens/Pop_TravelLvUpLv.h"

#include "core/ExtendMethods.h"
#include "data/player/PlayerUserData.h"
#include "engine/animation/Animator.h"
#include "hall/model/TALvUserData.h"
#include "hall/model/TravelAgencyLvCfgs.h"
#include "ui/Widgets.h"
#include "ui/screens/PopMgr.h"

REGISTER(Pop_TravelLvUpLv)

Ref<Pop_TravelLvUpLv> Pop_TravelLvUpLv::Open() { return PopMgr::Instance()->Open<Pop_TravelLvUpLv>(); }

Ref<Pop_TravelLvUpLv> Pop_TravelLvUpLv::SetOnCloseCall(Action<Ref<Pop_TravelLvUpLv>> onClose) {
  m_OnClose = std::move(onClose);
  return this;
}

void Pop_TravelLvUpLv::Init(const OpenData&) { SetOnClick(m_UIBtn_Close, Bind(this, &Pop_TravelLvUpLv::Dismiss)); }

void Pop_TravelLvUpLv::OnOpen(const OpenData& data) {
  Base::OnOpen(data);
  m_Cfg = GameDataMgr::TravelAgencyLvCfgs()->GetCfgByLevel(GameDataMgr::_TALvUserData()->lv());
  // Another level may come while the popup is on its way out.
  m_Anim->Play("TravelLvUpLv_Animation_Start", 0);
}

void Pop_TravelLvUpLv::RefreshUI(const OpenData&) {
  if (!m_Cfg) return;
  m_KVTxt_Name->SetText(GameDataMgr::_PlayerUserData()->travelAgencyName());
  m_KVTxt_Lv->SetText(MString::Format(_ToLanguage("Common_1012_F1"), m_Cfg->Lv));
  LoadSpriteAsync(m_KVImg_LvIcon, ABNames::ui, m_Cfg->IconRes);

  // A copy of the list, so that tour groups marked as new can join the ordinary unlocks; unmarked
  // groups are left out.
  auto unlocks = m_Cfg->GetUnlockItemByType(ETravelAgencyLvUnlockType::Normal);
  for (const auto& group : m_Cfg->GetUnlockItemByType(ETravelAgencyLvUnlockType::TGp)) {
    if (group->IsShowNew == 1) unlocks.push_back(group);
  }
  Sol_TravelLvUnlockCell::ShowAll(m_Sol_TravelLvUnlockCell, m_UnlockCellL, unlocks);
}

void Pop_TravelLvUpLv::Dismiss() {
  // Clicks during the entrance or the exit are ignored, so neither clip is cut short or started
  // again.
  if (m_Anim->IsInState("TravelLvUpLv_Animation_Idle")) m_Anim->Play("TravelLvUpLv_Animation_Exit", 0);
}
