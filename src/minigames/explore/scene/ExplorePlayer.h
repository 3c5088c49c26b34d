#pragma once

#include "core/GameBase.h"
#include "engine/tween/Tween.h"
#include "minigames/explore/model/ExploreBoard.h"
#include "ui/widgets/KVImage.h"

class ExploreGrid;
class KVImage;
class Window_ExploreGame;

ENUM(EPlayerDir, Up, Down, Left, Right)

// The guide's token on the grid: it finds its way to a tapped cell, pays the fog on the way and takes what it meets.
class ExplorePlayer : public GameBase {
  COMPONENT(ExplorePlayer, GameBase, m_MoveSpeed, m_IsMoveing, m_UpTran, m_DownTran, m_LeftTran, m_RightTran,
            m_RoleIcon)

 public:
  void OnPauseToggle() override {}
  void OnDestroyed() override;

  void Init(const Ref<Window_ExploreGame>& window) { m_Window = window; }
  void SetToTargetGrid(const Ref<ExploreGrid>& cell);
  bool CheckCanGoToTargetGrid(const Ref<ExploreGrid>& target, const std::vector<ExploreIndex>& blocked = {}) const;
  // Walks there; `onArrive` hears whether it got anywhere.
  void GoToTargetGrid(const Ref<ExploreGrid>& target, Action<bool> onArrive);
  // Ends a walk where it is, without what the end of a walk does.
  void StopMove();
  void SetEightFragShowAction();
  static EPlayerDir GetDir(Vector3 from, Vector3 to);
  void SetPlayerDir(EPlayerDir direction);

  bool isMoveing() const { return m_IsMoveing; }
  Ref<ExploreGrid> curGrid() const { return m_CurGrid; }

  float m_MoveSpeed = 1;  // path points a second
  Ref<Node> m_UpTran, m_DownTran, m_LeftTran, m_RightTran;
  OptionalRef<KVImage> m_RoleIcon;
  EPlayerDir m_PlayerDir = EPlayerDir::Right;
  bool m_IsMoveing = false;
  Ref<ExploreGrid> m_CurGrid;

 private:
  void OnWaypoint(int index);
  void OnWalkUpdate();
  void OnWalkEnd();
  void OnArrivePoint(const Ref<ExploreGrid>& cell);
  // Ends the walk on the cell it stands on.
  void ArriveHere(size_t pointIndex);

  Ref<Window_ExploreGame> m_Window;
  Tween m_Walk, m_StepBack;
  std::vector<Ref<ExploreGrid>> m_Path;
  size_t m_NextPoint = 0;
  Action<bool> m_OnArrive;
};
