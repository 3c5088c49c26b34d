/*
 * Tests the play-script driver from outside and its state reader from inside. Play writes a script
 * to a file, runs the real program on it and returns what it printed plus a verdict, which the
 * tests match against expected text. The last test stays in this process and offers a small
 * structure of its own to StateView, reading it by path and through the checksum.
 */
#include <cstdio>

#include "drive/DriveFailure.h"
#include "drive/StateView.h"
#include "engine/base/Files.h"
#include "support/TestSupport.h"

namespace {

using testing::HasSubstr;

// The output of the real program, followed by its verdict.
std::string Play(const std::string& script, const std::string& scene = "Showcase") {
  // Each call writes the same file name, which the expected messages below quote.
  const std::filesystem::path file = Host::DataDir() / "test.play";
  WriteFileAtomically(file, fmt::format("scene {}\n{}", scene, script));
  // The program is expected beside the test's own executable, found through Linux's /proc.
  const auto program = std::filesystem::read_symlink("/proc/self/exe").parent_path() / "sunny-drive";
  // Error output is joined to normal output, so complaints can be matched as well. The quotes keep
  // paths with spaces whole.
  const std::string command =
      fmt::format("'{}' run '{}' --shots '{}' 2>&1", program.string(), file.string(), Host::DataDir().string());
  FILE* pipe = popen(command.c_str(), "r");
  std::string output;
  // The byte is held as an int so that EOF stays distinct from every byte value.
  for (int byte = 0; (byte = std::fgetc(pipe)) != EOF;) output += static_cast<char>(byte);
  return output + (pclose(pipe) == 0 ? "[passed]" : "[failed]");
}

TEST(Driver, AFailureNamesItsLineAndItsReason) {
  // A missing field fails even under "not", instead of counting as false. In the sum, m_Picked is
  // -1, so the comparison sees 0 > 0. A block without its end is reported at the line that opens
  // it.
  const std::pair<const char*, const char*> cases[] = {
      {"tap Plan\ntap Plan", "test.play:3: tap Plan\n  Plan is covered by"},
      {"tap Book", "Book is not there\nscreens:"},
      {"expect Showcase.m_Picked + 1 > 0", "saw '0' and '0'"},
      {"expect not Showcase.m_Typo == 1", "no field 'm_Typo'"},
      {"until visible Pop_Trip within 1", "still not so after 1 s"},
      {"wait 1 2", "unexpected '2'"},
      {"wait 1\ndance", "test.play:3: there is no command 'dance'"},
      {"repeat 2\nwait 1", "test.play:2: this block has no 'end'"},
      {"include test.play", "includes itself"},
      {"scene Nowhere", "error line: The scene \"Nowhere\""},
  };
  for (const auto& [script, complaint] : cases) {
    EXPECT_THAT(Play(script), testing::AllOf(HasSubstr(complaint), testing::EndsWith("[failed]"))) << script;
  }
}

// The start value is 2^53 + 1, which a double cannot hold, so the sum must be kept in integers.
// Each round adds 10 when the greetings reach 2 and 1 when they reach 3. Two rounds make 22,
// ending in ...1015. The second round adds its share only because the relaunch starts the
// greetings afresh while $total lives on.
TEST(Driver, BlocksAndVariablesOutlastARelaunch) {
  EXPECT_THAT(Play(R"(
      let total = 9007199254740993
      repeat 2
        tap Walker
        while Showcase.m_Greetings < 3
          tap? Book
          tap? Walker
          if Showcase.m_Greetings == 2 or visible Pop_Trip
            let total = $total + 10
          else
            let total = $total + 1
          end
        end
        relaunch
      end
      print $total)"),
              testing::MatchesRegex("9007199254741015\nchecksum [0-9a-f]{16}\n\\[passed\\]"));
}

TEST(Driver, OneSeedPlaysTheSameGameTwice) {
  const auto playFiveMinutes = [] {
    const auto steps = std::filesystem::read_symlink("/proc/self/exe").parent_path() / "content/../tests/play/steps";
    const std::string output = Play(fmt::format("include \"{}/new-game.play\"\nplay-until 5", steps.string()), "Main");
    EXPECT_THAT(output, testing::EndsWith("[passed]"));
    // Compares the part from the last "checksum" on. When the word is absent, rfind gives npos,
    // and the min turns that into an empty text instead of an exception from substr.
    return output.substr(std::min(output.rfind("checksum"), output.size()));
  };
  EXPECT_EQ(playFiveMinutes(), playFiveMinutes());
}

// FIELDS lists the members that ValueOf can see, and their order is the order in which a record is
// printed.
struct Item {
  std::string id;
  int amount = 0;
  FIELDS(id, amount)
};
struct Purse {
  std::vector<Item> items{{"coin", 5}, {"gem.red", 2}};
  std::map<std::string, std::vector<int>> scores{{"bus", {7, 8}}};
  FIELDS(items, scores)
} g_Purse;

TEST(Driver, ReadsSavedStateByPath) {
  const StateProvider provider(StateProvider::Saved,
                               [](const StateProvider::Offer& offer) { offer("Purse", ValueOf(g_Purse)); });
  // The dot inside "gem.red" belongs to the value in brackets and does not split the path.
  EXPECT_EQ(StateView::Read("Purse.items[id=gem.red].amount"), "2");
  EXPECT_EQ(StateView::Read("Purse.items.count"), "2");
  // A negative index counts from the end: -1 picks the 8 of {7, 8}.
  EXPECT_EQ(StateView::Read("Purse.scores.bus[-1]"), "8");
  EXPECT_EQ(StateView::Read("Purse.items[0]"), "{id: coin, amount: 5}");

  // Looking up a missing key must not add it to the map, as operator[] would, so the checksum has
  // to stay the same after the failed read.
  const std::string before = StateView::Checksum();
  EXPECT_THROW(StateView::Read("Purse.scores.train"), DriveFailure);
  EXPECT_EQ(StateView::Checksum(), before);
  // The provider is not registered again, yet the change shows: the state is read afresh for each
  // checksum.
  ++g_Purse.scores["bus"][0];
  EXPECT_NE(StateView::Checksum(), before);
}

}  // namespace
