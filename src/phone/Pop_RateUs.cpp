/*
 * Offers four buttons: rating opens the configured page, while complaining first uncovers a second
 * page with its own submit button. Rating, submitting and dismissing each end by closing the
 * popup.
 */
#include "phone/Pop_RateUs.h"

#include "core/Settings.h"
#include "core/Tools.h"
#include "platform/analytics/MStatistics.h"
#include "ui/UIMgr.h"
#include "ui/hud/HudScreens.h"
#include "ui/screens/PopMgr.h"
#include "ui/widgets/UIButton.h"

REGISTER(Pop_RateUs)

namespace {

// Initialising this constant sets the hook at program start, so the HUD can open the popup without
// including it.
const bool kQuestionHooked = (
    HudScreens::askForRating = [] { PopMgr::Instance()->Open<Pop_RateUs>(); }, true);

}  // namespace

void Pop_RateUs::Init(const OpenData&) {
  m_ComplainButton->onClick.Add(Bind(this, &Pop_RateUs::Complain));
  m_RateButton->onClick.Add(Bind(this, &Pop_RateUs::Rate));
  m_SubmitComplain->onClick.Add(Bind(this, &Pop_RateUs::SubmitComplaint));
  m_Close->onClick.Add(Bind(this, &Pop_RateUs::Dismiss));
}

void Pop_RateUs::OnOpen(const OpenData& data) {
  Base::OnOpen(data);
  // Hidden on each opening, because an earlier complaint leaves the page active.
  m_ComplainPage->SetActive(false);
}

void Pop_RateUs::Complain() {
  m_ComplainPage->SetActive(true);
  MStatistics::OnApp_Raise("吐槽");
}

void Pop_RateUs::Rate() {
  const std::string page = Settings::Get(Tools::GetChannelID() == ChannelID::C_IOS ? "rating.iosPage" : "rating.page");
  // An empty setting opens nothing, yet the popup still closes and the tap is still reported.
  if (!page.empty()) Host::OpenUrl(page);
  Close();
  MStatistics::OnApp_Raise("点赞");
}

void Pop_RateUs::SubmitComplaint() {
  UIMgr::ShowMessageCenter("Msg_RateUs_ThanksReport");
  Close();
}

void Pop_RateUs::Dismiss() {
  Close();
  MStatistics::OnApp_Raise("关闭");
}
