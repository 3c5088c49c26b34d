/*
 * Runs the timed food game: foods ride on two belts, and the player clicks those that the front
 * customer's pack still lacks. A customer reaching place 0 triggers a new pack, which also decides
 * what the belts carry. Filling its last slot pays the award once and, after a delay, sends the
 * pack and the front customer away; the queue moves up, and the next arrival at place 0 starts the
 * cycle again. A wrong click costs a part of the award. The belts, the queue and the packs share
 * the window's state, which InitBaseData resets on opening.
 */
#include "minigames/qte/food/Pop_QTEFood.h"

#include "characters/CharacterBoneNode.h"
#include "characters/UICharacter.h"
#include "core/EngineExtensions.h"
#include "core/ExtendMethods.h"
#include "core/Log.h"
#include "data/GameDataMgr.h"
#include "data/GameSettings.h"
#include "data/player/TempUserData.h"
#include "engine/animation/Animator.h"
#include "hall/model/CustomerCfgs.h"
#include "hall/model/CustomerUserData.h"
#include "hall/model/RoleCfgs.h"
#include "minigames/qte/food/QTEFoodPack.h"
#include "minigames/qte/model/QTEFoodCfgs.h"
#include "minigames/qte/model/QTEFoodPacCfgs.h"
#include "minigames/qte/model/QTERules.h"
#include "minigames/qte/model/QTETuning.h"
#include "minigames/qte/screens/QTEOpenArgs.h"
#include "ui/Widgets.h"
#include "ui/audio/MAudioMgr.h"
#include "ui/screens/PopMgr.h"
#include "ui/widgets/DisplayTargetChildSwitchTool.h"

REGISTER(Sol_FoodScrollItem)
REGISTER(Sol_QTEFoodRole)
REGISTER(Pop_QTEFood)

namespace {

constexpr int kQueueLength = 6;
// Places in the queue lie 100 apart from x = 100, so the six customers stand at 100 to 600.
// Someone who leaves walks to -640.
constexpr float kQueueStep = 100, kQueueStart = 100, kLeaveX = -640;
constexpr float kWalkSeconds = 1, kSlideSeconds = 0.5f, kSlideFrom = 640, kSlideTo = -640;
constexpr float kStripSlack = 5000, kFoodGoneX = 500;
constexpr int kRemoveEveryFrames = 10;
constexpr float kFalseChatSeconds = 2;
constexpr const char* kSuccessState = "QTEFood_FoodDialog_Animation_Suc";

}  // namespace

void Sol_FoodScrollItem::Init(const Ref<Pop_QTEFood>& popFood, const Shared<QTEFoodCfgsItem>& food) {
  m_PopFood = popFood;
  m_QTEFoodCfgsItem = food;
  m_IsUse = false;
  SetOnClick(m_Btn, Bind(this, &Sol_FoodScrollItem::OnClick));
  RefreshUI();
}

// A used food only hides its picture. The item stays in the window's list and keeps moving until
// RemoveFood takes it away.
void Sol_FoodScrollItem::RefreshUI() {
  m_KVImg_Food->SetActive(!m_IsUse);
  if (m_QTEFoodCfgsItem) LoadSpriteAsync(m_KVImg_Food, ABNames::ui, m_QTEFoodCfgsItem->ResID);
}

void Sol_FoodScrollItem::OnClick() {
  if (m_IsUse || !m_PopFood) return;
  // Once the time is up the belts stand still, and the counter shown in the result must stay as it is.
  if (m_PopFood->curStatus() != EFoodGameStatus::Start) return;
  // Marked before the pick is judged, so each item counts once, whether it turns out right or
  // wrong.
  m_IsUse = true;
  RefreshUI();
  m_PopFood->SelectFood(this);
}

// Prefers the role of a random unlocked customer. If there is none, or its role id has no row, any
// role of the table serves.
void Sol_QTEFoodRole::Init() {
  const auto unlocked = GameDataMgr::_CustomerUserData()->RandomGetAUnlockCus();
  Shared<RoleCfgsItem> role = unlocked ? GameDataMgr::RoleCfgs()->GetConfig(unlocked->RoleID) : nullptr;
  if (!role) role = _GetRandElement(GameDataMgr::RoleCfgs()->datas);
  if (role) m_Role->SetRoleId(role->ID);
  m_StatusDur = 0;
  ChangeStatus(EQTEFoodRoleStatus::None);
}

// Place 2 lies at x = 100 * 2 + 100 = 300. With isImmediately the customer is put there and
// reports its arrival before this call returns; otherwise the report comes when the walk ends, one
// second later.
void Sol_QTEFoodRole::SetQueueIndex(int index, Action<Ref<Sol_QTEFoodRole>> onArriveIndexPos, bool isImmediately) {
  m_QueueIndex = index;
  m_OnArriveIndexPos = std::move(onArriveIndexPos);
  const float x = kQueueStep * static_cast<float>(index) + kQueueStart;
  if (isImmediately) {
    node()->SetLocalPosition(Vector2(x, 0));
    m_OnArriveIndexPos(this);
    return;
  }
  Walk(x, Bind(this, [this] { m_OnArriveIndexPos(this); }));
}

void Sol_QTEFoodRole::LeaveScene() {
  // Ends a running chat, so the customer does not carry the bubble along on the way out.
  ChangeStatus(EQTEFoodRoleStatus::None);
  Walk(kLeaveX, {});
}

// Each walk takes one second whatever the distance: moving up one place covers 100, while leaving
// from the front covers 740. The tween is kept so that OnDestroyed can stop it before its
// completion runs on a destroyed customer.
void Sol_QTEFoodRole::Walk(float toX, Action<> onArrive) {
  SetMoveSpeed(1);
  m_TweenerL.push_back(Tween::MoveLocal(node(), Vector2(toX, 0), kWalkSeconds)
                           .SetEase(Ease::Linear)
                           .OnComplete(Bind(this, [this, onArrive] {
                             SetMoveSpeed(0);
                             onArrive();
                           })));
}

void Sol_QTEFoodRole::SetMoveSpeed(float speed) {
  // The body's animator is reached through the bone node; while that is null, the customer moves
  // without the walking animation.
  if (m_Role->boneNode()) m_Role->boneNode()->bodyAnima()->SetFloat("moveSpeed", speed);
}

// Both kinds of chat share m_Staus and m_StatusDur, so a new one replaces the current one and
// restarts its time.
void Sol_QTEFoodRole::StartChat(const std::string& msg, float seconds) {
  m_KVTxt_Chat->SetText(_ToLanguage(msg));
  m_StatusDur = seconds;
  ChangeStatus(EQTEFoodRoleStatus::Chat);
}

void Sol_QTEFoodRole::StartFalseChat(const std::string& msg, float seconds) {
  m_KVTxt_FalseChat->SetText(_ToLanguage(msg));
  m_StatusDur = seconds;
  ChangeStatus(EQTEFoodRoleStatus::FalseChat);
}

void Sol_QTEFoodRole::ChangeStatus(EQTEFoodRoleStatus status) {
  m_Staus = status;
  // The number of the status selects what m_Display shows, so renumbering the enum changes the
  // picture too.
  m_Display->Display(static_cast<int>(status));
}

void Sol_QTEFoodRole::FrameTick() {
  // Without a chat there is nothing to count down. When a chat's time runs out, the status returns
  // to None and the countdown rests.
  if (m_Staus == EQTEFoodRoleStatus::None) return;
  m_StatusDur -= Time::DeltaTime();
  if (m_StatusDur <= 0) ChangeStatus(EQTEFoodRoleStatus::None);
}

void Sol_QTEFoodRole::OnDestroyed() {
  // The list is emptied before the tweens are killed, so the loop runs over its own copy and does
  // not depend on the member.
  for (const Tween& tween : std::exchange(m_TweenerL, {})) tween.Kill();
  Base::OnDestroyed();
}

Ref<Pop_QTEFood> Pop_QTEFood::Open(const OpenData& data) { return PopMgr::Instance()->Open<Pop_QTEFood>(data); }

void Pop_QTEFood::OnOpen(const OpenData& data) {
  Base::OnOpen(data);
  if (const auto args = data.As<Pop_QTEFoodOpenArgs>()) {
    TakeCommonArgs(args->m_AwardGoodsID, args->m_AwardBaseAmount, args->m_ExtraDur, args->m_OnEnded);
    // Has to be set before InitBaseData below, which builds the pool of packs from it.
    m_FoodPackIDL = args->m_FoodPackIdL;
  }
  QTEGamePop::InitBaseData(Tuning<QTETuning>()->FoodGameDurRange);
  InitBaseData();
}

// Answers true once and sets the flag in the same call, so asking uses up the first opening.
bool Pop_QTEFood::TakeFirstOpen() {
  const auto flags = GameDataMgr::_TempUserData();
  if (flags->GetQTEFoodIsOpened()) return false;
  flags->SetQTEFoodIsOpened(true);
  return true;
}

// Requires at least one food, a prefab that loads and a row for every food id.
// SpawnAFoodPackAndFoodPool relies on this and uses the prefab and the rows without checking them
// again.
bool Pop_QTEFood::IsUsablePack(const QTEFoodPacCfgsItem& pack) const {
  if (pack.QTEFoodIDs.empty() || !LoadAsset<Template>(ABNames::ui, pack.PrefabName)) return false;
  return std::ranges::all_of(
      pack.QTEFoodIDs, [](const std::string& id) { return GameDataMgr::QTEFoodCfgs()->GetConfig(id) != nullptr; });
}

void Pop_QTEFood::InitBaseData() {
  // The queue has to be emptied here, because RefreshWaiteStartUI fills it only when it finds it
  // empty.
  DestroyClear(m_WaiteQTEFoodRoleL);
  const auto settings = Tuning<QTETuning>();
  // Speed, spacing and pool size are drawn once and hold for the whole run; later packs do not
  // draw them again.
  m_MoveSpeed = QTERules::DrawRange(settings->FoodGameScrollSpeed, m_Random);
  m_SpawnFoodIntv = QTERules::DrawRange(settings->FoodGameFoodIntv, m_Random);
  m_FoodPoolSize = QTERules::DrawWholeRange(settings->FoodGameFoodPoolSize, m_Random);
  m_SpawnIndex = 0;
  // Starting at zero makes both belts spawn a food on the first PlayTick.
  m_ScrollSpawnTimer_1 = m_ScrollSpawnTimer_2 = 0;
  m_FoodPackPoolL.clear();
  for (const std::string& id : m_FoodPackIDL) {
    const auto pack = GameDataMgr::QTEFoodPacCfgs()->GetConfig(id);
    if (pack && IsUsablePack(*pack)) m_FoodPackPoolL.push_back(pack);
  }
  m_QTEFoodCfgsItemL.clear();
  DestroyClear(m_WaiteRemoveL);
  DestroyClear(m_FoodScrollItemL);
  m_IsPackDone = false;
}

void Pop_QTEFood::RefreshUI(const OpenData&) {
  RefreshTimer();
  RefreshAwardUI();
  RefreshTargetFoodPacInfo();
  switch (m_CurStatus) {
    case EFoodGameStatus::WaiteStart:
      return RefreshWaiteStartUI();
    case EFoodGameStatus::Start:
      return RefreshStartUI();
    case EFoodGameStatus::Result:
      return RefreshResultUI();
  }
}

void Pop_QTEFood::RefreshWaiteStartUI() {
  RefreshFrame();
  m_Sol_FoodScrollItem->SetActive(false);
  for (const auto& strip : {m_KVImg_DeskScorll_1, m_KVImg_DeskScorll_2}) {
    strip->node()->SetLocalPosition(Vector2(0, strip->node()->LocalPosition().y));
    // The strip moves along with the foods, so it must be as long as the whole way plus some
    // slack: 30 seconds at speed 100 need 3000 + 5000 = 8000.
    strip->node()->SetSize(Vector2(m_TotalDur * m_MoveSpeed + kStripSlack, strip->node()->Size().y));
  }
  // Without a usable pack there would be nothing to fill, so the run is ended before any customer
  // appears.
  if (m_FoodPackPoolL.empty()) {
    Log::e(Class().name, "没有可用的餐盒配置,游戏直接结算");
    return EndRun();
  }
  // This refresh can run again while waiting; the check keeps it from adding a second queue.
  if (!m_WaiteQTEFoodRoleL.empty()) return;
  for (int i = 0; i < kQueueLength; ++i) {
    const Ref<Sol_QTEFoodRole> customer = SpawnCustomer();
    // The customer at place 0 reports its arrival within this call, so the first pack already
    // exists when the other five are created.
    customer->SetQueueIndex(i, Bind(this, &Pop_QTEFood::OnCusArriveInIndexPos), true);
  }
}

Ref<Sol_QTEFoodRole> Pop_QTEFood::SpawnCustomer() {
  const Ref<Sol_QTEFoodRole> customer = Instantiate(m_Sol_QTEFoodRole, m_Tran_CharacterContent);
  customer->SetActive(true);
  customer->Init();
  m_WaiteQTEFoodRoleL.push_back(customer);
  return customer;
}

void Pop_QTEFood::RefreshStartUI() {
  RefreshFrame();
  m_Sol_FoodScrollItem->SetActive(false);
}

void Pop_QTEFood::RefreshResultUI() { RefreshFrame(); }

void Pop_QTEFood::OnCusArriveInIndexPos(const Ref<Sol_QTEFoodRole>& customer) {
  // Everyone who moves up reports here, but only the one now at the front brings a new pack.
  if (customer->queueIndex() != 0) return;
  SpawnAFoodPackAndFoodPool();
  MoveCurFoodInScene();
}

void Pop_QTEFood::SpawnAFoodPackAndFoodPool() {
  if (m_FoodPackPoolL.empty()) return;
  const auto pack = m_FoodPackPoolL.at(m_Random.Range(0, static_cast<int>(m_FoodPackPoolL.size())));
  // Both copies of the old pack go before the new pair is made. The pair comes from one prefab:
  // the target shows all its slots as the model, and the current one starts with all hidden and is
  // filled by the player.
  if (m_TargetQTEFoodPack) Destroy(m_TargetQTEFoodPack->node());
  if (m_CurQTEFoodPack) Destroy(m_CurQTEFoodPack->node());
  const Template packTemplate = LoadAsset<Template>(ABNames::ui, pack->PrefabName);
  m_TargetQTEFoodPack = packTemplate.Instantiate(m_Tran_TargetFoodPackItemContent)->GetComponent<QTEFoodPack>();
  m_TargetQTEFoodPack->Init(pack);
  m_TargetQTEFoodPack->ShowAllSlot();
  m_CurQTEFoodPack = packTemplate.Instantiate(m_RTran_ResultFoodContent)->GetComponent<QTEFoodPack>();
  m_CurQTEFoodPack->Init(pack);
  m_CurQTEFoodPack->HideAllSlot();
  m_IsPackDone = false;

  // Every food of the pack has a place on the belts, or the pack could never be finished.
  const auto& foods = pack->QTEFoodIDs;
  // The pack's own foods come first and random ones fill up the rest. A pool size of 12 with a
  // pack of 3 gives 3 + 9 foods; a size of 2 is raised to 3.
  const int64_t poolSize = std::max<int64_t>(m_FoodPoolSize, std::ssize(foods));
  // Only the source of new foods is replaced. Those already on the belts stay, and m_SpawnIndex
  // runs on, so the new list need not begin at its first entry.
  m_QTEFoodCfgsItemL.clear();
  const auto& allFoods = GameDataMgr::QTEFoodCfgs()->datas;
  for (int64_t i = 0; i < poolSize; ++i) {
    if (i < std::ssize(foods)) {
      m_QTEFoodCfgsItemL.push_back(GameDataMgr::QTEFoodCfgs()->GetConfig(foods[i]));
    } else {
      m_QTEFoodCfgsItemL.push_back(allFoods.at(m_Random.Range(0, static_cast<int>(allFoods.size()))));
    }
  }
}

void Pop_QTEFood::MoveCurFoodInScene() {
  RefreshTargetFoodPacInfo();
  const Ref<Node> holder = m_RTran_ResultFoodContent;
  holder->SetLocalPosition(Vector2(kSlideFrom, holder->LocalPosition().y));
  m_TweenerL.push_back(
      Tween::MoveLocal(holder, Vector2(0, holder->LocalPosition().y), kSlideSeconds).SetEase(Ease::Linear));
}

void Pop_QTEFood::RefreshTargetFoodPacInfo() {
  // The first pack is made while the game still waits to start, so it stays hidden until a refresh
  // in the Start status.
  const bool show = m_CurStatus == EFoodGameStatus::Start && m_CurQTEFoodPack;
  m_Tran_FoodContent->SetActive(show);
  if (!show) return;
  if (m_CurQTEFoodPack->GetHideSlotCount() > 0) {
    m_KVImg_TargetFoodDialog->color = m_NormalColor;
    return;
  }
  // RefreshUI comes through here as well, and a full pack stays in place during the leaving delay.
  // The flag lets the award, the animation and the routine run once per pack; the next pack clears
  // it.
  if (std::exchange(m_IsPackDone, true)) return;
  AddAward(ToFloat(m_CurQTEFoodPack->qteFoodPacCfgsItem()->AwardRatio));
  m_FoodContentAnim->Play(kSuccessState);
  StartRoutine("DelayMoveCusLeave", DelayMoveCusLeave());
  m_KVImg_TargetFoodDialog->color = m_SuccColor;
}

Routine Pop_QTEFood::DelayMoveCusLeave() {
  co_await WaitSeconds(m_CusLeaveDelay);
  MoveCurFoodLeaveScene();
}

// The pack slides out in half a second while the queue takes a full second to move up, so the old
// pack has finished its slide when the new front customer arrives and replaces it.
void Pop_QTEFood::MoveCurFoodLeaveScene() {
  const Ref<Node> holder = m_RTran_ResultFoodContent;
  m_TweenerL.push_back(
      Tween::MoveLocal(holder, Vector2(kSlideTo, holder->LocalPosition().y), kSlideSeconds).SetEase(Ease::Linear));
  if (!m_WaiteQTEFoodRoleL.empty()) {
    const Ref<Sol_QTEFoodRole> front = m_WaiteQTEFoodRoleL.front();
    m_WaiteQTEFoodRoleL.erase(m_WaiteQTEFoodRoleL.begin());
    front->LeaveScene();
  }
  const Ref<Sol_QTEFoodRole> newcomer = SpawnCustomer();
  for (int i = 0; i < std::ssize(m_WaiteQTEFoodRoleL); ++i) {
    const Ref<Sol_QTEFoodRole>& customer = m_WaiteQTEFoodRoleL[i];
    // The front customer has been taken off the list, so everyone else moves up one index and
    // walks. The newcomer, last in the list, is placed at once: with six in the queue, at index 5
    // and x = 600.
    customer->SetQueueIndex(i, Bind(this, &Pop_QTEFood::OnCusArriveInIndexPos), customer == newcomer);
  }
}

void Pop_QTEFood::PlayTick(float detailTime) {
  // The timers count distance, not seconds: a spacing of 200 at speed 100 gives a food every two
  // seconds. A faster belt therefore spawns more often but keeps its foods equally far apart.
  m_ScrollSpawnTimer_1 -= detailTime * m_MoveSpeed;
  if (m_ScrollSpawnTimer_1 <= 0) {
    m_ScrollSpawnTimer_1 = m_SpawnFoodIntv;
    AddFoodToTopScroll();
  }
  m_ScrollSpawnTimer_2 -= detailTime * m_MoveSpeed;
  if (m_ScrollSpawnTimer_2 <= 0) {
    m_ScrollSpawnTimer_2 = m_SpawnFoodIntv;
    AddFoodToDownScroll();
  }
  ScorllFood(detailTime);
}

void Pop_QTEFood::LateFrameTick() {
  // Foods past the end are cleared every tenth frame only, so one may travel a little beyond the
  // limit first.
  if (Time::FrameCount() % kRemoveEveryFrames == 0) RemoveFood();
}

void Pop_QTEFood::AddFoodToTopScroll() {
  SpawnAFoodInScroll(Vector3(1, 1, 1), m_Tran_FoodScrollContent_1, m_Tran_FoodScrollSpawnPoint_1);
}

void Pop_QTEFood::AddFoodToDownScroll() {
  // The food is mirrored by its own x scale, which leaves its path alone: ScorllFood raises the
  // local x on both belts.
  SpawnAFoodInScroll(Vector3(-1, 1, 1), m_Tran_FoodScrollContent_2, m_Tran_FoodScrollSpawnPoint_2);
}

void Pop_QTEFood::SpawnAFoodInScroll(Vector3 scale, const Ref<Node>& content, const Ref<Node>& startPoint) {
  if (m_QTEFoodCfgsItemL.empty()) return;
  // Both belts draw from one running index, and the remainder starts the list over at its end. As
  // their timers run in step, they take turns: with six foods, the upper belt gets entries 0, 2, 4
  // and the lower one 1, 3, 5.
  const auto& food = m_QTEFoodCfgsItemL[m_SpawnIndex % m_QTEFoodCfgsItemL.size()];
  const Ref<Sol_FoodScrollItem> item = Instantiate(m_Sol_FoodScrollItem, content);
  item->SetActive(true);
  item->node()->SetLocalScale(scale);
  item->node()->SetPosition(startPoint->Position());
  item->node()->SetName(food->ID);
  item->Init(this, food);
  m_FoodScrollItemL.push_back(item);
  ++m_SpawnIndex;
}

void Pop_QTEFood::ScorllFood(float detailTime) {
  // Foods and strips move by the same distance, so the foods seem to lie still on the belt.
  const float d = detailTime * m_MoveSpeed;
  for (const auto& item : m_FoodScrollItemL) {
    item->node()->SetLocalPosition(item->node()->LocalPosition() + Vector3(d, 0, 0));
  }
  for (const auto& strip : {m_KVImg_DeskScorll_1, m_KVImg_DeskScorll_2}) {
    strip->node()->SetLocalPosition(strip->node()->LocalPosition() + Vector3(d, 0, 0));
  }
}

void Pop_QTEFood::RemoveFood() {
  // Gathered first and erased afterwards, since erasing from the list while looping over it would
  // invalidate the loop.
  for (const auto& item : m_FoodScrollItemL) {
    if (item->node()->LocalPosition().x >= kFoodGoneX) m_WaiteRemoveL.push_back(item);
  }
  for (const auto& item : m_WaiteRemoveL) {
    Destroy(item->node());
    std::erase(m_FoodScrollItemL, item);
  }
  m_WaiteRemoveL.clear();
}

void Pop_QTEFood::SelectFood(const Ref<Sol_FoodScrollItem>& food) {
  // The pick is right only if the current pack has a hidden slot for this food id. Having no pack
  // counts as a wrong pick, too.
  const Ref<KVImage> slot =
      m_CurQTEFoodPack && food->food() ? m_CurQTEFoodPack->FindAHideFoodSlot(food->food()->ID) : nullptr;
  if (!slot) return OnSelectLose();
  MAudioMgr::Instance()->PlaySound("SoundEffect_QTEFood_Correct");
  OnSelectSucc(slot);
}

void Pop_QTEFood::OnSelectSucc(const Ref<KVImage>& img) {
  img->SetActive(true);
  // Showing the slot is what fills it. The refresh that pays the award is needed only when no
  // hidden slot is left.
  if (m_CurQTEFoodPack->GetHideSlotCount() == 0) RefreshTargetFoodPacInfo();
}

void Pop_QTEFood::OnSelectLose() {
  MAudioMgr::Instance()->PlaySound("SoundEffect_QTE_Wrong");
  if (!m_WaiteQTEFoodRoleL.empty()) {
    m_WaiteQTEFoodRoleL.front()->StartFalseChat(_GetRandElement(Tuning<QTETuning>()->FoodGameFalseChat),
                                                kFalseChatSeconds);
  }
  // The penalty is set by the pack being filled, so without a pack a wrong pick costs nothing.
  if (m_CurQTEFoodPack) PunishAward(ToFloat(m_CurQTEFoodPack->qteFoodPacCfgsItem()->PunishRatio));
}

void Pop_QTEFood::FlyCollectFX() { QTEGamePop::FlyCollectFX(m_KVImg_Succ->node()->Position()); }
