/*
 * Runs the settings page, the sound switches and the hidden panel of figures. Settings hides
 * itself before it zooms to the language or sound page, and those return to it through
 * BackToSettings. The panel is opened and closed by taps on the version line, which are counted
 * here against the clock. Switches and figures are read afresh from their managers at each
 * refresh, so the pages hold no copy of that state.
 */
#include "phone/Group_Setting.h"

#include "core/BuildSetting.h"
#include "core/ExtendMethods.h"
#include "core/MString.h"
#include "core/TimerMgr.h"
#include "core/Tools.h"
#include "phone/Group_Language.h"
#include "phone/Pop_Phone.h"
#include "phone/UserPermission.h"
#include "progression/model/PlayTime.h"
#include "store/model/AdsPlayMgr.h"
#include "ui/Widgets.h"
#include "ui/audio/MAudioMgr.h"

REGISTER(Group_Setting)
REGISTER(Group_SoundOptions)
REGISTER(Group_GlobalGameInfo)

namespace {
constexpr int kSecretTaps = 20;
// The first is the time allowed for the whole run of taps, the second how long the figures stay at
// least.
constexpr double kSecretTapsSeconds = 10, kLeastShownSeconds = 2;
}  // namespace

void Group_Setting::OnCreated() {
  HideOnClick(m_UIBtn_CloseGroup);
  HideOnClick(m_UIBtn_Close);
  SetOnClick(m_UIBtn_Lan, Bind(this, &Group_Setting::OpenLanguage));
  SetOnClick(m_UIBtn_Sound, Bind(this, &Group_Setting::OpenSound));
  SetOnClick(m_UIBtn_Privacy, [] { UserPermission::OpenPrivacyPolicy(BuildSetting::PrivacyUrl()); });
  SetOnClick(m_UIBtn_Terms, [] { UserPermission::OpenUserAgreement(BuildSetting::TermsUrl()); });
  SetOnClick(m_UIBtnVer, Bind(this, &Group_Setting::OnUIBtnVerClick));
}

void Group_Setting::RefreshUI() {
  m_KVTxt_Ver->SetText(
      MString::Format(_ToLanguage("Pop_Phone_1013_F2"), Tools::GetAppVersion(), Tools::GetAppVersionCode()));
  // A build without these pages would have buttons that do nothing.
  m_UIBtn_Privacy->SetActive(!BuildSetting::PrivacyUrl().empty());
  m_UIBtn_Terms->SetActive(!BuildSetting::TermsUrl().empty());
}

void Group_Setting::OpenLanguage() {
  Hide();
  ZoomTo(m_PopPhone->m_Group_Language, m_PopPhone->m_Group_Language->m_RTran_Language, m_UIBtn_Lan);
}

void Group_Setting::OpenSound() {
  Hide();
  ZoomTo(m_PopPhone->m_Group_SoundOptions, m_PopPhone->m_Group_SoundOptions->m_RTran_SoundOptions, m_UIBtn_Sound);
}

// Taps count from the first of a run, in a window that does not slide. Twenty taps 0.4 seconds
// apart end at 7.6 seconds and open the figures. A tap 10 seconds or more after the first sets the
// count to 0 and is not counted itself; the next one starts a new run.
void Group_Setting::OnUIBtnVerClick() {
  const double now = Time::Now();
  const Ref<Group_GlobalGameInfo> figures = m_PopPhone->m_Group_GlobalGameInfo;
  if (figures->IsActiveAndEnabled()) {
    // Keeps the surplus taps of a fast run from closing the figures at once.
    if (now - m_StartShowGlobalTime < kLeastShownSeconds) return;
    figures->SetActive(false);
    // The count still stands at twenty here; left so, the next tap inside the old window would
    // open the figures again.
    m_ClickShowGlobalCount = 0;
    return;
  }
  if (m_ClickShowGlobalCount == 0) m_StartClickShowGlobalTime = now;
  m_ClickShowGlobalCount = now - m_StartClickShowGlobalTime < kSecretTapsSeconds ? m_ClickShowGlobalCount + 1 : 0;
  if (m_ClickShowGlobalCount < kSecretTaps) return;
  // Init activates the panel, which starts its refresh each second, and draws the first figures.
  figures->Init(m_PopPhone);
  m_StartShowGlobalTime = now;
}

void Group_SoundOptions::OnCreated() {
  // This button goes back to the settings; m_UIBtn_Close just hides the page and leaves the desk.
  SetOnClick(m_UIBtn_CloseGroup, Bind(this, &Group_SoundOptions::BackToSettings));
  HideOnClick(m_UIBtn_Close);
  SetOnClick(m_UIBtn_SoundSwitch, Bind(this, &Group_SoundOptions::FlipSound));
  SetOnClick(m_UIBtn_BGMSwitch, Bind(this, &Group_SoundOptions::FlipMusic));
}

void Group_SoundOptions::RefreshUI() {
  const bool sound = MAudioMgr::Instance()->SoundIsOpen(), music = MAudioMgr::Instance()->BGMIsOpen();
  m_Tran_SoundOnSelect->SetActive(sound);
  m_Tran_SoundOffSelect->SetActive(!sound);
  m_Tran_BGMOnSelect->SetActive(music);
  m_Tran_BGMOffSelect->SetActive(!music);
}

void Group_SoundOptions::FlipSound() {
  MAudioMgr::Instance()->SetSoundIsOpen(!MAudioMgr::Instance()->SoundIsOpen());
  // Redrawn from the manager, so the marks show what it holds after the change.
  RefreshUI();
}

void Group_SoundOptions::FlipMusic() {
  MAudioMgr::Instance()->SetBGMIsOpen(!MAudioMgr::Instance()->BGMIsOpen());
  RefreshUI();
}

void Group_GlobalGameInfo::RefreshUI() {
  // The cast drops fractions: 59.9 seconds show as 59.
  const auto clock = [](auto seconds) { return TimerMgr::FormatTime(static_cast<int>(seconds)); };
  m_KVTxt_ADCount->SetText(MString::Format(_ToLanguage("广告次数:{0}"), AdsPlayMgr::Reward()->adsRewardRequestCount()));
  // The engine's clock itself serves as the length of this session.
  m_KVTxt_CurTime->SetText(_ToLanguage("本次时长:") + clock(Time::Now()));
  m_KVTxt_TotalTime->SetText(_ToLanguage("总时长:") + clock(PlayTime::TotalSeconds()));
}

Routine Group_GlobalGameInfo::IPerSecCheck() {
  while (true) {
    // Waits first, because Init has just drawn the figures.
    co_await WaitSeconds(1);
    RefreshUI();
  }
}
