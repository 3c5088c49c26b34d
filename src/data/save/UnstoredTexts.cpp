/*
 * Writes the refused texts as one JSON text in a single file and parses that file anew for each
 * lookup, so that nothing is held in memory between calls.
 */
#include "data/save/UnstoredTexts.h"

#include "core/Collections.h"
#include "core/FileUtil.h"
#include "core/JsonUtil.h"
#include "data/save/SLTools.h"
#include "data/save/SaveTexts.h"

namespace {

constexpr char kFileName[] = "unstored.json";

std::string Path() { return SLTools::SaveFilePath(kFileName); }

}  // namespace

void UnstoredTexts::Keep(const std::vector<std::pair<std::string, std::string>>& texts) {
  FileUtil::WriteFileByPath(Path(), JsonUtil::ToJson(SaveTexts(texts.begin(), texts.end())));
}

void UnstoredTexts::Forget() { FileUtil::DeleteFileByPath(Path()); }

std::string UnstoredTexts::Find(const std::string& fileName) {
  const std::string json = FileUtil::ReadFileByPath(Path());
  // An empty read skips the parser. A text that does not parse counts like a key that was not
  // kept: both give the empty text.
  const auto texts = json.empty() ? nullptr : JsonUtil::FromJson<SaveTexts>(json, kFileName);
  return texts ? _TryGetValueSafely(*texts, fileName) : "";
}
