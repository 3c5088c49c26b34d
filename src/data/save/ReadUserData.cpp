#include "data/save/ReadUserData.h"

#include "core/FileUtil.h"
#include "core/JsonUtil.h"
#include "core/SqlMgr.h"
#include "data/save/SLTools.h"
#include "data/save/SecretHelper.h"
#include "data/save/UnstoredTexts.h"

namespace {

bool g_FilesFirst = false;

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

// A cipher text that this build's key does not open was most likely written under another key. Starting anew would
// replace it, so the load stops instead, and putting the key back brings the game back.
bool WrittenUnderAnotherKey(const std::string& text) {
  return !text.starts_with('{') && SecretHelper::IsCipherText(text) && SecretHelper::AESDecrypt(text).empty();
}

// The copies kept aside by earlier launches, newest first, that this build can read.
Shared<BaseUserData> KeptCopy(const RecordSlot& slot) {
  const std::string firstPath = SLTools::SaveFilePath(slot.Key()) + ".unreadable";
  std::vector<std::string> paths;
  for (std::string path = firstPath; FileUtil::FileExists(path); path = firstPath + std::to_string(paths.size() + 1)) {
    paths.push_back(path);
  }
  for (auto path = paths.rbegin(); path != paths.rend(); ++path) {
    if (auto record = ReadUserData::ParseData(slot, FileUtil::ReadFileByPath(*path))) {
      LogWarning(fmt::format("{} is brought back from {}", slot.Key(), *path));
      record->NeedSaveFlag = true;
      return record;
    }
  }
  return nullptr;
}

Shared<BaseUserData> ReadOrCreate(const RecordSlot& slot) {
  if (auto record = ReadUserData::ParseData(slot, UnstoredTexts::Find(slot.Key()))) {
    record->NeedSaveFlag = true;  // The first save pass offers it to the store again.
    return record;
  }
  const std::string storeText = ReadUserData::ReadSql(slot.Key());
  const std::string fileText = ReadUserData::ReadFile(slot.Key());
  if (g_FilesFirst) {
    if (auto record = ReadUserData::ParseData(slot, fileText)) {
      record->NeedSaveFlag = true;  // The store catches up.
      return record;
    }
  }
  if (auto record = ReadUserData::ParseData(slot, storeText)) return record;
  if (auto record = ReadUserData::ParseData(slot, fileText)) return record;
  // A copy with a few values that do not fit keeps the rest of the record.
  for (const std::string* text : {&storeText, &fileText}) {
    if (auto record = ReadUserData::ParseData(slot, *text, true)) {
      record->NeedSaveFlag = true;
      return record;
    }
  }
  if (WrittenUnderAnotherKey(storeText) || WrittenUnderAnotherKey(fileText)) {
    throw std::runtime_error(slot.Key() + " cannot be read with the setting keys.save");
  }
  if (auto record = KeptCopy(slot)) return record;

  KeepUnreadable(slot.Key(), storeText);
  KeepUnreadable(slot.Key(), fileText);
  auto record = slot.Create();
  record->OnLoadFailAndNew();
  return record;
}

}  // namespace

void ReadUserData::ChooseCopies() {
  const SLTools::PassStamp store = SLTools::StoreStamp(), files = SLTools::FileStamp();
  g_FilesFirst = files.pass > 0 && (store.game != files.game || files.pass > store.pass);
  if (g_FilesFirst) {
    LogWarning(fmt::format("The store holds pass {} of another or an earlier moment; the files of pass {} come first",
                           store.pass, files.pass));
  }
  SLTools::ContinueFrom(g_FilesFirst || store.pass == 0 ? files : store);
}

Shared<BaseUserData> ReadUserData::Load(const RecordSlot& slot) {
  SLTools::ForgetWritten(slot.Key());
  auto record = ReadOrCreate(slot);
  record->AfterLoaded();
  return record;
}

Shared<BaseUserData> ReadUserData::ParseData(const RecordSlot& slot, const std::string& text, bool whatFits) {
  if (text.empty()) return nullptr;
  const std::string json = text.starts_with('{') ? text : SecretHelper::AESDecrypt(text);
  if (json.empty()) {
    LogInfo("==" + slot.Key() + " json is null");
    return nullptr;
  }
  try {
    auto record = slot.Create();
    const bool read = whatFits ? JsonUtil::ReadWhatFits(json, record->SavedFields(), slot.Key())
                               : JsonUtil::Read(json, record->SavedFields(), slot.Key(), JsonUtil::NullEntries::Drop);
    return read ? record : nullptr;
  } catch (const std::exception& error) {
    LogWarning(fmt::format("{}尝试解密失败 {}", slot.Key(), error.what()));
    return nullptr;
  }
}

std::string ReadUserData::ReadSql(const std::string& fileName) { return SqlMgr::Instance()->GetString(fileName, ""); }

std::string ReadUserData::ReadFile(const std::string& fileName) {
  return FileUtil::ReadFileByPath(SLTools::SaveFilePath(fileName));
}
