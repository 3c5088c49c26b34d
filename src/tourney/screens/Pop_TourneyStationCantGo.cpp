/*
 * Shows the station that cannot be used, with a text chosen by its type, and closes after a
 * countdown. The close button and the countdown both end in PlayClose, which starts the closing
 * clip once.
 */
#include "tourney/screens/Pop_TourneyStationCantGo.h"

#include "core/ExtendMethods.h"
#include "data/GameSettings.h"
#include "engine/animation/Animator.h"
#include "tourney/model/TourneyTuning.h"
#include "tourney/screens/TourneyStationCells.h"
#include "ui/Widgets.h"
#include "ui/screens/PopMgr.h"

REGISTER(Pop_TourneyStationCantGo)

Ref<Pop_TourneyStationCantGo> Pop_TourneyStationCantGo::Open(const OpenData& data) {
  return PopMgr::Instance()->Open<Pop_TourneyStationCantGo>(data);
}

void Pop_TourneyStationCantGo::Init(const OpenData&) {
  SetOnClick(m_UIBtn_Close, Bind(this, &Pop_TourneyStationCantGo::PlayClose), "SoundEffect_Click");
}

void Pop_TourneyStationCantGo::OnOpen(const OpenData& data) {
  Base::OnOpen(data);
  const auto args = data.As<Common_GeneralArgs>();
  // The station comes wrapped in the general args; with either layer missing it is null, and
  // RefreshUI then hides the station cell.
  m_StationData = args ? args->_obj.As<TourneyStationUserDataArgs>() : nullptr;
  m_WaiteSecClose = Tuning<TourneyTuning>()->TourneyNotStationCardWaite;
  // Reset together with the idle clip, or an opening after a finished close could not be closed
  // again.
  m_IsClosing = false;
  m_Anim->Play("Pop_TourneyStationCantGo_Idle", 0);
  StartRoutine("IWaiteClose", IWaiteClose());
}

void Pop_TourneyStationCantGo::RefreshUI(const OpenData&) {
  m_Sol_Station->SetActive(m_StationData != nullptr);
  if (!m_StationData) return;
  m_Sol_Station->Init(m_StationData);
  switch (m_StationData->stationType()) {
    case ETourneyStationType::Spot:
      m_KVTxt_Name->SetText(Sol_TourneyStationNotSkill::StationName(*m_StationData));
      m_KVTxt_Content->SetText(_ToLanguage("Pop_TourneyStationCantGo_1002"));
      break;
    case ETourneyStationType::Service:
      m_KVTxt_Name->SetText(Sol_TourneyStationNotSkill::StationName(*m_StationData));
      m_KVTxt_Content->SetText(_ToLanguage("Pop_TourneyStationCantGo_1001"));
      break;
  }
}

Routine Pop_TourneyStationCantGo::IWaiteClose() {
  // A setting below 1 closes at once, without writing a countdown text.
  if (m_WaiteSecClose < 1) co_return PlayClose();
  while (true) {
    m_KVTxt_Countdown->SetText(MString::Format(_ToLanguage("Pop_TourneyStationCantGo_1003_F1"), m_WaiteSecClose));
    co_await WaitSeconds(1);
    // Lowered before the test, so 0 is never shown: from 3 the text reads 3, 2, 1, and the clip
    // starts after the third second.
    if (--m_WaiteSecClose < 1) co_return PlayClose();
  }
}

// A tap during the clip does not start it again, so the popup always gets to its end.
void Pop_TourneyStationCantGo::PlayClose() {
  if (m_IsClosing) return;
  m_IsClosing = true;
  m_Anim->Play("Pop_TourneyStationCantGo_Close", 0);
}
