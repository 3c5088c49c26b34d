/*
 * Moves the guide, the shoppers and the areas of the shop, and passes a shopper from one to the
 * next. A wait point gives its shopper to the guide, the shopper trails the guide's node, and the
 * shelf item that matches its wish takes it over, pays and lets it walk out. Hand-overs start in
 * QTEShopPlayer::Move, which tests the guide's position against the registered areas and calls
 * PlayerInArea. Shoppers move in two ways that must not overlap for long: small steps toward a
 * follow target, or a tween along a path.
 */
#include "minigames/qte/shop/QTEShopActors.h"

#include "characters/CharacterBoneNode.h"
#include "characters/UICharacter.h"
#include "characters/nodes/IUsableSlot.h"
#include "core/AssetBundleMgr.h"
#include "core/EngineExtensions.h"
#include "core/ExtendMethods.h"
#include "data/GameDataMgr.h"
#include "engine/animation/Animator.h"
#include "minigames/qte/model/QTEShopItemCfgs.h"
#include "minigames/qte/shop/Pop_QTEShop.h"
#include "ui/Widgets.h"
#include "ui/widgets/DisplayTargetChildSwitchTool.h"

REGISTER(QTEShopCabinePoint)
REGISTER(QTEShopPlayer)
REGISTER(QTEShopCus)
REGISTER(QTEShopCusSpawnPoint)
REGISTER(QTEShopItem)
REGISTER(QTE_ShopSceneOrder)

namespace {

// Compared with squared lengths, so it stands for a length of 0.00001.
constexpr float kTiny = 1e-10f;
constexpr int kSubSteps = 10;
// Two thresholds keep the shopper from flickering between walking and standing. It sets off once
// the gap exceeds 0.5 and goes on until the gap is 0.4 or less: at 0.45 a walking shopper keeps
// walking, while a standing one stays put.
constexpr float kFollowStart = 0.5f, kFollowEnd = 0.4f;
constexpr float kUnitsPerWorld = 100;
constexpr float kForever = 999999;
constexpr const char* kRingExit = "QTEShop_ChosenRing_Animation_Exit";
constexpr const char* kRingStart = "QTEShop_ChosenRing_Animation_Start";
constexpr const char* kRingIdle = "QTEShop_ChosenRing_Animation_Idle";

void SetMoveSpeed(const Ref<UICharacter>& character, float speed) {
  // The bone node can be null, and then the speed is simply not set.
  if (character->boneNode()) character->boneNode()->bodyAnima()->SetFloat("moveSpeed", speed);
}

bool Holds(const Ref<Node>& area, Vector3 world) { return area->WorldRect().Contains(Vector2(world)); }

}  // namespace

// The guide

void QTEShopPlayer::Init(const Ref<Pop_QTEShop>& pop, const std::string& roleId, float moveSpeed) {
  m_Pop_QTEShop = pop;
  m_MoveSpeed = moveSpeed;
  m_UICharacter->SetRoleId(roleId);
}

void QTEShopPlayer::PlayWalkAnim() { SetMoveSpeed(m_UICharacter, 1); }

void QTEShopPlayer::PlayIdleAnim() { SetMoveSpeed(m_UICharacter, 0); }

// The offset is in the parent's local space, while the floor and obstacle rectangles are in world
// space, so the point is converted before the tests. Only the node's position counts, not the
// width of the figure.
bool QTEShopPlayer::IsFree(Vector2 localOffset) const {
  const Vector3 local = node()->LocalPosition() + Vector3(localOffset, 0);
  const Vector3 world = node()->Parent()->TransformPoint(local);
  if (!Holds(m_ConstraintRTran, world)) return false;
  return std::ranges::none_of(m_Pop_QTEShop->obstacleL(),
                              [&](const Ref<Node>& obstacle) { return obstacle && Holds(obstacle, world); });
}

Vector2 QTEShopPlayer::CaluteCanMoveDir(Vector2 d) const {
  const Vector2 step = d / static_cast<float>(kSubSteps);
  Vector2 allowed(0, 0);
  for (int i = 0; i < kSubSteps; ++i) {
    // Stops at the first blocked tenth, even if later ones would be free, so the guide can't jump
    // over an obstacle. With d = (10, 0) and a wall between 6 and 7, the result is (6, 0).
    if (!IsFree(allowed + step)) break;
    allowed += step;
  }
  return allowed;
}

void QTEShopPlayer::Move(Vector2 dir, float deltaTime) {
  const auto squared = [](Vector2 v) { return v.x * v.x + v.y * v.y; };
  if (deltaTime == 0 || squared(dir) < kTiny) {
    PlayIdleAnim();
  } else {
    const Vector2 wanted = dir * m_MoveSpeed * deltaTime;
    if (squared(wanted) < kTiny) {
      PlayIdleAnim();
    } else {
      PlayWalkAnim();
      m_UICharacter->SetRoleDir(wanted.x > 0 ? EAgentDir::Right : EAgentDir::Left);
      Vector2 allowed = CaluteCanMoveDir(wanted);
      // Sliding is tried only when not even a tenth of the full step is free: first the horizontal
      // part alone, then the vertical. With wanted = (3, 4) against a wall on the right, both the
      // full step and (3, 0) fail, and the guide moves by (0, 4).
      if (squared(allowed) < kTiny) allowed = CaluteCanMoveDir(Vector2(wanted.x, 0));
      if (squared(allowed) < kTiny) allowed = CaluteCanMoveDir(Vector2(0, wanted.y));
      node()->SetLocalPosition(Vector2(node()->LocalPosition()) + allowed);
    }
  }
  const Vector3 at = node()->Position();
  // Runs even when the guide stands still, so PlayerInArea is called again on each Move while it
  // stays inside, and handlers must cope with repeats. The loop walks a copy because a handler may
  // change the list.
  for (IQTEShopAreaEvent* area : std::vector(m_Pop_QTEShop->playerInAreaEventL())) {
    if (area->playerInEventArea() && Holds(area->playerInEventArea(), at)) area->PlayerInArea(this);
  }
}

void QTEShopPlayer::SetFollowCus(const Ref<QTEShopCus>& qteShopCus) {
  m_ShopCus = qteShopCus;
  if (qteShopCus) qteShopCus->SetCurFollowTargetRTran(node());
}

void QTEShopPlayer::BringShopCus() {
  // The shopper's target is cleared before the reference is dropped; otherwise it would go on
  // trailing the guide while the shelf's tween moves it.
  if (m_ShopCus) m_ShopCus->SetCurFollowTargetRTran(nullptr);
  m_ShopCus = nullptr;
}

// Shoppers

void QTEShopCus::Init(const Ref<Pop_QTEShop>& popQteShop, const std::string& roleId, const std::string& shopItemId,
                      float moveSpeed) {
  m_Pop_QteShop = popQteShop;
  m_ShopItemId = shopItemId;
  m_MoveSpeed = moveSpeed;
  m_UICharact->SetRoleId(roleId);
  m_SelectAnim->Play(kRingExit, 1);
  Hide();
}

void QTEShopCus::PlayWalkAnim() { SetMoveSpeed(m_UICharact, 1); }

void QTEShopCus::PlayIdleAnim() { SetMoveSpeed(m_UICharact, 0); }

void QTEShopCus::Face(bool right) { m_UICharact->SetRoleDir(right ? EAgentDir::Right : EAgentDir::Left); }

void QTEShopCus::UpdateFollowTarget(float detail) {
  if (!m_CurFollowTargetRTran) {
    // The state checks here and below start a ring animation only on a change. Playing it on every
    // call would keep restarting it.
    if (!m_SelectAnim->IsInState(kRingExit)) m_SelectAnim->Play(kRingExit);
    return;
  }
  if (!m_SelectAnim->IsInState(kRingIdle) && !m_SelectAnim->IsInState(kRingStart)) m_SelectAnim->Play(kRingStart);
  const Vector3 to = m_CurFollowTargetRTran->Position(), from = node()->Position();
  const Vector2 gap(to.x - from.x, to.y - from.y);
  const float distance = std::sqrt(gap.x * gap.x + gap.y * gap.y);
  if (distance <= kFollowStart && !isStartFllow) return PlayIdleAnim();
  // Dropping to 0.4 or less clears the flag but still takes this call's step; the next call then
  // finds the gap under 0.5 and goes idle.
  isStartFllow = distance > kFollowEnd;
  Face(gap.x > 0);
  const Vector2 step = distance > 0 ? gap / distance * m_MoveSpeed * detail : Vector2(0, 0);
  if (step.x * step.x + step.y * step.y < kTiny) return PlayIdleAnim();
  node()->SetLocalPosition(Vector2(node()->LocalPosition()) + step);
  PlayWalkAnim();
}

// Puts the shopper on the first point at once, then walks the rest at constant speed. An empty
// path counts as arrived and calls onArrive immediately.
void QTEShopCus::TweenMove(std::vector<Vector3> pathL, Action<> onArrive) {
  if (pathL.empty()) return onArrive();
  node()->SetPosition(pathL.front());
  float length = 0;
  for (size_t i = 1; i < pathL.size(); ++i) {
    const Vector3 d = pathL[i] - pathL[i - 1];
    length += std::sqrt(d.x * d.x + d.y * d.y);
  }
  // Path points are world positions, while m_MoveSpeed is in local units per second, hence the
  // factor. A path 3 long at speed 150 takes 3 * 100 / 150 = 2 seconds; a speed of zero gives a
  // duration of 0 instead of a division by zero.
  const float seconds = m_MoveSpeed > 0 ? length * kUnitsPerWorld / m_MoveSpeed : 0;
  PlayWalkAnim();
  const std::vector<Vector3> points = pathL;
  m_TweenerL.push_back(Tween::Path(node(), pathL, seconds)
                           .SetEase(Ease::Linear)
                           .OnWaypoint(Bind(this,
                                            [this, points](int index) {
                                              // Faces right when it stands to the right of the waypoint, as the shop
                                              // has always done.
                                              if (index >= 0 && index < std::ssize(points))
                                                Face(node()->Position().x > points[index].x);
                                            }))
                           .OnComplete(Bind(this, [this, onArrive] {
                             PlayIdleAnim();
                             onArrive();
                           })));
}

void QTEShopCus::StopWalks() {
  // The list is emptied before the kills, so nothing a kill sets off can alter the list being
  // walked.
  for (const Tween& tween : std::exchange(m_TweenerL, {})) tween.Kill();
}

void QTEShopCus::OnEnabled() { StopWalks(); }

void QTEShopCus::OnDisabled() { StopWalks(); }

// Leaves the screen's list first, then follows the leave path of the shelf item set by SetCus and
// destroys the node at the end. With no item or no leave points the path holds just the current
// position, and the node is destroyed at once.
void QTEShopCus::CusLeave() {
  m_Pop_QteShop->RemoveCus(this);
  std::vector<Vector3> path{node()->Position()};
  if (m_QteShopItem) {
    for (const auto& point : m_QteShopItem->pointInfo().m_LeavePathTran) path.push_back(point->Position());
  }
  if (path.size() == 1) return Destroy(node());
  TweenMove(path, Bind(this, [this] { Destroy(node()); }));
}

void QTEShopCus::StartChat(const std::string& msg, float seconds) {
  m_ChatTxt->SetText(_ToLanguage(msg));
  m_StatusDur = seconds;
  ChangeStatus(EQTEShopRoleStatus::Chat);
}

void QTEShopCus::StartRequestIcon(const Sprite& sprite, float seconds) {
  m_RequestIcon->SetSprite(sprite);
  m_StatusDur = seconds;
  ChangeStatus(EQTEShopRoleStatus::RequestDialog);
}

void QTEShopCus::ShowProgress(float seconds) {
  m_StatusDur = m_ProgressDur = seconds;
  ChangeStatus(EQTEShopRoleStatus::ProgressDialog);
}

void QTEShopCus::Hide() {
  m_StatusDur = 0;
  ChangeStatus(EQTEShopRoleStatus::None);
}

void QTEShopCus::ChangeStatus(EQTEShopRoleStatus status) {
  m_Staus = status;
  m_DisplaySwitch->Display(static_cast<int>(status));
}

void QTEShopCus::FrameTick() {
  if (m_Staus == EQTEShopRoleStatus::None) return;
  if (m_Staus == EQTEShopRoleStatus::ProgressDialog) {
    // Shopping time runs down only while the game is in Start; chat and request bubbles count down
    // in any status.
    if (m_Pop_QteShop && m_Pop_QteShop->curStatus() == EShopGameStatus::Start) {
      m_StatusDur -= Time::DeltaTime();
      if (m_StatusDur <= 0) {
        // Hide comes first because it resets the status to None, so the next FrameTick returns
        // early and CusLeave isn't called twice.
        Hide();
        return CusLeave();
      }
    }
    // The bar empties as time passes: with 3 of 4 seconds left it shows 0.75.
    m_ShopProgress->fillAmount = m_ProgressDur > 0 ? m_StatusDur / m_ProgressDur : 0;
    return;
  }
  m_StatusDur -= Time::DeltaTime();
  if (m_StatusDur <= 0) Hide();
}

// Wait points

void QTEShopCusSpawnPoint::SetQTEShopCus(const Ref<QTEShopCus>& qteShopCus) {
  m_QteShopCus = qteShopCus;
  m_CusIsCome = true;
  qteShopCus->node()->SetPosition(node()->Position());
  // Before the game is in Start the wish stays hidden, and TryShowCusRequest has to be called
  // later to show it.
  if (m_Pop && m_Pop->curStatus() == EShopGameStatus::Start) TryShowCusRequest();
}

void QTEShopCusSpawnPoint::TryShowCusRequest() {
  if (!m_QteShopCus) return;
  if (const auto row = GameDataMgr::QTEShopItemCfgs()->GetConfig(m_QteShopCus->shopItemId())) {
    m_QteShopCus->StartRequestIcon(AssetBundleMgr::Instance()->LoadSprite(ABNames::ui, row->ResID), kForever);
  }
}

void QTEShopCusSpawnPoint::RemoveQTEShopCus(const Ref<QTEShopCus>& qteShopCus) {
  if (m_QteShopCus == qteShopCus) m_QteShopCus = nullptr;
  m_CusIsCome = false;
}

// m_CusIsCome and m_QteShopCus are set only on arrival, so the guide can't pick up a shopper that
// is still walking in.
void QTEShopCusSpawnPoint::FromEntryToTheWaitePoint(const Ref<QTEShopCus>& qteShopCus, std::vector<Vector3> pathL) {
  pathL.push_back(m_PlayerInEventArea->Position());
  qteShopCus->TweenMove(std::move(pathL), Bind(this, [this, qteShopCus] {
                          if (qteShopCus) SetQTEShopCus(qteShopCus);
                        }));
}

void QTEShopCusSpawnPoint::PlayerInArea(const Ref<QTEShopPlayer>& player) {
  if (!m_CusIsCome) return;
  if (!player->shopCus() && m_QteShopCus) {
    player->SetFollowCus(m_QteShopCus);
    // Must follow SetFollowCus, since it clears m_QteShopCus. It also resets m_CusIsCome, so while
    // the guide lingers here the later calls return early and FillCus isn't asked for a second
    // shopper.
    RemoveQTEShopCus(m_QteShopCus);
  }
  if (!m_QteShopCus && m_Pop) m_Pop->FillCus(this);
}

// Shelf items

void QTEShopItem::Init(const std::string& shopItemId, const CabinePointInfo& pointInfo, const Ref<Pop_QTEShop>& pop) {
  shopItemCfg = GameDataMgr::QTEShopItemCfgs()->GetConfig(shopItemId);
  m_OnShopOver = nullptr;
  m_Pop = pop;
  m_PointInfo = pointInfo;
  pop->AddPlayerInAreaEventListener(this);
  pop->AddToSceneObstaclePool(m_ObstacleArea);
  RefreshUI();
}

void QTEShopItem::RefreshUI() {
  if (shopItemCfg) LoadSpriteAsync(m_KVImg_ShopItemIcon, ABNames::ui, shopItemCfg->ResID);
}

// Claims the shelf through m_Cus and keeps onShopOver until the walk ends. The shopper is also
// given this item, because CusLeave later reads the way out from it.
bool QTEShopItem::SetCus(const Ref<QTEShopCus>& cus, Action<Ref<QTEShopCus>> onShopOver) {
  if (m_Cus || !shopItemCfg || cus->shopItemId() != shopItemCfg->ID) return false;
  m_Cus = cus;
  cus->SetQteShopItem(this);
  cus->TweenMove({cus->node()->Position(), m_RTranCusPoint->Position()}, Bind(this, &QTEShopItem::OnArrive));
  m_OnShopOver = std::move(onShopOver);
  return true;
}

void QTEShopItem::OnArrive() {
  // Must come before OnShopOver, which empties m_Cus. The award is thus paid on arrival, not when
  // the progress bar runs out, and the shelf is free for the next shopper while this one is still
  // busy.
  if (m_Cus) m_Cus->ShowProgress(shopItemCfg ? ToFloat(shopItemCfg->ShopDur) : 0);
  OnShopOver();
}

void QTEShopItem::OnShopOver() {
  // Both fields are emptied before the callback runs, so the item is already free if the callback
  // hands it another shopper.
  const Action<Ref<QTEShopCus>> done = std::exchange(m_OnShopOver, {});
  const Ref<QTEShopCus> cus = std::exchange(m_Cus, nullptr);
  done(cus);
}

void QTEShopItem::PlayerInArea(const Ref<QTEShopPlayer>& player) {
  const Ref<QTEShopCus> led = player->shopCus();
  if (!led || !shopItemCfg || led->shopItemId() != shopItemCfg->ID || m_Cus) return;
  if (!SetCus(led, Bind(this, [this](Ref<QTEShopCus>) {
                if (!m_Pop) return;
                m_Pop->FlyCollectFX(node()->Position());
                m_Pop->AddAward();
              }))) {
    return;
  }
  // Reached only when the item accepted the shopper; on a refusal the guide goes on leading it.
  player->BringShopCus();
}

void QTEShopItem::OnDisabled() {
  if (!m_Pop) return;
  // The screen keeps a raw pointer to this item, so it has to be removed here. m_Pop is null if
  // Init never ran, and then nothing was registered.
  m_Pop->RemovePlayerInAreaEventListener(this);
  m_Pop->RemoveFromSceneObstaclePool(m_ObstacleArea);
}

void QTE_ShopSceneOrder::OnEnabled() {
  // The screen is remembered so that OnDisabled removes this entry from the same pool it was added
  // to.
  m_PopQteShop = GetComponentInParent<Pop_QTEShop>();
  if (m_PopQteShop) m_PopQteShop->AddToSceneOrderPool(this);
}

void QTE_ShopSceneOrder::OnDisabled() {
  if (m_PopQteShop) m_PopQteShop->RemoveFromSceneOrderPool(this);
}
