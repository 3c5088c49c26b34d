/*
 * Fills and shows a notice with one button. The setters only store texts and a callback; RefreshUI
 * then writes the texts to the labels.
 */
#include "ui/screens/Pop_CommonWarning.h"

#include "core/ExtendMethods.h"
#include "core/Log.h"
#include "ui/Widgets.h"
#include "ui/screens/PopMgr.h"

REGISTER(Pop_CommonWarning)

Ref<Pop_CommonWarning> Pop_CommonWarning::Open() { return PopMgr::Instance()->Open<Pop_CommonWarning>(); }

Ref<Pop_CommonWarning> Pop_CommonWarning::OpenNewVersion() {
  const Ref<Pop_CommonWarning> dialog = Open();
  dialog->SetTitle("NewVersion_UI_1002").SetTip("NewVersion_UI_1003").SetBtnTxt("NewVersion_UI_1001").RefreshUI();
  Log::i("Pop_CommonWarning", "OpenNewVersion");
  return dialog;
}

Pop_CommonWarning& Pop_CommonWarning::SetTitle(const std::string& text) {
  title = _ToLanguage(text);
  return *this;
}

Pop_CommonWarning& Pop_CommonWarning::SetTip(const std::string& text) {
  tip = _ToLanguage(text);
  return *this;
}

Pop_CommonWarning& Pop_CommonWarning::SetBtnTxt(const std::string& text) {
  btnTxt = _ToLanguage(text);
  return *this;
}

Pop_CommonWarning& Pop_CommonWarning::SetBtnClickAction(Action<Ref<Pop_CommonWarning>> onClick) {
  action = std::move(onClick);
  return *this;
}

void Pop_CommonWarning::Init(const OpenData&) {
  // The stored action is looked up at the tap, so SetBtnClickAction may be called after Open.
  // Nothing here closes the notice.
  SetOnClick(UIBtn_Tips, Bind(this, [this] { action(this); }));
}

void Pop_CommonWarning::RefreshUI(const OpenData&) {
  // An empty text leaves its label as it is instead of blanking it: after SetTip alone, the title
  // and button labels keep what they showed.
  if (!title.empty()) KVTxt_Title->SetText(_ToLanguage(title));
  if (!tip.empty()) KVTxt_Content->SetText(_ToLanguage(tip));
  if (!btnTxt.empty()) KVTxt_Tips->SetText(_ToLanguage(btnTxt));
}
