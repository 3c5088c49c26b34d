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
#include "data/save/LoadedBounds.h"
#include "data/save/SaveLayout.h"
#include "data/save/SavePacking.h"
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

// Both copies carry the stamp of the last pass that reached them: the game's own id and the pass's number. The store
// writes its stamp with the first pass of a process, and of a game id; later passes leave it be, since every record
// that a pass writes carries the pass's number as well, and the latest of those is the store's pass. A stamp of its
// own would cost the log a page every pass.
constexpr const char* kStampKey = "SavePass";
SLTools::PassStamp g_LastPass;  // Guarded by g_WriteLock.
std::string g_StampedGame;      // The game of the store's stamp, once a pass of this process wrote it; g_WriteLock.

// Beside the save folder, which holds nothing but records.
std::string StampFile() { return SLTools::persistentDataPath() + ".pass"; }

std::string StampText(const SLTools::PassStamp& stamp) { return fmt::format("{} {}", stamp.game, stamp.pass); }

// A pass's number as stored. One beyond any that a game reaches was damaged, and is read as none, so that the passes
// that follow it cannot overflow.
int64_t ReadPass(std::string_view digits) {
  const int64_t pass = ParseInteger(digits).value_or(0);
  return pass >= 0 && pass <= LoadedBounds::kMost ? pass : 0;
}

SLTools::PassStamp ParseStamp(const std::string& text) {
  const auto space = text.find(' ');
  if (space == std::string::npos) return {};
  return {text.substr(0, space), ReadPass(std::string_view(text).substr(space + 1))};
}

// Each record's text carries the pass that wrote it as its last member, which no record has as a field, so that every
// version reads it as before. At the end it leaves the rest of the cipher text as it was: where a record keeps its
// length, the store then writes only the pages from its first change on. Earlier texts carry it first.
constexpr std::string_view kPassMember = "\"SavePass\":";
constexpr std::string_view kPassFirst = "{\"SavePass\":";
constexpr std::string_view kBlanks = " \t\r\n";

std::string WithPass(const std::string& json, int64_t pass) {
  const size_t close = json.find_last_not_of(kBlanks), last = json.find_last_not_of(kBlanks, close - 1);
  if (!json.starts_with('{') || close == std::string::npos || json[close] != '}' || last == std::string::npos) {
    return json;
  }
  return fmt::format("{}{}{}{}}}", json.substr(0, close), json[last] == '{' ? "" : ",", kPassMember, pass);
}

// Where the pass member that WithPass added begins (its comma included), and its number's digits.
struct PassAtEnd {
  size_t start = std::string_view::npos;
  std::string_view digits;
};

PassAtEnd FindPassAtEnd(std::string_view json) {
  if (!json.ends_with('}')) return {};
  const size_t digitsStart = json.find_last_not_of("0123456789", json.size() - 2) + 1;
  if (digitsStart == json.size() - 1 || !json.substr(0, digitsStart).ends_with(kPassMember)) return {};
  const size_t member = digitsStart - kPassMember.size();
  const size_t before = member == 0 ? std::string_view::npos : json.find_last_not_of(kBlanks, member - 1);
  if (before == std::string_view::npos || (json[before] != ',' && json[before] != '{')) return {};
  return {json[before] == ',' ? before : member, json.substr(digitsStart, json.size() - 1 - digitsStart)};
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

// The last cipher text of each record; guarded by g_WriteLock.
std::map<std::string, SecretHelper::Enciphered> g_Enciphered;

// Packed and encrypted; empty when it does not read back. What is stored is checked where it is made anew: packing
// checks the pieces that it deflated, the cipher the blocks that it enciphered, and what both kept was checked when it
// was made.
std::string ToStoredForm(const std::string& fileName, const std::string& text) {
  if (Tools::IsDev()) return text;
  const std::string packed = SavePacking::Pack(fileName, text);
  std::string encrypted = packed.empty() ? "" : SecretHelper::AESEncryptChecked(packed, g_Enciphered[fileName]);
  if (!encrypted.empty()) return encrypted;
  SavePacking::Forget(fileName);
  g_Enciphered.erase(fileName);
  Report("加密_" + fileName);
  return "";
}

// With g_WriteLock held. The stamp goes along while the store holds no stamp of this game that this process wrote.
bool StoreOnce(StoredTexts& texts, const SLTools::PassStamp& next) {
  const bool stamps =
      g_StampedGame != next.game || ParseStamp(SqlMgr::Instance()->GetString(kStampKey)).game != next.game;
  if (stamps) texts.emplace_back(kStampKey, StampText(next));
  const bool stored = SqlMgr::Instance()->SetStrings(texts);
  if (stamps) texts.pop_back();
  g_StampedGame = stored ? next.game : "";
  return stored;
}

bool WriteToStore(StoredTexts& texts, const SLTools::PassStamp& next) {
  if (StoreOnce(texts, next)) return true;
  // A connection does not recover when its file was read-only or missing at opening, or has been deleted since.
  SqlMgr::Instance()->Init();
  return StoreOnce(texts, next);
}

// The files of passes that the store has taken, in the stored form, with the stamp of the latest; they land later,
// each with the latest text of its record. Guarded by g_WriteLock.
std::map<std::string, std::string> g_FilesBehind;
std::string g_FilesBehindStamp;
bool g_FilesOverdue = false;  // One could not be written the last time, or the store has just come back.
bool g_StoreRefused = false;  // The last pass did not reach the store.

// With g_WriteLock held. Each file is tried, so that one that cannot be written holds up no other.
bool WriteBehind() {
  for (auto next = g_FilesBehind.begin(); next != g_FilesBehind.end();) {
    const auto& [fileName, text] = *next;
    if (FileUtil::WriteChangedPart(SLTools::SaveFilePath(fileName), kByteOrderMark + text)) {
      if (!g_StoreRefused) g_Failing.erase(fileName);
      next = g_FilesBehind.erase(next);
    } else {
      if (g_Failing.insert(fileName).second) Report("存档文件写入不成功_" + fileName);
      ++next;
    }
  }
  g_FilesOverdue = !g_FilesBehind.empty();
  // Only once every file of the pass is written may they claim it.
  if (!g_FilesOverdue && !g_FilesBehindStamp.empty()) {
    FileUtil::WriteChangedPart(StampFile(), std::exchange(g_FilesBehindStamp, {}));
  }
  return !g_FilesOverdue;
}

// With g_WriteLock held.
bool WriteFileToSave(StoredTexts texts, SLTools::Files files) {
  const SLTools::PassStamp next = NextStamp();
  const std::string stamp = StampText(next);
  const bool stored = WriteToStore(texts, next);
  stored ? UnstoredTexts::Forget() : UnstoredTexts::Keep(texts);
  // Once the store is back, both copies are made whole again without waiting.
  g_FilesOverdue = g_FilesOverdue || (stored && g_StoreRefused);
  g_StoreRefused = !stored;
  for (auto& [fileName, text] : texts) {
    if (!stored && g_Failing.insert(fileName).second) Report("存档文件写入不成功_" + fileName);
    g_FilesBehind[fileName] = std::move(text);
  }
  g_FilesBehindStamp = stamp;
  // Without the store's copy the files are all there is.
  if (!stored || files == SLTools::Files::Now) return WriteBehind() && stored;
  return true;
}

// Of a stored text in any form; 0 for one without.
int64_t PassOfStored(const std::string& text) {
  if (text.starts_with('{')) return SLTools::PassOf(text);
  // The pass member, its number and the closing brace, at the end of an unpacked text.
  constexpr size_t kPassEnd = 40;
  const std::string end = SecretHelper::AESDecryptEnd(text, kPassEnd);
  if (end.empty()) return 0;
  if (const int64_t pass = SLTools::PassOf(end); pass > 0) return pass;
  const std::string plain = SecretHelper::AESDecrypt(text);
  return SavePacking::IsPacked(plain) ? SLTools::PassOf(SavePacking::Unpack(plain)) : 0;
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

SLTools::PassStamp SLTools::StoreStamp() {
  PassStamp stamp = ParseStamp(SqlMgr::Instance()->GetString(kStampKey));
  for (const std::string& key : SqlMgr::Instance()->Keys()) {
    if (key != kStampKey) stamp.pass = std::max(stamp.pass, PassOfStored(SqlMgr::Instance()->GetString(key)));
  }
  return stamp;
}

SLTools::PassStamp SLTools::FileStamp() { return ParseStamp(FileUtil::ReadFileByPath(StampFile())); }

SLTools::PassStamp SLTools::StampAmong(const std::unordered_map<std::string, std::string>& rows) {
  const auto found = rows.find(kStampKey);
  return found == rows.end() ? PassStamp{} : ParseStamp(found->second);
}

void SLTools::ContinueFrom(const PassStamp& stamp) {
  const std::lock_guard guard(g_WriteLock);
  g_LastPass = stamp;
  // The store was read afresh and may hold any stamp.
  g_StampedGame.clear();
}

void SLTools::ContinueBeyond(int64_t pass) {
  const std::lock_guard guard(g_WriteLock);
  g_LastPass.pass = std::max(g_LastPass.pass, pass);
}

int64_t SLTools::PassOf(std::string_view json) {
  std::string_view digits = FindPassAtEnd(json).digits;
  if (json.starts_with(kPassFirst)) {
    digits = json.substr(kPassFirst.size());
    digits = digits.substr(0, digits.find_first_of(",}"));
  }
  return ReadPass(digits);
}

std::string SLTools::WithoutPass(const std::string& stored) {
  const std::string json = SaveLayout::Restore(stored);
  if (json.starts_with(kPassFirst)) {
    const size_t end = json.find_first_of(",}", kPassFirst.size());
    if (end == std::string::npos) return json;
    return "{" + json.substr(json[end] == ',' ? end + 1 : end);
  }
  const PassAtEnd pass = FindPassAtEnd(json);
  return pass.digits.empty() ? json : json.substr(0, pass.start) + "}";
}

std::string SLTools::PlainText(const std::string& stored) {
  return stored.starts_with('{') ? stored : SavePacking::Unpack(SecretHelper::AESDecrypt(stored));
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

bool SLTools::SaveStrs(const SaveTexts& texts, bool skipUnchanged, Files files) {
  const std::lock_guard guard(g_WriteLock);
  StoredTexts stored;
  std::vector<std::pair<std::string, std::string>> written;
  const int64_t pass = g_LastPass.pass + 1;  // The one that WriteFileToSave stamps.
  for (const auto& [fileName, text] : texts) {
    if (text.empty()) continue;
    const auto last = g_Written.find(fileName);
    if (skipUnchanged && last != g_Written.end() && last->second == text) continue;
    if (std::string form = ToStoredForm(fileName, WithPass(SaveLayout::Arrange(fileName, text), pass)); !form.empty()) {
      stored.emplace_back(fileName, std::move(form));
      written.emplace_back(fileName, text);
    }
  }
  if (stored.empty()) return files == Files::Later || WriteBehind();
  // A pass that failed anywhere is written again in full, since the store may have rolled it back.
  if (!WriteFileToSave(std::move(stored), files)) {
    for (const auto& [fileName, text] : written) g_Written.erase(fileName);
    return false;
  }
  for (auto& [fileName, text] : written) g_Written[fileName] = std::move(text);
  return true;
}

bool SLTools::WriteFilesBehind() {
  const std::lock_guard guard(g_WriteLock);
  return WriteBehind();
}

bool SLTools::HasFilesBehind() {
  const std::lock_guard guard(g_WriteLock);
  return !g_FilesBehind.empty();
}

bool SLTools::FilesOverdue() {
  const std::lock_guard guard(g_WriteLock);
  return g_FilesOverdue;
}

void SLTools::DropFilesBehind() {
  const std::lock_guard guard(g_WriteLock);
  g_FilesBehind.clear();
  g_FilesBehindStamp.clear();
  g_FilesOverdue = false;
}

void SLTools::ForgetWritten(const std::string& fileName) {
  const std::lock_guard guard(g_WriteLock);
  g_Written.erase(fileName);
  SaveLayout::Forget(fileName);
  SavePacking::Forget(fileName);
  g_Enciphered.erase(fileName);
}

bool SLTools::SaveStr(const std::string& fileName, const std::string& text) { return SaveStrs({{fileName, text}}); }

bool SLTools::Save(BaseUserData& record) { return SaveDirectly({&record}); }

bool SLTools::SaveAll() {
  std::vector<BaseUserData*> records;
  for (const auto& record : GameDataMgr::Records()) records.push_back(record.get());
  return SaveDirectly(records);
}
