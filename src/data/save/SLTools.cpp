#include "data/save/SLTools.h"

#include <filesystem>
#include <mutex>

#include "core/AnalyticsHook.h"
#include "core/FileUtil.h"
#include "core/JsonUtil.h"
#include "core/SqlMgr.h"
#include "core/Tools.h"
#include "data/BaseUserData.h"
#include "data/save/GameDataSaveHelper.h"
#include "data/save/SecretHelper.h"
#include "data/save/UnstoredTexts.h"

namespace {

using StoredTexts = std::vector<std::pair<std::string, std::string>>;

constexpr char kByteOrderMark[] = "\xEF\xBB\xBF";

std::mutex g_FolderLock;
std::string savePath;

std::mutex g_WriteLock;
std::set<std::string> g_Failing;  // Keys whose last write failed; guarded by g_WriteLock.

void Report(std::string trigger) {
  Host::RunOnMainThread([trigger = std::move(trigger)] {
    LogWarning("存档异常 触发条件=" + trigger);
    AnalyticsHook::OnEvent("存档异常", {{"触发条件", trigger}});
  });
}

// Empty when the cipher text does not decrypt back.
std::string ToStoredForm(const std::string& fileName, const std::string& text) {
  if (Tools::IsDev()) return text;
  std::string encrypted = SecretHelper::AESEncrypt(text);
  if (SecretHelper::AESDecrypt(encrypted) == text) return encrypted;
  Report("加密_" + fileName);
  return "";
}

bool WriteToStore(const StoredTexts& texts) {
  if (SqlMgr::Instance()->SetStrings(texts)) return true;
  // A connection does not recover when its file was read-only or missing at opening, or has been deleted since.
  SqlMgr::Instance()->Init();
  return SqlMgr::Instance()->SetStrings(texts);
}

bool WriteFileToSave(const StoredTexts& texts) {
  const std::lock_guard guard(g_WriteLock);
  const bool stored = WriteToStore(texts);
  stored ? UnstoredTexts::Forget() : UnstoredTexts::Keep(texts);
  bool complete = true;
  for (const auto& [fileName, text] : texts) {
    if (FileUtil::WriteFileByPath(SLTools::SaveFilePath(fileName), kByteOrderMark + text) && stored) {
      g_Failing.erase(fileName);
      continue;
    }
    complete = false;
    if (g_Failing.insert(fileName).second) Report("存档文件写入不成功_" + fileName);
  }
  return complete;
}

bool SaveDirectly(const std::vector<BaseUserData*>& records) {
  // Older texts that are still queued must not land on top of these.
  GameDataSaveHelper::Flush();
  SaveTexts texts;
  for (BaseUserData* record : records) {
    record->BeforeSave();
    texts[record->DefaultFileName()] = JsonUtil::Write(record->SavedFields(), true, record->DefaultFileName());
  }
  return SLTools::SaveStrs(texts);
}

}  // namespace

std::string SLTools::DefaultFolder() { return FileUtil::PersistentDataPath() + "/korvane/ZQVData"; }

std::string SLTools::persistentDataPath() {
  SetPersistentDataPath(DefaultFolder());
  const std::lock_guard guard(g_FolderLock);
  return savePath;
}

void SLTools::SetPersistentDataPath(const std::string& folder) {
  const std::lock_guard guard(g_FolderLock);
  if (savePath.empty()) savePath = folder;
  std::error_code ignored;  // The first write reports it.
  std::filesystem::create_directories(savePath, ignored);
}

std::string SLTools::SaveFilePath(const std::string& fileName) { return persistentDataPath() + "//" + fileName; }

bool SLTools::SaveStrs(const SaveTexts& texts) {
  StoredTexts stored;
  for (const auto& [fileName, text] : texts) {
    if (text.empty()) continue;
    if (std::string form = ToStoredForm(fileName, text); !form.empty()) stored.emplace_back(fileName, std::move(form));
  }
  return stored.empty() || WriteFileToSave(stored);
}

bool SLTools::SaveStr(const std::string& fileName, const std::string& text) { return SaveStrs({{fileName, text}}); }

bool SLTools::Save(BaseUserData& record) { return SaveDirectly({&record}); }

bool SLTools::SaveAll() {
  std::vector<BaseUserData*> records;
  for (const auto& record : GameDataMgr::Records()) records.push_back(record.get());
  return SaveDirectly(records);
}
