/*
 * Walks the guide over the grid's cells and lets things happen on the way. GoToTargetGrid finds
 * the path, keeps it in m_Path and starts the walk tween, whose callbacks clear fog ahead, take
 * awards and set off obstacles. m_NextPoint tells them which cell comes next. A full walk and one
 * cut short by an unpaid tile both settle in OnArrivePoint, which makes the cell current and tells
 * the caller.
 */
#include "minigames/explore/scene/ExplorePlayer.h"

#include "minigames/explore/scene/ExploreGrid.h"
#include "minigames/explore/scene/ExploreGridAward.h"
#include "minigames/explore/scene/ExploreGridController.h"
#include "minigames/explore/screens/Window_ExploreGame.h"
#include "ui/UIMgr.h"

REGISTER(ExplorePlayer)

namespace {

constexpr float kNearCell = 50;  // UI units: the award of the next cell is taken this close to it
constexpr float kStepBackSeconds = 0.2f;

bool StopsTheWalk(const Ref<ExploreGrid>& cell) {
  const auto award = cell->award();
  return award && (award->exploreGridAwardType() == ExploreGridAwardType::SpotOrService ||
                   award->exploreGridAwardType() == ExploreGridAwardType::NPCEvent);
}

}  // namespace

void ExplorePlayer::OnDestroyed() {
  m_Walk.Kill();
  m_StepBack.Kill();
  Base::OnDestroyed();
}

void ExplorePlayer::SetToTargetGrid(const Ref<ExploreGrid>& cell) {
  m_CurGrid = cell;
  const Vector3 at = cell->node()->Position();
  node()->SetPosition(Vector3(at.x, at.y, node()->Position().z));
  m_IsMoveing = false;
  m_Walk.Kill();
  m_StepBack.Kill();
}

bool ExplorePlayer::CheckCanGoToTargetGrid(const Ref<ExploreGrid>& target,
                                           const std::vector<ExploreIndex>& blocked) const {
  return m_Window->exploreGridController()->board().CheckCanGoToTargetGrid(target->indexV2(), blocked,
                                                                           m_Window->pools());
}

void ExplorePlayer::GoToTargetGrid(const Ref<ExploreGrid>& target, Action<bool> onArrive) {
  // A second request during a walk is dropped with a message, and its onArrive is not called.
  if (m_IsMoveing) {
    UIMgr::ShowMessageCenter("Window_ExploreGame_1005");
    return;
  }
  const Ref<ExploreGridController> grid = m_Window->exploreGridController();
  const ExploreBoard board = grid->board();
  const std::vector<ExploreIndex> path = board.AStarSearch(board.guide, target->indexV2());
  if (path.empty()) {
    if (onArrive) onArrive(false);
    return;
  }
  m_IsMoveing = true;
  m_OnArrive = std::move(onArrive);
  m_Path.clear();
  std::vector<Vector3> points;
  for (const ExploreIndex index : path) {
    const Ref<ExploreGrid> cell = grid->GetGrid(index).Get();
    m_Path.push_back(cell);
    const Vector3 at = cell->node()->Position();
    points.emplace_back(at.x, at.y, node()->Position().z);
    // The first cell is exempt, so a guide who already stands on such an award can leave it. With
    // one on the third of six cells, m_Path keeps three and the walk ends there.
    if (m_Path.size() > 1 && StopsTheWalk(cell)) break;
  }
  m_NextPoint = 0;
  m_Walk.Kill();
  // The time grows with the number of points: 4 points at speed 2 take 2 seconds. The floor of
  // 0.01 keeps a speed of zero from dividing by zero.
  m_Walk = Tween::Path(node(), points, static_cast<float>(points.size()) / std::max(0.01f, m_MoveSpeed))
               .SetEase(Ease::Linear)
               .OnWaypoint(Bind(this, &ExplorePlayer::OnWaypoint))
               .OnUpdate(Bind(this, &ExplorePlayer::OnWalkUpdate))
               .OnComplete(Bind(this, &ExplorePlayer::OnWalkEnd));
}

void ExplorePlayer::OnWaypoint(int index) {
  const size_t point = static_cast<size_t>(index);
  m_NextPoint = point + 1;
  if (m_NextPoint < m_Path.size()) {
    const Ref<ExploreGrid>& next = m_Path[m_NextPoint];
    SetPlayerDir(GetDir(m_Path[point]->node()->Position(), next->node()->Position()));
    if (next->frag() && next->frag()->curFragStatus() == EFragStatus::ShowProperty) {
      // The pause comes before TryRemoveFrag, so a callback that fires at once resumes the walk
      // and is not undone by a later pause.
      m_Walk.Pause();
      const Tween walk = m_Walk;
      // A tile that cannot be paid after all ends the walk here.
      if (!next->TryRemoveFrag(Bind(this, [walk] { walk.Play(); }))) ArriveHere(point);
    }
  }
  m_Window->RefreshRemianDis(false);
}

void ExplorePlayer::OnWalkUpdate() {
  while (m_NextPoint < m_Path.size()) {
    const Ref<ExploreGrid>& next = m_Path[m_NextPoint];
    // Positions times 100 give the units of kNearCell: 0.4 apart counts as 40 and is near, 0.6
    // counts as 60 and is not.
    if (glm::distance(Vector2(node()->Position()), Vector2(next->node()->Position())) * 100 > kNearCell) return;
    if (next->award()) {
      // m_NextPoint does not move here, so the same cell is tested again; the loop relies on the
      // trigger to take the award off it.
      next->TrrigerAward();
    } else {
      return;
    }
  }
}

void ExplorePlayer::OnWalkEnd() {
  for (const Ref<ExploreGrid>& cell : m_Path) {
    if (cell->award()) cell->TrrigerAward();
    if (cell->obstacle()) cell->obstacle()->TrrigerObstacle();
  }
  const Ref<ExploreGrid> last = m_Path.back();
  // The obstacle is asked for again after its trigger. If one still stands on C of the path A, B,
  // C, the guide slides back to B and arrives there, still counted as moving until then. A path of
  // one cell has nowhere to step back to.
  if (!last->obstacle() || m_Path.size() < 2) {
    OnArrivePoint(last);
    return;
  }
  const Ref<ExploreGrid> before = m_Path[m_Path.size() - 2];
  const Vector3 at = before->node()->Position();
  m_StepBack = Tween::Move(node(), Vector3(at.x, at.y, node()->Position().z), kStepBackSeconds)
                   .SetEase(Ease::InCubic)
                   .OnComplete(Bind(this, [this, before] { OnArrivePoint(before); }));
}

void ExplorePlayer::ArriveHere(size_t pointIndex) {
  m_Walk.Kill();
  OnArrivePoint(m_Path.at(pointIndex));
}

void ExplorePlayer::OnArrivePoint(const Ref<ExploreGrid>& cell) {
  SetToTargetGrid(cell);
  SetEightFragShowAction();
  m_IsMoveing = false;
  // m_OnArrive is emptied before the call and the moving flag is already clear, so the callback
  // can start a new walk whose own onArrive is kept.
  if (const Action<bool> arrived = std::exchange(m_OnArrive, {})) arrived(true);
  m_Window->RefreshRemianDis(true);
}

void ExplorePlayer::StopMove() {
  if (!m_IsMoveing) return;
  m_Walk.Kill();
  m_StepBack.Kill();
}

void ExplorePlayer::SetEightFragShowAction() {
  const Ref<ExploreGridController> grid = m_Window->exploreGridController();
  for (const Ref<ExploreGrid>& around : grid->GetAroundEightGrid(m_CurGrid)) {
    // Fog in another state is left alone. ShowProperty is the state in which OnWaypoint tries to
    // clear a tile.
    if (around->frag() && around->frag()->curFragStatus() == EFragStatus::None) {
      around->frag()->SetFragStatus(EFragStatus::ShowProperty);
    }
  }
}

EPlayerDir ExplorePlayer::GetDir(Vector3 from, Vector3 to) {
  // The order of the tests decides diagonals: up and left gives Up, down and left gives Left.
  // Equal positions give Right.
  if (to.y > from.y) return EPlayerDir::Up;
  if (to.x < from.x) return EPlayerDir::Left;
  if (to.y < from.y) return EPlayerDir::Down;
  return EPlayerDir::Right;
}

void ExplorePlayer::SetPlayerDir(EPlayerDir direction) {
  m_PlayerDir = direction;
  m_UpTran->SetActive(direction == EPlayerDir::Up);
  m_DownTran->SetActive(direction == EPlayerDir::Down);
  m_LeftTran->SetActive(direction == EPlayerDir::Left);
  m_RightTran->SetActive(direction == EPlayerDir::Right);
}
