#pragma once

#include "data/GameDataMgr.h"
#include "support/TestSupport.h"

// A new player's game without any screen: the default tables, fresh records, English texts and a trusted clock.
// A fixture that needs other tables overrides SetUpTables, so that the records are made from those.
class GameDataTest : public testing::Test {
 protected:
  void SetUp() override;
  virtual void SetUpTables() {}

  // Replaces a table by a JSON array of rows.
  static void ReplaceTable(const std::string& name, const std::string& rows);
  // Changes some tuning values and keeps the others: `Tune(R"({"HallSpeedMax": 5})")`.
  static void Tune(const std::string& values);
  // Gives a record the saved members of a JSON object; those it leaves out go back to their defaults.
  static void FillRecord(const std::string& key, const std::string& json);
  static std::string RecordJson(const std::string& key);

  // Sets an amount in the bag, and reads one.
  static void SetGoods(const std::string& goodsId, int64_t amount);
  static int64_t Goods(const std::string& goodsId);

  // Moves the clock. Only the last two seconds are played as frames, with the game's save pass and timers.
  static void PassTime(double seconds);
  // The game's restart: saves, drops the records, listeners and timers, and loads the records from the disk.
  static void SaveAndReload();

  // The steps of SetUp and SaveAndReload, for tests that act in between.
  static void LoadTables();
  static void StartRun();
  static void EndRun();
};
