// The texts and sounds that templates and source files name exist. They are known by the form of their names.

#include <fstream>
#include <regex>

#include "data/BaseCfgs.h"
#include "drive/content/ContentCheck.h"
#include "engine/audio/AudioClip.h"
#include "engine/render/Sprite.h"
#include "engine/templates/Template.h"

namespace {

// Shaped like a text key, but only ever sent to the analytics.
constexpr std::string_view kAnalyticsId = "Sp_9999";

namespace fs = std::filesystem;

// The sources are looked for beside the content, as in a checkout.
std::vector<fs::path> FilesToRead() {
  std::vector<fs::path> files;
  for (const auto& bundle : Content::Bundles()) std::ranges::copy(bundle->Files(".xml"), std::back_inserter(files));
  const fs::path sources = fs::weakly_canonical(Content::Roots().at(0)).parent_path() / "src";
  if (!fs::is_directory(sources)) return files;
  for (const auto& entry : fs::recursive_directory_iterator(sources)) {
    if (entry.is_regular_file()) files.push_back(entry.path());
  }
  std::ranges::sort(files);
  return files;
}

// Language keys share their form, "Pop_Gift_1001", with the ids of rows.
std::set<std::string> KeysAndIds(const ContentCheck& check) {
  std::set<std::string> known;
  for (const std::string& name : TableSlot::Names()) {
    for (const Cell& id : check.Table(name).All("ID")) known.insert(id.Text());
  }
  return known;
}

}  // namespace

void CheckMentions(ContentCheck& check) {
  const auto known = KeysAndIds(check);
  const std::regex name(R"re("(?:((?:SoundEffect|BGM)_\w*[A-Za-z0-9])|([A-Z]\w*_\d{4}(?:_F\d)?))")re");
  for (const auto& file : FilesToRead()) {
    std::ifstream stream(file);
    int number = 0;
    for (std::string line; std::getline(stream, line);) {
      ++number;
      line = line.substr(0, std::min(line.find("// "), line.find("<!--")));
      if (line.find('"') == std::string::npos || line.find('_') == std::string::npos) continue;
      for (std::sregex_iterator match(line.begin(), line.end(), name), end; match != end; ++match) {
        const std::string sound = match->str(1), key = match->str(2);
        const auto place = fmt::format("{}:{}", file.filename().string(), number);
        if (!sound.empty() && !Content::FindAsset<AudioClip>(sound)) check.Report(place, "no sound \"" + sound + '"');
        if (!key.empty() && !known.contains(key) && !Sprite::Find(key) && !Content::FindAsset<Template>(key) &&
            key != kAnalyticsId) {
          check.Report(place, "no text \"" + key + '"');
        }
      }
    }
  }
}
