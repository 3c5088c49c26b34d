#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/base/Strings.h"

class EnumInfo;
class FieldList;
class Object;
class TypeInfo;

// Names a record's fields, once, for JSON, deep copies, templates and the driver. Leaves the access `public`.
// A key that differs from its member needs a hand-written `void ListFields(auto& list) { list.Add("key", member); }`.
#define FIELDS(...) \
 public:            \
  void ListFields(auto& list) { list.Add(#__VA_ARGS__ __VA_OPT__(, ) __VA_ARGS__); }

// The same for a class whose base has fields too; those come first.
#define DERIVED_FIELDS(BaseClass, ...)                 \
 public:                                               \
  void ListFields(auto& list) {                        \
    BaseClass::ListFields(list);                       \
    list.Add(#__VA_ARGS__ __VA_OPT__(, ) __VA_ARGS__); \
  }

enum class ValueKind {
  Bool,
  Integer,
  Float,
  Double,
  Text,
  Enum,
  Record,     // Has a field list; vectors and colours too.
  List,       // std::vector or std::deque.
  Map,        // OrderedMap or std::map with text, integer or enumeration keys.
  Nullable,   // std::optional, Shared or std::shared_ptr.
  Reference,  // Ref or OptionalRef.
  Opaque,     // Only copied, and read from text by `bool ParseText(std::string_view, T&)`: sprites, templates.
};

// A view of one variable of any reflected type; see ValueOf. Each operation belongs to the kinds its comment names.
class Value {
 public:
  Value() = default;
  Value(void* address, const TypeInfo& type) : m_Address(address), m_Type(&type) {}

  explicit operator bool() const { return m_Address != nullptr; }
  ValueKind Kind() const;
  const TypeInfo& Type() const { return *m_Type; }
  void* Address() const { return m_Address; }

  // Bool, Float, Double, Text: the variable itself.
  template <class T>
  T& As() const {
    return *static_cast<T*>(m_Address);
  }

  // Integer, Enum. Setting fails when the number does not fit.
  int64_t GetInteger() const;
  bool SetInteger(int64_t number) const;
  const EnumInfo& Enum() const;

  // Record.
  FieldList Fields() const;

  // List, Map (Count, Clear), Nullable and Reference (Clear).
  size_t Count() const;
  Value At(size_t index) const;
  Value Append() const;
  void Clear() const;
  // List: drops the last entry.
  void RemoveLast() const;

  // Map. Entry adds a missing key; it is empty when the text is no valid key.
  void ForEachEntry(const std::function<void(const std::string& key, Value)>& visit) const;
  Value Entry(std::string_view key) const;
  // Map: drops the entry of that key, if there is one.
  void Erase(std::string_view key) const;

  // Nullable. Target is empty when null; Emplace makes a fresh default value.
  Value Target() const;
  Value Emplace() const;

  // Reference. Setting fails when the object is of another class.
  Object* GetObject() const;
  bool SetObject(Object* object) const;
  bool IsOptionalReference() const;

  // The text form of numbers, texts and enumerations. Parse also reads whatever has a ParseText, and lists as words.
  std::string ToText() const;
  bool Parse(std::string_view text) const;

  // A deep copy from a value of the same type. References are passed through `remap` when one is given.
  void CopyFrom(Value source, const std::function<Object*(Object*)>& remap = {}) const;

 private:
  void* m_Address = nullptr;
  const TypeInfo* m_Type = nullptr;
};

struct Field {
  std::string_view name;
  Value value;
};

template <class T>
Value ValueOf(T& variable);

// The names of `N` fields from one comma-separated literal, split while compiling: a record's fields are listed
// for every copy and every read, so the split must cost nothing then. A count that differs does not compile.
template <size_t N>
struct FieldNames {
  // Not explicit: written as a plain literal.
  consteval FieldNames(const char* text) {
    std::string_view rest = text;
    for (size_t i = 0; i < N; ++i) {
      if (rest.empty()) throw "fewer field names than members";
      const size_t comma = rest.find(',');
      names[i] = TrimSpaces(rest.substr(0, comma));
      rest.remove_prefix(comma == std::string_view::npos ? rest.size() : comma + 1);
    }
    if (!TrimSpaces(rest).empty()) throw "more field names than members";
  }

  std::string_view names[N > 0 ? N : 1];
};

// The fields of one record, in the order they were named.
class FieldList {
 public:
  // `names` is a literal with one comma-separated name per member.
  template <class... Members>
  void Add(std::type_identity_t<FieldNames<sizeof...(Members)>> names, Members&... members) {
    AddAll(names.names, {ValueOf(members)...});
  }

  // One field whose key is known only while running; it must outlive the list.
  template <class T>
  void AddNamed(std::string_view key, T& member) {
    const std::string_view names[] = {key};
    AddAll(names, {ValueOf(member)});
  }

  // A key that is written out and ignored when read.
  template <class T>
  void AddComputed(std::string_view name, T value) {
    const auto copy = std::make_shared<T>(std::move(value));
    m_Computed.push_back(copy);
    AddNamed(name, *copy);
  }

  // Empty when there is none. A derived class's field hides its base's.
  Value Find(std::string_view name) const;

  size_t size() const { return m_Fields.size(); }
  const Field& operator[](size_t index) const { return m_Fields[index]; }
  auto begin() const { return m_Fields.begin(); }
  auto end() const { return m_Fields.end(); }

 private:
  // `names` holds one name per value.
  void AddAll(const std::string_view* names, std::initializer_list<Value> values);

  std::vector<Field> m_Fields;
  std::vector<std::shared_ptr<void>> m_Computed;
};

#include "engine/reflection/TypeInfo.h"
