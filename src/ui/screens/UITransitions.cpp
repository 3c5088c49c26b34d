/*
 * Raises and lowers the curtain. Raise sets a tip, blocks taps and starts the fade-in; Play then
 * calls back after a fixed second, Cover once the animator has left FadeIn. Hide waits, starts the
 * fade-out and lets taps through again. m_ShownUntil ties Cover to Hide, so that quick work behind
 * the curtain does not cut its showing short.
 */
#include "ui/screens/UITransitions.h"

#include <algorithm>

#include "core/AssetBundleMgr.h"
#include "core/DelayCallAction.h"
#include "core/ExtendMethods.h"
#include "data/GameDataMgr.h"
#include "data/GameSettings.h"
#include "engine/animation/Animator.h"
#include "engine/base/Time.h"
#include "ui/UIMgr.h"
#include "ui/widgets/KVText.h"

REGISTER(UITransitions)

namespace {

constexpr float kFadeInSeconds = 1, kLingerSeconds = 0.5f;

std::string RandomTip() {
  const std::vector<std::string>& keys = GameDataMgr::GameSettings()->data->LoadTips;
  return keys.empty() ? "" : _ToLanguage(keys[Random::Range(0, static_cast<int>(keys.size()))]);
}

}  // namespace

Ref<UITransitions> UITransitions::Instance() {
  static Ref<UITransitions> instance;
  if (!instance) {
    const auto source = AssetBundleMgr::Instance()->LoadAsset<Template>(ABNames::ui, "UITransitions");
    instance = source.Instantiate(UIMgr::Instance()->m_TransitionToolContent)->GetComponent<UITransitions>();
  }
  return instance;
}

void UITransitions::Raise() {
  tip->SetText(RandomTip());
  _BlockClick->SetActive(true);
  isFadeInOk = false;
  _Animator->Play("FadeIn");
  IsPlay = true;
}

void UITransitions::Play(Action<> onFadeIn) {
  Raise();
  DelayCallAction::Instance()->DelayAction(kFadeInSeconds, Bind(this, [this, onFadeIn] {
                                             isFadeInOk = true;
                                             onFadeIn();
                                           }));
}

void UITransitions::Cover(Action<> onCovered) {
  Raise();
  m_ShownUntil = Time::Now() + kFadeInSeconds + kLingerSeconds;
  StartRoutine(CallWhenCovered(std::move(onCovered)));
}

Routine UITransitions::CallWhenCovered(Action<> onCovered) {
  // Until the animator has taken up the request from Raise, it may not be in FadeIn yet; testing
  // the state alone could then end the wait before the fade has begun.
  co_await WaitUntil([this] { return !_Animator->HasRequest() && !_Animator->IsInState("FadeIn"); });
  isFadeInOk = true;
  onCovered();
}

// True while Hide would wait longer than its usual 0.5 seconds: with m_ShownUntil at 11.5, that is
// before time 11.
bool UITransitions::IsHeld() const { return Time::Now() + kLingerSeconds < m_ShownUntil; }

void UITransitions::Hide(Action<> onFadeOut) {
  // A Cover at time 10 sets m_ShownUntil to 11.5. A Hide at 10.2 then waits 1.3 seconds; one at
  // 11.4 finds only 0.1 left and waits the minimum of 0.5.
  const float linger = std::max(kLingerSeconds, static_cast<float>(m_ShownUntil - Time::Now()));
  DelayCallAction::Instance()->DelayAction(linger, Bind(this, [this, onFadeOut] {
                                             _Animator->Play("FadeOut");
                                             _BlockClick->SetActive(false);
                                             onFadeOut();
                                             IsPlay = false;
                                           }));
}
