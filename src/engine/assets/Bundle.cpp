/*
 * Maps asset names to files in the content folders. One process-wide state holds the roots and the
 * bundles made from them: Bundles() scans the disk when first asked, and a change of the roots
 * drops the result, so that the next request scans again. The scan count grows each time, which
 * tells Content::FindAsset to forget what it found before. A Bundle lists its files once, when
 * built, so files added later stay unknown until a new scan.
 */
#include "engine/assets/Bundle.h"

#include <algorithm>

#include "engine/base/Files.h"
#include "engine/base/Logging.h"

namespace fs = std::filesystem;

namespace {

struct ContentState {
  std::vector<fs::path> roots;
  std::optional<std::vector<Shared<const Bundle>>> bundles;
  uint64_t scans = 0;
};

// Never deleted, so it can still be used while static objects are being destroyed.
ContentState& TheContentState() {
  static ContentState* state = [] {
    std::error_code error;
    const fs::path programDir = fs::read_symlink("/proc/self/exe", error).parent_path();
    return new ContentState{{fs::weakly_canonical(programDir / "content", error), programDir / "generated"}, {}};
  }();
  return *state;
}

std::vector<fs::path> SortedFilesBelow(const fs::path& folder) {
  std::vector<fs::path> files;
  std::error_code error;
  for (const auto& entry : fs::recursive_directory_iterator(folder, error)) {
    if (entry.is_regular_file(error)) files.push_back(entry.path());
  }
  // The iterator's order is unspecified; sorting settles which of two files of one name wins in
  // m_ByName. Of a/x.png and b/x.png, the latter does.
  std::ranges::sort(files);
  return files;
}

std::vector<Shared<const Bundle>> ScanBundles() {
  // Paths gather in the order of the roots, and Bundle's constructor lets the later ones
  // overwrite.
  std::map<std::string, std::vector<fs::path>> folders;
  for (const fs::path& root : TheContentState().roots) {
    std::error_code error;
    for (const auto& entry : fs::directory_iterator(root, error)) {
      if (entry.is_directory(error)) folders[entry.path().filename()].push_back(entry.path());
    }
  }
  std::vector<Shared<const Bundle>> bundles;
  for (const auto& [name, paths] : folders) bundles.push_back(MakeShared<const Bundle>(name, paths));
  return bundles;
}

}  // namespace

Bundle::Bundle(std::string name, const std::vector<fs::path>& folders) : m_Name(std::move(name)) {
  for (const fs::path& folder : folders) {
    for (const fs::path& file : SortedFilesBelow(folder)) {
      m_ByName[file.filename()] = file;
      m_ByPath[file.lexically_relative(folder)] = file;
    }
  }
}

std::optional<fs::path> Bundle::Find(std::string_view assetName, std::string_view extension) const {
  // "ui/button" with ".png" looks up the path "ui/button.png"; without a slash, the sub-folder
  // does not matter.
  const auto& files = assetName.find('/') == std::string_view::npos ? m_ByName : m_ByPath;
  const auto found = files.find(std::string(assetName).append(extension));
  return found == files.end() ? std::nullopt : std::optional(found->second);
}

std::vector<fs::path> Bundle::Files(std::string_view extension) const {
  std::vector<fs::path> files;
  // By path, as m_ByName holds just one of the files that share a name.
  for (const auto& [name, path] : m_ByPath) {
    if (name.ends_with(extension)) files.push_back(path);
  }
  return files;
}

const std::vector<fs::path>& Content::Roots() { return TheContentState().roots; }

void Content::AddRoot(const fs::path& root) {
  TheContentState().roots.push_back(root);
  // Ends the references that Bundles() returned; a Shared from OpenBundle keeps its bundle.
  TheContentState().bundles.reset();
}

void Content::SetRoots(std::vector<fs::path> roots) {
  TheContentState().roots = std::move(roots);
  TheContentState().bundles.reset();
}

const std::vector<Shared<const Bundle>>& Content::Bundles() {
  if (!TheContentState().bundles) {
    TheContentState().bundles = ScanBundles();
    ++TheContentState().scans;
  }
  return *TheContentState().bundles;
}

uint64_t Content::BundlesScanned() { return TheContentState().scans; }

Shared<const Bundle> Content::OpenBundle(std::string_view name) {
  for (const auto& bundle : Bundles()) {
    if (bundle->Name() == name) return bundle;
  }
  return nullptr;
}

TextAsset TextAsset::Load(const Bundle& bundle, std::string_view name) {
  TextAsset asset;
  auto path = bundle.Find(name, ".json");
  if (!path) path = bundle.Find(name, ".txt");
  if (auto text = path ? ReadWholeFile(*path) : std::nullopt) asset.m_Text = MakeShared<std::string>(std::move(*text));
  return asset;
}
