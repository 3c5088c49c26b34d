#pragma once

#include "engine/Engine.h"

ENUM(SceneDragStateEnum, Nil, Ready, DragingHorizontal, DragingVertical, ReleasingHorizontal, ReleasingVertical)

// The state of a finger that drags the scene. The drag keeps to the axis along which it first passes the threshold.
struct SceneDrag {
  // Not while the last drag is unfinished, nor over the UI.
  bool CanStart() const;
  // Takes the offset from the press. False when no drag is under way.
  bool Follow(Vector2 offset, float threshold);
  // The finger has lifted. True when that begins a release.
  bool Release(bool allowed);
  bool IsHorizontal() const;
  bool IsReleasing() const;

  SceneDragStateEnum state = SceneDragStateEnum::Nil;
  Vector2 delta;
};
