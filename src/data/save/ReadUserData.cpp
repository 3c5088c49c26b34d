#include "data/save/ReadUserData.h"

#include <strings.h>

#include <optional>
#include <unordered_map>

#include "core/Collections.h"
#include "core/FileUtil.h"
#include "core/JsonUtil.h"
#include "core/SqlMgr.h"
#include "data/save/LoadedBounds.h"
#include "data/save/SLTools.h"
#include "data/save/SaveLayout.h"
#include "data/save/SecretHelper.h"
#include "data/save/UnstoredTexts.h"

namespace {

bool g_FilesFirst = false;    // For copies of one pass: the files' stamp is later than the store's.
bool g_StoreForeign = false;  // The store's stamp names another game than the files'.
int64_t g_LatestPass = 0;     // The latest pass of any copy read.
bool g_SetAsideLocked = false;
bool g_Locked = false, g_LockedComesBack = false;
std::vector<std::string> g_SetAside;  // The records of which something could not be read, since ChooseCopies.
// What a database kept aside as damaged still gives, by key; read when a record first needs it in a load.
std::optional<std::unordered_map<std::string, std::string>> g_DamagedRows;

// The members of the outermost object of a JSON text, as far as it goes.
std::vector<std::string_view> OutermostMembers(std::string_view json) {
  std::vector<std::string_view> members;
  int depth = 0;
  for (size_t at = 0; at < json.size(); ++at) {
    const char c = json[at];
    if (c == '"') {
      const size_t begin = ++at;
      for (; at < json.size() && json[at] != '"'; ++at) at += json[at] == '\\';
      if (depth != 1) continue;
      size_t next = at + 1;
      while (next < json.size() && std::string_view(" \t\r\n").find(json[next]) != std::string_view::npos) ++next;
      if (next < json.size() && json[next] == ':') members.push_back(json.substr(begin, at - begin));
    } else if (c == '{' || c == '[') {
      ++depth;
    } else if (c == '}' || c == ']') {
      --depth;
    }
  }
  return members;
}

// Every record writes all of its fields, so a text that names none of those beyond what every record has is not this
// record's: it holds nothing, or another record's text.
bool IsOwnName(const FieldList& fields, std::string_view name) {
  static const size_t kShared = [] {
    BaseUserData base;
    return ValueOf(base).Fields().size();
  }();
  const auto same = [&](const Field& field) {
    return field.name.size() == name.size() && strncasecmp(field.name.data(), name.data(), name.size()) == 0;
  };
  return std::any_of(fields.begin() + static_cast<ptrdiff_t>(std::min(kShared, fields.size())), fields.end(), same);
}

bool NamesAnOwnField(BaseUserData& record, std::string_view json) {
  const FieldList fields = record.SavedFields().Fields();
  return std::ranges::any_of(OutermostMembers(json), [&](std::string_view name) { return IsOwnName(fields, name); });
}

// The first of the record's essential members that the text lacks, or an empty view.
std::string_view LostEssential(const BaseUserData& record, std::string_view json) {
  const std::vector<std::string_view> essential = record.EssentialMembers();
  if (essential.empty()) return {};
  const std::vector<std::string_view> members = OutermostMembers(json);
  for (const std::string_view wanted : essential) {
    const auto same = [&](std::string_view name) {
      return name.size() == wanted.size() && strncasecmp(name.data(), wanted.data(), name.size()) == 0;
    };
    if (std::ranges::none_of(members, same)) return wanted;
  }
  return {};
}

// Never replaces an earlier copy, which may be the only one of a long game.
void KeepUnreadable(const std::string& fileName, const std::string& text, std::string_view why = "cannot be read") {
  if (text.empty()) return;
  const std::string firstPath = SLTools::SaveFilePath(fileName) + ".unreadable";
  std::string path = firstPath;
  for (int number = 2; FileUtil::FileExists(path); ++number) {
    if (FileUtil::ReadFileByPath(path) == text) return;
    path = firstPath + std::to_string(number);
  }
  if (!FileUtil::WriteFileByPath(path, text)) throw std::runtime_error("cannot keep a copy of " + fileName);
  LogWarning(fmt::format("{} {}; its text is kept as {}", fileName, why, path));
}

// A cipher text that this build's key does not open was most likely written under another key. Starting anew would
// replace it, so only the player may have it set aside.
bool WrittenUnderAnotherKey(const std::string& text) {
  return !text.starts_with('{') && SecretHelper::IsCipherText(text) && SecretHelper::AESDecrypt(text).empty();
}

// A record's copy that reads whole, with the pass that wrote it.
struct Copy {
  Shared<BaseUserData> record;
  int64_t pass = 0;
};

// A copy on the disk must name a field of its own record (`ownFieldNeeded`); a text that the game hands over itself is
// read whatever it names.
constexpr bool kOwnFieldNeeded = true;

Shared<BaseUserData> Parse(const RecordSlot& slot, const std::string& text, bool whatFits, int64_t* pass,
                           JsonUtil::Fitted* fitted = nullptr, bool ownFieldNeeded = false) {
  if (text.empty()) return nullptr;
  const std::string json = SaveLayout::Restore(SLTools::PlainText(text));
  if (json.empty()) {
    LogInfo("==" + slot.Key() + " json is null");
    return nullptr;
  }
  try {
    auto record = slot.Create();
    bool read = false;
    // Whole copies only: read in part, a text cut short may hold no more than what every record has, and one that
    // has lost an essential member gives the rest, the member starting anew.
    if (ownFieldNeeded && !NamesAnOwnField(*record, json)) {
      LogWarning(fmt::format("{} holds nothing of its own: no text, or another record's", slot.Key()));
      return nullptr;
    }
    if (const std::string_view lost = ownFieldNeeded ? LostEssential(*record, json) : ""; !lost.empty()) {
      LogWarning(fmt::format("{} has lost its {}", slot.Key(), lost));
      return nullptr;
    }
    if (whatFits) {
      JsonUtil::Fitted what = JsonUtil::ReadWhatFits(json, record->SavedFields(), slot.Key());
      read = what.read;
      if (fitted) *fitted = std::move(what);
    } else {
      read =
          JsonUtil::Read(json, record->SavedFields(), slot.Key(), JsonUtil::NullEntries::Drop, JsonUtil::kMaxSavedText);
    }
    if (read && pass) *pass = SLTools::PassOf(json);
    return read ? record : nullptr;
  } catch (const std::exception& error) {
    LogWarning(fmt::format("{}尝试解密失败 {}", slot.Key(), error.what()));
    return nullptr;
  }
}

// Of two damaged copies, the one that gives more values, each read as far as it goes. The members that a text cut
// short never reached are those of a new record.
Shared<BaseUserData> Salvage(const RecordSlot& slot, const std::string& storeText, const std::string& fileText) {
  Shared<BaseUserData> best;
  JsonUtil::Fitted bestFitted;
  for (const std::string* text : {&storeText, &fileText}) {
    JsonUtil::Fitted fitted;
    if (auto record = Parse(slot, *text, true, nullptr, &fitted);
        record && (!best || fitted.stored > bestFitted.stored)) {
      best = record;
      bestFitted = std::move(fitted);
    }
  }
  if (!best || !bestFitted.cut) return best;
  const auto fresh = slot.Create();
  fresh->OnLoadFailAndNew();
  const FieldList freshFields = fresh->SavedFields().Fields();
  for (const Field& field : best->SavedFields().Fields()) {
    if (!Contains(bestFitted.fields, std::string(field.name))) field.value.CopyFrom(freshFields.Find(field.name));
  }
  return best;
}

// Of the copies kept aside by earlier launches that this build can read, the one of the latest pass, and of those
// the newest. What comes back is saved.
Shared<BaseUserData> KeptCopy(const RecordSlot& slot, bool bringBack = true) {
  const std::string firstPath = SLTools::SaveFilePath(slot.Key()) + ".unreadable";
  Copy latest;
  std::string latestPath;
  int count = 0;
  for (std::string path = firstPath; FileUtil::FileExists(path); path = firstPath + std::to_string(++count + 1)) {
    Copy copy;
    copy.record = Parse(slot, FileUtil::ReadFileByPath(path), false, &copy.pass, nullptr, kOwnFieldNeeded);
    if (copy.record && (!latest.record || copy.pass >= latest.pass)) {
      latest = copy;
      latestPath = path;
    }
  }
  if (!latest.record) return nullptr;
  if (bringBack) LogWarning(fmt::format("{} is brought back from {}", slot.Key(), latestPath));
  latest.record->NeedSaveFlag = true;
  return latest.record;
}

Copy ReadCopy(const RecordSlot& slot, const std::string& text) {
  Copy copy;
  copy.record = Parse(slot, text, false, &copy.pass, nullptr, kOwnFieldNeeded);
  g_LatestPass = std::max(g_LatestPass, copy.pass);
  return copy;
}

// The newer of two copies that read whole. When the other is older or missing, the winner is saved again so that
// the other catches up.
Shared<BaseUserData> Newer(Copy store, Copy file) {
  const bool fileWins = g_StoreForeign ? file.record != nullptr
                                       : file.record && (!store.record || file.pass > store.pass ||
                                                         (file.pass == store.pass && g_FilesFirst));
  Copy& winner = fileWins ? file : store;
  const Copy& other = fileWins ? store : file;
  if (winner.record && (fileWins || !other.record || other.pass != winner.pass)) winner.record->NeedSaveFlag = true;
  return winner.record;
}

// The rows of a damaged database kept aside, unless its stamp names another game than the copies of this one.
const std::unordered_map<std::string, std::string>& DamagedRows() {
  if (g_DamagedRows) return *g_DamagedRows;
  g_DamagedRows = SqlMgr::ReadDamaged(RecordSlot::Keys());
  const std::string game = SLTools::StampAmong(*g_DamagedRows).game;
  const SLTools::PassStamp files = SLTools::FileStamp(), store = SLTools::StoreStamp();
  const auto ofAnother = [&](const SLTools::PassStamp& stamp) { return stamp.pass > 0 && stamp.game != game; };
  if (!game.empty() && (ofAnother(files) || ofAnother(store))) {
    LogWarning("The damaged database kept aside is of another game; nothing is taken from it");
    g_DamagedRows->clear();
  }
  return *g_DamagedRows;
}

// A record that neither copy gives whole, from the damaged database's row, when that row reads whole.
Shared<BaseUserData> FromDamagedStore(const RecordSlot& slot) {
  const auto& rows = DamagedRows();
  const auto row = rows.find(slot.Key());
  if (row == rows.end()) return nullptr;
  const Copy copy = ReadCopy(slot, row->second);
  if (copy.record) LogWarning(slot.Key() + " comes back from the damaged database");
  return copy.record;
}

// `madeAnew` tells a record that nothing stored gave.
Shared<BaseUserData> ReadOrCreate(const RecordSlot& slot, bool& madeAnew) {
  if (const Copy unstored = ReadCopy(slot, UnstoredTexts::Find(slot.Key())); unstored.record) {
    unstored.record->NeedSaveFlag = true;  // The first save pass offers it to the store again.
    return unstored.record;
  }
  const std::string storeText = ReadUserData::ReadSql(slot.Key());
  const std::string fileText = ReadUserData::ReadFile(slot.Key());
  if (auto record = Newer(ReadCopy(slot, storeText), ReadCopy(slot, fileText))) return record;
  // A copy that is there but empty was cut off, as by a power cut: the record was saved once.
  const bool held = SqlMgr::Instance()->HasKey(slot.Key()) || FileUtil::FileExists(SLTools::SaveFilePath(slot.Key()));
  // A row that the damaged database still gives whole beats a copy read in part. The player is told all the same:
  // it may be older than the rest.
  if (auto record = FromDamagedStore(slot)) {
    KeepUnreadable(slot.Key(), storeText);
    KeepUnreadable(slot.Key(), fileText);
    g_SetAside.push_back(slot.Key());
    record->NeedSaveFlag = true;
    return record;
  }
  // Neither copy reads whole: the one that gives more is read as far as it goes, a value that does not fit keeping
  // its field's default. Both texts are kept aside, and the player is told.
  if (auto record = Salvage(slot, storeText, fileText)) {
    KeepUnreadable(slot.Key(), storeText);
    KeepUnreadable(slot.Key(), fileText);
    g_SetAside.push_back(slot.Key());
    record->NeedSaveFlag = true;
    return record;
  }
  const bool underAnotherKey = WrittenUnderAnotherKey(storeText) || WrittenUnderAnotherKey(fileText);
  if (underAnotherKey) {
    if (!g_SetAsideLocked) {
      g_Locked = true;
      g_LockedComesBack = KeptCopy(slot, false) != nullptr;
      return nullptr;
    }
    LogWarning(slot.Key() + " cannot be read with the setting keys.save, and is set aside as the player chose");
  }
  // Kept first: a copy brought back replaces them.
  KeepUnreadable(slot.Key(), storeText);
  KeepUnreadable(slot.Key(), fileText);
  // The player who chose to set aside what another key wrote knows already.
  if (!underAnotherKey && held) g_SetAside.push_back(slot.Key());
  if (auto record = KeptCopy(slot)) return record;
  auto record = slot.Create();
  record->OnLoadFailAndNew();
  madeAnew = true;
  // What was kept aside is replaced at once, or it would be found again at the next launch.
  if (held) record->NeedSaveFlag = true;
  return record;
}

// A record that loaded values beyond the tables or any bound was damaged: its stored copies are kept aside as they
// were, once, and the player is told.
void SetAsideOutOfRange(const RecordSlot& slot) {
  if (Contains(g_SetAside, slot.Key())) return;
  constexpr std::string_view kWhy = "holds values beyond the tables or any bound";
  KeepUnreadable(slot.Key(), ReadUserData::ReadSql(slot.Key()), kWhy);
  KeepUnreadable(slot.Key(), ReadUserData::ReadFile(slot.Key()), kWhy);
  g_SetAside.push_back(slot.Key());
}

}  // namespace

void ReadUserData::ChooseCopies() {
  const SLTools::PassStamp store = SLTools::StoreStamp(), files = SLTools::FileStamp();
  g_StoreForeign = files.pass > 0 && store.game != files.game;
  g_FilesFirst = files.pass > 0 && (store.game != files.game || files.pass > store.pass);
  g_LatestPass = 0;
  g_Locked = g_LockedComesBack = false;
  g_SetAside.clear();
  g_DamagedRows.reset();
  if (g_FilesFirst) {
    LogWarning(fmt::format("The store holds pass {} of another or an earlier moment; the files of pass {} come first",
                           store.pass, files.pass));
  }
  SLTools::ContinueFrom(g_FilesFirst || store.pass == 0 ? files : store);
}

void ReadUserData::FinishLoad(const std::vector<Shared<BaseUserData>>&) { SLTools::ContinueBeyond(g_LatestPass); }

bool ReadUserData::FoundLockedCopies() { return g_Locked; }

const std::vector<std::string>& ReadUserData::SetAside() { return g_SetAside; }

bool ReadUserData::LockedCopyComesBack() { return g_LockedComesBack; }

void ReadUserData::SetAsideLockedCopies() { g_SetAsideLocked = true; }

Shared<BaseUserData> ReadUserData::Load(const RecordSlot& slot) {
  SLTools::ForgetWritten(slot.Key());
  bool madeAnew = false;
  auto record = ReadOrCreate(slot, madeAnew);
  if (!record) return record;
  if (!madeAnew) {
    Shared<BaseUserData> fresh;
    LoadedBounds::Keep(
        record->SavedFields(), [&] { return (fresh = slot.Create())->SavedFields(); },
        [&](const std::string& path, const std::string& what) { record->NoteClamped(path, what); });
  }
  record->ClampLoaded();
  record->AfterLoaded();
  if (record->LoadedOutOfRange()) SetAsideOutOfRange(slot);
  return record;
}

Shared<BaseUserData> ReadUserData::ParseData(const RecordSlot& slot, const std::string& text, bool whatFits) {
  return Parse(slot, text, whatFits, nullptr);
}

std::string ReadUserData::ReadSql(const std::string& fileName) { return SqlMgr::Instance()->GetString(fileName, ""); }

std::string ReadUserData::ReadFile(const std::string& fileName) {
  return FileUtil::ReadFileByPath(SLTools::SaveFilePath(fileName));
}
