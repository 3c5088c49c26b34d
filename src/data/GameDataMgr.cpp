#include "data/GameDataMgr.h"

#include "core/GetServerTime.h"
#include "core/Settings.h"
#include "core/SqlMgr.h"
#include "core/TimeHelper.h"
#include "data/BaseCfgs.h"
#include "data/BaseUserData.h"
#include "data/language/LanguageCfgs.h"
#include "data/save/GameDataSaveHelper.h"
#include "data/save/ReadUserData.h"
#include "data/save/SLTools.h"
#include "data/unlocks/SystemUnlockCfgs.h"
#include "engine/base/ShutdownStep.h"

namespace GameDataMgr {
namespace {

bool isLoadConfigFlag = false;

// The records of this run, in load order.
std::vector<Shared<BaseUserData>> m_SaveablesL;

// The records as a restart found them when the disk would not take them; the next load goes on from these.
SaveTexts g_Unwritten;

// The loaded records still wait to be checked against the trusted clock.
bool g_TimesToKeep = false;

// Once the records are loaded and the clock is trusted; a clock from before the game moves nothing.
void KeepTimesBehindTrustedClock() {
  if (!g_TimesToKeep || !GetServerTime::IsGetServerTime) return;
  g_TimesToKeep = false;
  const int64_t now = TimeHelper::GetServerTime();
  if (now <= GetServerTime::kEarliestTime) return;
  for (const auto& record : m_SaveablesL) record->KeepTimesBehind(now);
}

int64_t MillisecondsSince(double start) { return static_cast<int64_t>((Host::RealSeconds() - start) * 1000); }

Shared<BaseUserData> LoadRecord(const RecordSlot& slot) {
  const auto unwritten = g_Unwritten.find(slot.Key());
  if (unwritten == g_Unwritten.end()) return ReadUserData::Load(slot);
  const auto record = ReadUserData::ParseData(slot, unwritten->second);
  record->AfterLoaded();
  record->NeedSaveFlag = true;
  return record;
}

const ShutdownStep kLastSave([] { Instance()->SaveDatasOnExitGame(); });

}  // namespace

static void LoadUserData();
static void OnUserDataClear();

void Manager::Init() { SLTools::SetPersistentDataPath(SLTools::DefaultFolder()); }

Routine Manager::InitConfigData() {
  if (IsInitConfig || !LoadConfig()) co_return;
  OnConfigLoaded();
  co_await EndOfFrame();
  IsInitConfig = true;
}

Routine Manager::ReLoadConfig() {
  IsInitConfig = false;
  isLoadConfigFlag = false;
  if (LoadHooks::clearTexts) LoadHooks::clearTexts();
  co_await InitConfigData();
}

bool LoadConfig() {
  if (isLoadConfigFlag) return true;
  if (!TableSlot::OrderProblem().empty()) {
    Host::Fail("The game's tables are out of order: " + TableSlot::OrderProblem());
    return false;
  }
  const double start = Host::RealSeconds();
  for (TableSlot* slot : TableSlot::InLoadOrder()) {
    if (!slot->LoadConfig()) {
      Host::Fail(fmt::format("The game's table \"{}\" is missing or damaged.", slot->Name()));
      return false;
    }
  }
  LogInfo(fmt::format("==Game Config Data Load total: {} ms", MillisecondsSince(start)));
  isLoadConfigFlag = true;
  return true;
}

void Manager::OnConfigLoaded() {
  if (LoadHooks::takeTexts) LoadHooks::takeTexts();
  ::SystemUnlockCfgs::ListenForGameStart();
}

Routine Manager::InitUserData() {
  if (IsInitUserData || !isLoadConfigFlag) co_return;
  SqlMgr::Instance()->Init();
  if (!AsyncLoadUserData()) co_return;
  co_await EndOfFrame();
  IsInitUserData = true;
}

bool AsyncLoadUserData() {
  Instance()->IsUserDataLocked = false;
  // Whatever was saved cannot be read, and nothing can be kept.
  Instance()->IsSaveKeyMissing = Settings::Get("keys.save").empty();
  if (Instance()->IsSaveKeyMissing) {
    LogWarning("The setting keys.save is empty: the saved game can be neither read nor written");
    return false;
  }
  const bool loaded = Guarded("loading the saved game", &LoadUserData);
  if (loaded && !ReadUserData::FoundLockedCopies()) return true;
  OnUserDataClear();
  if (loaded) {
    LogWarning("The saved game cannot be read with the setting keys.save; it is left as it was");
    Instance()->IsUserDataLocked = true;
    return false;
  }
  Host::Fail("The saved game could not be loaded. It has been left as it was.");
  return false;
}

void LoadUserData() {
  const double start = Host::RealSeconds();
  m_SaveablesL.clear();
  if (Settings::Get("keys.save").empty()) throw std::runtime_error("the setting keys.save is empty");
  if (!RecordSlot::OrderProblem().empty()) throw std::logic_error(RecordSlot::OrderProblem());
  ReadUserData::ChooseCopies();
  for (RecordSlot* slot : RecordSlot::InLoadOrder()) {
    const auto record = LoadRecord(*slot);
    if (!record) return;  // Only the player may set it aside.
    slot->record = m_SaveablesL.emplace_back(record);
    if (LoadHooks::recordLoaded) LoadHooks::recordLoaded(slot->Key());
  }
  ReadUserData::FinishLoad(m_SaveablesL);
  g_Unwritten.clear();
  LogInfo(fmt::format("==Game UserData Load total: {} ms", MillisecondsSince(start)));
}

void OnAllUserDataLoaded() {
  g_TimesToKeep = true;
  KeepTimesBehindTrustedClock();
  for (const auto& record : m_SaveablesL) record->AfterAllLoaded();
}

const std::vector<Shared<BaseUserData>>& Records() { return m_SaveablesL; }

namespace {

SaveTexts TakeDirtyTexts() {
  SaveTexts texts;
  for (const auto& record : m_SaveablesL) {
    if (!record->NeedSaveFlag) continue;
    // One record that cannot be written out must not cost the others their save.
    Guarded(record->DefaultFileName(), [&] { texts.emplace(record->DefaultFileName(), record->TakeSaveText()); });
  }
  return texts;
}

}  // namespace

void Manager::Update(float) {
  KeepTimesBehindTrustedClock();
  if (GameDataSaveHelper::WantsTexts()) GameDataSaveHelper::HandOver(TakeDirtyTexts());
}

void Manager::SaveWaiteSaveData() {
  const SaveTexts texts = TakeDirtyTexts();
  if (!texts.empty()) GameDataSaveHelper::AddDataStrs(texts);
}

void Manager::SaveDatasOnExitGame() {
  GameDataSaveHelper::AddDataStrs(g_Unwritten);  // The player may quit between a restart and its load.
  SaveWaiteSaveData();
  GameDataSaveHelper::Flush();
  GameDataSaveHelper::Stop();
}

void Manager::Clear() {
  SaveWaiteSaveData();
  if (!GameDataSaveHelper::Flush()) g_Unwritten = GameDataSaveHelper::Pending();
  IsInitConfig = false;
  IsInitUserData = false;
  OnUserDataClear();
}

void OnUserDataClear() {
  g_TimesToKeep = false;
  for (const auto& record : std::exchange(m_SaveablesL, {})) {
    // The tourney's record stays readable until the next load replaces it.
    if (record->DefaultFileName() != "TourneyUserData") RecordSlot::Find(record->DefaultFileName())->record.reset();
  }
}

}  // namespace GameDataMgr
