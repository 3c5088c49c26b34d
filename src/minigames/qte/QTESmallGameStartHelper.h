#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "minigames/qte/model/QTEService.h"

class Pop_QTEFood;
class Pop_QTELive;
class Pop_QTEShop;
class Pop_QTESing;
struct GoodsItem;
struct QTEMissionCfgsItem;

// The one way into the four timed games (the other features go through `QTEService`). Where a game comes from decides
// what it pays, at which ratios, and whether the service skill grants it extra time.
class QTESmallGameStartHelper {
 public:
  using EStartResource = QTEService::EStartResource;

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
};
