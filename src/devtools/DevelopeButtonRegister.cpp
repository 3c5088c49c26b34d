/*
 * Gathers the panel's pages and turns their entries into places in the page tree. Registration
 * objects fill a map during static initialization; CreateAll later makes each page from it and
 * runs Init. The Add helpers join the page's root folder to the sub path, split off the last piece
 * as the entry's name and pass the rest to DevViewMaker. CreateAll needs DevGUIRenderer::root to
 * exist already.
 */
#include "devtools/DevelopeButtonRegister.h"

#include <map>
#include <vector>

#include "devtools/DevGUI.h"

using namespace Develope;

namespace {

// A local static, built on first use, because registrations in other source files may run before
// this file's own statics. The multimap accepts two pages with the same place.
std::multimap<int, std::pair<std::string, DevelopeButtonRegister::Maker>>& Makers() {
  static std::multimap<int, std::pair<std::string, DevelopeButtonRegister::Maker>> makers;
  return makers;
}

// Keeps the pages alive, because entry callbacks may capture a page's this pointer.
std::vector<std::unique_ptr<DevelopeButtonRegister>>& Pages() {
  static std::vector<std::unique_ptr<DevelopeButtonRegister>> pages;
  return pages;
}

}  // namespace

DevelopeButtonRegister::Registration::Registration(const char* name, int place, Maker make) {
  Makers().emplace(place, std::make_pair(std::string(name), make));
}

void DevelopeButtonRegister::CreateAll() {
  for (const auto& [place, maker] : Makers()) {
    Pages().push_back(maker.second());
    Pages().back()->Init();
  }
}

std::string DevelopeButtonRegister::PathCombine(const std::string& subPath) const {
  const std::string root = foldRoot();
  return root.empty() ? subPath : root + "/" + subPath;
}

// Splits at the last slash: "a/b/c" gives "a/b" and "c", and "a//b" gives "a" and "b". Without a
// slash the folder is empty, which means the root page.
std::pair<std::string, std::string> DevelopeButtonRegister::SplitPath(const std::string& path) {
  const size_t slash = path.rfind('/');
  if (slash == std::string::npos) return {"", path};
  std::string folder = path.substr(0, slash);
  while (!folder.empty() && folder.back() == '/') folder.pop_back();
  return {folder, path.substr(slash + 1)};
}

void DevelopeButtonRegister::AddDelegateButton(const std::string& subPath, Act action) const {
  const auto [folder, leaf] = SplitPath(PathCombine(subPath));
  DevViewMaker::AddContent(folder, std::make_shared<DevButtonDelegate>(leaf, std::move(action)));
}

void DevelopeButtonRegister::AddDelegateButton(const Text& getName, Act action) const {
  // The name is read once here to choose the folder. Later readings change only the text on the
  // button, not its place.
  const auto [folder, leaf] = SplitPath(PathCombine(getName()));
  DevViewMaker::AddContent(folder, std::make_shared<DevButtonDelegate>(leaf, std::move(action), getName));
}

void DevelopeButtonRegister::AddLabel(const std::string& subPath, Text getName) const {
  const auto [folder, leaf] = SplitPath(PathCombine(subPath));
  DevViewMaker::AddContent(folder, std::make_shared<DevLabel>(leaf, std::move(getName)));
}

void DevelopeButtonRegister::AddDelegateButtonWithLabel(const std::string& subPath, Text getName, Act action) const {
  // The suffix gives the label a different name from its button in the same folder. Without an
  // action only the label is added.
  AddLabel(subPath + "label", std::move(getName));
  if (action) AddDelegateButton(subPath, std::move(action));
}

void DevelopeButtonRegister::AddInput(const std::string& subPath,
                                      std::function<void(const std::string&)> onInput) const {
  const auto [folder, leaf] = SplitPath(PathCombine(subPath));
  DevViewMaker::AddContent(folder, std::make_shared<DevInput>(leaf, std::move(onInput)));
}
