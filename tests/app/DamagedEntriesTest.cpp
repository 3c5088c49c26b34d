// Every record the game saves, damaged in both of its copies by one kind of misplaced value at a time: an entry that is
// not of its list's or map's kind, a key that comes twice, a text without end. The player is told once, and the game
// starts on that launch and plays.

#include <nlohmann/json.hpp>

#include "app/GameMgr.h"
#include "core/FileUtil.h"
#include "core/JsonUtil.h"
#include "core/SqlMgr.h"
#include "data/player/PlayerUserData.h"
#include "data/save/ReadUserData.h"
#include "data/save/SLTools.h"
#include "data/save/SaveLayout.h"
#include "drive/AdvancedGame.h"
#include "drive/BusTourSetUp.h"
#include "drive/Driver.h"
#include "drive/NewGame.h"
#include "drive/TempFolder.h"
#include "drive/monkey/Monkey.h"
#include "engine/base/Files.h"
#include "minigames/bustour/model/BusTourGroupUserData.h"
#include "support/TestSupport.h"

namespace {

namespace fs = std::filesystem;
using Json = nlohmann::ordered_json;

constexpr char kNoticeShows[] = "visible \"Part of your save was damaged\" in Pop_CommonTip";

// Stands for the damaged value in the JSON until it is written out as text, which may be no JSON value at all.
constexpr char kMisplacedMark[] = "\"@@damage@@\"";

// A kind of damage: false when the record, as `read`, has nothing that it applies to.
using Misplace = std::function<bool(Value read, Json&)>;

const std::string kMisplacedMarkValue = std::string(kMisplacedMark).substr(1, std::strlen(kMisplacedMark) - 2);

// The first entry of every list and map, however deep, is marked.
bool MarkFirstEntries(Value read, Json& json) {
  bool changed = false;
  switch (read.Kind()) {
    case ValueKind::Nullable:
      return read.Target() && MarkFirstEntries(read.Target(), json);
    case ValueKind::Record:
      for (const Field& field : read.Fields()) {
        const auto member = json.find(std::string(field.name));
        if (member != json.end()) changed = MarkFirstEntries(field.value, *member) || changed;
      }
      return changed;
    case ValueKind::List:
      for (size_t i = 0; i < read.Count() && i < json.size(); ++i) MarkFirstEntries(read.At(i), json[i]);
      break;
    case ValueKind::Map:
      read.ForEachEntry([&](const std::string& key, Value entry) {
        if (const auto found = json.find(key); found != json.end()) MarkFirstEntries(entry, *found);
      });
      break;
    default:
      return false;
  }
  if (json.empty()) return false;
  json.front() = kMisplacedMarkValue;
  return true;
}

bool HasMembers(Value, Json& record) { return !record.empty(); }

// Every text, ids and names among them, goes on for 4 KB more.
bool LengthenTexts(Value, Json& record) {
  bool changed = false;
  const std::function<void(Json&)> visit = [&](Json& value) {
    if (value.is_structured()) {
      for (Json& inner : value) visit(inner);
    } else if (value.is_string()) {
      value = value.get<std::string>() + std::string(4096, 'x');
      changed = true;
    }
  };
  visit(record);
  return changed;
}

// The JSON text of `value` in which every object, the record too, ends with its first member once more.
std::string WithFirstKeysTwice(const Json& value) {
  if (value.is_array()) {
    std::string text = "[";
    for (const Json& entry : value) text += (text.size() > 1 ? "," : "") + WithFirstKeysTwice(entry);
    return text + "]";
  }
  if (!value.is_object()) return value.dump();
  std::string text = "{";
  for (const auto& [key, member] : value.items()) {
    text += (text.size() > 1 ? "," : "") + Json(key).dump() + ":" + WithFirstKeysTwice(member);
  }
  if (!value.empty()) text += "," + Json(value.begin().key()).dump() + ":" + WithFirstKeysTwice(value.front());
  return text + "}";
}

// Where the 20 MB name goes.
constexpr char kNameMember[] = "m_TravelAgencyName";

// An agency name of 20 MB.
bool LengthenName(Value, Json& record) {
  if (!record.contains(kNameMember)) return false;
  record[kNameMember] = record[kNameMember].get<std::string>() + std::string(20 << 20, 'x');
  return true;
}

struct Misplacement {
  Misplace damage;
  std::function<std::string(const Json&)> written;
  bool alwaysFound = false;  // Whether every text that it changes is damaged; else the sound reading says.
};

// The marks written out as `bad`, which may be no JSON value at all.
std::function<std::string(const Json&)> MarksAs(const std::string& bad) {
  return [bad](const Json& record) {
    std::string text = record.dump();
    for (size_t at = text.find(kMisplacedMark); at != std::string::npos;
         at = text.find(kMisplacedMark, at + bad.size())) {
      text.replace(at, std::strlen(kMisplacedMark), bad);
    }
    return text;
  };
}

const std::map<std::string, Misplacement> kMisplacements = {
    {"ANumber", {&MarkFirstEntries, MarksAs("1")}},
    {"AText", {&MarkFirstEntries, MarksAs(R"("x")")}},
    {"AListInAList", {&MarkFirstEntries, MarksAs("[[]]")}},
    {"NestedTenThousandDeep", {&MarkFirstEntries, MarksAs(std::string(10000, '[') + std::string(10000, ']'))}},
    {"AKeyTwice", {&HasMembers, &WithFirstKeysTwice, true}},
    {"EndlessTexts", {&LengthenTexts, [](const Json& record) { return record.dump(); }, true}},
    {"AnEndlessName", {&LengthenName, [](const Json& record) { return record.dump(); }, true}},
};

class DamagedEntriesTest : public testing::TestWithParam<std::string> {
 protected:
  // The advanced agency with a bus trip under way, saved whole.
  static void SetUpTestSuite() {
    Driver driver;
    InChildProcess([&] {
      StartAdvancedGame(driver, 2);
      StartBusTrip("TAStore_1001", "TG1001");
      driver.Until("visible Window_BusTourGroup", 10);
      driver.Wait(5);
      driver.Quit();
    });
    const std::string player = FileUtil::ReadFileByPath(Host::DataDir() / "korvane/ZQVData/PlayerUserData");
    agencyName = Json::parse(SaveLayout::Restore(SLTools::PlainText(player)))[kNameMember];
    intact = new TempFolder;
    fs::copy(Host::DataDir(), intact->Path(), fs::copy_options::recursive);
  }
  static void TearDownTestSuite() {
    delete intact;
    intact = nullptr;
  }

  // Both copies of the record hold `text` at the next launch, which is played.
  void Launch(const std::string& key, const std::string& text, bool damaged) {
    fs::remove_all(data);
    fs::copy(intact->Path(), data, fs::copy_options::recursive);
    InChildProcess([&] {
      const ExpectedError anyError("");
      LogError("complaints are allowed from here on");
      SqlMgr::Instance()->Init();
      SqlMgr::Instance()->SetString(key, text);
      SqlMgr::Instance()->Clear();
      WriteFileAtomically(saves / key, text);
      ReachTitle(driver);
      driver.Tap("Window_Start/Start");
      driver.Until([&] { return driver.Holds(kNoticeShows) || GameMgr::IsGameInied; });
      const bool told = driver.Holds(kNoticeShows);
      if (told) {
        driver.Tap("Pop_CommonTip.m_UIBtn_Agreen");
        driver.Until(std::string("not ") + kNoticeShows);
      }
      driver.Until([] { return GameMgr::IsGameInied; });
      driver.Until("hidden UITransitions/Curtain");
      EXPECT_EQ(told, damaged);
      EXPECT_EQ(std::ranges::count(ReadUserData::SetAside(), key), damaged ? 1 : 0);
      Monkey monkey(driver, 1);
      monkey.FindWayBack();
      for (int i = 0; i < 20 && !Host::ExitCode(); ++i) monkey.Act();
      EXPECT_TRUE(Host::FailureMessage().empty()) << Host::FailureMessage();
      // A name is at most what the naming screen takes, with the widest ending it adds.
      const std::string name = GameDataMgr::_PlayerUserData()->travelAgencyName();
      EXPECT_TRUE(name.starts_with(agencyName)) << name.substr(0, 100);
      EXPECT_LE(name.size(), PlayerUserData::kMaxNameWidth + std::strlen(" Travel"));
      driver.Expect(std::string("not ") + kNoticeShows);
      driver.Quit();
    });
    if (damaged) EXPECT_EQ(FileUtil::ReadFileByPath(saves / (key + ".unreadable")), text) << "it is kept aside";
  }

  static TempFolder* intact;
  static std::string agencyName;
  const fs::path data = Host::DataDir(), saves = data / "korvane/ZQVData";
  Driver driver;
};

TempFolder* DamagedEntriesTest::intact = nullptr;
std::string DamagedEntriesTest::agencyName;

TEST_P(DamagedEntriesTest, EveryRecordTellsThePlayerOnceAndTheGameStarts) {
  const Misplacement& kind = kMisplacements.at(GetParam());
  int damaged = 0;
  for (const std::string& key : RecordSlot::Keys()) {
    SCOPED_TRACE(key);
    const RecordSlot& slot = *RecordSlot::Find(key);
    const std::string json =
        SaveLayout::Restore(SLTools::PlainText(FileUtil::ReadFileByPath(intact->Path() / "korvane/ZQVData" / key)));
    const auto read = slot.Create();
    ASSERT_TRUE(JsonUtil::Read(json, read->SavedFields(), key, JsonUtil::NullEntries::Drop, JsonUtil::kMaxSavedText));
    Json record = Json::parse(json);
    if (!kind.damage(read->SavedFields(), record)) continue;
    ++damaged;
    const std::string text = kind.written(record);
    Launch(key, text, kind.alwaysFound || !ReadUserData::ParseData(slot, text));
    if (key == "BusTourGroupUserData" && GetParam() == "ANumber") {
      ASSERT_TRUE(record["m_CurInBusTourGroupData"].is_object());
      EXPECT_EQ(record["m_CurInBusTourGroupData"]["m_InBusTourGroupStationDataL"][0], kMisplacedMarkValue)
          << "a trip whose first station is not one is among them";
    }
  }
  EXPECT_GE(damaged, GetParam() == "AnEndlessName" ? 1 : 20);
}

INSTANTIATE_TEST_SUITE_P(Damage, DamagedEntriesTest, testing::ValuesIn([] {
                           std::vector<std::string> names;
                           for (const auto& entry : kMisplacements) names.push_back(entry.first);
                           return names;
                         }()),
                         [](const auto& each) { return each.param; });

}  // namespace
