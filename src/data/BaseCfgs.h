#pragma once

#include "data/GameDataMgr.h"

// The part of a table that does not depend on its row type.
class TableBase : public Object {
 public:
  // Reads the table `fileName` and runs the after-load hooks. False, with an error, when it is missing or unparsable.
  bool Init(const std::string& fileName);
  // The same from JSON text.
  bool InitFromText(const std::string& text, const std::string& fileName);

  // What the file fills, for tools: the list of rows.
  virtual Value Contents() = 0;
  // Whether the text reads as this table's rows, has some, and is no larger than a table can be; the table is left as
  // it was only when it had none.
  bool Accepts(const std::string& text, const std::string& fileName) {
    return text.size() <= kMaxFileBytes && ReadRows(text, fileName) && HasRows();
  }
  // Many times the largest table, which the game would take a long time to read, and much memory.
  static constexpr size_t kMaxFileBytes = 8u << 20;

  // The folder of downloaded tables, which hide the built-in ones unless those are newer.
  static std::string roPath();
  static inline bool builtInTablesAreNewer = false;

 protected:
  virtual bool ReadRows(const std::string& text, const std::string& fileName) = 0;
  virtual bool HasRows() const = 0;
  // Runs before the rows can be found by id.
  virtual void DoAfterConfigLoaded() {}
  // Runs once they can.
  virtual void GenericDicEnd() {}
  virtual void GenericDicFromDeserializedList() = 0;

  static bool Parse(const std::string& text, const std::string& fileName, Value target);
  // False, with a warning, for a file without rows.
  bool BeginDictionary(bool hasRowList, const std::type_info& rowType);
  void AddToDictionary(const std::string& id, size_t index);
  std::optional<size_t> IndexOf(const std::string& id) const;

 private:
  std::string m_FileName;
  std::optional<std::unordered_map<std::string, size_t>> _Dictionary;
  bool m_HasRowWithoutId = false;
};

// A table read from {"datas": [rows]}. A row is a struct with FIELDS and a text `ID`; rows are not to be changed once
// the table has loaded. The table's header ends with DECLARE_TABLE(Name) and its
// source file holds REGISTER_TABLE(Name, place); see SouvenirCfgs.
template <class Row>
class BaseCfgs : public TableBase {
 public:
  using Rows = std::vector<Shared<Row>>;

  // The first row with that id; empty, silently, when there is none.
  Shared<Row> GetConfig(const std::string& id) const {
    const auto index = IndexOf(id);
    return index ? datas[*index] : nullptr;
  }
  const Rows& DesList() const { return datas; }
  Rows GetListCopy() const { return datas; }
  Value Contents() override { return ValueOf(datas); }

  // In file order.
  Rows datas;

 protected:
  virtual std::string GetID(const Row& row) const { return row.ID; }
  virtual void DispatchItem(const Shared<Row>&) {}

 private:
  struct File {
    std::optional<Rows> datas;
    FIELDS(datas)
  };

  bool HasRows() const override { return !datas.empty(); }

  bool ReadRows(const std::string& text, const std::string& fileName) override {
    File file;
    if (!Parse(text, fileName, ValueOf(file))) return false;
    m_HasRowList = file.datas.has_value();
    if (m_HasRowList) datas = std::move(*file.datas);
    return std::erase(datas, nullptr) == 0;
  }

  void GenericDicFromDeserializedList() override {
    if (!BeginDictionary(m_HasRowList, typeid(Row))) return;
    for (size_t i = 0; i < datas.size(); ++i) {
      AddToDictionary(GetID(*datas[i]), i);
      DispatchItem(datas[i]);
    }
    GenericDicEnd();
  }

  bool m_HasRowList = false;
};

// Where GameDataMgr keeps one table. Tables load in the order of their places, and a table's after-load hook sees
// the tables before it and none after.
class TableSlot {
 public:
  using Factory = TableBase* (*)();
  TableSlot(const char* name, int place, Factory create);

  // Null when no table has that name.
  static TableSlot* Find(const std::string& name);
  // Every table, in load order.
  static std::vector<TableSlot*> InLoadOrder();
  static std::vector<std::string> Names();
  // Empty unless two tables share a name or a place.
  static const std::string& OrderProblem();

  const std::string& Name() const { return m_Name; }

  // These replace the table, or give false and leave it.
  bool LoadConfig();
  bool LoadFromText(const std::string& text);

  // A table of this class without rows, for tools.
  std::shared_ptr<TableBase> CreateEmpty() const { return std::shared_ptr<TableBase>(m_Create()); }

  std::shared_ptr<TableBase> table;

 private:
  bool Replace(const std::function<bool(TableBase&)>& load);

  std::string m_Name;
  Factory m_Create;
};

#define REGISTER_TABLE(Name, Place)                                                       \
  static TableSlot g_##Name##Slot(#Name, Place, []() -> TableBase* { return new Name; }); \
  Shared<::Name> GameDataMgr::Name() { return std::static_pointer_cast<::Name>(g_##Name##Slot.table); }
