/*
 * Builds and tears down a game's data without its screens. SetUp loads the tables once and then
 * starts a run, which reads the records and fills the managers that depend on them. SaveAndReload
 * ends the run and starts another without loading the tables again. The remaining helpers change
 * tables, tuning values or records in place and throw on bad input, so that a typing error in a
 * test does not go unnoticed.
 */
#include "support/GameDataTest.h"

#include "core/GetServerTime.h"
#include "core/JsonUtil.h"
#include "core/MEventCentre.h"
#include "core/SqlMgr.h"
#include "core/TimerMgr.h"
#include "data/GameSettings.h"
#include "data/goods/Bag.h"
#include "data/goods/InBagItemUserData.h"
#include "data/language/LanguageMgr.h"
#include "data/save/GameDataSaveHelper.h"
#include "data/save/ReadUserData.h"
#include "data/shell/RedDotUserData.h"
#include "data/unlocks/SystemUnlockHelper.h"
#include "drive/BagSetUp.h"
#include "support/LoadBundles.h"
#include "ui/reddot/ReddotMgr.h"

namespace {

RecordSlot& SlotOf(const std::string& key) {
  RecordSlot* slot = RecordSlot::Find(key);
  if (!slot) throw std::invalid_argument("no record " + key);
  return *slot;
}

}  // namespace

void GameDataTest::SetUp() {
  LoadTables();
  SetUpTables();
  StartRun();
}

void GameDataTest::LoadTables() {
  GetServerTime::NTPServerTime = Host::Options().virtualUnixSeconds;
  GetServerTime::IsGetServerTime = true;
  // The tables are read from this bundle, so it has to be loaded before LoadConfig.
  LoadBundles({ABNames::gamedatas});
  GameDataMgr::Instance()->Init();
  if (!GameDataMgr::LoadConfig()) throw std::runtime_error(Host::FailureMessage());
}

void GameDataTest::StartRun() {
  GameDataMgr::Manager* data = GameDataMgr::Instance();
  data->OnConfigLoaded();
  LanguageMgr::Instance()->Language = MultiLanguageType::English;
  GameDataSaveHelper::Start();
  // The database is opened before the records are read from it.
  SqlMgr::Instance()->Init();
  if (!GameDataMgr::AsyncLoadUserData()) throw std::runtime_error(Host::FailureMessage());
  data->IsInitConfig = data->IsInitUserData = true;
  GameDataMgr::OnAllUserDataLoaded();
  ReddotMgr::Instance()->Init(GameDataMgr::_RedDotUserData(), nullptr);
}

void GameDataTest::EndRun() {
  // Timers and listeners go first, so that none of them runs against data that is being cleared.
  TimerMgr::Instance()->Clear();
  MEventCentre::RemoveAll();
  // The records are cleared while the save helper and the database are still up, and those two are
  // shut down afterwards.
  GameDataMgr::Instance()->Clear();
  GameDataSaveHelper::Stop();
  SqlMgr::Instance()->Clear();
  ReddotMgr::Instance()->Clear();
  Bag::Clear();
  SystemUnlockHelper::Clear();
  LanguageMgr::Instance()->Clear();
}

void GameDataTest::SaveAndReload() {
  EndRun();
  StartRun();
}

void GameDataTest::ReplaceTable(const std::string& name, const std::string& rows) {
  TableSlot* slot = TableSlot::Find(name);
  // Wraps the rows in the form a table file has: [{"ID": "a"}] becomes {"datas":[{"ID": "a"}]}.
  if (!slot || !slot->LoadFromText("{\"datas\":" + rows + "}")) throw std::invalid_argument("cannot replace " + name);
}

void GameDataTest::Tune(const std::string& values) {
  GameSettingsItem changes;
  if (!JsonUtil::Read(values, ValueOf(changes))) throw std::invalid_argument("cannot read " + values);
  const FieldList tuning = ValueOf(*GameDataMgr::GameSettings()->data).Fields();
  for (const Field& field : ValueOf(changes).Fields()) {
    // The parsed item cannot tell a value left out from one set to its default, so the text
    // decides which fields are copied. The quotes make the whole name count: "HallSpeedMax" does
    // not also select a field named HallSpeed.
    if (values.find(fmt::format("\"{}\"", field.name)) != std::string::npos)
      tuning.Find(field.name).CopyFrom(field.value);
  }
}

void GameDataTest::FillRecord(const std::string& key, const std::string& json) {
  const auto read = ReadUserData::ParseData(SlotOf(key), json);
  if (!read) throw std::invalid_argument("cannot read " + json);
  const auto record = SlotOf(key).record;
  // Copies into the live record instead of replacing it, so whoever already holds the record sees
  // the new values. AfterLoaded then runs as it would after a real load.
  record->SavedFields().CopyFrom(read->SavedFields());
  record->AfterLoaded();
  // Marks the record as changed, so that the next save pass writes it and a reload keeps it.
  record->NeedSaveFlag = true;
  Bag::Clear();
}

std::string GameDataTest::RecordJson(const std::string& key) {
  return JsonUtil::Write(SlotOf(key).record->SavedFields());
}

void GameDataTest::SetGoods(const std::string& goodsId, int64_t amount) { BagSetUp::SetAmount(goodsId, amount); }

int64_t GameDataTest::Goods(const std::string& goodsId) {
  return GameDataMgr::_InBagItemUserData()->GetAmountById(goodsId);
}

void GameDataTest::PassTime(double seconds) {
  constexpr double kPlayedSeconds = 2;
  // PassTime(605) skips 603 seconds at once and plays the last 2 as frames. Up to 2 seconds are
  // played in full, with a skip of 0.
  const double played = std::min(seconds, kPlayedSeconds);
  Host::SkipTime(seconds - played);
  for (double time = 0; time < played; time += Frame::kVirtualSeconds) {
    Frame::Step();
    // No running game calls these two here, so the loop does it after each frame.
    GameDataMgr::Instance()->Update(Frame::kVirtualSeconds);
    TimerMgr::Instance()->Update();
  }
}
