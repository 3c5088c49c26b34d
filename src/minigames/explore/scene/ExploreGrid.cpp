/*
 * Runs one cell of the map together with the fog tile and the obstacle on it. A tap is checked
 * against the fog, the pools and the player's way, then handed to the player. TryRemoveFrag pays
 * for a tile and starts its animation, whose end makes the tile Invalid. Each status change of a
 * tile calls back to its cell, which decides whether the award shows. Info() turns these live
 * objects into the plain data that the board rules read. Init must come before any tap, because
 * the window is used untested.
 */
#include "minigames/explore/scene/ExploreGrid.h"

#include "core/ExtendMethods.h"
#include "minigames/explore/scene/ExploreGridAward.h"
#include "minigames/explore/scene/ExploreGridController.h"
#include "minigames/explore/scene/ExplorePlayer.h"
#include "minigames/explore/screens/Window_ExploreGame.h"
#include "ui/AnimatorEventCT.h"
#include "ui/UIMgr.h"
#include "ui/Widgets.h"
#include "ui/audio/MAudioMgr.h"
#include "ui/screens/PopMgr.h"
#include "ui/screens/ScreenPart.h"

REGISTER(ExploreFrag)
REGISTER(ExploreObstacle)
REGISTER(ExploreGrid)

namespace {

// Puts something that lies on a cell onto it.
void PlaceOn(const Ref<Node>& thing, const Ref<Node>& cell) {
  // Only x and y are copied, so the thing keeps its own depth. The cell must be laid out already,
  // or the thing lands on a stale position.
  const Vector3 at = cell->Position();
  thing->SetPosition(Vector3(at.x, at.y, thing->Position().z));
}

}  // namespace

// --- ExploreFrag

void ExploreFrag::Init(const Ref<ExploreGrid>& cell, ETGPropertyType property, int64_t cost) {
  m_ExploreGrid = cell;
  m_Property = property;
  m_PropertyValue = cost;
  m_CurFragStatus = EFragStatus::None;
  RefreshFragUI();
}

void ExploreFrag::SetFragStatus(EFragStatus status) {
  m_CurFragStatus = status;
  RefreshFragUI();
  if (m_ExploreGrid) m_ExploreGrid->RefreshAwardVisible();
}

// The colour of the cost is worked out here, so a change in the pools shows on the tile only at
// its next refresh.
void ExploreFrag::RefreshFragUI() {
  const bool shown = m_CurFragStatus != EFragStatus::Invalid;
  node()->SetActive(shown);
  if (!shown) return;
  const bool showsCost = m_CurFragStatus == EFragStatus::ShowProperty;
  m_PropertyTrans->SetActive(showsCost);
  for (const Ref<KVImage>& image : m_Frags) image->color = showsCost ? m_ShowPropertyStatusColor : m_NoneStatusColor;
  if (!showsCost) return;
  const bool affordable =
      m_ExploreGrid && m_ExploreGrid->window()->CheckTGPropertyIsEnough(m_Property, m_PropertyValue);
  m_ActionValueTxt->SetText(std::to_string(m_PropertyValue));
  m_ActionValueTxt->color = affordable ? m_PropertyFullColor : m_PropertyNotFullColor;
  m_PropertyImg->SetSprite(ScreenPart::LoadSprite("ui", TGCfgs::GetTGPropertyTypeIconRes(m_Property)));
}

// The status stays ShowProperty while the clip plays. Without an animator or clip the tile is
// cleared at once, so `onEnd` runs on that path too.
void ExploreFrag::PlayRemoveFragAnim(Action<> onEnd) {
  const Action<> cleared = Bind(this, [this, onEnd] {
    SetFragStatus(EFragStatus::Invalid);
    if (onEnd) onEnd();
  });
  const auto clip = m_Anim ? AnimatorEventCT::NewCT(m_Anim.Get(), "Frag_Animation_Start") : nullptr;
  if (!clip) return cleared();
  clip->SetAnimEvent(cleared)->Play();
}

// --- ExploreObstacle

void ExploreObstacle::Init(const Ref<ExploreGrid>& cell, int type, const ExploreObstacleTypeInfo& look) {
  m_ExploreGrid = cell;
  obstacleTypeIndex = type;
  obstacleType = look;
  m_ObstacleImg->SetSprite(look.m_Sp);
}

void ExploreObstacle::TrrigerObstacle() {
  UIMgr::ShowMessageCenter(obstacleType.m_Lan);
  MAudioMgr::Instance()->PlaySound("SoundEffect_QTE_Wrong");
}

// --- ExploreGrid

void ExploreGrid::Init(ExploreIndex index, const Ref<Window_ExploreGame>& window) {
  m_IndexV2 = index;
  m_Window = window;
  node()->SetName(MString::Format("Grid_{0}_{1}", index.x, index.y));
  SetOnClick(m_UIBtn, Bind(this, &ExploreGrid::OnUIBtnClick), kClickSound);
}

// Award, fog and obstacle are spawned under layers of the window, not under the cell, so they
// would outlive it if they were not destroyed here.
void ExploreGrid::OnDestroyed() {
  ForceClearGridAward();
  ForceClearGridFrag();
  if (m_Obstacle) Destroy(m_Obstacle->node());
  m_Obstacle = nullptr;
  Base::OnDestroyed();
}

// Replaces the reference only; an award already here must go through ForceClearGridAward first, or
// its node stays on the map.
void ExploreGrid::SetGridAward(const Ref<ExploreGridAward>& award) {
  m_Award = award;
  if (!award) return;
  PlaceOn(award->node(), node());
  award->SetExploreGrid(Ref<ExploreGrid>(this));
  RefreshAwardVisible();
}

void ExploreGrid::SetObstacle(const Ref<ExploreObstacle>& obstacle) {
  m_Obstacle = obstacle;
  if (obstacle) PlaceOn(obstacle->node(), node());
}

void ExploreGrid::SetFrag(const Ref<ExploreFrag>& frag) {
  m_Frag = frag;
  if (frag) PlaceOn(frag->node(), node());
  RefreshAwardVisible();
}

void ExploreGrid::RefreshAwardVisible() {
  if (m_Award) m_Award->node()->SetActive(!m_Frag || m_Frag->curFragStatus() == EFragStatus::Invalid);
}

void ExploreGrid::ForceClearGridAward() {
  if (m_Award) Destroy(m_Award->node());
  m_Award = nullptr;
}

void ExploreGrid::ForceClearGridFrag() {
  if (m_Frag) Destroy(m_Frag->node());
  m_Frag = nullptr;
}

bool ExploreGrid::isHaveObstacle() const { return Info().isHaveObstacle(); }

ExploreCellInfo ExploreGrid::Info() const {
  ExploreCellInfo info{.index = m_IndexV2};
  if (m_Award) info.award = m_Award->Info();
  // An obstacle whose type was not set has index -1, which is raised to 0 here.
  if (m_Obstacle) info.obstacle = std::max(0, m_Obstacle->obstacleTypeIndex);
  if (m_Frag) info.frag = ExploreFragInfo{m_Frag->property(), m_Frag->propertyValue(), m_Frag->curFragStatus()};
  return info;
}

bool ExploreGrid::CheckCanToTheGrid(std::string& message) {
  message.clear();
  if (m_Frag && m_Frag->curFragStatus() == EFragStatus::ShowProperty &&
      !m_Window->CheckTGPropertyIsEnough(m_Frag->property(), m_Frag->propertyValue())) {
    message = "Window_ExploreGame_1002";
    return false;
  }
  // Hidden fog shows its own text and leaves `message` empty, which keeps OnUIBtnClick from
  // showing a second one.
  if (m_Frag && m_Frag->curFragStatus() == EFragStatus::None) {
    UIMgr::ShowMessageCenter("Window_ExploreGame_1003");
    return false;
  }
  if (m_Window->explorePlayer()->CheckCanGoToTargetGrid(Ref<ExploreGrid>(this))) return true;
  message = "Window_ExploreGame_1003";
  return false;
}

void ExploreGrid::OnUIBtnClick() {
  const Ref<ExplorePlayer> player = m_Window->explorePlayer();
  if (player->isMoveing()) {
    UIMgr::ShowMessageCenter("Window_ExploreGame_1005");
    return;
  }
  std::string message;
  if (!CheckCanToTheGrid(message)) {
    if (!message.empty()) UIMgr::ShowMessageCenter(message);
    return;
  }
  const Ref<Window_ExploreGame> window = m_Window;
  // The end check waits while a popup is open, so that its own tip is not laid over that popup.
  player->GoToTargetGrid(Ref<ExploreGrid>(this), Bind(window, [window](bool) {
                           if (!UIMgr::Instance()->HaveAnyPop()) window->exploreGridController()->CheckGameCanAutoEnd();
                         }));
}

// `onRemoved` runs only when a tile is paid for here. With no tile, or one already cleared, the
// result is true but the callback is dropped, so a caller must not wait for it.
bool ExploreGrid::TryRemoveFrag(Action<> onRemoved) {
  if (!m_Frag) return true;
  switch (m_Frag->curFragStatus()) {
    case EFragStatus::None:
      return false;
    case EFragStatus::Invalid:
      return true;
    case EFragStatus::ShowProperty:
      break;
  }
  if (!m_Window->ReleaseTGProperty(m_Frag->property(), m_Frag->propertyValue())) return false;
  m_Frag->PlayRemoveFragAnim(std::move(onRemoved));
  // RefreshAwardVisible would still hide the award, since the tile turns Invalid only at the end
  // of its clip; it is shown directly to appear while the fog lifts.
  if (m_Award) m_Award->node()->SetActive(true);
  return true;
}

void ExploreGrid::TrrigerAward() {
  if (!m_Award) return;
  // The cell lets go of the award before it is triggered. An end check run from the award's
  // callbacks then no longer counts it, and clearing the cell does not destroy it in flight.
  const Ref<ExploreGridAward> award = m_Award.Get();
  m_Award = nullptr;
  Action<> end;
  // Other awards get an empty `end`; a spot or service takes that as the sign to run the end check
  // itself.
  if (award->isFinalAward()) {
    const Ref<Window_ExploreGame> window = m_Window;
    end = Bind(window, [window] {
      window->isFindFinalAward = true;
      window->exploreGridController()->ShowAllGridInfo();
    });
  }
  award->TrrigerAward(std::move(end));
}
