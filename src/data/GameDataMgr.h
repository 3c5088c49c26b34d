#pragma once

#include "core/Singleton.h"

class BaseUserData;

// Owns the tables, for the life of the process, and the player's saved records, for one run of the game:
//
//   GameDataMgr::SouvenirCfgs()->GetConfig(id);
//   GameDataMgr::_SouvenirUserData()->ClaimsAward(id);
//
// Each accessor is declared beside its class, by DECLARE_TABLE or DECLARE_RECORD in the class's header, and defined
// by the REGISTER_TABLE or REGISTER_RECORD in its source file, which also gives its place in the load order. An
// accessor gives an empty Shared while its table or record is not loaded.
namespace GameDataMgr {

class Manager : public Singleton<Manager>, public IMgr {
 public:
  // Fixes the save folder.
  void Init() override;
  // The two steps of start-up. When one fails it stops the game with a message (Host::Fail) and ends with its flag
  // unset, so the caller must test the flag and not wait for it. A saved game that the save key cannot open stops
  // nothing: the records stay unloaded, IsUserDataLocked is set, and the player decides. Without a save key nothing is
  // read either, and IsSaveKeyMissing is set, for the player to be told.
  Routine InitConfigData();
  Routine InitUserData();
  // Reads every table again. Rows that features still hold stay as they were.
  Routine ReLoadConfig();

  // Hands the texts to the language manager and prepares the feature unlocks for the coming run.
  void OnConfigLoaded();

  // Once a frame: when the save queue is about to write a pass, hands it the dirty records. Until then a record that
  // changes again costs nothing more, as its text is made once for the pass.
  void Update(float);
  // Hands the dirty records to the save queue now, all together.
  void SaveWaiteSaveData();
  // Writes everything unsaved and waits for the disk. It runs by itself when the host shuts down.
  void SaveDatasOnExitGame();

  // The restart: writes everything unsaved, then drops the records. The tables stay.
  void Clear() override;

  bool IsInit() const { return IsInitConfig && IsInitUserData; }
  bool IsInitConfig = false;
  bool IsInitUserData = false;
  bool IsUserDataLocked = false;
  bool IsSaveKeyMissing = false;
};

inline Manager* Instance() { return Manager::Instance(); }

// What the loads need of the texts and the tutorials above them. Those fill these in when the program loads.
struct LoadHooks {
  // Forgets the texts of the tables, before the tables are read again.
  static inline void (*clearTexts)() = nullptr;
  // Takes the texts of the freshly read tables.
  static inline void (*takeTexts)() = nullptr;
  // Runs as soon as one record has loaded, before the next: the tutorials pick up their state here.
  static inline void (*recordLoaded)(const std::string& key) = nullptr;
};

// The loads themselves; false after Host::Fail, or with IsUserDataLocked.
bool LoadConfig();
bool AsyncLoadUserData();
void OnAllUserDataLoaded();
// The loaded records, in load order.
const std::vector<Shared<BaseUserData>>& Records();

}  // namespace GameDataMgr

// The accessor of a table or record, in the header of its class.
#define DECLARE_TABLE(Name) \
  namespace GameDataMgr {   \
  Shared<::Name> Name();    \
  }
#define DECLARE_RECORD(Name) DECLARE_RECORD_AS(Name, Name)
#define DECLARE_RECORD_AS(Name, Key) \
  namespace GameDataMgr {            \
  Shared<::Name> _##Key();           \
  }
