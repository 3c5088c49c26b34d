// The way to the desk and away from it, and what a customer does in its seat: wish for a route, ask a question,
// sign and pay.

#include "hall/crowd/customers/CustomerBehaviour_GoToHallDesk.h"

#include "characters/factories/CustomerFactory.h"
#include "characters/factories/GameFactoryMgr.h"
#include "characters/model/CharacterEvents.h"
#include "core/AssetBundleMgr.h"
#include "core/EngineExtensions.h"
#include "core/ExtendMethods.h"
#include "core/GameAccel.h"
#include "core/Log.h"
#include "core/MEventCentre.h"
#include "core/RandomPicks.h"
#include "core/TimeHelper.h"
#include "data/GameDataMgr.h"
#include "data/GameSettings.h"
#include "data/RunTimeDataMapMgr.h"
#include "data/goods/Bag.h"
#include "data/unlocks/SystemUnlockHelper.h"
#include "engine/tween/Tween.h"
#include "hall/crowd/assistants/AssistantBehaviour_WorkSignDesk.h"
#include "hall/crowd/customers/CustomerBehaviour_TraveHallConsume.h"
#include "hall/crowd/customers/ExplorePowerGain.h"
#include "hall/model/AffectUserData.h"
#include "hall/model/CustomerCfgs.h"
#include "hall/model/CustomerUserData.h"
#include "hall/model/HallRules.h"
#include "hall/model/HallSysIDs.h"
#include "hall/model/HallTuning.h"
#include "hall/model/RoleCfgs.h"
#include "hall/model/TravelHallDailyUserDataArgs.h"
#include "hall/model/ViewEquipCfgs.h"
#include "hall/model/ViewEquipUserData.h"
#include "hall/scene/hall/Slot_ViewHall_Counter.h"
#include "hall/scene/hall/Slot_ViewHall_Desk.h"
#include "minigames/quiz/model/QuizService.h"
#include "progression/model/ActionCondDataHelper.h"
#include "ui/audio/MAudioMgr.h"
#include "ui/jumps/JumpHelper.h"
#include "ui/scene/ScenesNavigation.h"
#include "worldmap/model/RouteUserData.h"
#include "worldmap/model/SpawnAreaCfgs.h"
#include "worldmap/model/TAStoreCfgs.h"
#include "worldmap/model/WorldMapEvents.h"
#include "worldmap/model/WorldMapJumpTypes.h"
#include "worldmap/model/WorldMapSysIDs.h"

REGISTER(CustomerBehaviour_GoToHallDesk)

namespace {

constexpr float kHopSeconds = 0.5f;
constexpr float kHopPeak = 0.5f, kHopShoulder = 0.4f;  // Heights halfway, and a quarter from either end.
constexpr int64_t kShoppingChanceScale = 10000;

// Positions in the table stand for counts: with the weights 50, 30 and 20, index 1 means two
// shops. An empty table gives 0, which ThinkNextBehaviour takes as no shopping.
int DrawShopCount() {
  std::vector<int> weights;
  for (const std::string& weight : Tuning<HallTuning>()->SignConsuPointWeight) weights.push_back(ToInt(weight));
  return weights.empty() ? 0 : static_cast<int>(PickIndexByWeight(weights)) + 1;
}

constexpr int64_t kQuestionPending = -1;  // In place of the next question's time.
constexpr float kSignChatSeconds = 3;

Shared<PlaceItem> SpotOf(const std::string& routeId) {
  return GameDataMgr::SpawnAreaCfgs()->GetPlaceItemByRouteId(routeId);
}

// Goes by the status, so a question counts from the moment its bubble is shown until the customer
// signs or leaves the desk.
int CountOpenQuestions() {
  const auto customers = GameFactoryMgr::CustomerFactory->GetTargetViewCus(EGameView::View_Hall);
  return static_cast<int>(std::ranges::count_if(customers, [](const Ref<CustomerNode>& customer) {
    return customer->GetBehaviour<CustomerBehaviour_GoToHallDesk>()->goSignStatus ==
           ECusGoToHallDeskSignStatus::WaiteRecommend;
  }));
}

// Signing slows down while the player is neither in the hall nor in the street.
float OffSceneFactor() {
  // With no view in focus the signing keeps its full speed, as it does in the two views.
  if (!ScenesNavigation::currentFocusNode() || ScenesNavigation::IsFocused(EGameView::View_Hall) ||
      ScenesNavigation::IsFocused(EGameView::View_Main)) {
    return 1;
  }
  // A value of -1 means that no developer factor is set; another value replaces the tuned one.
  const float developers = CustomerBehaviour_GoToHallDesk::devNotInSceneCusSignTimeScale;
  return developers != -1 ? developers : ToFloat(Tuning<HallTuning>()->NotInSceneCusSignTimeScale);
}

// During double income a signing aims at a fixed time, up to a top speed.
float DoubleIncomeSpeed(float signSeconds) {
  // A signing of 30 seconds with an aim of 5 asks for speed 6; a top speed of 4 cuts that to 4,
  // and it takes 7.5 seconds. An aim of 0 or less is replaced by 1, so that the division holds,
  // and the speed does not fall below 0.
  const float aim = ToFloat(Tuning<HallTuning>()->AdDoubleSignMinTime);
  return std::max(
      0.0f, std::min(signSeconds / (aim > 0 ? aim : 1), ToFloat(Tuning<HallTuning>()->ADDoubleGiftSignSpeedBuffer)));
}

}  // namespace

// Clears what an earlier entry may have left, and only then asks for a desk, since the answer
// starts the way there. The customer must still be using the counter at this point.
void CustomerBehaviour_GoToHallDesk::OnEnter() {
  CheckIsNewCusCome();
  CountReception();
  MEventCentre::AddListener(MEventType::OnRouteStatusChangedArgs, Bind(this, &Self::OnRouteStatusChanged));
  m_DealAss = nullptr;
  m_IsPrepareDeal = m_CanSignTimer = m_IsGiveUpUse = m_IsInSit = false;
  m_RemainPrepareDur = m_SubSignDur = 0;
  m_OnGiveUpUseEnd = nullptr;
  // May be empty; a route is then picked when the customer reaches the desk.
  m_SignRouteID = m_Customer->customerArgs->GetBehavData(CustomerArgs::m_SignRouteID);
  // Stands for an undecided visit. It becomes "0" when the customer leaves unsigned or finds its
  // route not signed, and "1" with the payment.
  SetSignResult("-1");

  const Ref<IUsableSlot> place = m_Customer->GetUsingEquip();
  if (!place) return Log::e(Class().name, "当前没有使用中的设施");
  const auto counter = place.As<Slot_ViewHall_Counter>();
  if (!counter) return Log::e(Class().name, "当前使用中的设施不是Slot_ViewHall_Counter");
  // Set before the request, so that a desk found at once can be handed over.
  counter->customerDeal()->SetPatchASignDeskCall(Bind(this, &Self::PatchASignDeskCall));
  counter->customerDeal()->TryPatchASignDesk();
}

void CustomerBehaviour_GoToHallDesk::OnUpdate() {
  // Runs first, so a signing that begins at the end of the preparation gets its first step in the
  // same frame.
  if (m_IsPrepareDeal) UpdatePreparation();
  if (m_CanSignTimer) UpdateSigning();
}

void CustomerBehaviour_GoToHallDesk::OnExit() {
  MEventCentre::RemoveListener(MEventType::OnRouteStatusChangedArgs, Bind(this, &Self::OnRouteStatusChanged));
  m_SubSignDur = 0;
  // Does nothing unless this customer's question is open, so it can be called from several ends of
  // the visit.
  CloseQuestion();
}

// Empty while the place in use is something else, such as the counter on entry.
Ref<Slot_ViewHall_Desk> CustomerBehaviour_GoToHallDesk::Desk() const {
  return m_Customer->GetUsingEquip().As<Slot_ViewHall_Desk>();
}

void CustomerBehaviour_GoToHallDesk::SetSignResult(const std::string& result) {
  m_Customer->customerArgs->SetBehavData(CustomerArgs::m_SignResult, result);
}

void CustomerBehaviour_GoToHallDesk::PatchASignDeskCall(const Ref<IUsableSlot>& slot) {
  // No desk: the customer keeps its place at the counter.
  if (!slot) return;
  goSignStatus = Status::OnTheWay;
  EndUseOfPlace();
  // Bound after the counter is given up, so that OnUseEquipEnd does not take the end of that use
  // for the end at the desk.
  m_Customer->onUseStart = Bind(this, &Self::OnUseEquipStart);
  m_Customer->onUseEnd = Bind(this, &Self::OnUseEquipEnd);
  slot->UseEquip(m_Customer);
}

void CustomerBehaviour_GoToHallDesk::OnUseEquipStart(const Ref<IUsableSlot>&) {
  if (m_SignRouteID.empty()) m_SignRouteID = GameDataMgr::CustomerCfgs()->GetALikeRouteID();
  // Leaves before sitting down, so m_IsInSit is still false and OnUseEquipEnd skips the hop back.
  if (m_SignRouteID.empty()) return LeaveUnsigned();
  m_Customer->customerArgs->SetBehavData(CustomerArgs::m_SignRouteID, m_SignRouteID);
  PlaceCusInSit();
}

void CustomerBehaviour_GoToHallDesk::PlaceCusInSit() {
  // The seat is reached by a tween, not by walking, so navigation stays off until OnStoodUp.
  m_Customer->navAgent()->SetNavEnable(false);
  m_Customer->SetShadowVisible(false);
  const auto seat = Desk()->customerDeal();
  Hop(seat->usrWaitePoint()->Position(), seat->usrSitPoint()->Position(), Bind(this, &Self::OnSeated));
}

void CustomerBehaviour_GoToHallDesk::OnSeated() {
  m_IsInSit = true;
  m_Customer->PlayAnim("Animation_Sit");
  StartCheckRouteIsSign();
  // The check above can end the visit, and OnUseEquipEnd then clears the flag. The desk's
  // assistants must not be told of a customer who is already leaving.
  if (m_IsInSit) Desk()->assistantDeal()->OnCusUseStart(m_Customer);
}

// The whole arc lies at the depth of its end, so that the figure does not pass behind the desk at its top.
void CustomerBehaviour_GoToHallDesk::Hop(Vector3 from, Vector3 to, Action<> onLanded) {
  // Heights count from the higher end. From x 0, y 0 to x 2, y 1 the first point is at x 0.5, y
  // 1.4, and the top at x 1, y 1.5.
  const auto above = [&](float along, float height) {
    return Vector3(glm::mix(from.x, to.x, along), std::max(from.y, to.y) + height, to.z);
  };
  // Off for the whole hop, as the depth is set by hand below; it is on again before onLanded runs.
  m_Customer->SetDepthSorting(false);
  m_Customer->node()->SetPosition(Vector3(from.x, from.y, to.z));
  Tween::Path(m_Customer->node(), {above(0.25f, kHopShoulder), above(0.5f, kHopPeak), above(0.75f, kHopShoulder), to},
              kHopSeconds, PathType::CatmullRom)
      .SetEase(Ease::Linear)
      .OnComplete(Bind(this, [this, onLanded] {
        m_Customer->SetDepthSorting(true);
        onLanded();
      }));
}

void CustomerBehaviour_GoToHallDesk::LeaveUnsigned() {
  // Both the result and the next action are set before the use ends, because that end leads to
  // ThinkNextBehaviour, which reads m_NextAction.
  SetSignResult("0");
  m_NextAction = EUseHallDeskEndActionType::ExitTravelHall;
  EndUseOfPlace();
}

void CustomerBehaviour_GoToHallDesk::OnUseEquipEnd(const Ref<IUsableSlot>&) {
  // The new status also makes OnPayEnd ignore a pay animation that finishes after the customer has
  // given up the desk.
  goSignStatus = Status::End;
  m_IsPrepareDeal = m_CanSignTimer = false;
  CloseQuestion();
  m_Customer->PlayAnim("Animation_Idle");
  // A customer who never sat down needs no hop and decides at once. The flag falls here, which is
  // what OnSeated looks at after its check.
  if (!std::exchange(m_IsInSit, false)) return ThinkNextBehaviour();
  const auto seat = Desk()->customerDeal();
  m_Customer->SetCurDir(seat->usrDir() == EAgentDir::Left ? EAgentDir::Right : EAgentDir::Left);
  Hop(seat->usrSitPoint()->Position(), seat->usrWaitePoint()->Position(), Bind(this, &Self::OnStoodUp));
}

void CustomerBehaviour_GoToHallDesk::OnStoodUp() {
  m_Customer->SetShadowVisible(true);
  m_Customer->navAgent()->SetNavEnable(true);
  m_Customer->PlayAnim("Animation_Idle");
  ThinkNextBehaviour();
}

void CustomerBehaviour_GoToHallDesk::ThinkNextBehaviour() {
  // A customer who was called elsewhere takes neither of the usual ways on. The callback is
  // emptied as it is taken, so it runs once.
  if (m_IsGiveUpUse) return std::exchange(m_OnGiveUpUseEnd, {})();
  if (m_NextAction == EUseHallDeskEndActionType::ExitTravelHall) return LeaveAfterVisit();

  const int shops = DrawShopCount();
  // Counted in ten-thousandths: a tuned 2000 and a bonus of 500 make one chance in four.
  const int64_t chance =
      Tuning<HallTuning>()->SignSucCusConsumePCT + GameDataMgr::_AffectUserData()->addSignSucCusConsumePCT();
  // Shopping takes a drawn count, a lucky roll and at least one standing shop; if one of them
  // fails, the customer leaves.
  if (shops == 0 || !Chance(chance, kShoppingChanceScale) ||
      CustomerBehaviour_TraveHallConsume::StandingShops().empty()) {
    return LeaveAfterVisit();
  }
  // The count is in place before the state changes, as fresh data starts with 0 shops.
  ResumeData<TraveHallConsumeData>(ECustomerFSMID::TraveHallConsume)->SetConsumePointNum(shops);
  SetState(ECustomerFSMID::TraveHallConsume);
}

void CustomerBehaviour_GoToHallDesk::LeaveTheEquipGoToTarget(Vector3 target, CustomerCallback onLeave,
                                                             CustomerCallback onArrive) {
  // The walk is only stored here and starts in ThinkNextBehaviour, after a seated customer has
  // stood up. Flag and callback must be set before the use ends, because an unseated customer gets
  // there without a hop.
  m_IsGiveUpUse = true;
  HideBubbles();
  m_OnGiveUpUseEnd = Bind(this, [=, this] { WalkAway(target, onLeave, onArrive); });
  EndUseOfPlace();
}

// In the seat.
void CustomerBehaviour_GoToHallDesk::StartCheckRouteIsSign() {
  const Ref<Cus_Bubbles> bubbles = m_Customer->bubblesNode();
  if (GameDataMgr::_RouteUserData()->CheckRouteIsSign(m_SignRouteID)) {
    // An open question takes the place of the sign bubble; the signing then waits for a correct
    // answer.
    if (TryAskQuestion()) return;
    goSignStatus = Status::WaiteSign;
    return bubbles->ShowSignBubble(SpotIcon(), Bind(this, [this] { StartDealLikeSpot(nullptr); }));
  }
  // This status keeps the customer listening: if the player signs the route meanwhile,
  // OnRouteStatusChanged runs the check again.
  goSignStatus = Status::NotSignSpot;
  if (!SpotOf(m_SignRouteID)) {
    Log::w(Class().name, "通过旅游路线id:" + m_SignRouteID + "未获取到景点配置,顾客退出场景");
    bubbles->ShowRefuseChatBubble(_ToLanguage("兜里没钱"));
    return LeaveUnsigned();
  }
  bubbles->ShowNoSignBubble(SpotIcon(), Bind(this, &Self::OnNoSignBubbleClick));
  SetSignResult("0");
}

void CustomerBehaviour_GoToHallDesk::OnRouteStatusChanged(const OnRouteStatusChangedArgs& args) {
  // A preparation counts as undecided too, since it may have begun while the route was not signed.
  const bool isUndecided = goSignStatus == Status::PreparSign || goSignStatus == Status::NotSignSpot;
  if (isUndecided && args.m_Status == ERouteStatus::Sign && args.m_RouteId == m_SignRouteID) StartCheckRouteIsSign();
}

Sprite CustomerBehaviour_GoToHallDesk::SpotIcon() const {
  if (const auto spot = SpotOf(m_SignRouteID)) {
    return AssetBundleMgr::Instance()->LoadSprite(ABNames::travelspoticon, spot->PlaceIcon);
  }
  Log::e(Class().name, "未匹配到路线ID为:" + m_SignRouteID + "的景点配置");
  return {};
}

bool CustomerBehaviour_GoToHallDesk::TryAskQuestion() {
  if (!SystemUnlockHelper::CheckIsUnlock(SysID::RECOMMSpotFunc)) {
    Log::i("景点推荐功能未解锁,不可进行景点推荐");
    return false;
  }
  if (!Chance(GameDataMgr::GameSettings()->GetSignQuesProb())) return false;
  if (CountOpenQuestions() >= Tuning<HallTuning>()->SignQuesProbLimit) return false;
  const int64_t nextTime = RunTimeDataMapMgr::Instance()->GetNextRECOMMTime();
  // The marker needs a test of its own: -1 lies before the server's time, so the comparison alone
  // would let a second question through.
  if (nextTime == kQuestionPending || TimeHelper::GetServerTime() < nextTime) return false;

  // Blocks questions from other customers until CloseQuestion sets a real time. m_IsQuestionOpen
  // records that this customer is the one who has to do that.
  RunTimeDataMapMgr::Instance()->SetNextRECOMMTime(kQuestionPending);
  m_IsQuestionOpen = true;
  goSignStatus = Status::WaiteRecommend;
  m_Customer->bubblesNode()->ShowQuestionBubble(Bind(this, &Self::StartDealQuestion));
  return true;
}

void CustomerBehaviour_GoToHallDesk::StartDealQuestion() {
  m_Customer->HideCusBubble();
  const std::string equipId = GameDataMgr::ViewEquipCfgs()->ConvertSlotTypeToID(Desk()->slotTypeStr());
  const Pop_RecommendSpotOpenArgs question{m_Customer->customerArgs->m_CusCfgId, m_SignRouteID, equipId,
                                           GameDataMgr::_ViewEquipUserData()->GetTargetEquipLv(equipId)};
  // The customer may leave before the answer comes, so both callbacks look at m_IsQuestionOpen
  // before they touch the visit.
  QuizService::AskSpot(question, Bind(this, &Self::OnSelectCorrect), Bind(this, &Self::OnSelectFault));
}

// However the question ends, answered or not, others may ask again after the interval.
void CustomerBehaviour_GoToHallDesk::CloseQuestion() {
  if (std::exchange(m_IsQuestionOpen, false)) RunTimeDataMapMgr::Instance()->SetNextRECOMMTime();
}

void CustomerBehaviour_GoToHallDesk::OnSelectCorrect() {
  MAudioMgr::Instance()->PlaySound("SoundEffect_RecommondSuccessed");
  // When the question has been closed meanwhile, no signing starts, but the answer is still
  // counted and broadcast.
  if (m_IsQuestionOpen) StartDealLikeSpot(nullptr);
  ActionCondDataHelper::totalCompleteQuestionMissionCount.Add(1);
  MEventCentre::Broadcast(MEventType::OnRecommendSpotArgs, OnCommonStringArgs{"True"});
}

void CustomerBehaviour_GoToHallDesk::OnSelectFault(bool isSelect) {
  MAudioMgr::Instance()->PlaySound("SoundEffect_RecommondFailed");
  // Once the question is closed, the visit has moved on, and LeaveUnsigned must not end it a
  // second time.
  if (!m_IsQuestionOpen) return;
  const std::string reply = RandomLine(isSelect ? Tuning<HallTuning>()->WrongSpot : Tuning<HallTuning>()->CloseSpot);
  if (!reply.empty()) m_Customer->bubblesNode()->ShowNormalChatBubble(reply);
  LeaveUnsigned();
}

void CustomerBehaviour_GoToHallDesk::OnNoSignBubbleClick() {
  // The route may have been signed since the bubble appeared or the preparation began. The signing
  // then starts in place of the refusal.
  if (GameDataMgr::_RouteUserData()->CheckRouteIsSign(m_SignRouteID)) return StartDealLikeSpot(nullptr);
  const auto spot = SpotOf(m_SignRouteID);
  if (spot && !Tuning<HallTuning>()->NotSignSpotChats.empty()) {
    // A tap on the refusal leads to the details of the spot. The callback holds its own copy of
    // the route id, so it does not depend on this state afterwards.
    m_Customer->bubblesNode()->ShowRefuseChatBubble(
        MString::Format(RandomLine(Tuning<HallTuning>()->NotSignSpotChats), _ToLanguage(spot->NameID)), true,
        [routeId = m_SignRouteID] { JumpHelper::Jump(DefaultJump(EJumpType::JumpToSpotDetail, {routeId})); });
  } else {
    m_Customer->HideCusBubble();
  }
  LeaveUnsigned();
}

void CustomerBehaviour_GoToHallDesk::TryPreparDealSign(const Salesman& workSignDesk) {
  if (!isActive) return;
  m_DealAss = workSignDesk;
  // A preparation makes sense while the customer waits to sign or wants an unsigned route;
  // otherwise the salesman goes straight on to TryDealSign, which also lets him join a running
  // signing.
  if (goSignStatus != Status::WaiteSign && goSignStatus != Status::NotSignSpot) return TryDealSign(workSignDesk);

  workSignDesk->OnDealPrepar();
  // PreparSign hides whether the route was signed. The old status is kept so that
  // OnPrepareDealOver can restore it, and TryDealSign can choose between signing and refusing.
  m_PreparePrevStatus = std::exchange(goSignStatus, Status::PreparSign);
  const auto role = GameDataMgr::RoleCfgs()->GetConfig(workSignDesk->assCfg()->RoleID);
  const Sprite head = AssetBundleMgr::Instance()->LoadSprite(ABNames::character, role->HeadIconRes);
  // Handed to the bubble, so that skipping and running out of time end the preparation in the same
  // way.
  const Action<> skip = Bind(this, &Self::OnPrepareDealOver);
  const Ref<Cus_Bubbles> bubbles = m_Customer->bubblesNode();
  m_PrepareProgressMat = m_PreparePrevStatus == Status::WaiteSign
                             ? bubbles->ShowSignPreparBubble(SpotIcon(), head, skip)
                             : bubbles->ShowNoSignPreparBubble(SpotIcon(), head, skip);
  m_PrepareProgressMat->fillAmount = 1;
  m_RemainPrepareDur = ToFloat(Tuning<HallTuning>()->AssDealCusPrepareDur);
  m_IsPrepareDeal = true;
}

void CustomerBehaviour_GoToHallDesk::UpdatePreparation() {
  // Tested before the time is taken off, so the empty bar stays for a frame. A tuned duration of 0
  // also ends here, before the division below.
  if (m_RemainPrepareDur <= 0) return OnPrepareDealOver();
  // With a duration of 2 seconds and an acceleration of 2, a frame of 0.1 seconds takes off 0.2
  // and leaves the bar at 0.9.
  m_RemainPrepareDur -= Time::DeltaTime() * GameAccel::GetFinalAccel(m_Customer->curView);
  m_PrepareProgressMat->fillAmount = Clamp01(m_RemainPrepareDur / ToFloat(Tuning<HallTuning>()->AssDealCusPrepareDur));
}

void CustomerBehaviour_GoToHallDesk::OnPrepareDealOver() {
  m_RemainPrepareDur = 0;
  goSignStatus = m_PreparePrevStatus;
  TryDealSign(m_DealAss);
  // Lowered after TryDealSign and not before, because StartDealLikeSpot reads the flag to know
  // that m_DealAss belongs to the deal.
  m_IsPrepareDeal = false;
}

void CustomerBehaviour_GoToHallDesk::TryDealSign(const Salesman& workSignDesk) {
  if (!isActive) return;
  // Sign means that the signing already runs and the salesman joins it; WaiteSign starts it.
  if (goSignStatus == Status::WaiteSign || goSignStatus == Status::Sign) {
    StartDealLikeSpot(workSignDesk);
  } else if (goSignStatus == Status::NotSignSpot) {
    if (workSignDesk) workSignDesk->OnDealNotSignSpot();
    OnNoSignBubbleClick();
  } else if (workSignDesk) {
    workSignDesk->OnNotDeal();
  }
}

void CustomerBehaviour_GoToHallDesk::StartDealLikeSpot(Salesman workSignDesk) {
  // A preparation can still be running when the route was signed in the middle of it; its salesman carries on.
  if (std::exchange(m_IsPrepareDeal, false) && !workSignDesk) workSignDesk = m_DealAss;
  // A deal begun by a tap or an answer names no salesman, so one who already waits at this desk is
  // taken.
  if (!workSignDesk) workSignDesk = FindWaitingSalesman();
  // A running signing is not started again, which keeps the time it has already gained when a
  // salesman arrives late.
  if (goSignStatus != Status::Sign && !StartSigning()) return LeaveUnsigned();
  if (workSignDesk) return workSignDesk->StartWork(this);
  const auto post = Desk()->assistantDeal();
  // The signing goes on without a salesman meanwhile. Nobody is called while another is still on
  // the way to this desk.
  if (!post->HasOnTheWayUser()) post->TryCallAss(m_Customer);
}

CustomerBehaviour_GoToHallDesk::Salesman CustomerBehaviour_GoToHallDesk::FindWaitingSalesman() const {
  Salesman found;
  for (const Ref<IEquipUsr>& user : Desk()->assistantDeal()->GetInUseUser()) {
    const Salesman work = user.As<AssistantNode>()->GetBehaviour<AssistantBehaviour_WorkSignDesk>();
    // The behaviour must be active as well, as its state may be left over from earlier work. Of
    // several who wait, the last in the list is taken.
    if (work && work->isActive && work->curState() == AssistantBehaviour_WorkSignDesk::EState::WaiteCus) found = work;
  }
  return found;
}

// Null, with an error line, when the tables lack it.
Shared<RouteLVItem> CustomerBehaviour_GoToHallDesk::FindRouteLevel() const {
  const auto route = GameDataMgr::TAStoreCfgs()->GetTravelRouteCfgById(m_SignRouteID);
  if (!route) {
    Log::e(Class().name, "未查询到id为:" + m_SignRouteID + "的路线配置数据");
    return nullptr;
  }
  // Read anew on each call. The signing time comes from the level at the start and the price from
  // the level at the end, so a route raised in between sells at its new price.
  const int64_t level = GameDataMgr::_RouteUserData()->GetRouteLv(m_SignRouteID);
  const auto row = route->GetTargetLvItem(level);
  if (!row) Log::e(Class().name, MString::Format("id为:{0}的路线配置未包含等级为{1}的数据", m_SignRouteID, level));
  return row;
}

bool CustomerBehaviour_GoToHallDesk::StartSigning() {
  goSignStatus = Status::Sign;
  CloseQuestion();
  m_Customer->HideCusBubble();
  const auto level = FindRouteLevel();
  // The tables lack the route or its level; on false the caller sends the customer away unsigned.
  if (!level) return false;

  m_CanSignTimer = true;
  m_DealTime = ToFloat(level->SignTime);
  m_ADDoubleGiftSignSpeedBuffer = DoubleIncomeSpeed(m_DealTime);
  // m_SubSignDur is not cleared here. As m_TargetSubValue starts at 0, a reduction that is already
  // there shows up as a change in the first update.
  m_SubValue = m_TargetSubValue = m_NowTime = 0;
  const auto fills = m_Customer->bubblesNode()->ShowProgressBubble();
  m_DealFrontMat = fills.front;
  m_DealBgMat = fills.background;
  ColourProgressBubble();
  m_Customer->PlayAnim("Animation_SitSign");
  return true;
}

void CustomerBehaviour_GoToHallDesk::UpdateSigning() {
  // The factors multiply: a frame of 0.02 seconds at double-income speed 4 and off-scene factor
  // 0.5 counts as 0.04. They are read each frame, so a signing under way changes pace as soon as
  // one of them does.
  const float step = Time::DeltaTime() * GameAccel::GetFinalAccel(m_Customer->curView) *
                     (DoubleIncome()->CheckIsInDoubleTime() ? m_ADDoubleGiftSignSpeedBuffer : 1) * OffSceneFactor();
  // Yields the reduction seen in the last frame, so that the background bar is redrawn only after
  // a change.
  const float previousSub = std::exchange(m_TargetSubValue, m_SubSignDur);
  m_NowTime += step;
  // Eases the reduction in by closing a part of the gap each frame, never more than all of it.
  // With a reduction of 3 and steps of 0.1 the value runs 0, 0.3, 0.57.
  m_SubValue = glm::mix(m_SubValue, m_SubSignDur, Clamp01(step));
  // Of 10 seconds, 6 gone by and 1.5 eased in fill the front bar to 0.75. If the reduction has
  // just become 3, the background jumps ahead to 0.9.
  const float progress = m_SubValue + m_NowTime;
  if (progress < m_DealTime) {
    m_DealFrontMat->fillAmount = progress / m_DealTime;
    if (previousSub != m_SubSignDur) m_DealBgMat->fillAmount = Clamp01((m_NowTime + m_SubSignDur) / m_DealTime);
    return;
  }
  // Stopped before the payment, so that the next frame does not pay again.
  m_CanSignTimer = false;
  m_Customer->HideCusBubble();
  const auto level = FindRouteLevel();
  level ? StartPay(*level) : LeaveUnsigned();
}

void CustomerBehaviour_GoToHallDesk::StartPay(const RouteLVItem& level) {
  if (SystemUnlockHelper::CheckIsUnlock(SysID::FBtn_Spot)) GainExplorePower(1, *m_Customer);
  SetSignResult("1");
  TrySignSucChat(level);
  m_Customer->emojiBubbleNode()->HideBubble();
  const Ref<Slot_ViewHall_Desk> desk = Desk();
  // Without a sale no payment is shown. The pay animation follows all the same, because its end is
  // what frees the seat.
  if (const DeskSale sale = SellAtDesk(desk->slotID, m_Customer->customerArgs->m_CusCfgId, level.GetCurSignPrice())) {
    desk->ShowPayment(sale.doubled, sale.price);
  }
  m_Customer->PlayAnim("Animation_SitPay", Bind(this, &Self::OnPayEnd));
}

void CustomerBehaviour_GoToHallDesk::TrySignSucChat(const RouteLVItem& level) {
  const int chatting = GameFactoryMgr::CustomerFactory->GetTargetViewCusBubbleCount(EGameView::View_Hall,
                                                                                    ECus_BubblesType::NormalChatBubble);
  // At the limit the customer says nothing: with a limit of 2, two normal chat bubbles in the hall
  // keep a third from opening.
  if (chatting >= Tuning<HallTuning>()->HallCusChatLimit || !Chance(Tuning<HallTuning>()->CusSignSucChatProb)) return;
  const auto spot = SpotOf(level.FID);
  if (!spot || spot->SignSucChatIDs.empty()) return;
  m_Customer->bubblesNode()->ShowNormalChatBubble(RandomLine(spot->SignSucChatIDs), kSignChatSeconds);
}

void CustomerBehaviour_GoToHallDesk::OnPayEnd() {
  // The customer may have given up the desk during the animation; the status is then End, and its
  // next step is already settled.
  if (goSignStatus != Status::Sign) return;
  // Set before the use ends, so that ThinkNextBehaviour goes on to the draw for shopping and not
  // straight to the exit.
  m_NextAction = EUseHallDeskEndActionType::ThinkConsume;
  EndUseOfPlace();
}
