/*
 * Shows the board's pieces, cells and target counters, and animates pieces as they clear, fall and
 * fly off. A cleared cell lets go of its piece, and the piece adds itself to the station's count
 * before it plays anything. When its animation ends, a property piece flies to a matching target
 * and a goods piece to its award, and the landing redraws that part of the window. Cell and piece
 * point at each other; SetBaseBusTourEliminateEle joins both sides, so use it when placing a
 * piece.
 */
#include "minigames/bustour/board/BusTourEliminateEle.h"

#include "core/ExtendMethods.h"
#include "core/Log.h"
#include "data/goods/InBagItemCfgs.h"
#include "engine/animation/Animator.h"
#include "minigames/bustour/model/BusTourGroupUserData.h"
#include "minigames/bustour/screens/BusTourCells.h"
#include "minigames/bustour/screens/Window_BusTourGroup.h"
#include "tourguides/model/TGCfgs.h"
#include "ui/Widgets.h"

REGISTER(BaseBusTourEliminateEle)
REGISTER(EliminateEle_Property)
REGISTER(EliminateEle_Goods)
REGISTER(EliminateEle_Spcu)
REGISTER(Sol_EliminateGrid)
REGISTER(Sol_BusTourGroupProperty)

namespace {

constexpr float kFallSpeed = 500;  // UI units a second
constexpr float kFlyTime = 0.3f;
constexpr char kMatch[] = "Cell_Animation_Match";
constexpr char kWrong[] = "Cell_Animation_Wrong";
constexpr char kSpawn[] = "Cell_Animation_Spawn";

// Animations are optional. A missing animator, an inactive node or an unknown state gives false,
// and the callers carry on without the animation.
bool CanPlay(const OptionalRef<Animator>& anim, const char* state) {
  return anim && anim->node()->ActiveInHierarchy() && anim->HasState(state);
}

}  // namespace

// Matches by name: the piece kind's enum name is parsed as a guide property. A kind without a
// namesake gives an empty string, which the callers take to mean no icon.
std::string BusTourPropertyIconRes(EEliminate kind) {
  const auto property = ParseEnum<ETGPropertyType>(EnumName(kind));
  return property ? TGCfgs::GetTGPropertyTypeIconRes(*property) : "";
}

// --- pieces

void BaseBusTourEliminateEle::Init(const Ref<Window_BusTourGroup>& owner) {
  window = owner;
  m_Tweener.clear();
  if (const auto* info = owner->GetEliminateEleInfo(m_EliminateType)) m_KVImg_Icon->color = info->m_Color;
}

// Changes the parent and the link only; the glide to the middle of the cell is left to MoveToGrid.
void BaseBusTourEliminateEle::SetGrid(const Ref<Sol_EliminateGrid>& cell) {
  if (curGrid && curGrid.Get() == cell) return;
  node()->SetParent(cell->node());
  curGrid = cell;
}

// At rest means within 0.01 units of the cell's origin. A piece that has no cell is never at rest.
bool BaseBusTourEliminateEle::IsAtRest() const {
  return curGrid && glm::distance(Vector2(node()->LocalPosition()), Vector2(0, 0)) < 0.01f;
}

void BaseBusTourEliminateEle::ElimiteCell() {
  const auto bus = GameDataMgr::_BusTourGroupUserData();
  const auto station = window ? window->curNotPassStationData() : nullptr;
  // Counted before any animation, so the saved progress does not wait for the flight.
  if (station && station->eliminateData()) bus->AddEliminateEle(station->eliminateData(), m_EliminateType, 1);
  if (CanPlay(m_Anim, kMatch)) return m_Anim->Play(kMatch, 0);
  // With no match animation to wait for, the end step is called directly; otherwise the piece
  // would stay where it is.
  OnEliminateAnimEnd();
}

void BaseBusTourEliminateEle::CantEliminate() {
  if (CanPlay(m_Anim, kWrong)) m_Anim->Play(kWrong, 0);
}

void BaseBusTourEliminateEle::PlaySpawn() {
  node()->SetActive(true);
  if (CanPlay(m_Anim, kSpawn)) m_Anim->Play(kSpawn, 0);
}

// The time follows from the distance, so every fall has the same speed: 100 units at 500 a second
// take 0.2 seconds. A piece that is already in place calls onEnd at once, before this method
// returns.
void BaseBusTourEliminateEle::MoveToGrid(Action<> onEnd) {
  const float distance = glm::distance(Vector2(node()->LocalPosition()), Vector2(0, 0));
  if (distance < 0.01f) {
    node()->SetLocalPosition(Vector2(0, 0));
    return onEnd();
  }
  Tween move = Tween::MoveLocal(node(), Vector2(0, 0), distance / kFallSpeed).SetEase(Ease::Linear);
  m_Tweener.push_back(move);
  move.OnComplete(Bind(this, [this, move, onEnd] {
    // A finished move leaves the list, so that OnDestroyed kills only what is still listed. The
    // position is then set exactly, which makes IsAtRest true for a piece in a cell.
    std::erase(m_Tweener, move);
    node()->SetLocalPosition(Vector2(0, 0));
    onEnd();
  }));
}

void BaseBusTourEliminateEle::FlyAndGo(Vector3 target, Action<> arrived) {
  // Leaves the board so that the flight is drawn over everything.
  if (window) node()->SetParent(window->m_Tran_FxContent);
  Tween fly = Tween::Move(node(), target, kFlyTime).SetEase(Ease::Linear);
  m_Tweener.push_back(fly);
  // The arrival callback is optional and runs before the node is destroyed.
  fly.OnComplete(Bind(this, [this, arrived] {
    if (arrived) arrived();
    Destroy(node());
  }));
}

void BaseBusTourEliminateEle::OnDestroyed() {
  // A tween left running would go on moving a node that is gone.
  for (const Tween& tween : m_Tweener) tween.Kill();
  m_Tweener.clear();
  Base::OnDestroyed();
}

void EliminateEle_Property::Init(const Ref<Window_BusTourGroup>& owner) {
  const std::string icon = BusTourPropertyIconRes(m_EliminateType);
  if (!icon.empty()) m_KVImg_Icon->SetSprite(ScreenPart::LoadSprite("ui", icon));
  Base::Init(owner);
}

void EliminateEle_Property::OnEliminateAnimEnd() {
  if (!window) return Destroy(node());
  // The first active target of the same kind gets the flight, and its number is redrawn only on
  // landing although the count has already changed. A piece that no target asks for is destroyed
  // on the spot.
  for (const auto& target : window->targetEliminateCell()) {
    if (target && target->m_Eliminate == m_EliminateType && target->node()->ActiveInHierarchy()) {
      return FlyAndGo(target->m_KVImg_Icon->node()->Position(), Bind(target, [target] { target->RefreshUI(); }));
    }
  }
  Destroy(node());
}

void EliminateEle_Goods::SetGoodsInfo(const std::string& goodsId, int64_t amount) {
  m_GoodsId = goodsId;
  m_GoodsAmount = amount;
  m_KVImg_Icon->SetSprite(Window_BusTourGroup::GoodsIcon(goodsId));
  // White removes the tint that Init may have set, so the goods picture keeps its own colours.
  // This method therefore has to run after Init.
  m_KVImg_Icon->color = Color::White();
  m_KVTxt_Amount->SetText(std::to_string(amount));
}

void EliminateEle_Goods::OnEliminateAnimEnd() {
  if (!window || !GameDataMgr::_BusTourGroupUserData()->curInBusTourGroupData()) return Destroy(node());
  // The goods are recorded before the flight; the landing only redraws the awards.
  GameDataMgr::_BusTourGroupUserData()->AddGetGoods(m_GoodsId, m_GoodsAmount);
  const Ref<Window_BusTourGroup> owner = window.Get();
  const auto cell = owner->awardCellDic().find(m_GoodsId);
  // Goods without an award cell of their own fly to the award container instead.
  const Ref<Node> target =
      cell != owner->awardCellDic().end() && cell->second ? cell->second->node() : owner->m_Tran_AwardContent;
  FlyAndGo(target->Position(), Bind(owner, [owner] { owner->RefreshAwardUI(); }));
}

// --- cells

void Sol_EliminateGrid::Init(int x, int y, const Ref<Window_BusTourGroup>& owner,
                             Action<Ref<Sol_EliminateGrid>> onClick) {
  m_X = x;
  m_Y = y;
  window = owner;
  m_OnClik = std::move(onClick);
  node()->SetName(MString::Format("Grid_{0}_{1}", x, y));
  SetOnClick(m_Btn,
             Bind(this,
                  [this] {
                    if (m_OnClik) m_OnClik(Ref<Sol_EliminateGrid>(this));
                  }),
             "SoundEffect_Click");
}

void Sol_EliminateGrid::SetBaseBusTourEliminateEle(const Ref<BaseBusTourEliminateEle>& piece) {
  eliminateEle = piece;
  if (piece) piece->SetGrid(Ref<Sol_EliminateGrid>(this));
}

void Sol_EliminateGrid::ElimiteCell() {
  if (!eliminateEle) return;
  const Ref<BaseBusTourEliminateEle> piece = eliminateEle.Get();
  // The link is cut before the piece starts its animation, so the cell already counts as empty and
  // a second call finds nothing to clear.
  eliminateEle = nullptr;
  piece->ElimiteCell();
}

void Sol_EliminateGrid::CantEliminate() {
  if (eliminateEle) eliminateEle->CantEliminate();
}

void Sol_EliminateGrid::ClearCell() {
  if (eliminateEle) Destroy(eliminateEle->node());
  eliminateEle = nullptr;
}

// Scans to the bottom without stopping, so the last empty cell found is the lowest. A piece in row
// 4 with rows 3 and 1 empty goes to row 1, past whatever is in row 2. To keep the pieces of a
// column in order, call this for the lower cells first.
OptionalRef<Sol_EliminateGrid> Sol_EliminateGrid::TryMoveCellToDownEmptyGrid() {
  if (!eliminateEle || !window) return nullptr;
  OptionalRef<Sol_EliminateGrid> lowest;
  for (int below = m_Y - 1; below >= 0; --below) {
    const auto found = window->eliminateGridDic().find({m_X, below});
    if (found != window->eliminateGridDic().end() && !found->second->eliminateEle) lowest = found->second;
  }
  if (!lowest) return nullptr;
  lowest->SetBaseBusTourEliminateEle(eliminateEle.Get());
  eliminateEle = nullptr;
  return lowest;
}

// --- targets

void Sol_BusTourGroupProperty::Init(EEliminate kind, const Shared<InBusTourGroupStationDataArgs>& shownStation,
                                    const Ref<Window_BusTourGroup>& owner) {
  m_Eliminate = kind;
  station = shownStation;
  window = owner;
  // Marks that no number has been shown yet, so the first RefreshUI sets the count without a
  // bounce.
  m_Shown = -1;
  const std::string icon = BusTourPropertyIconRes(kind);
  if (icon.empty()) {
    Log::e("BusTour", "目标不能为除导游属性以外的其他棋子类型");
  } else {
    m_KVImg_Icon->SetSprite(LoadSprite("ui", icon));
  }
  const auto* info = owner->GetEliminateEleInfo(kind);
  m_KVImg_Icon->color = info ? info->m_Color : Color::White();
  RefreshUI();
}

void Sol_BusTourGroupProperty::RefreshUI() {
  const auto board = station ? station->eliminateData() : nullptr;
  // Never below zero: 12 cleared out of 10 needed gives 0, which hides the number and shows the
  // done mark. A missing station or board reads as 0 too.
  const int64_t left = board ? std::max<int64_t>(board->GetTargetTypeNeedEliminateCount(m_Eliminate) -
                                                     board->GetTargetTypeAreadyEliminateCount(m_Eliminate),
                                                 0)
                             : 0;
  m_KVTxt_Count->SetText(std::to_string(left));
  m_KVTxt_Count->SetActive(left > 0);
  m_Tran_Done->SetActive(left <= 0);
  // The count ticks down with a little bounce, so that the player sees it move.
  if (m_Shown >= 0 && left != m_Shown) {
    const Ref<Node> icon = m_KVImg_Icon->node();
    // A change in the middle of a bounce would start from an enlarged icon, so the old tween is
    // stopped and the scale reset. SetTarget below ties the new tween to the icon for this call to
    // find.
    Tween::KillAll(icon);
    icon->SetLocalScale(1);
    Tween::Scale(icon, 1.25f, 0.08f).SetLoops(2, LoopType::Yoyo).SetTarget(icon);
  }
  m_Shown = left;
}
