/*
 * Shows the cup and round the current run has reached, with a hint that depends on the string the
 * popup was opened with. OnOpen turns that string into m_IsFirstStart and RefreshUI reads the
 * flag, so it has to be set before the refresh that shows it.
 */
#include "tourney/screens/Pop_TourneyWaiteStart.h"

#include <charconv>

#include "core/ExtendMethods.h"
#include "engine/animation/Animator.h"
#include "tourney/model/TourneyCfgs.h"
#include "tourney/model/TourneyUserData.h"
#include "ui/Widgets.h"
#include "ui/screens/PopMgr.h"

REGISTER(Pop_TourneyWaiteStart)

Ref<Pop_TourneyWaiteStart> Pop_TourneyWaiteStart::Open(const OpenData& data) {
  return PopMgr::Instance()->Open<Pop_TourneyWaiteStart>(data);
}

void Pop_TourneyWaiteStart::Init(const OpenData&) {
  SetOnClick(m_UIBtn_Close, Bind(this, &Pop_TourneyWaiteStart::Close), "SoundEffect_Click");
}

void Pop_TourneyWaiteStart::OnOpen(const OpenData& data) {
  Base::OnOpen(data);
  m_IsFirstStart = true;
  // Without string arguments the flag stays true. With them it is true only for the number 1: "2"
  // gives false, and so does "abc", as a failed parse leaves value at 0.
  if (const auto args = data.As<Common_StringArgs>()) {
    int value = 0;
    std::from_chars(args->m_Msg.data(), args->m_Msg.data() + args->m_Msg.size(), value);
    m_IsFirstStart = value == 1;
  }
}

void Pop_TourneyWaiteStart::RefreshUI(const OpenData&) {
  // Each lookup needs the one before it, so a missing run, cup or round ends in null and the
  // widgets that depend on it are not touched. The hint is set in any case.
  const auto run = GameDataMgr::_TourneyUserData()->inRaceData();
  const auto cup = run ? GameDataMgr::TourneyCfgs()->GetConfig(run->tourneyCfgID()) : nullptr;
  const auto round = run ? run->GetCurCompeteData() : nullptr;
  const auto row = cup && round ? cup->GetTourneyRoundCfg(round->cfgID()) : nullptr;
  if (cup) {
    m_KVTxt_Name->SetText(_ToLanguage(cup->NameID));
    m_KVImg_Cup->SetSprite(LoadSprite("ui", cup->IconRes));
  }
  if (row) m_KVTxt_Round->SetText(_ToLanguage(row->NameID));
  m_KVTxt_Hint->SetText(_ToLanguage(m_IsFirstStart ? "Pop_TourneyWaiteStart_1001" : "Pop_TourneyWaiteStart_1002"));
}
