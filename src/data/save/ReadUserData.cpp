#include "data/save/ReadUserData.h"

#include "core/FileUtil.h"
#include "core/JsonUtil.h"
#include "core/SqlMgr.h"
#include "data/save/SLTools.h"
#include "data/save/SecretHelper.h"
#include "data/save/UnstoredTexts.h"

namespace {

// Never replaces an earlier copy, which may be the only one of a long game.
void KeepUnreadable(const std::string& fileName, const std::string& text) {
  if (text.empty()) return;
  const std::string firstPath = SLTools::SaveFilePath(fileName) + ".unreadable";
  std::string path = firstPath;
  for (int number = 2; FileUtil::FileExists(path); ++number) {
    if (FileUtil::ReadFileByPath(path) == text) return;
    path = firstPath + std::to_string(number);
  }
  if (!FileUtil::WriteFileByPath(path, text)) throw std::runtime_error("cannot keep a copy of " + fileName);
  LogWarning(fmt::format("{} cannot be read and starts anew; its text is kept as {}", fileName, path));
}

Shared<BaseUserData> ReadOrCreate(const RecordSlot& slot) {
  if (auto record = ReadUserData::ParseData(slot, UnstoredTexts::Find(slot.Key()))) {
    record->NeedSaveFlag = true;  // The first save pass offers it to the store again.
    return record;
  }
  const std::string storeText = ReadUserData::ReadSql(slot.Key());
  if (auto record = ReadUserData::ParseData(slot, storeText)) return record;
  const std::string fileText = ReadUserData::ReadFile(slot.Key());
  if (auto record = ReadUserData::ParseData(slot, fileText)) return record;

  KeepUnreadable(slot.Key(), storeText);
  KeepUnreadable(slot.Key(), fileText);
  auto record = slot.Create();
  record->OnLoadFailAndNew();
  return record;
}

}  // namespace

Shared<BaseUserData> ReadUserData::Load(const RecordSlot& slot) {
  SLTools::ForgetWritten(slot.Key());
  auto record = ReadOrCreate(slot);
  record->AfterLoaded();
  return record;
}

Shared<BaseUserData> ReadUserData::ParseData(const RecordSlot& slot, const std::string& text) {
  if (text.empty()) return nullptr;
  const std::string json = text.starts_with('{') ? text : SecretHelper::AESDecrypt(text);
  if (json.empty()) {
    LogInfo("==" + slot.Key() + " json is null");
    return nullptr;
  }
  try {
    auto record = slot.Create();
    return JsonUtil::Read(json, record->SavedFields(), slot.Key(), JsonUtil::NullEntries::Drop) ? record : nullptr;
  } catch (const std::exception& error) {
    LogWarning(fmt::format("{}尝试解密失败 {}", slot.Key(), error.what()));
    return nullptr;
  }
}

std::string ReadUserData::ReadSql(const std::string& fileName) { return SqlMgr::Instance()->GetString(fileName, ""); }

std::string ReadUserData::ReadFile(const std::string& fileName) {
  return FileUtil::ReadFileByPath(SLTools::SaveFilePath(fileName));
}
