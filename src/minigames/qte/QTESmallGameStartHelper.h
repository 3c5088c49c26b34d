#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/tween/Tween.h"

class FlyToUINeedCloneChildItem;
class Pop_QTEFood;
class Pop_QTELive;
class Pop_QTEShop;
class Pop_QTESing;
struct GoodsItem;
struct QTEMissionCfgsItem;

// The one way into the four timed games. Where a game comes from decides what it pays, at which ratios, and whether
// the service skill grants it extra time.
class QTESmallGameStartHelper {
 public:
  enum class EStartResource { BusTourGroup = 0, QTEMission = 1 };

  static Ref<Pop_QTESing> StartSingQTE(EStartResource startResource, const std::string& leadRoleId,
                                       int64_t baseAwardAmount, Action<GoodsItem> onEnded);
  // A bus station also offers the packs that every area serves. No list gives none of one's own.
  static Ref<Pop_QTEFood> StartQTEFood(EStartResource startResource, int64_t baseAwardAmount,
                                       const std::optional<std::vector<std::string>>& foodPackIDL,
                                       Action<GoodsItem> onEnded);
  static Ref<Pop_QTELive> StartQTELive(EStartResource startResource, const std::string& leadRoleId,
                                       int64_t baseAwardAmount, Action<GoodsItem> onEnded,
                                       std::vector<std::string> qteLiveRoomCfgIDL);
  // No list draws ten different wares; an empty one stays empty.
  static Ref<Pop_QTEShop> StartQTEShop(EStartResource startResource, const std::string& leadRoleId,
                                       int64_t baseAwardAmount, Action<GoodsItem> onEnded,
                                       const std::optional<std::vector<std::string>>& qteShopItemCfgIDL);

  // Starts the game that a QTE mission asks for: its first singing, food, hotel or shop entry, in that order.
  static void StartMissionGame(const QTEMissionCfgsItem& row, const std::string& leadRoleId, Action<GoodsItem> onEnded);

  // Icons that burst at `startPos` and fly into `targetPos` a second later. `forMove` is the effect, which the caller
  // destroys when the returned sequence completes; the sequence is empty when there is nothing to fly.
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
