#include "drive/bench/Benchmark.h"

#include "support/TestSupport.h"

namespace {

// A benchmark run again in a new program keeps the pictures' folder and the verbosity that this one was given, so that
// its pictures land where they were asked for rather than beside the program.
TEST(Benchmark, ANewProgramIsGivenThePicturesFolderAndTheVerbosity) {
  struct Case {
    const char* what;
    std::filesystem::path shots;
    bool verbose;
    std::vector<std::string> tail;  // What follows "--hours 1".
  };
  const Case cases[] = {
      {"neither", {}, false, {}},
      {"a folder", "/tmp/pictures", false, {"--shots", "/tmp/pictures"}},
      {"both", "pictures", true, {"--shots", "pictures", "--verbose"}},
  };
  for (const Case& c : cases) {
    DriveOptions options;
    options.host.dataDir = "/tmp/data";
    options.shots = c.shots;
    options.verbose = c.verbose;
    options.extras = {{"--length", "quick"}, {"--hours", "1"}};
    std::vector<std::string> expected{"sunny-drive", "bench",   "street",   "--data-dir", "/tmp/data", "--seed", "1",
                                      "--lang",      "English", "--length", "quick",      "--hours",   "1"};
    expected.insert(expected.end(), c.tail.begin(), c.tail.end());
    EXPECT_EQ(Benchmark::NewProgramArguments("street", options), expected) << c.what;
  }
}

}  // namespace
