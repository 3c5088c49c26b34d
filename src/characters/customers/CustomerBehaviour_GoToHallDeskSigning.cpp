// What a customer does in the desk's seat: wish for a route, ask a question, sign and pay.

#include "app/GameFactoryMgr.h"
#include "app/MAudioMgr.h"
#include "app/RunTimeDataMapMgr.h"
#include "app/jumps/JumpHelper.h"
#include "characters/CharacterEvents.h"
#include "characters/assistants/AssistantBehaviour_WorkSignDesk.h"
#include "characters/customers/CustomerBehaviour_GoToHallDesk.h"
#include "characters/customers/ExplorePowerGain.h"
#include "characters/factories/CustomerFactory.h"
#include "core/AssetBundleMgr.h"
#include "core/EngineExtensions.h"
#include "core/ExtendMethods.h"
#include "core/GameAccel.h"
#include "core/Log.h"
#include "core/MEventCentre.h"
#include "core/NotBuilt.h"
#include "core/TimeHelper.h"
#include "data/GameDataMgr.h"
#include "data/GameSettings.h"
#include "data/goods/Bag.h"
#include "data/unlocks/SysID.h"
#include "data/unlocks/SystemUnlockHelper.h"
#include "hall/model/CustomerCfgs.h"
#include "hall/model/CustomerUserData.h"
#include "hall/model/HallRules.h"
#include "hall/model/RoleCfgs.h"
#include "hall/model/TravelHallDailyUserDataArgs.h"
#include "hall/scene/hall/Slot_ViewHall_Desk.h"
#include "progression/model/ActionCondDataHelper.h"
#include "ui/scene/ScenesNavigation.h"
#include "worldmap/model/RouteUserData.h"
#include "worldmap/model/SpawnAreaCfgs.h"
#include "worldmap/model/TAStoreCfgs.h"
#include "worldmap/model/WorldMapEvents.h"

namespace {

constexpr int64_t kQuestionPending = -1;  // In place of the next question's time.
constexpr float kSignChatSeconds = 3;

Shared<PlaceItem> SpotOf(const std::string& routeId) {
  return GameDataMgr::SpawnAreaCfgs()->GetPlaceItemByRouteId(routeId);
}

int CountOpenQuestions() {
  const auto customers = GameFactoryMgr::CustomerFactory->GetTargetViewCus(EGameView::View_Hall);
  return static_cast<int>(std::ranges::count_if(customers, [](const Ref<CustomerNode>& customer) {
    return customer->GetBehaviour<CustomerBehaviour_GoToHallDesk>()->goSignStatus ==
           ECusGoToHallDeskSignStatus::WaiteRecommend;
  }));
}

// Signing slows down while the player is neither in the hall nor in the street.
float OffSceneFactor() {
  if (!ScenesNavigation::currentFocusNode() || ScenesNavigation::IsFocused(EGameView::View_Hall) ||
      ScenesNavigation::IsFocused(EGameView::View_Main)) {
    return 1;
  }
  // -1 means no override; 0 is a valid one and stops the signing while the player is elsewhere.
  const float developers = CustomerBehaviour_GoToHallDesk::devNotInSceneCusSignTimeScale;
  return developers != -1 ? developers : ToFloat(Tuning()->NotInSceneCusSignTimeScale);
}

// During double income a signing aims at a fixed time, up to a top speed.
float DoubleIncomeSpeed(float signSeconds) {
  // A 12 second signing with an aim of 3 runs at speed 4, unless the top speed is lower. An aim of
  // 0 or less divides by 1 instead, and the outer max keeps time from running backwards.
  const float aim = ToFloat(Tuning()->AdDoubleSignMinTime);
  return std::max(0.0f, std::min(signSeconds / (aim > 0 ? aim : 1), ToFloat(Tuning()->ADDoubleGiftSignSpeedBuffer)));
}

}  // namespace

// Runs on sitting down and again when the route gets signed meanwhile, so it picks the bubble and
// the status afresh each time. A signed route leads to a question or to the wait for signing, an
// unsigned one to NotSignSpot.
void CustomerBehaviour_GoToHallDesk::StartCheckRouteIsSign() {
  const Ref<Cus_Bubbles> bubbles = m_Customer->bubblesNode();
  if (GameDataMgr::_RouteUserData()->CheckRouteIsSign(m_SignRouteID)) {
    if (TryAskQuestion()) return;
    goSignStatus = Status::WaiteSign;
    return bubbles->ShowSignBubble(SpotIcon(), Bind(this, [this] { StartDealLikeSpot(nullptr); }));
  }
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
  // Only these two can be waiting on an unsigned route; in the others a new check would start the
  // customer's wishes over.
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
  if (CountOpenQuestions() >= Tuning()->SignQuesProbLimit) return false;
  const int64_t nextTime = RunTimeDataMapMgr::Instance()->GetNextRECOMMTime();
  // The pending mark is tested by itself, because as a time -1 would count as long past.
  if (nextTime == kQuestionPending || TimeHelper::GetServerTime() < nextTime) return false;

  // Blocks questions from every other customer until CloseQuestion sets a real time.
  RunTimeDataMapMgr::Instance()->SetNextRECOMMTime(kQuestionPending);
  m_IsQuestionOpen = true;
  goSignStatus = Status::WaiteRecommend;
  m_Customer->bubblesNode()->ShowQuestionBubble(Bind(this, &Self::StartDealQuestion));
  return true;
}

void CustomerBehaviour_GoToHallDesk::StartDealQuestion() {
  m_Customer->HideCusBubble();
  NotBuilt("Pop_RecommendSpot");
  OnSelectFault(false);
}

// However the question ends, answered or not, others may ask again after the interval.
void CustomerBehaviour_GoToHallDesk::CloseQuestion() {
  // Signing, the end of use and the state's exit all call this; the flag lets only the customer
  // who asked, and only once, start the interval.
  if (std::exchange(m_IsQuestionOpen, false)) RunTimeDataMapMgr::Instance()->SetNextRECOMMTime();
}

void CustomerBehaviour_GoToHallDesk::OnSelectCorrect() {
  MAudioMgr::Instance()->PlaySound("SoundEffect_RecommondSuccessed");
  // If the question has closed meanwhile, no signing starts, but the answer is still counted and
  // broadcast.
  if (m_IsQuestionOpen) StartDealLikeSpot(nullptr);
  ActionCondDataHelper::totalCompleteQuestionMissionCount.Add(1);
  MEventCentre::Broadcast(MEventType::OnRecommendSpotArgs, OnCommonStringArgs{"True"});
}

// isSelect tells a wrong choice from a question closed without one, and picks the reply to match.
void CustomerBehaviour_GoToHallDesk::OnSelectFault(bool isSelect) {
  MAudioMgr::Instance()->PlaySound("SoundEffect_RecommondFailed");
  if (!m_IsQuestionOpen) return;
  const std::string reply = RandomLine(isSelect ? Tuning()->WrongSpot : Tuning()->CloseSpot);
  if (!reply.empty()) m_Customer->bubblesNode()->ShowNormalChatBubble(reply);
  LeaveUnsigned();
}

void CustomerBehaviour_GoToHallDesk::OnNoSignBubbleClick() {
  // The route may have been signed since this bubble went up or during the preparation, and then
  // the customer is served instead of refusing.
  if (GameDataMgr::_RouteUserData()->CheckRouteIsSign(m_SignRouteID)) return StartDealLikeSpot(nullptr);
  const auto spot = SpotOf(m_SignRouteID);
  if (spot && !Tuning()->NotSignSpotChats.empty()) {
    // The route id is copied into the action, as the bubble may be tapped when the customer has
    // already left the desk.
    m_Customer->bubblesNode()->ShowRefuseChatBubble(
        MString::Format(RandomLine(Tuning()->NotSignSpotChats), _ToLanguage(spot->NameID)), true,
        [routeId = m_SignRouteID] { JumpHelper::Jump(DefaultJump(EJumpType::JumpToSpotDetail, {routeId})); });
  } else {
    m_Customer->HideCusBubble();
  }
  LeaveUnsigned();
}

void CustomerBehaviour_GoToHallDesk::TryPreparDealSign(const Salesman& workSignDesk) {
  if (!isActive) return;
  m_DealAss = workSignDesk;
  // Only a customer still waiting gets a preparation; for one already signing, TryDealSign puts
  // the salesman straight to work.
  if (goSignStatus != Status::WaiteSign && goSignStatus != Status::NotSignSpot) return TryDealSign(workSignDesk);

  workSignDesk->OnDealPrepar();
  // Kept to choose the bubble below and to be put back by OnPrepareDealOver, since TryDealSign
  // turns a salesman down in PreparSign.
  m_PreparePrevStatus = std::exchange(goSignStatus, Status::PreparSign);
  const auto role = GameDataMgr::RoleCfgs()->GetConfig(workSignDesk->assCfg()->RoleID);
  const Sprite head = AssetBundleMgr::Instance()->LoadSprite(ABNames::character, role->HeadIconRes);
  const Action<> skip = Bind(this, &Self::OnPrepareDealOver);
  const Ref<Cus_Bubbles> bubbles = m_Customer->bubblesNode();
  m_PrepareProgressMat = m_PreparePrevStatus == Status::WaiteSign
                             ? bubbles->ShowSignPreparBubble(SpotIcon(), head, skip)
                             : bubbles->ShowNoSignPreparBubble(SpotIcon(), head, skip);
  m_PrepareProgressMat->fillAmount = 1;
  m_RemainPrepareDur = ToFloat(Tuning()->AssDealCusPrepareDur);
  m_IsPrepareDeal = true;
}

void CustomerBehaviour_GoToHallDesk::UpdatePreparation() {
  // Tested before the subtraction, so the emptied bar shows for one frame, and a duration of 0
  // ends here before the division below.
  if (m_RemainPrepareDur <= 0) return OnPrepareDealOver();
  m_RemainPrepareDur -= Time::DeltaTime() * GameAccel::GetFinalAccel(m_Customer->curView);
  m_PrepareProgressMat->fillAmount = Clamp01(m_RemainPrepareDur / ToFloat(Tuning()->AssDealCusPrepareDur));
}

void CustomerBehaviour_GoToHallDesk::OnPrepareDealOver() {
  m_RemainPrepareDur = 0;
  goSignStatus = m_PreparePrevStatus;
  // The flag is cleared only after this call: StartDealLikeSpot uses it to find the salesman when
  // it is given none.
  TryDealSign(m_DealAss);
  m_IsPrepareDeal = false;
}

// Serves a salesman, directly or after the preparation. In any status without a case of its own,
// such as an open question, the salesman is declined through OnNotDeal.
void CustomerBehaviour_GoToHallDesk::TryDealSign(const Salesman& workSignDesk) {
  if (!isActive) return;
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
  if (!workSignDesk) workSignDesk = FindWaitingSalesman();
  // Already signing means that a tap came first and a salesman now joins; starting again would
  // reset the progress.
  if (goSignStatus != Status::Sign && !StartSigning()) return LeaveUnsigned();
  if (workSignDesk) return workSignDesk->StartWork(this);
  const auto post = Desk()->assistantDeal();
  // One salesman on the way is enough; the signing goes on by itself until then.
  if (!post->HasOnTheWayUser()) post->TryCallAss(m_Customer);
}

// Null when nobody at the desk is waiting for a customer; with several, the last in the list is
// taken.
CustomerBehaviour_GoToHallDesk::Salesman CustomerBehaviour_GoToHallDesk::FindWaitingSalesman() const {
  Salesman found;
  for (const Ref<IEquipUsr>& user : Desk()->assistantDeal()->GetInUseUser()) {
    const Salesman work = user.As<AssistantNode>()->GetBehaviour<AssistantBehaviour_WorkSignDesk>();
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
  if (!level) return false;

  m_CanSignTimer = true;
  m_DealTime = ToFloat(level->SignTime);
  // Fixed once from the full signing time; UpdateSigning checks each frame whether double income
  // is running.
  m_ADDoubleGiftSignSpeedBuffer = DoubleIncomeSpeed(m_DealTime);
  m_SubValue = m_TargetSubValue = m_NowTime = 0;
  const auto fills = m_Customer->bubblesNode()->ShowProgressBubble();
  m_DealFrontMat = fills.front;
  m_DealBgMat = fills.background;
  ColourProgressBubble();
  m_Customer->PlayAnim("Animation_SitSign");
  return true;
}

// Adds up two amounts until they reach m_DealTime: the scaled time that has passed and m_SubValue,
// which glides towards the time taken off in m_SubSignDur. With a signing time of 10, 4 passed, 2
// taken off and m_SubValue at 0.5, the front fill is 0.45 and the background, already at its aim,
// 0.6.
void CustomerBehaviour_GoToHallDesk::UpdateSigning() {
  const float step = Time::DeltaTime() * GameAccel::GetFinalAccel(m_Customer->curView) *
                     (DoubleIncome()->CheckIsInDoubleTime() ? m_ADDoubleGiftSignSpeedBuffer : 1) * OffSceneFactor();
  const float previousSub = std::exchange(m_TargetSubValue, m_SubSignDur);
  m_NowTime += step;
  m_SubValue = glm::mix(m_SubValue, m_SubSignDur, Clamp01(step));
  const float progress = m_SubValue + m_NowTime;
  // A signing time of 0 fails this test in the first update, so nothing is divided by it.
  if (progress < m_DealTime) {
    m_DealFrontMat->fillAmount = progress / m_DealTime;
    // Moves only in a frame where m_SubSignDur has changed, so the background marks the gain while
    // the front catches up.
    if (previousSub != m_SubSignDur) m_DealBgMat->fillAmount = Clamp01((m_NowTime + m_SubSignDur) / m_DealTime);
    return;
  }
  // Stops the updates before the payment, so that it's made once.
  m_CanSignTimer = false;
  m_Customer->HideCusBubble();
  // Looked up again, so a route that rose in level during the signing pays by its new level.
  const auto level = FindRouteLevel();
  level ? StartPay(*level) : LeaveUnsigned();
}

// The result, the payment and the likability are all settled before the animation starts; OnPayEnd
// only ends the visit.
void CustomerBehaviour_GoToHallDesk::StartPay(const RouteLVItem& level) {
  if (SystemUnlockHelper::CheckIsUnlock(SysID::FBtn_Spot)) GainExplorePower(1, *m_Customer);
  SetSignResult("1");
  TrySignSucChat(level);
  m_Customer->emojiBubbleNode()->HideBubble();
  Desk()->TakePayment(level.GetCurSignPrice());
  if (const auto row = GameDataMgr::CustomerCfgs()->GetConfig(m_Customer->customerArgs->m_CusCfgId)) {
    GameDataMgr::_CustomerUserData()->AddCusLikability(row->ID, row->SignLikeability);
  }
  m_Customer->PlayAnim("Animation_SitPay", Bind(this, &Self::OnPayEnd));
}

void CustomerBehaviour_GoToHallDesk::TrySignSucChat(const RouteLVItem& level) {
  const int chatting = GameFactoryMgr::CustomerFactory->GetTargetViewCusBubbleCount(EGameView::View_Hall,
                                                                                    ECus_BubblesType::NormalChatBubble);
  // With a limit of 2 and two customers chatting in the hall, this one stays silent.
  if (chatting >= Tuning()->HallCusChatLimit || !Chance(Tuning()->CusSignSucChatProb)) return;
  const auto spot = SpotOf(level.FID);
  if (!spot || spot->SignSucChatIDs.empty()) return;
  m_Customer->bubblesNode()->ShowNormalChatBubble(RandomLine(spot->SignSucChatIDs), kSignChatSeconds);
}

void CustomerBehaviour_GoToHallDesk::OnPayEnd() {
  // The use can end during the animation, which sets the status to End; a late callback must not
  // end it a second time.
  if (goSignStatus != Status::Sign) return;
  m_NextAction = EUseHallDeskEndActionType::ThinkConsume;
  EndUseOfPlace();
}
