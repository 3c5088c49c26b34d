#include "data/GameDataMgr.h"

#include "app/LanguageMgr.h"
#include "core/SqlMgr.h"
#include "data/BaseCfgs.h"
#include "data/BaseUserData.h"
#include "data/language/LanguageCfgs.h"
#include "data/save/GameDataSaveHelper.h"
#include "data/save/ReadUserData.h"
#include "data/save/SLTools.h"
#include "data/unlocks/SystemUnlockCfgs.h"
#include "engine/base/ShutdownStep.h"
#include "tutorials/GuideManager.h"
#include "tutorials/model/GuideUserData.h"

namespace {

#define TABLE_NAME(Name) #Name,
#define RECORD_KEY(Name, Key) #Key,
constexpr const char* kTableNames[] = {GAME_TABLES(TABLE_NAME)};
constexpr const char* kRecordKeys[] = {GAME_RECORDS(RECORD_KEY)};

// The records of this run, in load order.
std::vector<Shared<BaseUserData>> m_SaveablesL;

// The records as a restart found them when the disk would not take them; the next load goes on from these.
SaveTexts g_Unwritten;

int64_t MillisecondsSince(double start) { return static_cast<int64_t>((Host::RealSeconds() - start) * 1000); }

Shared<BaseUserData> LoadRecord(const RecordSlot& slot) {
  const auto unwritten = g_Unwritten.find(slot.Key());
  if (unwritten == g_Unwritten.end()) return ReadUserData::Load(slot);
  const auto record = ReadUserData::ParseData(slot, unwritten->second);
  record->AfterLoaded();
  record->NeedSaveFlag = true;
  return record;
}

const ShutdownStep kLastSave([] { GameDataMgr::Instance()->SaveDatasOnExitGame(); });

}  // namespace

void GameDataMgr::Init() { SLTools::SetPersistentDataPath(SLTools::DefaultFolder()); }

Routine GameDataMgr::InitConfigData() {
  if (IsInitConfig || !LoadConfig()) co_return;
  OnConfigLoaded();
  co_await EndOfFrame();
  IsInitConfig = true;
}

Routine GameDataMgr::ReLoadConfig() {
  IsInitConfig = false;
  isLoadConfigFlag = false;
  LanguageMgr::Instance()->Clear();
  co_await InitConfigData();
}

bool GameDataMgr::LoadConfig() {
  if (isLoadConfigFlag) return true;
  const double start = Host::RealSeconds();
  for (const char* name : kTableNames) {
    TableSlot* slot = TableSlot::Find(name);
    if (!slot || !slot->LoadConfig()) {
      Host::Fail(fmt::format("The game's table \"{}\" is missing or damaged.", name));
      return false;
    }
  }
  LogInfo(fmt::format("==Game Config Data Load total: {} ms", MillisecondsSince(start)));
  isLoadConfigFlag = true;
  return true;
}

void GameDataMgr::OnConfigLoaded() {
  LanguageMgr::Instance()->AddLanguage(*LanguageCfgs());
  LanguageMgr::Instance()->AddLanguage(*GuideLanguages());
  ::SystemUnlockCfgs::ListenForGameStart();
}

Routine GameDataMgr::InitUserData() {
  if (IsInitUserData || !isLoadConfigFlag) co_return;
  SqlMgr::Instance()->Init();
  if (!AsyncLoadUserData()) co_return;
  co_await EndOfFrame();
  IsInitUserData = true;
}

bool GameDataMgr::AsyncLoadUserData() {
  if (Guarded("loading the saved game", &LoadUserData)) return true;
  OnUserDataClear();
  Host::Fail("The saved game could not be loaded. It has been left as it was.");
  return false;
}

void GameDataMgr::LoadUserData() {
  const double start = Host::RealSeconds();
  m_SaveablesL.clear();
  for (const char* key : kRecordKeys) {
    RecordSlot* slot = RecordSlot::Find(key);
    if (!slot) throw std::logic_error(fmt::format("{} is not registered", key));
    slot->record = m_SaveablesL.emplace_back(LoadRecord(*slot));
    if (slot->Key() == "GuideUserData") GuideManager::Instance()->Init(_GuideUserData()->model());
  }
  g_Unwritten.clear();
  LogInfo(fmt::format("==Game UserData Load total: {} ms", MillisecondsSince(start)));
}

void GameDataMgr::OnAllUserDataLoaded() {
  for (const auto& record : m_SaveablesL) record->AfterAllLoaded();
}

const std::vector<Shared<BaseUserData>>& GameDataMgr::Records() { return m_SaveablesL; }

void GameDataMgr::SaveWaiteSaveData() {
  SaveTexts texts;
  for (const auto& record : m_SaveablesL) {
    if (!record->NeedSaveFlag) continue;
    // One record that cannot be written out must not cost the others their save.
    Guarded(record->DefaultFileName(), [&] { texts.emplace(record->DefaultFileName(), record->TakeSaveText()); });
  }
  if (!texts.empty()) GameDataSaveHelper::AddDataStrs(texts);
}

void GameDataMgr::SaveDatasOnExitGame() {
  GameDataSaveHelper::AddDataStrs(g_Unwritten);  // The player may quit between a restart and its load.
  SaveWaiteSaveData();
  GameDataSaveHelper::Flush();
  GameDataSaveHelper::Stop();
}

void GameDataMgr::Clear() {
  SaveWaiteSaveData();
  if (!GameDataSaveHelper::Flush()) g_Unwritten = GameDataSaveHelper::Pending();
  IsInitConfig = false;
  IsInitUserData = false;
  OnUserDataClear();
}

void GameDataMgr::OnUserDataClear() {
  for (const auto& record : std::exchange(m_SaveablesL, {})) {
    // The tourney's record stays readable until the next load replaces it.
    if (record->DefaultFileName() != "TourneyUserData") RecordSlot::Find(record->DefaultFileName())->record.reset();
  }
}
