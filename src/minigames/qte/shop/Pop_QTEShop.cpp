/*
 * Runs the shop game, in which a player walks among shelves and customers follow. OnOpen stores
 * the arguments and clears the last run; the waiting state then builds the shelves and puts a
 * customer at each waiting point. During play the base class's countdown calls PlayTick, which
 * moves the player and then the customers. The popup also holds the shared lists of sorted
 * objects, obstacles and area listeners, with each entry kept once. Wares, customers and the first
 * wish are drawn from the generator that InitBaseData renews, so that call comes first.
 */
#include "minigames/qte/shop/Pop_QTEShop.h"

#include "core/EngineExtensions.h"
#include "core/ExtendMethods.h"
#include "core/Log.h"
#include "data/GameDataMgr.h"
#include "data/GameSettings.h"
#include "data/player/TempUserData.h"
#include "engine/input/Input.h"
#include "minigames/qte/model/QTECast.h"
#include "minigames/qte/model/QTEShopCabinetCfgs.h"
#include "minigames/qte/model/QTEShopItemCfgs.h"
#include "minigames/qte/model/QTETuning.h"
#include "minigames/qte/screens/QTEOpenArgs.h"
#include "ui/Widgets.h"
#include "ui/audio/MAudioMgr.h"
#include "ui/screens/PopMgr.h"
#include "ui/widgets/JoyStick.h"

REGISTER(Pop_QTEShop)

namespace {

constexpr int kOrderEveryFrames = 5;
// Long enough to outlast a run, so the line does not time out during play.
constexpr float kChatSeconds = 9999999;
// An arrow key steers this long; the key's own repeat keeps it going while it is held.
constexpr float kKeySteerSeconds = 0.12f;
constexpr int kOneOrTwoChance = 50;

template <class T>
void AddOnce(std::vector<T>& list, const T& value) {
  // An object that registers again keeps its single entry, so each pass over the list handles it
  // once.
  if (std::ranges::find(list, value) == list.end()) list.push_back(value);
}

}  // namespace

Ref<Pop_QTEShop> Pop_QTEShop::Open(const OpenData& data) { return PopMgr::Instance()->Open<Pop_QTEShop>(data); }

void Pop_QTEShop::OnOpen(const OpenData& data) {
  Base::OnOpen(data);
  if (const auto args = data.As<Pop_QTEShopOpenArgs>()) {
    TakeCommonArgs(args->m_AwardGoodsID, args->m_AwardBaseAmount, args->m_ExtraDur, args->m_OnEnded);
    m_LeadRoleID = args->m_LeadRoleID;
    m_AwardRatio = args->m_AwardRatio;
    m_QTEShopItemCfgIDL = args->m_QTEShopItemCfgIDL;
  }
  // Comes after the arguments are stored, because the play time drawn here includes their extra
  // time.
  InitData();
}

bool Pop_QTEShop::TakeFirstOpen() {
  const auto flags = GameDataMgr::_TempUserData();
  if (flags->GetQTEShopIsOpened()) return false;
  // The flag is set by the very call that reads it, so only the first call returns true.
  flags->SetQTEShopIsOpened(true);
  return true;
}

float Pop_QTEShop::moveSpeed() const { return ToFloat(Tuning<QTETuning>()->ShopGameMaxMoveSpeed); }

void Pop_QTEShop::InitData() {
  InitBaseData(Tuning<QTETuning>()->ShopGameDurRange);
  InitShopItemData();
  InitRoleData();
}

void Pop_QTEShop::InitShopItemData() {
  // An empty ware list is also what tells RefreshUI to build the shelves anew.
  DestroyClear(m_ShopItemL);
  DestroyClear(m_CabineCarpetL);
}

void Pop_QTEShop::InitRoleData() { DestroyClear(m_ShopCus); }

void Pop_QTEShop::RefreshUI(const OpenData&) {
  switch (m_CurStatus) {
    case EShopGameStatus::WaiteStart:
      // Later refreshes while waiting keep the shelves and customers that are already there.
      if (m_ShopItemL.empty()) {
        // The player is set up before the shelves, since the result state plays its idle animation
        // even when there turns out to be nothing to sell.
        RefreshTG();
        RefreshShopCabine();
        // Still empty when there is no cabinet row, no template, no place component or no known
        // ware.
        if (m_ShopItemL.empty()) {
          Log::e(Class().name, "没有可用的货架商品,游戏直接结算");
          // EndRun refreshes the screen for the result itself, so the rest of the waiting setup is
          // skipped.
          return EndRun();
        }
        // Has to follow the shelves, because each customer's wish is taken from the wares on them.
        RefreshWaitePoint();
      }
      break;
    case EShopGameStatus::Start:
      for (const auto& point : m_CusWaitePointL) point->TryShowCusRequest();
      break;
    case EShopGameStatus::Result:
      m_Player->PlayIdleAnim();
      for (const auto& cus : m_ShopCus) cus->PlayIdleAnim();
      break;
  }
  RefreshFrame();
  RefreshTimer();
}

void Pop_QTEShop::RefreshTG() {
  m_Player->Init(this, m_LeadRoleID.empty() ? RandomComingCustomerRole() : m_LeadRoleID, moveSpeed());
  m_Player->node()->SetPosition(m_Tran_TGStartPoint->Position());
}

void Pop_QTEShop::RefreshShopCabine() {
  const auto& rows = GameDataMgr::QTEShopCabinetCfgs()->datas;
  // The old shelves go before any of the early returns below, so a failed build leaves none of
  // them behind.
  if (m_CabineIns) Destroy(m_CabineIns);
  m_CabineIns = nullptr;
  m_CabinePoint = nullptr;
  if (rows.empty()) return;
  const auto row = rows.at(m_Random.Range(0, static_cast<int>(rows.size())));
  const Template shelves = LoadAsset<Template>(ABNames::ui, row->PrefabName);
  if (!shelves) return;
  m_CabineIns = shelves.Instantiate(m_Tran_CabinePoint);
  m_CabineIns->SetActive(true);
  m_CabinePoint = m_CabineIns->GetComponent<QTEShopCabinePoint>();
  if (!m_CabinePoint) return;
  std::vector<std::string> known;
  for (const std::string& id : m_QTEShopItemCfgIDL) {
    // A ware without a row is left out here, so it cannot take up a place on the shelf.
    if (GameDataMgr::QTEShopItemCfgs()->GetConfig(id)) known.push_back(id);
  }
  const auto& places = m_CabinePoint->cabinePointInfoL();
  // Asks for one ware per place; the loop below indexes the places by ware and relies on getting
  // no more than that.
  const std::vector<std::string> ids = _GetRandElement(known, static_cast<int>(places.size()));
  // The originals serve only as patterns and stay hidden; each copy is switched on by itself.
  m_ShopItemPre->SetActive(false);
  m_KVImg_CabinetCarpet->SetActive(false);
  for (size_t i = 0; i < ids.size(); ++i) {
    const Ref<QTEShopItem> item = Instantiate(m_ShopItemPre, m_Tran_SceneOrder);
    m_ShopItemL.push_back(item);
    item->node()->SetPosition(places[i].m_Tran->Position());
    item->SetActive(true);
    item->Init(ids[i], places[i], this);
    const Ref<KVImage> carpet = Instantiate(m_KVImg_CabinetCarpet, m_Tran_Carpet);
    carpet->SetActive(true);
    // Read once the item has been placed and set up, since the carpet takes its position from the
    // item.
    carpet->node()->SetPosition(item->carpetPoint()->Position());
    m_CabineCarpetL.push_back(carpet);
  }
  // The first wish starts at a random ware, from which SpawnCus moves on.
  m_ShopItemIndex = m_ShopItemL.empty() ? 0 : m_Random.Range(0, static_cast<int>(m_ShopItemL.size()));
}

void Pop_QTEShop::RefreshWaitePoint() {
  m_CusPrev->SetActive(false);
  for (const auto& point : m_CusWaitePointL) {
    point->Init(this);
    AddPlayerInAreaEventListener(point.Get());
    point->SetQTEShopCus(SpawnCus());
  }
  for (const auto& cus : m_ShopCus) cus->PlayIdleAnim();
  if (!m_ShopCus.empty()) {
    // Only one of the opening customers, picked at random, speaks.
    m_ShopCus.at(m_Random.Range(0, static_cast<int>(m_ShopCus.size())))
        ->StartChat(_GetRandElement(Tuning<QTETuning>()->ShopGameCusChat), kChatSeconds);
  }
}

// Wishes move along the shelf by one or two, and start again at the first after the last.
Ref<QTEShopCus> Pop_QTEShop::SpawnCus() {
  const Ref<QTEShopCus> cus = Instantiate(m_CusPrev, m_Tran_SceneOrder);
  m_ShopCus.push_back(cus);
  cus->SetActive(true);
  // Wraps to the first ware and drops any excess: with five wares, index 4 plus 2 gives 6, and the
  // next wish is ware 0, not 1.
  if (m_ShopItemIndex >= std::ssize(m_ShopItemL)) m_ShopItemIndex = 0;
  const std::string wish = m_ShopItemL.empty() || !m_ShopItemL[m_ShopItemIndex]->shopItemCfg
                               ? ""
                               : m_ShopItemL[m_ShopItemIndex]->shopItemCfg->ID;
  cus->Init(this, RandomComingCustomerRole(), wish, moveSpeed());
  // Draws of 0 to 49 move on by one, 50 to 99 by two.
  m_ShopItemIndex += m_Random.Range(0, 100) >= kOneOrTwoChance ? 2 : 1;
  return cus;
}

void Pop_QTEShop::FillCus(const Ref<QTEShopCusSpawnPoint>& point) {
  const Ref<QTEShopCus> cus = SpawnCus();
  point->SetQTEShopCus(cus);
  point->RemoveQTEShopCus(cus);
  // A replacement gets the two entry positions for its way in, while the opening customers are set
  // at their points directly.
  point->FromEntryToTheWaitePoint(cus, {m_Tran_Entry1->Position(), m_Tran_Entry2->Position()});
}

void Pop_QTEShop::AddAward() {
  // A checkout outside play neither earns anything nor makes a sound.
  if (m_CurStatus != EShopGameStatus::Start) return;
  // The class name is needed: this method hides the base one of the same name, which takes the
  // ratio.
  QTEGamePop::AddAward(m_AwardRatio);
  MAudioMgr::Instance()->PlaySound("SoundEffect_QTEShop_CheckOut");
}

// Only takes the customer off the list; its node is not destroyed here.
void Pop_QTEShop::RemoveCus(const Ref<QTEShopCus>& cus) { std::erase(m_ShopCus, cus); }

void Pop_QTEShop::AddToSceneOrderPool(const Ref<QTE_ShopSceneOrder>& sceneOrder) {
  AddOnce(m_SceneOrderEntityL, sceneOrder);
}

void Pop_QTEShop::RemoveFromSceneOrderPool(const Ref<QTE_ShopSceneOrder>& sceneOrder) {
  std::erase(m_SceneOrderEntityL, sceneOrder);
}

void Pop_QTEShop::AddToSceneObstaclePool(const Ref<Node>& obstacleRTran) { AddOnce(m_ObstacleL, obstacleRTran); }

void Pop_QTEShop::RemoveFromSceneObstaclePool(const Ref<Node>& obstacleRTran) {
  std::erase(m_ObstacleL, obstacleRTran);
}

// The list holds plain pointers and does not keep an area alive, so an area must be removed before
// it is destroyed.
void Pop_QTEShop::AddPlayerInAreaEventListener(IQTEShopAreaEvent* area) { AddOnce(m_PlayerInAreaEventL, area); }

void Pop_QTEShop::RemovePlayerInAreaEventListener(IQTEShopAreaEvent* area) { std::erase(m_PlayerInAreaEventL, area); }

Vector2 Pop_QTEShop::KeyDirection() {
  const std::pair<Key, Vector2> arrows[] = {
      {Key::Left, {-1, 0}}, {Key::Right, {1, 0}}, {Key::Up, {0, 1}}, {Key::Down, {0, -1}}};
  // The last match wins, so Down beats the other arrows when several are pressed in one frame.
  for (const auto& [key, dir] : arrows) {
    if (Input::KeyPressed(key)) {
      m_KeyDir = dir;
      m_KeyDirLeft = kKeySteerSeconds;
    }
  }
  // Real time is used, so a key press steers equally long at any game speed. With frames of 0.05
  // seconds a press lasts two frames: 0.07 and 0.02 remain, then -0.03 ends it.
  m_KeyDirLeft -= Time::UnscaledDeltaTime();
  return m_KeyDirLeft > 0 ? m_KeyDir : Vector2(0, 0);
}

void Pop_QTEShop::PlayTick(float detailTime) {
  // The player moves first, so customers that follow work from this frame's position.
  UpdatePlayerPos(detailTime);
  UpdateCus(detailTime);
}

void Pop_QTEShop::UpdatePlayerPos(float detailTime) {
  const Vector2 stick = m_JoyStick->dirValue();
  // Read even while the stick is in use, so that the time left on a key press keeps running down.
  const Vector2 keys = KeyDirection();
  // The stick replaces the keys whenever it is off centre; the two are never added together.
  m_Player->Move(stick.x != 0 || stick.y != 0 ? stick : keys, detailTime);
}

void Pop_QTEShop::UpdateCus(float detailTime) {
  // Walks a copy, because an update that removes or adds a customer would otherwise change the
  // list in the middle of the loop.
  for (const auto& cus : std::vector(m_ShopCus)) cus->UpdateFollowTarget(detailTime);
}

void Pop_QTEShop::LateFrameTick() {
  // Does not look at the status, so sorting goes on while waiting and at the result as well.
  if (Time::FrameCount() % kOrderEveryFrames == 0) UpdateSceneEntityOrder();
}

void Pop_QTEShop::UpdateSceneEntityOrder() {
  if (m_SceneOrderEntityL.empty()) return;
  // Higher objects come first: heights 300, 100 and 200 get the sibling indices 0, 2 and 1. The
  // stable sort keeps objects of equal height in their order, so they do not swap places from one
  // pass to the next.
  std::ranges::stable_sort(m_SceneOrderEntityL, [](const auto& a, const auto& b) {
    return a->tran()->Position().y > b->tran()->Position().y;
  });
  for (int i = 0; i < std::ssize(m_SceneOrderEntityL); ++i) m_SceneOrderEntityL[i]->tran()->SetSiblingIndex(i);
}
