/*
 * Keeps the explore power button in step with the bag, the routes and the equipment. UpdateAmount
 * is the one place that draws it, in one of three states: map locked, below the limit, or full.
 * Events call it while the button is enabled, and OnDisabled ends both the listening and the
 * running animations. Other features reach the button through the HudCounters hooks, which look up
 * the current instance at each call.
 */
#include "worldmap/hud/FBtn_Explore.h"

#include "core/ExtendMethods.h"
#include "core/MEventCentre.h"
#include "data/DataEvents.h"
#include "data/GameDataMgr.h"
#include "data/goods/Bag.h"
#include "data/goods/InBagItemUserData.h"
#include "data/unlocks/SystemUnlockHelper.h"
#include "engine/animation/Animator.h"
#include "engine/ui/Slider.h"
#include "hall/model/AffectUserData.h"
#include "hall/model/HallEvents.h"
#include "ui/UIMgr.h"
#include "ui/Widgets.h"
#include "ui/hud/HudCounters.h"
#include "ui/jumps/JumpHelper.h"
#include "ui/screens/PopMgr.h"
#include "ui/screens/StackPopMgr.h"
#include "worldmap/model/RouteUserData.h"
#include "worldmap/model/WorldMapEvents.h"
#include "worldmap/model/WorldMapJumpTypes.h"

REGISTER(FBtn_Explore)

namespace {

constexpr float kCountSeconds = 0.5f;

// Silent by default, since UpdateAmount asks often; only a tap asks for the tip.
bool IsMapOpen(bool showTip = false) { return SystemUnlockHelper::CheckIsUnlock("FBtn_Spot", showTip); }

// False tells the caller that there is no button to fly to; onLanded has then not been passed on.
bool FlyExplorePowerToButton(int64_t amount, Vector3 start, Action<> onLanded) {
  const Ref<FBtn_Explore> button = FBtn_Explore::Instance();
  if (!button) return false;
  button->FlyAddExploreToUI(amount, start, "AddExplorePower_Animation", std::move(onLanded));
  return true;
}
// The comma expression fills the hooks while this file's statics are initialized. The constant
// itself only keeps the final true.
const bool kExploreCounterHooked = (
    HudCounters::flyExplorePower = &FlyExplorePowerToButton,
    HudCounters::showExplorePowerFull =
        [] {
          if (const auto button = FBtn_Explore::Instance()) button->PlayIsLimitTip(false);
        },
    true);

}  // namespace

void FBtn_Explore::FlyAddExploreToUI(int64_t count, Vector3 start, const std::string& clipName, Action<> callback) {
  FlyCollectFx(count, start, "AddExplorePower", clipName, std::move(callback));
}

Ref<Node> FBtn_Explore::GetMoveTarget() const { return m_KVImg_Icon->node(); }

void FBtn_Explore::PlayIsLimitTip(bool playIdle) {
  // The text must be active before its clip plays, and being active also tells UpdateAmount that a
  // clip has already been chosen.
  m_KVTxt_ExplorePowerLimit->SetActive(true);
  m_Anim->Play(playIdle ? "FBtn_ExplorePowerFullTxt_Idle" : "FBtn_ExplorePowerFullTxt_Start");
}

void FBtn_Explore::OnEnabled() {
  Base::OnEnabled();
  m_TweenerL.clear();
  // Catches up with whatever changed while nothing was listening.
  UpdateAmount();
  MEventCentre::AddListener<OnBagGoodsItemCountChangedArgs>(
      this, MEventType::OnBagGoodsItemCountChangedArgs, Bind(this, [this](const OnBagGoodsItemCountChangedArgs& args) {
        if (args.id == GoodsID::ID_ExplorePower) UpdateAmount();
      }));
  MEventCentre::AddListener<OnRouteStatusChangedArgs>(this, MEventType::OnRouteStatusChangedArgs,
                                                      Bind(this, [this](const OnRouteStatusChangedArgs& args) {
                                                        if (args.m_Status != ERouteStatus::None) UpdateAmount();
                                                      }));
  MEventCentre::AddListener<OnEquipLvChangeArgs>(this, MEventType::OnViewEquipLvChangeArgs,
                                                 Bind(this, [this](const OnEquipLvChangeArgs&) { UpdateAmount(); }));
}

void FBtn_Explore::OnDisabled() {
  Base::OnDisabled();
  // The animations write to the slider and the text, so they must not run on while the button is
  // disabled.
  for (const Tween& tween : m_TweenerL) tween.Kill();
  m_TweenerL.clear();
  MEventCentre::RemoveListener(this);
}

void FBtn_Explore::Show(const Ref<Node>& part, bool shown) { part->SetActive(shown); }

void FBtn_Explore::UpdateAmount() {
  // While the map is locked the bar stays empty, but the click area stays on so that a tap can
  // explain the lock.
  if (!IsMapOpen()) {
    Show(m_KVTxt_ExplorePowerLimit->node(), false);
    Show(m_Tran_ProgressInfo, false);
    Show(m_Tran_ProgressBtnClickArea, true);
    m_Sld_ExploreProgress->SetValue(0, false);
    return;
  }
  Show(m_Tran_ProgressInfo, true);
  const int64_t held = Bag::ExplorePower()->Count();
  const int64_t limit = GameDataMgr::_RouteUserData()->GetCurExplorePowerActualLimit();
  const int64_t discount = GameDataMgr::_AffectUserData()->subPerExploreNeedPower();
  // Reaching the limit already counts as full: 119 of 120 draws the bar and the numbers, 120 of
  // 120 the full state.
  if (held < limit) {
    Show(m_KVTxt_ExplorePowerLimit->node(), false);
    m_FillImg->color = m_NormalColor;
    Show(m_KVTxt_CanExploreTip->node(), false);
    for (const auto& part :
         {m_Tran_ProgressBtnClickArea, m_KVTxt_Limit->node(), m_KVTxt_Symbol->node(), m_KVTxt_Now->node()}) {
      Show(part, true);
    }
    m_KVTxt_Limit->SetText(std::to_string(limit));
    // A discount of 5 shows as "(-5)"; without a discount the part is hidden.
    Show(m_KVTxt_NeedSub->node(), discount > 0);
    m_KVTxt_NeedSub->SetText("(-" + std::to_string(discount) + ")");
    // 30 held of 120 fills the bar to 0.25.
    const float fraction = limit > 0 ? static_cast<float>(held) / static_cast<float>(limit) : 0;
    // The first amount below the limit is set at once, so that the button does not count up from
    // the template's values. Later ones animate.
    if (!_Synced) {
      m_KVTxt_Now->SetText(std::to_string(held));
      m_Sld_ExploreProgress->SetValue(fraction, false);
      _Synced = true;
      return;
    }
    const auto forget = [this](const Tween& tween) {
      // Keeps the tween so that it can be killed early, and drops it on completion so that the
      // list holds only running ones.
      m_TweenerL.push_back(tween.OnComplete(Bind(this, [this, tween] { std::erase(m_TweenerL, tween); })));
    };
    // Starts from the number now on screen, so a change during a count goes on from there.
    forget(_TweenTextNumber(m_KVTxt_Now, m_KVTxt_Now->text, std::to_string(held), kCountSeconds));
    forget(Tween::Number(m_Sld_ExploreProgress->GetValue(), fraction, kCountSeconds,
                         Bind(this, [this](float value) { m_Sld_ExploreProgress->SetValue(value, false); }))
               .SetEase(Ease::Linear));
    return;
  }
  // Only when the text is still hidden, so that a repeated update neither restarts the idle clip
  // nor cuts off a start clip that is playing.
  if (!m_KVTxt_ExplorePowerLimit->node()->ActiveSelf()) PlayIsLimitTip(true);
  Show(m_KVTxt_NeedSub->node(), false);
  m_FillImg->color = m_FullColor;
  Show(m_KVTxt_CanExploreTip->node(), true);
  for (const auto& part :
       {m_Tran_ProgressBtnClickArea, m_KVTxt_Limit->node(), m_KVTxt_Symbol->node(), m_KVTxt_Now->node()}) {
    Show(part, false);
  }
  // A count still running would pull the slider away from the full value set below.
  for (const Tween& tween : m_TweenerL) tween.Kill();
  m_TweenerL.clear();
  m_Sld_ExploreProgress->SetValue(1, false);
}

void FBtn_Explore::OnClickButton() {
  if (!IsMapOpen(true)) return;
  PopMgr::Instance()->CloseAll();
  StackPopMgr::Instance()->CloseAll();
  const int64_t held = Bag::ExplorePower()->Count();
  const int64_t cost = GameDataMgr::_RouteUserData()->GetCurExplorePowerConsume();
  // With 3 held and a cost of 5, the tip is asked for the missing 2, and no jump follows.
  if (held < cost) {
    UIMgr::ShowMessageCenter(
        GameDataMgr::_InBagItemUserData()->GetGoodsNotEnoughTip(GoodsID::ID_ExplorePower, cost - held));
    return;
  }
  JumpHelper::Jump(DefaultJump(EJumpType::JumpToExplore, {""}));
}
