/*
 * Builds a two-button warning through chained setters. A tap starts the exit animation and runs
 * that side's action; OnCloseAnimEnd then calls Close, and OnClosed runs the close callback.
 */
#include "phone/Pop_Warning.h"

#include "core/ExtendMethods.h"
#include "engine/animation/Animator.h"
#include "ui/Widgets.h"
#include "ui/screens/PopMgr.h"

REGISTER(Pop_Warning)

Ref<Pop_Warning> Pop_Warning::Open() { return PopMgr::Instance()->Open<Pop_Warning>(); }

Pop_Warning& Pop_Warning::SetDes(const std::string& message) {
  ImgTxt_Des->SetText(message);
  return *this;
}

Pop_Warning& Pop_Warning::SetLeftBtnDes(const std::string& key) {
  KVTxt_Confirm->SetText(_ToLanguage(key));
  return *this;
}

Pop_Warning& Pop_Warning::SetRightBtnDes(const std::string& key) {
  KVTxt_Cancel->SetText(_ToLanguage(key));
  return *this;
}

Pop_Warning& Pop_Warning::SetLeftBtnClick(Action<> action) {
  onLeftClick = std::move(action);
  return *this;
}

Pop_Warning& Pop_Warning::SetRightBtnClick(Action<> action) {
  onRightClick = std::move(action);
  return *this;
}

Pop_Warning& Pop_Warning::SetOnCloseCallBack(Action<> action) {
  onCloseClick = std::move(action);
  return *this;
}

void Pop_Warning::Init(const OpenData&) {
  SetOnClick(UIBtn_Confirm, Bind(this, [this] { Answer(onLeftClick); }));
  SetOnClick(UIBtn_Cancel, Bind(this, [this] { Answer(onRightClick); }));
}

void Pop_Warning::OnClosed() {
  // The base does its own closing first, so the callback finds that work done.
  Base::OnClosed();
  onCloseClick();
}

// The buttons stay on screen during the exit animation, so only the first tap counts.
void Pop_Warning::Answer(const Action<>& action) {
  // exchange returns the old flag while setting it: false for the first tap, which goes on, and
  // true for later ones, even on the other button.
  if (std::exchange(m_IsAnswered, true)) return;
  GetComponent<Animator>()->Play("Warning_Animation_Exit");
  action();
}
