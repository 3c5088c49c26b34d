#pragma once

#include "support/GameDataTest.h"
#include "worldmap/model/RouteUserData.h"

// A new game in a world small enough to reckon with, already placed:
//
//   store S1 (built) on area A: routes R1 (signed), R2, R3 (contested) to places a1, a2, a3; services Inn and Cafe
//   store S2 on area B:         route R4 to place b1; no services
//
// Guide TG1 (level 1, properties 10/20/30) is recruited, TG2 can be, and TG9 is a rival. A score is the plain sum.
class SmallWorldTest : public GameDataTest {
 protected:
  void SetUp() override;
  void SetUpTables() override;

  static Shared<RouteUserData> WorldMap() { return GameDataMgr::_RouteUserData(); }
  static int64_t Now();
};
