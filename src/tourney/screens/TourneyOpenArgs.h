/*
 * Plain value structs, one for each screen, whose defaults mean nothing chosen. The station is the
 * exception: it is held as a shared object, so it may be null.
 */
#pragma once

// What the screens of the tourney are opened with.

#include "engine/Engine.h"

class TourneyStationUserDataArgs;

struct Pop_TourneyRoundChangeOpenArgs {
  bool m_IsEnemyRound = false;
  bool m_IsInEnd = false;
  int64_t m_VehicleLv = 0;
  std::string m_RoleID;
};

struct Pop_TourneyStationCardOpenArgs {
  bool m_CanShowADGetAllBtn = false;
  bool m_IsSelfAction = false;
  Shared<TourneyStationUserDataArgs> m_StationData;
  std::vector<std::string> m_SkillID;
};

struct Pop_TourneyTGSelectOpenArgs {
  int64_t m_RecommTGScore = 0;
  std::string m_SelectTGID, m_TourneyCfgID, m_TourneyRoundCfgID;
};
