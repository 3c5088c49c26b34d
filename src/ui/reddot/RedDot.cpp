/*
 * Ties badges to ReddotMgr: a RedDot registers under its key and tag, and the manager answers
 * through SetActive, which sets the target and tells the listeners. RedDotPriority is such a
 * listener and picks which lit badge is drawn.
 */
#include "ui/reddot/RedDot.h"

#include "core/Log.h"
#include "engine/ui/Image.h"
#include "ui/reddot/ReddotMgr.h"

REGISTER(RedDot)
REGISTER(RedDotPriority)

void RedDot::SetTag(const std::string& tag) {
  if (tag == _tag) return;
  _tag = tag;
  RegisterReddot();
}

void RedDot::SetActive(bool lit) {
  _isActive = lit;
  if (target) target->SetActive(lit);
  OnStateChange.Invoke(lit);
}

void RedDot::RegisterReddot() { ReddotMgr::Instance()->RegisterReddot(this); }

void RedDot::UnRegisterRedot() { ReddotMgr::Instance()->UnRegisterReddot(this); }

void RedDot::ReRegisterReddot(const RedDotType& key, const std::string& tag) { ReRegisterReddot(key.Name(), tag); }

void RedDot::ReRegisterReddot(const std::string& key, const std::string& tag) {
  // Must run while the old key is in place, because the manager finds the badge's node by
  // RedDotKey().
  UnRegisterRedot();
  m_RedDotKey = key;
  _tag = tag;
  RegisterReddot();
}

void RedDot::OnFirstFrame() {
  if (!target) return Log::e("请设置target");
  RegisterReddot();
}

void RedDot::OnDestroyed() { UnRegisterRedot(); }

void RedDotPriority::OnEnabled() {
  for (const auto& dot : m_RedDots) {
    if (dot) dot->OnStateChange.Add(Bind(this, &RedDotPriority::StateChange));
  }
}

void RedDotPriority::OnDisabled() {
  for (const auto& dot : m_RedDots) {
    if (dot) dot->OnStateChange.RemoveOwnedBy(this);
  }
}

void RedDotPriority::StateChange(bool) {
  std::erase(m_RedDots, nullptr);
  // Highest priority first, with equals keeping their order. With lit dots of 5 and 3, the 5 gets
  // true from the exchange below and the 3 false.
  std::ranges::stable_sort(m_RedDots, std::greater(), [](const Ref<RedDot>& dot) { return dot->Priority; });
  bool isFirst = true;
  for (const auto& dot : m_RedDots) {
    if (dot->IsActive()) dot->target->GetComponent<Image>()->SetEnabled(std::exchange(isFirst, false));
  }
}
