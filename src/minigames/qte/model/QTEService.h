#pragma once

#include <optional>
#include <string>
#include <vector>

#include "data/goods/GoodsItem.h"
#include "engine/Engine.h"

struct QTEMissionCfgsItem;

// How the other features start the four timed games without seeing their screens: the bus tour at a station, the
// hall for a timed-game mission. Where a game comes from decides what it pays, at which ratios, and whether the
// service skill grants it extra time; `onEnded` receives what was won. The games fill these in when the program
// loads; until then no game starts and `onEnded` is not called.
struct QTEService {
  enum class EStartResource { BusTourGroup = 0, QTEMission = 1 };
  using OnEnded = Action<GoodsItem>;
  using Ids = std::vector<std::string>;

  static inline void (*startSing)(EStartResource source, const std::string& leadRoleId, int64_t baseAwardAmount,
                                  OnEnded onEnded) = nullptr;
  // A bus station also offers the packs that every area serves. No list gives none of one's own.
  static inline void (*startFood)(EStartResource source, int64_t baseAwardAmount, const std::optional<Ids>& foodPackIDL,
                                  OnEnded onEnded) = nullptr;
  static inline void (*startLive)(EStartResource source, const std::string& leadRoleId, int64_t baseAwardAmount,
                                  OnEnded onEnded, Ids qteLiveRoomCfgIDL) = nullptr;
  // No list draws ten different wares; an empty one stays empty.
  static inline void (*startShop)(EStartResource source, const std::string& leadRoleId, int64_t baseAwardAmount,
                                  OnEnded onEnded, const std::optional<Ids>& qteShopItemCfgIDL) = nullptr;
  // The game that a QTE mission asks for: its first singing, food, hotel or shop entry, in that order.
  static inline void (*startMissionGame)(const QTEMissionCfgsItem& row, const std::string& leadRoleId,
                                         OnEnded onEnded) = nullptr;

  static void StartSing(EStartResource source, const std::string& leadRoleId, int64_t base, OnEnded onEnded) {
    if (startSing) startSing(source, leadRoleId, base, std::move(onEnded));
  }
  static void StartFood(EStartResource source, int64_t base, const std::optional<Ids>& packs, OnEnded onEnded) {
    if (startFood) startFood(source, base, packs, std::move(onEnded));
  }
  static void StartLive(EStartResource source, const std::string& leadRoleId, int64_t base, OnEnded onEnded,
                        Ids rooms) {
    if (startLive) startLive(source, leadRoleId, base, std::move(onEnded), std::move(rooms));
  }
  static void StartShop(EStartResource source, const std::string& leadRoleId, int64_t base, OnEnded onEnded,
                        const std::optional<Ids>& wares) {
    if (startShop) startShop(source, leadRoleId, base, std::move(onEnded), wares);
  }
  static void StartMissionGame(const QTEMissionCfgsItem& row, const std::string& leadRoleId, OnEnded onEnded) {
    if (startMissionGame) startMissionGame(row, leadRoleId, std::move(onEnded));
  }
};
