/*
 * Runs the registered pictures in order of name, each in a child process, and counts which passed.
 * The parent starts the Host and brings it to the common state once, so a stage can change or
 * crash its own process without spoiling the next picture. A child's result comes back as its exit
 * status, while the names of open screens go through a file in a temporary folder, which the
 * parent reads after the last child to find screens that no picture showed.
 */
#include "drive/gallery/Gallery.h"

#include <fmt/ranges.h>

#include <fstream>

#include "drive/ChildProcess.h"
#include "drive/Subcommand.h"
#include "drive/TempFolder.h"
#include "engine/base/Files.h"
#include "ui/screens/NotificationMgr.h"

namespace {

constexpr double kSettleSeconds = 1;

// A static inside a function exists by the first call, so entries in other source files can
// register during start-up in whatever order their globals are built.
std::vector<const GalleryEntry*>& Entries() {
  static std::vector<const GalleryEntry*> entries;
  return entries;
}

// Appends the classes of the open screens to `coveredFile`.
int TakePicture(const GalleryEntry& entry, Driver& driver, const std::filesystem::path& coveredFile) {
  std::vector<std::string> defects;
  try {
    entry.stage(driver);
    driver.Wait(kSettleSeconds);
    defects = FindScreenDefects();
  } catch (const std::exception& failure) {
    // A stage that throws counts as one defect, and the picture is still saved to show how far it
    // got.
    defects = {failure.what()};
  }
  driver.Shot(entry.name + ".png");
  std::ofstream covered(coveredFile, std::ios::app);
  for (const Ref<UIBase>& screen : Node::SceneRoot().GetComponentsInChildren<UIBase>()) {
    covered << screen->Class().name << '\n';
  }
  for (const std::string& defect : defects) fmt::print("{}: {}\n", entry.name, defect);
  return defects.empty() ? 0 : 1;
}

// A screen class is one that has a template of its name.
std::vector<std::string> UncoveredScreens(const std::vector<std::string>& covered) {
  std::vector<std::string> uncovered;
  for (const ClassInfo* type : ClassInfo::All()) {
    const bool isScreen = type->IsA(UIBase::StaticClass()) && Content::FindAsset<Template>(type->name);
    if (isScreen && std::ranges::count(covered, type->name) == 0) uncovered.push_back(type->name);
  }
  return uncovered;
}

int RunGallery(const DriveOptions& given) {
  if (given.operands.size() != 1) throw DriveFailure("name the folder for the pictures");
  DriveOptions options = given;
  options.shots = given.operands.front();
  const std::string only = options.extras["--only"];
  const TempFolder scratch;
  const std::filesystem::path coveredFile = scratch.Path() / "covered.txt";

  Driver driver;
  driver.StartHost(options);
  EnterGalleryState(driver);

  int passed = 0, failed = 0;
  for (const GalleryEntry* entry : GalleryEntry::All()) {
    if (entry->name.find(only) == std::string::npos) continue;
    const ChildResult result = RunInChildProcess([&] { return TakePicture(*entry, driver, coveredFile); });
    if (result.signal != 0) fmt::print("{}: crashed\n", entry->name);
    ++(result.Succeeded() ? passed : failed);
  }

  const auto uncovered = UncoveredScreens(SplitWords(ReadWholeFile(coveredFile).value_or("")));
  // A filtered run leaves screens out on purpose, so coverage counts only without a filter.
  // However many classes are missing, they add one failure.
  if (only.empty() && !uncovered.empty()) {
    fmt::print("Screens in no picture: {}\n", fmt::join(uncovered, ", "));
    ++failed;
  }
  fmt::print("{} passed, {} failed\n", passed, failed);
  return failed > 0;
}

const Subcommand kGallery("gallery", "Opens every screen, inspects it and writes its picture to a folder", &RunGallery,
                          {{"--only", "Only the pictures whose name contains this", ""}});

}  // namespace

GalleryEntry::GalleryEntry(std::string name, std::function<void(Driver&)> stage)
    : name(std::move(name)), stage(std::move(stage)) {
  // The list keeps the address, so the entry has to outlive the run, as one at namespace scope
  // does.
  Entries().push_back(this);
}

const std::vector<const GalleryEntry*>& GalleryEntry::All() {
  std::ranges::sort(Entries(), {}, &GalleryEntry::name);
  return Entries();
}
