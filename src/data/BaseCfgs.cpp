/*
 * Loads configuration tables from JSON and indexes their rows by id. A slot registers itself under
 * a name and place; LoadConfig or LoadFromText then has Replace build a new table, fill it through
 * Init or InitFromText, and swap it in only on success. Init takes the text from the download
 * folder or, failing that, from the asset bundle. Rows are found through a dictionary from id to
 * position.
 */
#include "data/BaseCfgs.h"

#include <filesystem>

#include "core/AssetBundleMgr.h"
#include "core/FileUtil.h"
#include "core/JsonUtil.h"
#include "core/Log.h"
#include "data/PlacedRegistry.h"

namespace {

// Built on first use, because slots are static objects of separate source files, whose order of
// construction is not fixed.
PlacedRegistry<TableSlot>& Slots() {
  static PlacedRegistry<TableSlot> slots;
  return slots;
}

std::optional<std::string> LoadFromAB(TableBase& table, const std::string& fileName) {
  if (!TableBase::builtInTablesAreNewer) {
    const std::string path = TableBase::roPath() + fileName + ".json";
    std::error_code error;
    // On error the size is the largest possible value, so isTooLarge must also test the error; a
    // file that is merely absent then gives no warning.
    const auto size = std::filesystem::file_size(path, error);
    // A downloaded table that does not read, has no rows or is too large to be one gives way to the built-in one.
    const bool isTooLarge = !error && size > TableBase::kMaxFileBytes;
    const std::string downloaded = error || isTooLarge ? "" : FileUtil::ReadFileByPath(path);
    if (!downloaded.empty() && table.Accepts(downloaded, fileName)) return downloaded;
    if (isTooLarge || !downloaded.empty()) Log::w("==配置表[" + fileName + "] 下载的版本无法解析，使用内置版本");
  }
  const auto asset = AssetBundleMgr::Instance()->LoadAsset<TextAsset>(ABNames::gamedatas, fileName);
  return asset ? std::optional(asset.Text()) : std::nullopt;
}

}  // namespace

std::string TableBase::roPath() { return FileUtil::PersistentDataPath() + "/config/"; }

bool TableBase::Init(const std::string& fileName) {
  const auto text = LoadFromAB(*this, fileName);
  if (!text) Log::e("==配置表[" + fileName + "]读取失败");
  return text && InitFromText(*text, fileName);
}

bool TableBase::InitFromText(const std::string& text, const std::string& fileName) {
  m_FileName = fileName;
  if (!ReadRows(text, fileName)) {
    Log::e("==配置表[" + fileName + "]解析失败");
    return false;
  }
  // This hook runs before the dictionary is built, so it may still reorder or drop rows; the
  // dictionary keeps positions, which a later change would make wrong.
  DoAfterConfigLoaded();
  GenericDicFromDeserializedList();
  return true;
}

bool TableBase::Parse(const std::string& text, const std::string& fileName, Value target) {
  return JsonUtil::Read(text, target, fileName);
}

bool TableBase::BeginDictionary(bool hasRowList, const std::type_info& rowType) {
  if (hasRowList) {
    // An empty list still gets a dictionary, so lookups miss silently; in a new table without a
    // list it stays unset and IndexOf logs an error.
    _Dictionary.emplace();
  } else {
    Log::w("读取到了空的表,type=" + ReadableTypeName(rowType));
  }
  return hasRowList;
}

void TableBase::AddToDictionary(const std::string& id, size_t index) {
  if (!id.empty()) {
    // Keeps the first of duplicate ids: with "a" in rows 0 and 3, a lookup gives row 0.
    _Dictionary->try_emplace(id, index);
  } else if (!std::exchange(m_HasRowWithoutId, true)) {
    Log::w(m_FileName + " has a row without an ID");
  }
}

std::optional<size_t> TableBase::IndexOf(const std::string& id) const {
  if (!_Dictionary) {
    Log::e(ReadableTypeName(typeid(*this)) + " 配置的字典尚未初始化，无法查找");
    return std::nullopt;
  }
  const auto found = _Dictionary->find(id);
  return found == _Dictionary->end() ? std::nullopt : std::optional(found->second);
}

TableSlot::TableSlot(const char* name, int place, Factory create) : m_Name(name), m_Create(create) {
  Slots().Add(name, place, this);
}

TableSlot* TableSlot::Find(const std::string& name) { return Slots().Find(name); }

std::vector<TableSlot*> TableSlot::InLoadOrder() { return Slots().InOrder(); }

std::vector<std::string> TableSlot::Names() {
  std::vector<std::string> names;
  for (const TableSlot* slot : InLoadOrder()) names.push_back(slot->m_Name);
  return names;
}

const std::string& TableSlot::OrderProblem() { return Slots().Problem(); }

bool TableSlot::LoadConfig() {
  return Replace([this](TableBase& fresh) { return fresh.Init(m_Name); });
}

bool TableSlot::LoadFromText(const std::string& text) {
  return Replace([&](TableBase& fresh) { return fresh.InitFromText(text, m_Name); });
}

bool TableSlot::Replace(const std::function<bool(TableBase&)>& load) {
  const std::shared_ptr<TableBase> fresh(m_Create());
  // Stays false if load throws, so the present table is kept.
  bool loaded = false;
  Guarded(m_Name, [&] { loaded = load(*fresh); });
  if (loaded) table = fresh;
  return loaded;
}
