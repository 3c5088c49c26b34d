// Saved records whose both copies are damaged: what is read stays, what the tables cannot show goes, and what is
// loaded stays within the tables and the clock.

#include <nlohmann/json.hpp>

#include "core/Collections.h"
#include "core/FileUtil.h"
#include "core/JsonUtil.h"
#include "core/SqlMgr.h"
#include "core/TimeHelper.h"
#include "data/GameSettings.h"
#include "data/daily/DailyUserData.h"
#include "data/draws/LotteryDailyUserDataArgs.h"
#include "data/goods/InBagItemCfgs.h"
#include "data/goods/InBagItemUserData.h"
#include "data/save/GameDataSaveHelper.h"
#include "data/save/LoadedBounds.h"
#include "data/save/ReadUserData.h"
#include "data/save/SLTools.h"
#include "data/save/SaveLayout.h"
#include "hall/model/AffectUserData.h"
#include "hall/model/AssistantCfgs.h"
#include "hall/model/AssistantUserData.h"
#include "hall/model/DailySpCusUserDataArgs.h"
#include "hall/model/TALvUserData.h"
#include "hall/model/TravelAgencyLvCfgs.h"
#include "minigames/bustour/model/BusTourGroupUserData.h"
#include "progression/observers/TravelLvObserver.h"
#include "support/GameDataTest.h"
#include "tourguides/model/DailyTGroupUserDataArgs.h"
#include "tourguides/model/TGCfgs.h"
#include "tourguides/model/TGUserData.h"
#include "tourguides/model/TGroupCfgs.h"
#include "tourney/model/TourneyCfgs.h"
#include "tourney/model/TourneyUserData.h"
#include "worldmap/model/RouteUserData.h"
#include "worldmap/model/ServiceSkillCfgs.h"
#include "worldmap/model/ServiceSkillUserData.h"
#include "worldmap/model/SpawnAreaCfgs.h"
#include "worldmap/model/SpotServiceCfgs.h"
#include "worldmap/model/TAStoreCfgs.h"
#include "worldmap/model/WorldMapTuning.h"

namespace {

namespace fs = std::filesystem;
using Json = nlohmann::ordered_json;

// A member or entry of a compact JSON object or list: its key (a list's index as text) and where its value lies.
struct Part {
  std::string key;
  size_t begin = 0, end = 0;
};

size_t EndOfValue(const std::string& text, size_t at) {
  int depth = 0;
  for (; at < text.size(); ++at) {
    const char c = text[at];
    if (c == '"') {
      for (++at; at < text.size() && text[at] != '"'; ++at) at += text[at] == '\\';
      if (depth == 0) return at + 1;
    } else if (c == '{' || c == '[') {
      ++depth;
    } else if (c == '}' || c == ']') {
      if (--depth <= 0) return depth == 0 ? at + 1 : at;
    } else if (c == ',' && depth == 0) {
      return at;
    }
  }
  return at;
}

// The parts of the object or list that starts at `at`.
std::vector<Part> PartsOf(const std::string& text, size_t at) {
  std::vector<Part> parts;
  const bool isObject = text[at] == '{';
  for (++at; at < text.size() && text[at] != '}' && text[at] != ']'; ++at) {
    Part part{std::to_string(parts.size())};
    if (isObject) {
      const size_t keyEnd = text.find("\":", at);
      part.key = text.substr(at + 1, keyEnd - at - 1);
      at = keyEnd + 2;
    }
    part.begin = at;
    part.end = at = EndOfValue(text, at);
    parts.push_back(part);
    if (text[at] != ',') break;
  }
  return parts;
}

const Json& Entry(const Json& value, const std::string& key) {
  return value.is_array() ? value.at(std::stoul(key)) : value.at(key);
}

class DamagedRecordsTest : public GameDataTest {
 protected:
  // The agency well on: every store built with its routes signed, services and guides levelled, a bus trip and a
  // tourney run under way, tour groups waiting, and money.
  static void Advance() {
    const auto world = GameDataMgr::_RouteUserData();
    std::vector<std::string> stores;
    for (const auto& store : GameDataMgr::TAStoreCfgs()->datas) stores.push_back(store->ID);
    for (const std::string& store : stores) world->BuildTAStore(store);
    world->OnTAStoreBuildedWaiteCheck(stores);
    world->OnTAStoreBuilded(stores);
    world->SetSpawnArea(GameDataMgr::SpawnAreaCfgs()->datas.at(0)->ID);
    for (const auto& store : GameDataMgr::TAStoreCfgs()->datas) {
      for (const auto& route : store->TravelRouteCfgs) world->OnFindRoute(route->ID);
    }
    for (const auto& service : GameDataMgr::SpotServiceCfgs()->datas) world->GetSpotServiceData(service->ID)->SetLv(1);
    world->SetGetServiceCount(4);
    for (const auto& guide : GameDataMgr::TGCfgs()->datas) {
      if (GameDataMgr::_TGUserData()->GetTGUserData(guide->ID))
        GameDataMgr::_TGUserData()->SetTGLv(guide->ID, std::min<int64_t>(5, guide->GetMaxLevel()));
    }
    GameDataMgr::_AffectUserData()->SetVehicleCusNumLimit(12);
    const auto bus = GameDataMgr::_BusTourGroupUserData();
    const std::string store = stores.at(0), route = GameDataMgr::TAStoreCfgs()->datas.at(0)->TravelRouteCfgs.at(0)->ID;
    for (const std::string& each : stores) bus->GetBusTourGroupTAStoreData(each)->AddTourGroupCount(2);
    bus->StartBusTourGroup(Guide(), store, 30,
                           {MakeShared<InBusTourGroupStationDataArgs>(EInBusTourGroupStationType::Start),
                            MakeShared<InBusTourGroupStationDataArgs>(EInBusTourGroupStationType::Spot, route),
                            MakeShared<InBusTourGroupStationDataArgs>(EInBusTourGroupStationType::End)});
    const auto tourney = GameDataMgr::_TourneyUserData();
    for (const auto& cup : GameDataMgr::TourneyCfgs()->datas) tourney->GetTourneyData(cup->ID)->SetBestRound(1);
    tourney->ReportTourney(Cup()->ID);
    tourney->SpawnTourneySchedule();
    const auto groups = GameDataMgr::_TGroupDispatchUserData();
    for (const auto& group : GameDataMgr::TGroupCfgs()->datas | std::views::take(3))
      groups->AddANewTGroupMission(MakeShared<TGroupUserDataArgs>(group->ID, store));
    groups->SaveData();
    SetGoods("goods_money", 5150);
    SetGoods("goods_diamond", 320);
    PassTime(1);
  }

  static std::string Guide() { return GameDataMgr::TGCfgs()->datas.at(0)->ID; }
  static Json JsonOf(const std::string& key) { return Parsed(RecordJson(key)); }
  // A cup with an entry fee.
  static Shared<TourneyCfgsItem> Cup() {
    return *std::ranges::find_if(GameDataMgr::TourneyCfgs()->datas, [](const auto& cup) { return cup->Price > 0; });
  }

  // Both copies hold `text` at the next launch, which is made; what the record holds then, as a sound text.
  static std::string Relaunch(const std::string& key, const std::string& text) {
    EndRun();
    for (const auto& file : fs::directory_iterator(SLTools::persistentDataPath())) {
      if (file.path().filename().string().starts_with(key + ".unreadable")) fs::remove(file.path());
    }
    SqlMgr::Instance()->Init();
    SqlMgr::Instance()->SetString(key, text);
    FileUtil::WriteFileByPath(SLTools::SaveFilePath(key), text);
    StartRun();
    return RecordJson(key);
  }

  static bool SetAside(const std::string& key) { return Contains(ReadUserData::SetAside(), key); }
  // What the files hold of a record, as it wrote it.
  static Json Stored(const std::string& key) {
    return Parsed(SLTools::WithoutPass(SLTools::PlainText(ReadUserData::ReadFile(key))));
  }

  static Json Parsed(const std::string& text) {
    Json json = Json::parse(text);
    json.erase("NeedSaveFlag");
    return json;
  }
};

TEST_F(DamagedRecordsTest, EachKindKeepsWhatItsDamagedTextStillSays) {
  Advance();
  // A number of each record, which the damage below replaces.
  const std::map<std::string, std::string> numbers = {
      {"InBagItemUserData", "Capacity"},      {"RouteUserData", "m_GetServiceCount"},
      {"TGUserData", "m_SoloRecruitCount"},   {"BusTourGroupUserData", "m_InBusCusNum"},
      {"TourneyUserData", "m_NextMatchTime"}, {"TGroupDispatchUserData", "lastGenTime"},
  };
  const std::vector<std::string> notNumbers = {"NaN", "Infinity", "-Infinity", "1x", R"({"a":[1]})", R"("many")"};
  for (const auto& [key, number] : numbers) {
    SCOPED_TRACE(key);
    const std::string intact = RecordJson(key);
    const Json fresh = Parsed(JsonUtil::Write(RecordSlot::Find(key)->Create()->SavedFields()));
    ASSERT_NE(intact.find('"' + number + "\":"), std::string::npos);
    EXPECT_EQ(Parsed(Relaunch(key, intact)), Parsed(intact)) << "a sound text loads as it was";
    EXPECT_FALSE(SetAside(key));

    for (const std::string& word : notNumbers) {
      SCOPED_TRACE(word);
      const std::vector<Part> members = PartsOf(intact, 0);
      const Part value = *std::ranges::find(members, number, &Part::key);
      const std::string damaged = intact.substr(0, value.begin) + word + intact.substr(value.end);
      Json expected = Parsed(intact);
      expected[number] = fresh[number];
      EXPECT_EQ(Parsed(Relaunch(key, damaged)), expected);
      EXPECT_TRUE(SetAside(key));
      EXPECT_EQ(FileUtil::ReadFileByPath(SLTools::SaveFilePath(key) + ".unreadable"), damaged);
    }

    // Cut short: every member, and every entry of the member that was cut, read before the cut stays.
    for (const double share : {0.2, 0.5, 0.8, 0.97}) {
      SCOPED_TRACE(share);
      const size_t cut = static_cast<size_t>(static_cast<double>(intact.size()) * share);
      const Json loaded = Parsed(Relaunch(key, intact.substr(0, cut))), whole = Parsed(intact);
      EXPECT_TRUE(SetAside(key));
      int kept = 0;
      for (const Part& member : PartsOf(intact, 0)) {
        if (member.key == "NeedSaveFlag") continue;
        if (member.end < cut) {
          EXPECT_EQ(loaded.at(member.key), whole.at(member.key)) << member.key;
          ++kept;
        } else if (loaded.at(member.key).is_null() &&
                   (member.key == "m_InRaceData" || member.key == "m_CurInBusTourGroupData")) {
          // A run or trip cut short cannot be shown, and is dropped.
        } else if (member.begin < cut && (intact[member.begin] == '{' || intact[member.begin] == '[')) {
          for (const Part& entry : PartsOf(intact, member.begin)) {
            if (entry.end >= cut) break;
            EXPECT_EQ(Entry(loaded.at(member.key), entry.key), Entry(whole.at(member.key), entry.key))
                << member.key << "." << entry.key;
            ++kept;
          }
        }
      }
      if (share > 0.5) EXPECT_GT(kept, 0);
    }
  }
  // The agency still knows where it opened.
  EXPECT_FALSE(GameDataMgr::_RouteUserData()->spawnAreaID().empty());
}

// Every record writes all of its fields, so a copy that names none of its own, or holds nothing at all, is lost.
TEST_F(DamagedRecordsTest, CopiesThatHoldNothingOrAnotherRecordsTextAreLostAndToldOf) {
  Advance();
  const std::vector<std::string> keys = RecordSlot::Keys();
  for (size_t i = 0; i < keys.size(); ++i) {
    const std::string& key = keys[i];
    SCOPED_TRACE(key);
    const std::string intact = RecordJson(key), other = RecordJson(keys[(i + 1) % keys.size()]);
    Relaunch(key, intact);
    EXPECT_FALSE(SetAside(key)) << "a sound text names fields of its own";
    for (const std::string& lost : {other, std::string(), std::string("{}")}) {
      Relaunch(key, lost);
      EXPECT_TRUE(SetAside(key)) << lost.substr(0, 40);
    }
    Relaunch(key, intact);
  }
}

TEST_F(DamagedRecordsTest, ATripRunOrGroupThatTheTablesCannotShowIsDroppedWithWhatItCostGivenBack) {
  Advance();
  const std::string trip = RecordJson("BusTourGroupUserData");
  const std::string store = GameDataMgr::TAStoreCfgs()->datas.at(0)->ID;
  const auto bus = [] { return GameDataMgr::_BusTourGroupUserData(); };
  const int64_t seated = bus()->inBusCusNum(), tours = bus()->GetBusTourGroupTAStoreData(store)->tourGroupCount();
  ASSERT_GT(seated, 0);
  Json json = Json::parse(trip);
  const auto relaunchBus = [&](const std::function<void(Json&)>& damage) {
    Json damaged = json;
    damage(damaged["m_CurInBusTourGroupData"]);
    Relaunch("BusTourGroupUserData", damaged.dump());
  };

  // Not yet left the start: the passengers stay on the bus, and the tour does not count.
  relaunchBus([&](Json& trip) { trip["m_TAStoreCfgID"] = "TAStore_9999"; });
  EXPECT_FALSE(bus()->curInBusTourGroupData());
  EXPECT_EQ(bus()->inBusCusNum(), seated);
  EXPECT_TRUE(bus()->NeedSaveFlag);
  relaunchBus([&](Json& trip) { trip["m_TGCfgID"] = "TG_9999"; });
  EXPECT_FALSE(bus()->curInBusTourGroupData());
  EXPECT_EQ(bus()->inBusCusNum(), seated);
  EXPECT_EQ(bus()->GetBusTourGroupTAStoreData(store)->tourGroupCount(), tours - 1);
  // Under way: the trip is over.
  relaunchBus([&](Json& trip) {
    trip["m_InBusTourGroupStationDataL"][0]["m_StationStatus"] = 3;
    trip["m_InBusTourGroupStationDataL"][1]["m_RouteID"] = "Route_9999";
  });
  EXPECT_FALSE(bus()->curInBusTourGroupData());
  EXPECT_EQ(bus()->inBusCusNum(), 0);
  relaunchBus([&](Json& trip) {
    for (Json& station : trip["m_InBusTourGroupStationDataL"]) station["m_StationStatus"] = 3;
  });
  EXPECT_FALSE(bus()->curInBusTourGroupData()) << "no station is left to show";
  relaunchBus([](Json&) {});
  ASSERT_TRUE(bus()->curInBusTourGroupData());
  EXPECT_EQ(bus()->inBusCusNum(), seated);

  // A tourney run that the tables lack gives its entry fee back unless a round of it was played.
  const Json run = Json::parse(RecordJson("TourneyUserData"));
  const int64_t money = Goods("goods_money");
  const auto relaunchTourney = [&](bool played) {
    Json damaged = run;
    Json& rounds = damaged["m_InRaceData"]["m_InRaceRoundDataDic"];
    Json& first = rounds.begin().value();
    first["m_CompeteTAID"] = "EnemyTA_9999";
    if (played) first["m_Status"] = 0;
    Relaunch("TourneyUserData", damaged.dump());
    EXPECT_FALSE(GameDataMgr::_TourneyUserData()->inRaceData());
  };
  relaunchTourney(true);
  EXPECT_EQ(Goods("goods_money"), money);
  relaunchTourney(false);
  EXPECT_EQ(Goods("goods_money"), money + Cup()->Price);

  // Tour groups at a store that the tables do not know.
  Json groups = Json::parse(RecordJson("TGroupDispatchUserData"));
  const size_t count = groups["m_TGroupUserDataArgsL"].size();
  ASSERT_GT(count, 0);
  groups["m_TGroupUserDataArgsL"][0]["taStoreID"] = "TAStore_9999";
  Relaunch("TGroupDispatchUserData", groups.dump());
  EXPECT_EQ(GameDataMgr::_TGroupDispatchUserData()->missions().size(), count - 1);
}

// Notes every object of a JSON text that holds a key twice.
class RepeatedKeys : public nlohmann::json_sax<Json> {
 public:
  std::vector<std::string> found;

  bool start_object(size_t) override { return m_Keys.emplace_back(), true; }
  bool end_object() override { return m_Keys.pop_back(), true; }
  bool key(string_t& name) override {
    if (!m_Keys.back().insert(name).second) found.push_back(name);
    return true;
  }
  bool null() override { return true; }
  bool boolean(bool) override { return true; }
  bool number_integer(number_integer_t) override { return true; }
  bool number_unsigned(number_unsigned_t) override { return true; }
  bool number_float(number_float_t, const string_t&) override { return true; }
  bool string(string_t&) override { return true; }
  bool binary(binary_t&) override { return true; }
  bool start_array(size_t) override { return true; }
  bool end_array() override { return true; }
  bool parse_error(size_t, const std::string&, const nlohmann::detail::exception&) override { return false; }

 private:
  std::vector<std::set<std::string>> m_Keys;
};

TEST_F(DamagedRecordsTest, NoRecordTheGameWritesHoldsAKeyTwiceAndOneThatDoesIsDamage) {
  Advance();
  PassTime(GameDataSaveHelper::kFilesInterval + 1);
  int checked = 0;
  for (const std::string& key : RecordSlot::Keys()) {
    SCOPED_TRACE(key);
    for (const std::string& stored : {ReadUserData::ReadSql(key), ReadUserData::ReadFile(key)}) {
      if (stored.empty()) continue;  // Not written since the game began.
      ++checked;
      const std::string arranged = SLTools::PlainText(stored);
      for (const std::string& text : {arranged, SaveLayout::Restore(arranged)}) {
        RepeatedKeys repeated;
        ASSERT_TRUE(Json::sax_parse(text, &repeated));
        EXPECT_THAT(repeated.found, testing::IsEmpty());
      }
    }
  }
  EXPECT_GE(checked, 40);

  // The first of two keys stays, in any case, and the player is told.
  Json agency = Json::parse(RecordJson("TALvUserData"));
  agency["m_Lv"] = 3;
  const std::string levels = agency.dump();
  for (const char* again : {"m_Lv", "M_LV"}) {
    SCOPED_TRACE(again);
    Relaunch("TALvUserData", levels.substr(0, levels.size() - 1) + ",\"" + again + "\":0}");
    EXPECT_EQ(GameDataMgr::_TALvUserData()->lv(), 3);
    EXPECT_TRUE(SetAside("TALvUserData"));
  }
}

TEST_F(DamagedRecordsTest, LoadedLevelsCountsAndTimesStayWithinTheTablesAndTheClockAndAreSavedSo) {
  Advance();
  const auto& storeRow = GameDataMgr::TAStoreCfgs()->datas.at(0);
  const std::string high = storeRow->TravelRouteCfgs.at(0)->ID, low = storeRow->TravelRouteCfgs.at(1)->ID;
  Json world = Json::parse(RecordJson("RouteUserData"));
  world["m_RouteDataD"][high]["m_Lv"] = 1'000'000'000'000;
  world["m_RouteDataD"][low]["m_Lv"] = -5;
  world["m_RouteDataD"][low]["m_NextOpenUpTime"] = 1'000'000'000'000'000;
  world["m_GetServiceCount"] = -100;
  Relaunch("RouteUserData", world.dump());
  EXPECT_EQ(GameDataMgr::_RouteUserData()->GetRouteLv(high), storeRow->TravelRouteCfgs.at(0)->GetMaxLv());
  EXPECT_EQ(GameDataMgr::_RouteUserData()->GetRouteLv(low), 0);
  EXPECT_LE(GameDataMgr::_RouteUserData()->GetRouteData(low)->nextOpenUpTime(),
            TimeHelper::GetServerTime() + Tuning<WorldMapTuning>()->OpenUpGameCD);
  EXPECT_EQ(GameDataMgr::_RouteUserData()->getServiceCount(), 0);
  EXPECT_TRUE(SetAside("RouteUserData")) << "values beyond the tables are damage, and the player is told";

  Json tourney = Json::parse(RecordJson("TourneyUserData"));
  tourney["m_TourneyUserDataArgsL"][Cup()->ID]["m_BestRound"] = 999;
  tourney["m_NextMatchTime"] = -1'000'000'000'000'000;
  Relaunch("TourneyUserData", tourney.dump());
  int64_t lastRound = 0;
  for (const auto& round : Cup()->RoundCfgs) lastRound = std::max(lastRound, round->Order);
  EXPECT_EQ(GameDataMgr::_TourneyUserData()->GetTourneyData(Cup()->ID)->bestRound(), lastRound);

  Json bag = Json::parse(RecordJson("InBagItemUserData"));
  bag["Capacity"] = -1;
  Relaunch("InBagItemUserData", bag.dump());
  EXPECT_EQ(GameDataMgr::_InBagItemUserData()->capacity(), InBagItemUserData::kCapacity);
  EXPECT_EQ(Goods("goods_money"), 5150);

  Json guides = Json::parse(RecordJson("TGUserData"));
  guides["m_TGInfoD"][Guide()]["m_Lv"] = 1'000'000'000'000;
  guides["m_TGInfoD"]["TG_9999"] = guides["m_TGInfoD"][Guide()];
  Relaunch("TGUserData", guides.dump());
  EXPECT_EQ(GameDataMgr::_TGUserData()->GetTGLv(Guide()), GameDataMgr::TGCfgs()->GetConfig(Guide())->GetMaxLevel());

  // What was brought within range is what the next launch finds.
  PassTime(GameDataSaveHelper::kFilesInterval + 1);
  const auto onDisk = [](const char* key) { return Json::parse(SLTools::PlainText(ReadUserData::ReadFile(key))); };
  EXPECT_EQ(onDisk("RouteUserData")["m_RouteDataD"][high]["m_Lv"], storeRow->TravelRouteCfgs.at(0)->GetMaxLv());
  EXPECT_EQ(onDisk("RouteUserData")["m_RouteDataD"][low]["m_Lv"], 0);
  EXPECT_EQ(onDisk("RouteUserData")["m_GetServiceCount"], 0);
  EXPECT_EQ(onDisk("TourneyUserData")["m_TourneyUserDataArgsL"][Cup()->ID]["m_BestRound"], lastRound);
  EXPECT_EQ(onDisk("TourneyUserData")["m_NextMatchTime"], 0);
  EXPECT_EQ(onDisk("InBagItemUserData")["Capacity"], InBagItemUserData::kCapacity);
  EXPECT_FALSE(onDisk("TGUserData")["m_TGInfoD"].contains("TG_9999"));
}

TEST_F(DamagedRecordsTest, EveryLoadedNumberStaysWithinBoundsThatNoSumOfThemOverflows) {
  Advance();
  // Sound saves load as they were, and nobody is told of damage.
  for (const std::string& key : RecordSlot::Keys()) {
    SCOPED_TRACE(key);
    const std::string intact = RecordJson(key);
    EXPECT_EQ(Parsed(Relaunch(key, intact)), Parsed(intact));
    EXPECT_FALSE(SetAside(key));
  }

  constexpr int64_t kLowest = std::numeric_limits<int64_t>::min(), kHighest = std::numeric_limits<int64_t>::max();
  struct Case {
    std::string key;
    Json::json_pointer field;
    Json damaged, loaded;
  };
  const std::vector<Case> cases = {
      {"AffectUserData", Json::json_pointer("/m_AddLeafletLimit"), kLowest, 0},
      {"AffectUserData", Json::json_pointer("/m_PerMinOnlineOrder"), kHighest, LoadedBounds::kMost},
      {"AffectUserData", Json::json_pointer("/m_CounterIntv"), "NaN", 0.0},
      {"AffectUserData", Json::json_pointer("/m_SubSignCusIntv"), -1e300, 0.0},
      {"DailyUserData", Json::json_pointer("/_LotteryDailyUserDataArgs/m_ADLotteryCount"), kLowest, 0},
      {"DailyUserData", Json::json_pointer("/_LotteryDailyUserDataArgs/m_LotteryCount"), -1, 0},
      {"StoryChatUserData", Json::json_pointer("/m_NextChatTime"), kLowest, 0},
      {"ViewHallUserData", Json::json_pointer("/m_LastSpeedPowerTime"), kLowest, 0},
      {"ViewHallUserData", Json::json_pointer("/m_CurSpeedPower"), "Infinity",
       static_cast<double>(LoadedBounds::kMost)},
      {"TempUserData", Json::json_pointer("/datas/GameTotalTimeKey"), std::to_string(kLowest), "0"},
      {"TempUserData", Json::json_pointer("/datas/TotalUpLvTGCount"), "99999999999999999999999",
       std::to_string(LoadedBounds::kMost)},
      {"TempUserData", Json::json_pointer("/datas/TotalEarnMoney"), "-1", "0"},
      {"TGUserData", Json::json_pointer("/m_SoloRecruitCount"), std::numeric_limits<int>::max(),
       LoadedBounds::kMostNarrow},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(each.key + each.field.to_string() + " = " + each.damaged.dump());
    Json record = Parsed(RecordJson(each.key));
    // The temporary record takes keys that it lacks.
    ASSERT_TRUE(record.contains(each.field) || each.key == "TempUserData");
    record[each.field] = each.damaged;
    EXPECT_EQ(Parsed(Relaunch(each.key, record.dump()))[each.field], each.loaded);
    EXPECT_TRUE(SetAside(each.key)) << "the player is told";
    EXPECT_TRUE(FileUtil::FileExists(SLTools::SaveFilePath(each.key) + ".unreadable")) << "what was damaged is kept";
    // Brought within bounds, the record is saved so: the next launch finds nothing to tell.
    PassTime(GameDataSaveHelper::kFilesInterval + 1);
    SaveAndReload();
    EXPECT_EQ(Parsed(RecordJson(each.key))[each.field], each.loaded);
    EXPECT_FALSE(SetAside(each.key));
  }
}

// What the game writes of a record before its first set-up, as when the player quits before the game starts, is what
// a fresh record holds, such as the special customers' last leave time at the largest number: no damage. The set-up
// then reaches the disk as it was made, and loads as it was.
TEST_F(DamagedRecordsTest, WhatAFreshRecordHoldsIsNoDamageAndWhatItsSetUpWritesLoadsAsItWas) {
  for (const std::string& key : RecordSlot::Keys()) {
    SCOPED_TRACE(key);
    Relaunch(key, JsonUtil::Write(RecordSlot::Find(key)->Create()->SavedFields()));
    EXPECT_FALSE(SetAside(key));
    EXPECT_FALSE(FileUtil::FileExists(SLTools::SaveFilePath(key) + ".unreadable"));
    PassTime(GameDataSaveHelper::kFilesInterval + 1);
    const Json setUp = Parsed(RecordJson(key));
    EXPECT_EQ(Stored(key), setUp);
    SaveAndReload();
    EXPECT_EQ(Parsed(RecordJson(key)), setUp);
    EXPECT_FALSE(SetAside(key));
  }
}

// A daily part that the saved daily record lacks, as one saved before the part existed, is built anew and set up on
// today's day while the others stand, and nobody is told of damage. Lost with the end of a text cut short, it is set up
// as new too, and only the cut is damage.
TEST_F(DamagedRecordsTest, ADailyPartMissingFromTheSavedRecordIsSetUpAsNewAndIsNoDamage) {
  GameDataMgr::_DailyUserData()->Get<LotteryDailyUserDataArgs>()->SetLotteryCount(4);
  GameDataMgr::_DailyUserData()->Get<DailySpCusUserDataArgs>()->AddBuffSpCount(2);
  const std::string intact = RecordJson("DailyUserData");
  const Json whole = Parsed(intact);
  std::vector<Part> parts;
  for (const Part& member : PartsOf(intact, 0)) {
    if (whole.contains(member.key) && whole.at(member.key).is_object()) parts.push_back(member);
  }
  ASSERT_GE(parts.size(), 8u);
  const auto expectSetUpAsNew = [&](const Json& loaded, const Part& lost) {
    for (const Part& part : parts) {
      if (part.key == lost.key) {
        EXPECT_EQ(loaded.at(part.key).at("m_NextDayStamp"), whole.at(part.key).at("m_NextDayStamp")) << "today's";
        // The set-up leaves none of a fresh part's numbers beyond the bounds, such as the last leave time.
        for (const auto& [name, number] : loaded.at(part.key).items()) {
          if (number.is_number_integer()) EXPECT_LE(number.get<int64_t>(), LoadedBounds::kMost) << name;
        }
      } else if (part.begin < lost.begin) {
        EXPECT_EQ(loaded.at(part.key), whole.at(part.key)) << part.key;
      }
    }
  };
  for (const Part& lost : parts) {
    SCOPED_TRACE(lost.key);
    Json lacking = whole;
    lacking.erase(lost.key);
    expectSetUpAsNew(Parsed(Relaunch("DailyUserData", lacking.dump())), lost);
    EXPECT_FALSE(SetAside("DailyUserData"));
    EXPECT_FALSE(FileUtil::FileExists(SLTools::SaveFilePath("DailyUserData") + ".unreadable"));
    PassTime(GameDataSaveHelper::kFilesInterval + 1);
    const Json setUp = Parsed(RecordJson("DailyUserData"));
    EXPECT_EQ(Stored("DailyUserData"), setUp) << "the set-up reaches the disk as it was made";
    SaveAndReload();
    EXPECT_EQ(Parsed(RecordJson("DailyUserData")), setUp);
    EXPECT_FALSE(SetAside("DailyUserData"));

    const CapturedLog log;
    expectSetUpAsNew(Parsed(Relaunch("DailyUserData", intact.substr(0, lost.begin))), lost);
    EXPECT_TRUE(SetAside("DailyUserData"));
    EXPECT_FALSE(log.Contains("as loaded is out of range")) << "only the cut is damage";
  }
}

TEST_F(DamagedRecordsTest, ALevelOrStatusOutOfTheTablesComesBackToWhatTheRestOfTheSaveShows) {
  Advance();
  // The agency's level: the one its scores reach, without a level-up.
  int64_t reached = 0;
  for (const auto& row : GameDataMgr::TravelAgencyLvCfgs()->datas) {
    if (GameDataMgr::_AffectUserData()->mainTAScore() >= row->MainTAScore &&
        GameDataMgr::_TGUserData()->GetTotalTGScore() >= row->TGScore &&
        GameDataMgr::_RouteUserData()->GetCurTotalSpotScoreValue() >= row->SpotScore)
      reached = std::max(reached, row->Lv);
  }
  for (const int64_t level : {int64_t{-1}, std::numeric_limits<int64_t>::min(), int64_t{0}, int64_t{999}}) {
    SCOPED_TRACE(level);
    Relaunch("TALvUserData", fmt::format(R"({{"m_Lv":{}}})", level));
    EXPECT_TRUE(SetAside("TALvUserData"));
    EXPECT_EQ(GameDataMgr::_TALvUserData()->lv(), 1) << "the lowest row, until the scores are known";
    const auto observer = MakeShared<TravelLvObserver>();
    EXPECT_EQ(GameDataMgr::_TALvUserData()->lv(), reached);
    EXPECT_EQ(JsonOf("TALvUserData")["m_Lv"], reached);
  }

  // An assistant's level: the one its new mark names.
  const auto& assistant = GameDataMgr::AssistantCfgs()->datas.at(0);
  const int64_t most = assistant->GetMaxLv();
  ASSERT_GE(most, 2);
  GameDataMgr::_AssistantUserData()->UpLvAssistant(assistant->ID, 2);
  const Json staff = JsonOf("AssistantUserData");
  const auto relaunchStaff = [&](const Json& lv, const std::string& mark) {
    Json damaged = staff;
    damaged["m_AssistantDataD"][assistant->ID]["lv"] = lv;
    if (!mark.empty()) damaged["m_AssistantDataD"][assistant->ID]["isLvNew"] = mark;
    Relaunch("AssistantUserData", damaged.dump());
    EXPECT_TRUE(SetAside("AssistantUserData"));
    return GameDataMgr::_AssistantUserData()->GetTargetLevel(assistant->ID);
  };
  for (const int64_t lv : {int64_t{-1}, std::numeric_limits<int64_t>::min(), most + 1, int64_t{1'000'000'000'000}}) {
    EXPECT_EQ(relaunchStaff(lv, ""), 2) << lv;
  }
  EXPECT_EQ(relaunchStaff(-1, "x"), 0) << "with its mark damaged too, the least";
  EXPECT_EQ(relaunchStaff(most + 1, "x"), most) << "or the most";

  // A store's status: a built store stays built, one under way stays under way, and none is built by it.
  const auto world = [] { return GameDataMgr::_RouteUserData(); };
  const std::string built = GameDataMgr::TAStoreCfgs()->datas.at(0)->ID,
                    last = GameDataMgr::TAStoreCfgs()->datas.back()->ID;
  ASSERT_NE(built, last);
  Json map = JsonOf("RouteUserData");
  map["m_TAStoreDataD"][last]["m_Status"] = static_cast<int>(ETAStoreStatus::InBuilding);
  map["m_TAStoreDataD"][last]["m_BuildEndTime"] = TimeHelper::GetServerTime() + 600;
  for (const int status : {-1, 4, 1'000'000}) {
    SCOPED_TRACE(status);
    Json damaged = map;
    damaged["m_TAStoreDataD"][built]["m_Status"] = status;
    damaged["m_TAStoreDataD"][last]["m_Status"] = status;
    Relaunch("RouteUserData", damaged.dump());
    EXPECT_TRUE(SetAside("RouteUserData"));
    EXPECT_EQ(world()->GetTAStoreData(built)->status(), ETAStoreStatus::AreadyBuilded);
    EXPECT_EQ(world()->GetTAStoreData(last)->status(), ETAStoreStatus::InBuilding);
    damaged["m_TAStoreDataD"][last]["m_BuildEndTime"] = 0;
    Relaunch("RouteUserData", damaged.dump());
    EXPECT_EQ(world()->GetTAStoreData(last)->status(), ETAStoreStatus::NotBuild) << "a store never begun";
  }

  // A route's status: a found route is found again, and signed when finding it signs it or it has a level.
  Json routes = JsonOf("RouteUserData");
  std::vector<std::pair<std::string, ERouteStatus>> found;
  bool signedByLevel = false;
  for (const auto& [id, route] : GameDataMgr::TAStoreCfgs()->allTravelRouteCfgD()) {
    if (!routes["m_RouteDataD"].contains(id) || routes["m_RouteDataD"][id]["m_FindTimeStamp"] == 0) continue;
    Json& saved = routes["m_RouteDataD"][id];
    // One route with open-up rounds was signed and raised a level.
    if (!signedByLevel && !route->RouteTGCfgs.empty()) saved["m_Lv"] = 1;
    const bool levelled = saved["m_Lv"] > 0;
    signedByLevel |= levelled && !route->RouteTGCfgs.empty();
    found.emplace_back(id, route->RouteTGCfgs.empty() || levelled ? ERouteStatus::Sign : ERouteStatus::Find);
    saved["m_Status"] = found.size() % 2 ? -1 : static_cast<int>(ERouteStatus::Find);
  }
  ASSERT_GT(found.size(), 2u);
  ASSERT_TRUE(signedByLevel);
  const std::string unfound = found.back().first;
  routes["m_RouteDataD"][unfound]["m_FindTimeStamp"] = 0;
  routes["m_RouteDataD"][unfound]["m_Status"] = -1;
  found.pop_back();
  Relaunch("RouteUserData", routes.dump());
  EXPECT_TRUE(SetAside("RouteUserData"));
  for (const auto& [id, status] : found) EXPECT_EQ(world()->GetRouteStatus(id), status) << id;
  EXPECT_EQ(world()->GetRouteStatus(unfound), ERouteStatus::None) << "a route never found";

  // A partner's skill: within its levels, and one the tables do not know is dropped.
  const auto& skill = GameDataMgr::ServiceSkillCfgs()->datas.at(0);
  Json skills = JsonOf("ServiceSkillUserData");
  skills["m_ServiceLvDataD"][skill->ID] = std::numeric_limits<int64_t>::max();
  skills["m_ServiceLvDataD"]["Skill_9999"] = 1;
  Relaunch("ServiceSkillUserData", skills.dump());
  EXPECT_TRUE(SetAside("ServiceSkillUserData"));
  EXPECT_EQ(GameDataMgr::_ServiceSkillUserData()->GetLv(skill->ID), skill->GetMaxLv());
  EXPECT_FALSE(JsonOf("ServiceSkillUserData")["m_ServiceLvDataD"].contains("Skill_9999"));
}

}  // namespace
