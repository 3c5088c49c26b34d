/*
 * Sends a customer strolling across the street and lets a tap try to win it for the hall with
 * leaflets. Entering the state places the walker, makes it tappable and starts the walk, which
 * ends in its disposal. A tap decides the outcome at once, but a routine holds the walker still
 * for a moment before the outcome shows. Forced recruitment and luring away cut this short, and
 * both must first undo the tap area, the halt and the routine through OnLeaveStatus.
 */
#include "hall/crowd/customers/CustomerBehaviour_OutSideWander.h"

#include "characters/bubbles/Cus_Bubbles.h"
#include "characters/factories/CustomerFactory.h"
#include "characters/factories/GameFactoryMgr.h"
#include "core/EngineExtensions.h"
#include "core/Log.h"
#include "data/GameDataMgr.h"
#include "data/GameSettings.h"
#include "data/goods/Bag.h"
#include "data/goods/GoodsID.h"
#include "data/observers/GameObserverMgr.h"
#include "engine/render/Camera.h"
#include "hall/model/CustomerCfgs.h"
#include "hall/model/CustomerUserData.h"
#include "hall/model/FlyerObserver.h"
#include "hall/model/HallTuning.h"
#include "hall/observers/HallAdDoubleSpeedObserver.h"
#include "hall/scene/street/Slot_ViewMain_SpawnCharacter.h"
#include "hall/scene/street/Slot_ViewMain_TravelDoor.h"
#include "hall/scene/street/View_Main.h"
#include "tutorials/model/Tutorials.h"
#include "ui/hud/HudScreens.h"
#include "ui/scene/ScenesNavigation.h"
#include "ui/views/ViewMgr.h"

REGISTER(CustomerBehaviour_OutSideWander)

namespace {

// Starting and stopping the routine share this name, which is how OnLeaveStatus cancels a decision
// still pending.
constexpr const char* kThinkRoutine = "OutSideWanderCusThink";
constexpr Vector3 kLeafletPosition{0, 1, 0};
constexpr float kLeafletScale = 0.8f;

// The street shows one NEW tag at a time: two walkers of the newest face would otherwise carry one each, and they
// stack when the two walk side by side.
Ref<Cus_Bubbles>& OutSideWanderNewTag() {
  static Ref<Cus_Bubbles> holder;
  return holder;
}

bool IsNewTagShownElsewhere(const Ref<Cus_Bubbles>& mine) {
  // The holder blocks others only while its bubble still shows NEW, so hiding or replacing that
  // bubble frees the tag without clearing the reference.
  const Ref<Cus_Bubbles>& holder = OutSideWanderNewTag();
  // The street may be out of sight, in which case its walkers and their tags are too: they still count.
  return holder && holder != mine && holder->curBubbleType() == ECus_BubblesType::NewBubble;
}

}  // namespace

void CustomerBehaviour_OutSideWander::OnEnter() {
  // On failure the customer has already been disposed of, so nothing more may be set up on it.
  if (!SetStartPos()) return;
  AddSolicitCT();
  OutSideWander();
}

bool CustomerBehaviour_OutSideWander::SetStartPos() {
  const auto spawner = Slot_ViewMain_SpawnCharacter::Find();
  if (!spawner) {
    m_Customer->Dispose();
    Log::e(Class().name, "未查询到Slot_ViewMain_SpawnCharacter 插槽");
    return false;
  }
  const bool isWatched = ScenesNavigation::IsFocused(EGameView::View_Main);
  m_Customer->SetTargetStartPos(isWatched ? spawner->SelectPointInViewSide() : spawner->SelectStartPoint(),
                                ViewMgr::Instance()->Find<View_Main>()->characterContent());
  return true;
}

void CustomerBehaviour_OutSideWander::AddSolicitCT() {
  m_IsCanSolicit = true;
  m_Customer->AddTapArea(Bind(this, &Self::TrySolicit));
}

void CustomerBehaviour_OutSideWander::RemoveSolicitCT() {
  m_IsCanSolicit = false;
  m_Customer->RemoveTapArea();
}

void CustomerBehaviour_OutSideWander::OutSideWander() {
  // The tag goes with the introduction: a newest face whose gift was taken is known already.
  const auto album = GameDataMgr::_CustomerUserData();
  const std::string& id = m_Customer->customerArgs->m_CusCfgId;
  // Null for a customer with no album record, which the test below treats as a gift not yet taken.
  const auto saved = album->GetDataById(id);
  // A walker's bubble is made the first time it shows something: making one for every walker would cost a crowd's
  // arrivals more than the rest of their first frame.
  if (id == album->newestCus() && !(saved && saved->isGetAward()) &&
      !IsNewTagShownElsewhere(m_Customer->bubblesNode())) {
    m_Customer->bubblesNode()->ShowNewBubble();
    OutSideWanderNewTag() = m_Customer->bubblesNode();
  }
  const auto spawner = Slot_ViewMain_SpawnCharacter::Find();
  const Vector3 start = m_Customer->GetCurTargetPos();
  // While the camera is in another view it says nothing about the street's middle.
  const float middle = ScenesNavigation::IsFocused(EGameView::View_Main)
                           ? Camera::VisibleRect().Center().x
                           : (spawner->RandomGetLeftPoint().x + spawner->RandomGetRightPoint().x) / 2;
  // Heads for the side across the middle, so the walker passes through the street: from x = 3 with
  // the middle at 0 it goes left. A start exactly on the middle goes right.
  const Vector3 goal = start.x > middle ? spawner->RandomGetLeftPoint() : spawner->RandomGetRightPoint();
  // Keeps the starting y, so the walker stays in its own lane instead of drifting to the height of
  // the goal.
  m_Customer->ChangeTargetPos({goal.x, start.y, goal.z}, Bind(m_Customer, &CustomerNode::Dispose));
}

void CustomerBehaviour_OutSideWander::TrySolicit() {
  m_Customer->HideCusBubble();
  // Returns before the tap area is removed, so the same walker can be tapped again once there are
  // enough leaflets.
  if (Bag::GetGoods(GoodsID::ID_Leaflet)->Count() < Tuning<HallTuning>()->PerSolicitNum) {
    HudScreens::TapFlyers();
    return;
  }
  // Removed before the pause, so a second tap can neither spend more leaflets nor start another
  // routine. A refusal does not restore it: a walker gives one answer per stroll.
  RemoveSolicitCT();

  Action<> onThinkEnd;
  if (ThinkIsAcceptSolicit(onThinkEnd)) {
    FloatFX("SendLeafLet");
    // Leaflets are spent on acceptance only, and before the pause; a refusal costs none.
    GameObserverMgr::Instance()->Get<FlyerObserver>()->ReleaseFlyer(Tuning<HallTuning>()->PerSolicitNum);
    onThinkEnd = Bind(this, [this] { SetState(ECustomerFSMID::EnterTravelBuild); });
    Tutorials::HideHandTipClick();
  }
  m_Customer->StartRoutine(kThinkRoutine, Think(onThinkEnd));
}

bool CustomerBehaviour_OutSideWander::ThinkIsAcceptSolicit(Action<>& reaction) {
  // The queue is tested before the draw, so a full queue turns the walker away whatever its odds.
  if (Slot_ViewMain_TravelDoor::Find()->customerDeal()->CheckQueueUserIsMax()) {
    reaction = Bind(this, [this] {
      GameObserverMgr::Instance()->Get<HallAdDoubleSpeedObserver>()->TrySolicitMaxQueueShowTips();
      m_Customer->bubblesNode()->ShowNormalChatBubble(RandomLine(Tuning<HallTuning>()->Fullqueue));
    });
    return false;
  }
  const auto row = GameDataMgr::CustomerCfgs()->GetConfig(m_Customer->customerArgs->m_CusCfgId);
  if (!row) return false;
  // The lower percentage wins: with 60 in the tuning and 35 in the row, draws of 0 to 34 out of 0
  // to 99 accept.
  if (Chance(std::min(Tuning<HallTuning>()->WanderCusAccProb, row->WanderAccProb))) return true;
  // Only stored here; the words appear when the pause in Think is over.
  reaction = Bind(this, [this] {
    m_Customer->bubblesNode()->ShowRefuseChatBubble(RandomLine(Tuning<HallTuning>()->Dontagree_natural));
  });
  return false;
}

Routine CustomerBehaviour_OutSideWander::Think(Action<> onThinkEnd) {
  m_Customer->navAgent()->SetNavEnable(false);
  co_await WaitSeconds(ToFloat(Tuning<HallTuning>()->ReceIntv));
  // Movement is restored before the outcome runs, so a refusing walker resumes its stroll and an
  // accepting one enters the next state able to walk.
  m_Customer->navAgent()->SetNavEnable(true);
  onThinkEnd();
}

void CustomerBehaviour_OutSideWander::OnLeaveStatus() {
  RemoveSolicitCT();
  // Needed when the routine is stopped during its pause, since it then never reaches its own line
  // that turns navigation back on.
  m_Customer->navAgent()->SetNavEnable(true);
  m_Customer->HideCusBubble();
  m_Customer->StopRoutine(kThinkRoutine);
}

void CustomerBehaviour_OutSideWander::ForceRecruit() {
  // Recruits without a leaflet, a draw or a look at the queue. The clean-up comes first, so a
  // pending decision cannot fire after the switch.
  OnLeaveStatus();
  SetState(ECustomerFSMID::EnterTravelBuild);
}

void CustomerBehaviour_OutSideWander::LeaveTheEquipGoToTarget(Vector3 target, CustomerCallback onLeave,
                                                              CustomerCallback onArrive) {
  // The customer stays in this state while it walks away, so taps and a pending decision have to
  // be cleared here; otherwise an earlier acceptance could change its state on the way.
  OnLeaveStatus();
  WalkAway(target, onLeave, onArrive);
}

void CustomerBehaviour_OutSideWander::FloatFX(const std::string& name) {
  const Ref<Node> effect =
      AssetBundleMgr::Instance()->LoadAsset<Template>(ABNames::view_main, name).Instantiate(m_Customer->node());
  effect->SetLocalPosition(kLeafletPosition);
  effect->SetLocalScale(kLeafletScale);
  // The effect hangs on the customer's node and is destroyed by its own animation event, so no
  // caller has to keep track of it.
  AnimatorEventCT::NewCT(effect->GetComponent<Animator>(), "SendLeafLet_Animation")
      ->SetAnimEvent([effect] { Destroy(effect); })
      ->Play();
}

// Finds the walker nearest to the camera that can still be tapped, or null when none is closer
// than 10 units.
Ref<CustomerNode> CustomerBehaviour_OutSideWander::FindNearestStroller() {
  constexpr float kFarthest = 10;
  Ref<CustomerNode> nearest;
  for (const Ref<CustomerNode>& customer : GameFactoryMgr::CustomerFactory->GetTargetViewCus(EGameView::View_Main)) {
    const auto stroll = customer->GetBehaviour<Self>();
    // Passes over customers in another state and walkers that have already been solicited.
    if (!stroll || !stroll->isActive || !stroll->m_IsCanSolicit) continue;
    // The limit applies until a first match, then the best so far has to be beaten: distances of
    // 7, 4 and 6 leave the second. On a tie the earlier one stays.
    if (DistanceFromCamera(customer) < (nearest ? DistanceFromCamera(nearest) : kFarthest)) nearest = customer;
  }
  return nearest;
}

float CustomerBehaviour_OutSideWander::DistanceFromCamera(const Ref<CustomerNode>& customer) {
  // Measures along x only, so a walker's lane does not affect which one is nearest.
  return std::abs(customer->node()->Position().x - Camera::Main()->node()->Position().x);
}
