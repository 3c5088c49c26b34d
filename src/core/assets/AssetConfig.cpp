#include "core/assets/AssetConfig.h"

#include "core/StringUtil.h"
#include "engine/Engine.h"

void AssetConfig::Parse() {
  ABNameMap.emplace();
  const auto manifest = Content::LoadResource<TextAsset>("abmd5");
  if (!manifest) return;
  for (const std::string& piece : SplitText(manifest.Text(), ',')) {
    const std::string item = StringUtil::Trim(piece);
    const size_t mark = item.rfind('_');
    if (mark == std::string::npos) continue;
    (*ABNameMap)[item.substr(0, mark)] = {item.substr(0, mark), item.substr(mark + 1), item};
  }
}

std::optional<AssetConfig::ABConfig> AssetConfig::GetAbConfig(const std::string& name) {
  if (!ABNameMap) return std::nullopt;
  return ABNameMap->try_emplace(name, ABConfig{name, "", name}).first->second;
}
