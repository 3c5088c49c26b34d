#pragma once

#include "data/goods/GoodsItem.h"

struct QTEMissionCfgsItem;

// What the hall starts of the timed games without seeing their screens. The games fill this in when the program
// loads; until then no game starts and `onEnded` is not called.
struct QTEService {
  // The game that a timed-game mission asks for; `onEnded` gets the winnings.
  static inline void (*startMissionGame)(const QTEMissionCfgsItem& row, const std::string& leadRoleId,
                                         Action<GoodsItem> onEnded) = nullptr;

  static void StartMissionGame(const QTEMissionCfgsItem& row, const std::string& leadRoleId,
                               Action<GoodsItem> onEnded) {
    if (startMissionGame) startMissionGame(row, leadRoleId, std::move(onEnded));
  }
};
