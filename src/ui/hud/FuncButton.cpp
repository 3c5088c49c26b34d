/*
 * Wires a HUD button to its UIButton while it is enabled and keeps the tweens that must not
 * outlive that time. OnEnabled and OnDisabled mirror each other, so each handler added has to be
 * removed there too.
 */
#include "ui/hud/FuncButton.h"

#include "core/ExtendMethods.h"
#include "ui/UIHooks.h"
#include "ui/UIMgr.h"
#include "ui/Widgets.h"

REGISTER(BaseFuncButton)

void BaseFuncButton::OnClickSound() {
  UIHooks::PlaySound(kClickSound);
  UIHooks::HideHandTip();
}

void BaseFuncButton::ClickButton() {
  if (isGuideTouchClosed && isGuideTouchClosed()) return UIMgr::ShowMessageCenter("请先点击路人发放传单");
  OnClickButton();
}

void BaseFuncButton::AddSeq(const Tween& sequence) {
  // Dropping ended tweens here keeps the list short, and dropping the same one prevents a double
  // entry.
  std::erase_if(seqL, [&](const Tween& each) { return !each.IsActive() || each == sequence; });
  seqL.push_back(sequence);
}

void BaseFuncButton::OnEnabled() {
  if (!_Button) _Button = GetComponent<UIButton>();
  if (!_Button) return;
  _Button->onClick.Add(Bind(this, &BaseFuncButton::OnClickSound));
  _Button->onClick.Add(Bind(this, &BaseFuncButton::ClickButton));
  _Button->onDown.Add(Bind(this, &BaseFuncButton::OnDownButton));
  _Button->onUp.Add(Bind(this, &BaseFuncButton::OnUpButton));
}

void BaseFuncButton::OnDisabled() {
  if (_Button) {
    _Button->onClick.Remove(Bind(this, &BaseFuncButton::OnClickSound));
    _Button->onClick.Remove(Bind(this, &BaseFuncButton::ClickButton));
    _Button->onDown.Remove(Bind(this, &BaseFuncButton::OnDownButton));
    _Button->onUp.Remove(Bind(this, &BaseFuncButton::OnUpButton));
  }
  // The list is emptied first, because completing a tween runs callbacks that may call AddSeq or
  // RemoveSeq and would upset a loop over seqL. The newest is completed first.
  const std::vector<Tween> running = std::exchange(seqL, {});
  std::for_each(running.rbegin(), running.rend(), [](const Tween& sequence) { sequence.Kill(true); });
}

Template BaseFuncButton::GetFlyTemplate(const std::string& name) {
  Template& cached = m_FlyObjDic[name];
  // A load that gave nothing leaves an empty entry, so the next call tries again.
  if (!cached) cached = LoadAsset<Template>(ABNames::ui, name);
  return cached;
}
