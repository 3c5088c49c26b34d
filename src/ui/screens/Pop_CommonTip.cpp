/*
 * Runs a dialog whose texts and answers are gathered in m_Setup and reach the labels and buttons
 * only through RefreshUI. OnOpen empties m_Setup, so a dialog that is opened again does not keep
 * the answers of the caller before; the setters therefore come after Open, and RefreshUI after the
 * setters.
 */
#include "ui/screens/Pop_CommonTip.h"

#include "core/ExtendMethods.h"
#include "core/Log.h"
#include "ui/Widgets.h"
#include "ui/screens/PopMgr.h"

REGISTER(Pop_CommonTip)

namespace {

void ShowUnlessEmpty(const Ref<KVText>& label, const std::string& text) {
  label->SetActive(!text.empty());
  label->SetText(_ToLanguage(text));
}

}  // namespace

Ref<Pop_CommonTip> Pop_CommonTip::Open() { return PopMgr::Instance()->Open<Pop_CommonTip>(); }

Ref<Pop_CommonTip> Pop_CommonTip::OpenNewVersion() {
  const Ref<Pop_CommonTip> dialog = Open();
  dialog->SetTitle("NewVersion_UI_1002").SetContent("NewVersion_UI_1003").SetAgreenButtonTxt("NewVersion_UI_1001");
  dialog->RefreshUI();
  Log::i("Pop_CommonTip", "OpenNewVersion");
  return dialog;
}

Pop_CommonTip& Pop_CommonTip::SetADBtn(Answer answer, std::string label, std::string secondLine) {
  m_Setup.adBtnTxt = std::move(label);
  m_Setup.adBtnDownTxt = std::move(secondLine);
  return Set(m_Setup.onAdBtn, std::move(answer));
}

void Pop_CommonTip::Init(const OpenData&) {
  // Bound once, before any setter has run. Each lambda looks its callback up in m_Setup at the
  // tap, so an answer set later is the one that runs.
  SetOnClick(m_UIBtn_Cancel, Bind(this, [this] { m_Setup.onCancel(this); }));
  SetOnClick(m_UIBtn_Agreen, Bind(this, [this] { m_Setup.onAgreen(this); }));
  SetOnClick(m_UIBtn_AD, Bind(this, [this] { m_Setup.onAdBtn(this); }));
}

void Pop_CommonTip::OnOpen(const OpenData& data) {
  Base::OnOpen(data);
  m_Setup = {};
}

void Pop_CommonTip::RefreshUI(const OpenData&) {
  m_KVTxt_Title->SetText(_ToLanguage(m_Setup.titleTxt));
  m_KVTxt_Content->SetText(_ToLanguage(m_Setup.contentTxt));
  ShowUnlessEmpty(m_KVTxt_Agreen, m_Setup.agreenTxt);
  ShowUnlessEmpty(m_KVTxt_Cancel, m_Setup.cancelTxt);
  ShowUnlessEmpty(m_KVTxt_CancelDown, m_Setup.cancelBtnDownTxt);
  ShowUnlessEmpty(m_KVTxt_AD, m_Setup.adBtnTxt);
  m_UIBtn_Agreen->SetActive(static_cast<bool>(m_Setup.onAgreen));
  m_UIBtn_Cancel->SetActive(static_cast<bool>(m_Setup.onCancel));

  const bool offersAd = static_cast<bool>(m_Setup.onAdBtn);
  // The second line needs both a callback and a text. SetADBtn(answer, label) leaves adBtnDownTxt
  // empty, so the button shows while both nodes of the second line stay hidden.
  const bool hasSecondLine = offersAd && !m_Setup.adBtnDownTxt.empty();
  m_Tran_AD->SetActive(offersAd);
  m_UIBtn_AD->SetActive(offersAd);
  m_Tran_ADDownImgTxt->SetActive(hasSecondLine);
  m_ImgTxt_ADBtnDown->SetActive(hasSecondLine);
  if (hasSecondLine) m_ImgTxt_ADBtnDown->SetText(_ToLanguage(m_Setup.adBtnDownTxt));
}
