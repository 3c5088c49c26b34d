#pragma once

#include "core/Singleton.h"
#include "data/GameDataList.h"

class BaseUserData;

#define DECLARE_CLASS(Name, ...) class Name;
GAME_TABLES(DECLARE_CLASS)
GAME_RECORDS(DECLARE_CLASS)
#undef DECLARE_CLASS

// Owns the tables, for the life of the process, and the player's saved records, for one run of the game:
//
//   GameDataMgr::SouvenirCfgs()->GetConfig(id);
//   GameDataMgr::_SouvenirUserData()->ClaimsAward(id);
//
// An accessor gives an empty Shared while its table or record is not loaded. Each is defined by the REGISTER_TABLE or
// REGISTER_RECORD in the source file of its class.
class GameDataMgr : public Singleton<GameDataMgr>, public IMgr {
 public:
#define TABLE_ACCESSOR(Name) static Shared<::Name> Name();
#define RECORD_ACCESSOR(Name, Key) static Shared<::Name> _##Key();
  GAME_TABLES(TABLE_ACCESSOR)
  GAME_RECORDS(RECORD_ACCESSOR)
#undef TABLE_ACCESSOR
#undef RECORD_ACCESSOR

  // Fixes the save folder.
  void Init() override;
  // The two steps of start-up. When one fails it stops the game with a message (Host::Fail) and ends with its flag
  // unset, so the caller must test the flag and not wait for it.
  Routine InitConfigData();
  Routine InitUserData();
  // Reads every table again. Rows that features still hold stay as they were.
  Routine ReLoadConfig();

  // The loads themselves; false after Host::Fail.
  static bool LoadConfig();
  static bool AsyncLoadUserData();
  // Hands the texts to the language manager and prepares the feature unlocks for the coming run.
  void OnConfigLoaded();
  static void OnAllUserDataLoaded();
  // The loaded records, in load order.
  static const std::vector<Shared<BaseUserData>>& Records();

  void Update(float) { SaveWaiteSaveData(); }
  // Hands the dirty records to the save queue, all together.
  void SaveWaiteSaveData();
  // Writes everything unsaved and waits for the disk. It runs by itself when the host shuts down.
  void SaveDatasOnExitGame();

  // The restart: writes everything unsaved, then drops the records. The tables stay.
  void Clear() override;

  bool IsInit() const { return IsInitConfig && IsInitUserData; }
  bool IsInitConfig = false;
  bool IsInitUserData = false;

 private:
  static void LoadUserData();
  static void OnUserDataClear();

  static inline bool isLoadConfigFlag = false;
};
