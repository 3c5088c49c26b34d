#include "data/save/SLTools.h"

#include <filesystem>
#include <mutex>

#include "core/AnalyticsHook.h"
#include "core/EngineExtensions.h"
#include "core/FileUtil.h"
#include "core/JsonUtil.h"
#include "core/SqlMgr.h"
#include "core/Tools.h"
#include "core/crypto/Crypto.h"
#include "data/BaseUserData.h"
#include "data/save/GameDataSaveHelper.h"
#include "data/save/SecretHelper.h"
#include "data/save/UnstoredTexts.h"

namespace {

using StoredTexts = std::vector<std::pair<std::string, std::string>>;

constexpr char kByteOrderMark[] = "\xEF\xBB\xBF";

std::mutex g_FolderLock;
std::string savePath;

// Held from choosing the texts of a pass until they are written, so that passes from two threads cannot cross.
std::mutex g_WriteLock;
std::set<std::string> g_Failing;               // Keys whose last write failed; guarded by g_WriteLock.
std::map<std::string, std::string> g_Written;  // The plain texts that are in both places; guarded by g_WriteLock.

// Both copies carry the stamp of the last pass that reached them: the game's own id and the pass's number.
constexpr const char* kStampKey = "SavePass";
SLTools::PassStamp g_LastPass;  // Guarded by g_WriteLock.

// Beside the save folder, which holds nothing but records.
std::string StampFile() { return SLTools::persistentDataPath() + ".pass"; }

std::string StampText(const SLTools::PassStamp& stamp) { return fmt::format("{} {}", stamp.game, stamp.pass); }

SLTools::PassStamp ParseStamp(const std::string& text) {
  const auto space = text.find(' ');
  if (space == std::string::npos) return {};
  return {text.substr(0, space), std::max<int64_t>(0, ToLong(text.substr(space + 1)))};
}

// Each record's text carries the pass that wrote it as its first member, which no record has as a field, so that
// every version reads it as before.
constexpr std::string_view kPassMember = "{\"SavePass\":";

std::string WithPass(const std::string& json, int64_t pass) {
  const size_t next = json.find_first_not_of(" \t\r\n", 1);
  if (!json.starts_with('{') || next == std::string::npos) return json;
  return fmt::format("{}{}{}{}", kPassMember, pass, json[next] == '}' ? "" : ",", json.substr(1));
}

SLTools::PassStamp NextStamp() {
  if (g_LastPass.game.empty()) {
    // Not from Random, whose draws belong to the game.
    g_LastPass.game = Crypto::HexEncode(Crypto::SecureRandomBytes(8));
  }
  ++g_LastPass.pass;
  return g_LastPass;
}

void Report(std::string trigger) {
  Host::RunOnMainThread([trigger = std::move(trigger)] {
    LogWarning("存档异常 触发条件=" + trigger);
    AnalyticsHook::OnEvent("存档异常", {{"触发条件", trigger}});
    static bool told = false;
    if (!told && SLTools::tellPlayerOfFailure) told = SLTools::tellPlayerOfFailure();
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

// With g_WriteLock held.
bool WriteFileToSave(StoredTexts texts) {
  const std::string stamp = StampText(NextStamp());
  texts.emplace_back(kStampKey, stamp);
  const bool stored = WriteToStore(texts);
  texts.pop_back();
  stored ? UnstoredTexts::Forget() : UnstoredTexts::Keep(texts);
  bool filesWritten = true;
  for (const auto& [fileName, text] : texts) {
    const bool written = FileUtil::WriteFileByPath(SLTools::SaveFilePath(fileName), kByteOrderMark + text);
    filesWritten = filesWritten && written;
    if (written && stored) {
      g_Failing.erase(fileName);
    } else if (g_Failing.insert(fileName).second) {
      Report("存档文件写入不成功_" + fileName);
    }
  }
  // Only once every file of the pass is written may they claim it.
  if (filesWritten) FileUtil::WriteFileByPath(StampFile(), stamp);
  return stored && filesWritten;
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

SLTools::PassStamp SLTools::StoreStamp() { return ParseStamp(SqlMgr::Instance()->GetString(kStampKey)); }

SLTools::PassStamp SLTools::FileStamp() { return ParseStamp(FileUtil::ReadFileByPath(StampFile())); }

void SLTools::ContinueFrom(const PassStamp& stamp) {
  const std::lock_guard guard(g_WriteLock);
  g_LastPass = stamp;
}

void SLTools::ContinueBeyond(int64_t pass) {
  const std::lock_guard guard(g_WriteLock);
  g_LastPass.pass = std::max(g_LastPass.pass, pass);
}

int64_t SLTools::PassOf(std::string_view json) {
  if (!json.starts_with(kPassMember)) return 0;
  json.remove_prefix(kPassMember.size());
  return std::max<int64_t>(0, ParseInteger(json.substr(0, json.find_first_of(",}"))).value_or(0));
}

std::string SLTools::WithoutPass(const std::string& json) {
  if (!json.starts_with(kPassMember)) return json;
  const size_t end = json.find_first_of(",}", kPassMember.size());
  if (end == std::string::npos) return json;
  return "{" + json.substr(json[end] == ',' ? end + 1 : end);
}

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

bool SLTools::SaveStrs(const SaveTexts& texts, bool skipUnchanged) {
  const std::lock_guard guard(g_WriteLock);
  StoredTexts stored;
  std::vector<std::pair<std::string, std::string>> written;
  const int64_t pass = g_LastPass.pass + 1;  // The one that WriteFileToSave stamps.
  for (const auto& [fileName, text] : texts) {
    if (text.empty()) continue;
    const auto last = g_Written.find(fileName);
    if (skipUnchanged && last != g_Written.end() && last->second == text) continue;
    if (std::string form = ToStoredForm(fileName, WithPass(text, pass)); !form.empty()) {
      stored.emplace_back(fileName, std::move(form));
      written.emplace_back(fileName, text);
    }
  }
  if (stored.empty()) return true;
  // A pass that failed anywhere is written again in full, since the store may have rolled it back.
  if (!WriteFileToSave(stored)) {
    for (const auto& [fileName, text] : written) g_Written.erase(fileName);
    return false;
  }
  for (auto& [fileName, text] : written) g_Written[fileName] = std::move(text);
  return true;
}

void SLTools::ForgetWritten(const std::string& fileName) {
  const std::lock_guard guard(g_WriteLock);
  g_Written.erase(fileName);
}

bool SLTools::SaveStr(const std::string& fileName, const std::string& text) { return SaveStrs({{fileName, text}}); }

bool SLTools::Save(BaseUserData& record) { return SaveDirectly({&record}); }

bool SLTools::SaveAll() {
  std::vector<BaseUserData*> records;
  for (const auto& record : GameDataMgr::Records()) records.push_back(record.get());
  return SaveDirectly(records);
}
