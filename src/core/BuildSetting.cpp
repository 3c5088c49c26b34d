/*
 * Holds the build's settings in one shared object that is read on first use and written back as
 * JSON. The custom arguments are split out of its text into a table of their own.
 */
#include "core/BuildSetting.h"

#include "core/Collections.h"
#include "core/FileUtil.h"
#include "core/JsonUtil.h"
#include "core/Log.h"

namespace {

// Falls back on the field defaults when the resource is absent, empty or yields no setting.
BuildSetting ReadResource() {
  const auto resource = Content::LoadResource<TextAsset>("BuildSet");
  if (!resource || resource.Text().empty()) return {};
  const auto setting = JsonUtil::FromJson<BuildSetting>(resource.Text(), "BuildSet");
  return setting ? *setting : BuildSetting();
}

OrderedMap<std::string, std::string> ParseCustomArgs(const std::string& text) {
  constexpr const char* kTag = "BuildCusArgsTools";
  OrderedMap<std::string, std::string> args;
  if (text.empty()) return args;
  const std::vector<std::string> pieces = SplitText(text, ',');
  for (size_t i = 0; i < pieces.size(); ++i) {
    const std::vector<std::string> parts = SplitText(pieces[i], ':');
    // A piece without a value is reported and skipped, and the rest still count. Parts after the
    // second are ignored: "a:b:c" stores b under a.
    if (parts.size() < 2) {
      Log::e(
          kTag,
          MString::Format(
              "第{0}个自定义构建参数不合法,请使用[key:value,key:value,....]的格式进行配置自定义参数,下标从0开始", i));
    } else if (!args.try_emplace(parts[0], parts[1]).second) {
      Log::e(kTag, "重复的自定义参数 Key:" + parts[0] + " Value:" + parts[1]);
    }
  }
  return args;
}

}  // namespace

BuildSetting& BuildSetting::Setting() {
  // Initialised once, even if several threads arrive together.
  static BuildSetting _setting = ReadResource();
  return _setting;
}

void BuildSetting::Save() {
  FileUtil::WriteFileInProject("content/resources/BuildSet.json", JsonUtil::ToJson(Setting()));
}

const OrderedMap<std::string, std::string>& BuildCusArgsTools::GetAllCusArgs() {
  // Parsed on the first call only, so a later SetCustomArgs does not alter this table.
  static const auto m_AllCusArgsD = ParseCustomArgs(BuildSetting::CustomArgs());
  return m_AllCusArgsD;
}

std::string BuildCusArgsTools::GetCusChannel() { return _TryGetValueSafely(GetAllCusArgs(), "Channel"); }
