#pragma once

#include "engine/Engine.h"
#include "engine/tween/Tween.h"

class FlyToUINeedCloneChildItem;

// Icons that burst at `startPos` and fly into `targetPos` a second later, into a counter that is no HUD button (the
// score of a timed game, of a bus tour or of a tour group's chat). `forMove` is the effect, which the caller destroys
// when the returned sequence completes; the sequence is empty when there is nothing to fly.
class CollectFx {
 public:
  static Sequence FlyGoodRateToUI(int64_t num, const Ref<Node>& content, Vector3 targetPos, Vector3 startPos,
                                  Ref<FlyToUINeedCloneChildItem>& forMove, const std::string& clipName);
  static Sequence FlyConstractToUI(int64_t num, const Ref<Node>& content, Vector3 targetPos, Vector3 startPos,
                                   Ref<FlyToUINeedCloneChildItem>& forMove, const std::string& clipName);
  static Sequence FlyCollectFx(int64_t num, const Ref<Node>& content, Vector3 targetPos, Vector3 startPos,
                               const std::string& itemId, const std::string& fxPreName,
                               Ref<FlyToUINeedCloneChildItem>& forMove, const std::string& clipName);
  static Sequence AnimOverMoveToWithEff(float delay, const Ref<Node>& content, Vector3 targetPos,
                                        const Ref<FlyToUINeedCloneChildItem>& forMove);
};
