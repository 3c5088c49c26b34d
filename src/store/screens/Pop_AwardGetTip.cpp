#include "store/screens/Pop_AwardGetTip.h"

#include "core/ExtendMethods.h"
#include "data/goods/AwardTip.h"
#include "engine/animation/Animator.h"
#include "ui/UIMgr.h"
#include "ui/Widgets.h"
#include "ui/hud/HudCounters.h"
#include "ui/screens/PopMgr.h"
#include "ui/widgets/GoodsItemsGroup.h"
#include "ui/widgets/GoodsTemplete.h"

REGISTER(Pop_AwardGetTip)

namespace {

// An amount may stand at the largest number already, as what a large effect gives: the sum stops there.
std::vector<GoodsItem> MergeById(const std::vector<GoodsItem>& goods) {
  OrderedMap<std::string, int64_t> sums;
  for (const GoodsItem& each : goods) {
    int64_t& sum = sums[each.GoodsID];
    if (__builtin_add_overflow(sum, each.Count(), &sum)) sum = std::numeric_limits<int64_t>::max();
  }
  std::vector<GoodsItem> merged;
  for (const auto& [id, sum] : sums) merged.emplace_back(id, sum);
  return merged;
}

void OpenAwardTip(const std::vector<GoodsItem>& awards, Action<> onClosed) {
  // The rules also run where no scene is loaded: with nothing to close, what follows the dialog follows at once.
  if (!UIMgr::Instance()) return onClosed();
  const Ref<Pop_AwardGetTip> tip = Pop_AwardGetTip::Open(Pop_AwardGetTipOpenArgs{awards});
  if (onClosed) tip->SetOnCloseCallBack([onClosed](const Ref<Pop_AwardGetTip>&) { onClosed(); });
}
const bool kTipHooked = (awardTipOpener = &OpenAwardTip, true);

}  // namespace

Ref<Pop_AwardGetTip> Pop_AwardGetTip::Open(const OpenData& data) {
  return PopMgr::Instance()->Open<Pop_AwardGetTip>(data);
}

Pop_AwardGetTip& Pop_AwardGetTip::SetIsFlyAwardToUI(bool flies) {
  m_IsFlyAwardToUI = flies;
  return *this;
}

Pop_AwardGetTip& Pop_AwardGetTip::SetOnCloseCallBack(Action<Ref<Pop_AwardGetTip>> action) {
  m_OnClose = std::move(action);
  return *this;
}

void Pop_AwardGetTip::Init(const OpenData&) { SetOnClick(m_UIBtn_Close, Bind(this, &Pop_AwardGetTip::Leave)); }

void Pop_AwardGetTip::OnOpen(const OpenData& data) {
  Base::OnOpen(data);
  const auto args = data.As<Pop_AwardGetTipOpenArgs>();
  m_GoodsL = args ? MergeById(args->m_Goods) : std::vector<GoodsItem>();
  // A new award while the last one fades out must not go with it.
  if (std::exchange(m_IsLeaving, false)) m_Anim->Play("AwardGetTip_Animation_Enter", 0);
}

void Pop_AwardGetTip::RefreshUI(const OpenData&) { m_Slots->SetGoodsNoCheck(m_GoodsL); }

void Pop_AwardGetTip::OnClosed() {
  Base::OnClosed();
  m_OnClose(this);
}

// The exit animation ends in Close.
void Pop_AwardGetTip::Leave() {
  if (std::exchange(m_IsLeaving, true)) return;
  if (m_IsFlyAwardToUI) FlyAwardsToCounters();
  m_Anim->Play("AwardGetTip_Animation_Exit", 0);
}

void Pop_AwardGetTip::FlyAwardsToCounters() const {
  for (const Ref<GoodsTemplete>& slot : m_Slots->_Rendering) {
    const std::string& id = slot->goods->GoodsID;
    if (id == GoodsID::ID_Money) HudCounters::FlyMoney(slot->node()->Position());
    if (id == GoodsID::ID_Diamond) HudCounters::FlyDiamonds(slot->node()->Position());
  }
}
