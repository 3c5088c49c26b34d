/*
 * The amount is fetched through the function given to Init at every refresh, so the bubble keeps
 * no sum of its own.
 */
#include "hall/scene/hall/EarnPointBubble.h"

#include "core/ExtendMethods.h"
#include "engine/animation/Animator.h"
#include "engine/ui/Text.h"

REGISTER(EarnPointBubble)

void EarnPointBubble::Init(std::function<int64_t()> getAwardNum) {
  m_GetAwardNum = std::move(getAwardNum);
  RefreshEarnPoint();
}

void EarnPointBubble::RefreshEarnPoint(bool isDouble, int64_t num) {
  // Before Init there is no function, and the bubble stays hidden.
  const int64_t amount = m_GetAwardNum ? m_GetAwardNum() : 0;
  m_EarnAnim->SetActive(amount > 0);
  if (amount <= 0) return;
  m_AmountTxt->SetText(_ToBigNumStr(amount));
  // The default num of 0 updates the amount without playing a gain.
  if (num < 1) return;
  m_EarnAnim->Play(isDouble ? "CollectBubble_Animation_GainCash_Double" : "CollectBubble_Animation_GainCash");
  // A doubled sale of 50 writes "+50" on both labels; only the animation differs.
  for (const auto& label : {m_GainTxt, m_DoubleGainTxt}) label->SetText(fmt::format("+{}", num));
}
