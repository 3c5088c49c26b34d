#pragma once

#include "engine/Engine.h"

ENUM(EQueueType, Vertical)

// Places in a column that is centred on a point and filled from its middle outwards.
class QueuePosCalculate {
 public:
  static Vector3 CalculateQueuePos(EQueueType queueType, int index, int totalCount, Vector3 target, Vector2 interval) {
    return queueType == EQueueType::Vertical ? VerticalQueue(index, totalCount, target, interval.y) : target;
  }

  static Vector3 VerticalQueue(int index, int totalCount, Vector3 target, float yInterval) {
    const bool hasMiddle = totalCount % 2 != 0;
    const float steps = hasMiddle ? (index + 1) / 2 : index / 2 + 0.5f;
    const bool isAbove = (index % 2 != 0) == hasMiddle;
    target.y += (isAbove ? steps : -steps) * yInterval;
    return target;
  }
};
