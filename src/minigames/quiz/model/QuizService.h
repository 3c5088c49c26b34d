#pragma once

#include "engine/Engine.h"

struct RECOMMSpotItem;

// What the spot quiz is opened with.
struct Pop_RecommendSpotOpenArgs {
  std::string m_CusCfgId, m_RouteCfgId, m_EquipCfgId;
  int64_t m_EquipLv = 0;
  Shared<const RECOMMSpotItem> m_RECOMMSpotItem;
};

// What the hall asks of the spot quiz without seeing its popup. The quiz fills this in when the program loads; until
// then no question is asked.
struct QuizService {
  // Asks a customer's question at the desk. `onFault` is told whether any candidate was picked before the time ran out.
  static inline void (*askSpot)(const Pop_RecommendSpotOpenArgs& question, Action<> onCorrect,
                                Action<bool> onFault) = nullptr;

  static void AskSpot(const Pop_RecommendSpotOpenArgs& question, Action<> onCorrect, Action<bool> onFault) {
    if (askSpot) askSpot(question, std::move(onCorrect), std::move(onFault));
  }
};
