// The real game, launched on damaged saves, preferences, settings, tables and server answers. It may complain, but it
// must either play or stop with a message.

#include <nlohmann/json.hpp>

#include "core/FileUtil.h"
#include "core/net/LocalHttpService.h"
#include "data/save/SLTools.h"
#include "drive/AdvancedGame.h"
#include "drive/Driver.h"
#include "drive/TempFolder.h"
#include "drive/monkey/Monkey.h"
#include "engine/base/Files.h"
#include "support/TestSupport.h"

namespace {

namespace fs = std::filesystem;
using Json = nlohmann::ordered_json;
using Damage = std::function<std::string(std::string)>;

constexpr int kActions = 30;

// Keeps the first two thirds in bytes, rounded down, so 10 bytes become 6 and a multibyte
// character may be split.
std::string Truncate(std::string text) { return text.substr(0, text.size() * 2 / 3); }

// Flips one bit per 200 bytes and one more: a text of 1000 bytes takes 6 flips. The random source
// is given nothing but the length. The text must not be empty, as positions are taken modulo its
// size.
std::string FlipBits(std::string text) {
  RandomSource chance(text.size());
  for (size_t i = 0; i <= text.size() / 200; ++i) {
    text.at(chance.NextBits() % text.size()) ^= static_cast<char>(1 << chance.Range(0, 8));
  }
  return text;
}

// Calls `change` on containers as well as on plain values, the root last. Children go first, so
// whatever `change` puts into a value is not itself visited again.
void Visit(Json& value, void (*change)(Json&)) {
  if (value.is_structured()) {
    for (Json& inner : value) Visit(inner, change);
  }
  change(value);
}

// Changes every value of a JSON text, the innermost first.
Damage EveryValue(void (*change)(Json&)) {
  // Parsing throws on text that is not JSON, so these damages suit JSON files only.
  return [change](const std::string& text) {
    Json document = Json::parse(text);
    Visit(document, change);
    return document.dump();
  };
}

// True for a non-empty list or object whose members are all objects, which is how tables and lists
// of records look; {"a":{},"b":1} is not one.
bool IsCollection(const Json& value) {
  return value.is_structured() && !value.empty() && std::ranges::all_of(value, &Json::is_object);
}

// Strings become [1], while numbers, booleans and nulls become "many". Lists and objects keep
// their type, so the damage stays at the leaves.
void SwapType(Json& value) {
  if (value.is_primitive()) value = value.is_string() ? Json::array({1}) : Json("many");
}

template <int64_t kNumber>
void SetNumber(Json& value) {
  if (value.is_number()) value = kNumber;
  // Integers written as text are replaced too and stay text: with -7, "12" becomes "-7".
  if (value.is_string() && ParseInteger(value.get<std::string>())) value = std::to_string(kNumber);
}

void NullEntry(Json& value) {
  if (IsCollection(value)) value.front() = nullptr;
}

// An underscore is taken as the sign of an id, so "Tourney_Start" becomes "Tourney_Startx". Keys
// of objects are not values and keep their spelling.
void MisspellId(Json& value) {
  if (value.is_string() && value.get<std::string>().find('_') != std::string::npos)
    value = value.get<std::string>() + "x";
}

void AddUnknownEntry(Json& value) {
  if (!IsCollection(value)) return;
  // The new entry is a copy of the first, so it has the right shape, and only the ids inside it
  // are unknown.
  Json stranger = value.front();
  Visit(stranger, &MisspellId);
  // The cast to void gives both branches the same type, since push_back returns nothing.
  value.is_array() ? value.push_back(stranger) : void(value["Unknown_1"] = stranger);
}

// The keys double as test names, in which GoogleTest takes only letters, digits and underscores.
const std::map<std::string, Damage> kDamages = {
    {"Truncated", &Truncate},
    {"BitFlipped", &FlipBits},
    {"WrongTypes", EveryValue(&SwapType)},
    {"HugeNumbers", EveryValue(&SetNumber<1'000'000'000'000>)},
    {"LargeNumbers", EveryValue(&SetNumber<1'000'000'000>)},
    {"NegativeNumbers", EveryValue(&SetNumber<-7>)},
    // The ends of 64 bits, of which the game's sums would overflow.
    {"LowestNumbers", EveryValue(&SetNumber<std::numeric_limits<int64_t>::min()>)},
    {"HighestNumbers", EveryValue(&SetNumber<std::numeric_limits<int64_t>::max()>)},
    {"NullEntries", EveryValue(&NullEntry)},
    {"MisspeltIds", EveryValue(&MisspellId)},
    {"UnknownEntries", EveryValue(&AddUnknownEntry)},
};

void Spoil(const fs::path& file, const Damage& damage) {
  WriteFileAtomically(file, damage(ReadWholeFile(file).value()));
}

class DamagedDataTest : public testing::TestWithParam<std::string> {
 protected:
  void SetUp() override {
    InChildProcess([&] {
      StartAdvancedGame(driver, 2);
      driver.Wait(kPlayedSeconds);
      driver.Quit();
    });
    fs::copy(data, intact.Path(), fs::copy_options::recursive);
  }

  // Runs `prepare` on the intact data, then the game. `check` hears whether that stopped with a message.
  void Launch(const std::string& what, const std::function<void()>& prepare, const std::function<void(bool)>& check) {
    SCOPED_TRACE(what);
    // Each launch starts from the intact copy, so damage done by an earlier one does not add up.
    fs::remove_all(data);
    fs::copy(intact.Path(), data, fs::copy_options::recursive);
    InChildProcess([&] {
      const ExpectedError anyError("");
      LogError("complaints are allowed from here on");
      prepare();
      // Has to follow `prepare`, which may have just damaged the preferences.
      Preferences::Load();
      EXPECT_NO_THROW(Play()) << driver.Look();
      driver.Quit();
      // Runs inside the child, where the failure message of this launch is held.
      check(!Host::FailureMessage().empty());
    });
  }

  void Play() {
    driver.LoadScene();
    Monkey monkey(driver, 1);
    monkey.FindWayBack();
    // Ends early once the game has set an exit code, as there is then nothing left to act on.
    for (int i = 0; i < kActions && !Host::ExitCode(); ++i) monkey.Act();
  }

  static void ExpectPlayed(bool stopped) { EXPECT_FALSE(stopped) << Host::FailureMessage(); }

  static constexpr double kPlayedSeconds = 30;
  const Damage& damage = kDamages.at(GetParam());
  // `saves` and `store` are built from `data`, and members are initialised in the order they are
  // declared, so `data` must stay first.
  const fs::path data = Host::DataDir(), saves = data / "korvane/ZQVData", store = data / "korvane/db/data.db";
  const TempFolder intact;
  Driver driver;
};

TEST_P(DamagedDataTest, TheGamePlaysOrSaysWhyNot) {
  // Filled by the first function and read by the second; both run in the same child, so they see
  // the same map.
  std::map<fs::path, std::string> records;
  Launch(
      "records",
      [&] {
        fs::remove(store);
        for (const auto& file : fs::directory_iterator(saves)) {
          records[file] = damage(SLTools::PlainText(FileUtil::ReadFileByPath(file.path())));
        }
        // Written only after the listing is done, because a directory iterator may or may not see
        // files that appear while it runs.
        for (const auto& [file, text] : records) WriteFileAtomically(file, text);
      },
      [&](bool stopped) {
        ExpectPlayed(stopped);
        for (const auto& [file, text] : records) {
          // Damage that leaves valid JSON, such as a changed number, need not be set aside, so
          // only text that no longer parses is looked for.
          if (Json::accept(text)) continue;
          EXPECT_EQ(ReadWholeFile(file.string() + ".unreadable"), text) << "unreadable data is kept aside";
        }
      });

  Launch(
      "preferences, store and settings",
      [&] {
        Spoil(data / "preferences.json", damage);
        // The store and the ini text are not JSON, so only the two damages that work on raw bytes
        // can be applied to them.
        if (GetParam() == "Truncated" || GetParam() == "BitFlipped") {
          Spoil(store, damage);
          WriteFileAtomically(data / "settings.ini", damage("[app]\nversionCode = 1\nchannel = TapTap\n"));
        }
      },
      &ExpectPlayed);

  Launch(
      "server answers",
      [&] {
        // Only at first, since the game does not start without a sound answer.
        const auto serve = [&](const char* path, const std::string& sound) {
          // `sound` is copied because the handler outlives this call. Each path has its own
          // `asked`, so its first three requests get the damaged answer and the fourth gets the
          // sound one.
          LocalHttpService::Serve(path, [&, sound, asked = 0](const HttpRequest&) mutable {
            return HttpResponse{++asked <= 3 ? damage(sound) : sound};
          });
        };
        serve("/time_json.php", fmt::format(R"({{"time":{}}})", Host::UnixMilliseconds() / 1000));
        serve("/api/travel_getversion_new.php", R"({"data":[{"name":"taptap","splash":0,"expirationTime":0}]})");
      },
      &ExpectPlayed);

  // Here the game may stop with a message as well as play on, so the check ignores which it was.
  Launch(
      "a table",
      [&] {
        const auto table = Content::OpenBundle("gamedatas")->Load<TextAsset>("ViewEquipCfgs");
        // The overlay lies inside the data folder, so the real table is left alone and the damaged
        // one goes when that folder is next replaced.
        WriteFileAtomically(data / "overlay/gamedatas/ViewEquipCfgs.json", damage(table.Text()));
        Content::AddRoot(data / "overlay");
      },
      [](bool) {});
}

INSTANTIATE_TEST_SUITE_P(Damage, DamagedDataTest, testing::ValuesIn([] {
                           std::vector<std::string> names;
                           for (const auto& entry : kDamages) names.push_back(entry.first);
                           return names;
                         }()),
                         [](const auto& each) { return each.param; });

}  // namespace
