#pragma once

#include "hall/scene/hall/Slot_ViewHall.h"

class SceneSelectable;
class Slot_ViewHall_Garbage_Point;

// A piece of litter, which a tap or the cleaner removes.
class Hall_Garbage : public GameBase {
  COMPONENT(Hall_Garbage, GameBase, m_Selectable)

 public:
  void Init(const Ref<Slot_ViewHall_Garbage_Point>& point) { m_Point = point; }
  void OnCleanGarbage(float delayDestroy, bool isShowFX);
  void OnCreated() override;
  void OnPauseToggle() override {}

 private:
  Ref<SceneSelectable> m_Selectable;
  bool m_IsSelect = false;  // Cleaned, and about to vanish.
  Ref<Slot_ViewHall_Garbage_Point> m_Point;
};

// A spot where litter gathers.
class Slot_ViewHall_Garbage_Point : public GameBase {
  COMPONENT(Slot_ViewHall_Garbage_Point, GameBase, m_CleanFXPre)

 public:
  void SpawnGarbage(const Template& piece, int num);
  void OnGarbageDestroy(const Ref<Hall_Garbage>& piece, bool isShowFX);
  // Removes the oldest piece, if there is one.
  void CleanerGarbage();
  bool HaveGarbage() const { return !m_GarbageL.empty(); }
  const std::vector<Ref<Hall_Garbage>>& garbageL() const { return m_GarbageL; }
  void OnPauseToggle() override {}

 private:
  Template m_CleanFXPre;
  std::vector<Ref<Hall_Garbage>> m_GarbageL;
};

// Has every few customers drop something, and keeps as many pieces on the floor as the saved count says.
class Slot_ViewHall_Garbage : public Slot_ViewHall {
  COMPONENT(Slot_ViewHall_Garbage, Slot_ViewHall, m_Points, m_GarbagePreL, m_GarbageFXPre)

 public:
  void Init() override;
  void OnEnabled() override;
  void OnDisabled() override;

  // Each customer counts once a visit.
  void AddNeedCusSpawnGarbageCount(int count);
  void ResetSpawnGarbageNeedCusCount();
  void TrySpawnGarbage();
  void CaluteOfflineSpawnGarbage();
  const std::vector<Ref<Slot_ViewHall_Garbage_Point>>& points() const { return m_Points; }

 private:
  void PlaceMissingPieces(bool isShowFX);

  std::vector<Ref<Slot_ViewHall_Garbage_Point>> m_Points;
  std::vector<Template> m_GarbagePreL;
  Template m_GarbageFXPre;
  std::optional<int64_t> m_NeedCusSpawnGarbage;  // None while the tuning value is unusable.
  int64_t m_NeedCusSpawnGarbageCount = 0;
};
