/*
 * Picks a set of operations for each C++ type while compiling, so that a Value needs just an
 * address and a TypeInfo. ValueOf pairs a variable's address with the kTypeOf constant that
 * Describe chose from the type's traits; calls on the Value then reach typed code through virtual
 * functions, which cast the address back. Records, lists, maps and nullables hand out further
 * Values for their contents, so code that walks nested data needs no templates. These Values own
 * nothing and are good only while the variable stays where it is.
 */
#pragma once

// How Value reaches each C++ type. Include "engine/reflection/Value.h" instead of this file.

#include <type_traits>
#include <utility>

#include "engine/base/Math.h"
#include "engine/base/Ref.h"
#include "engine/reflection/Enum.h"
#include "engine/reflection/Value.h"

// The operations of one type on untyped addresses. Those of other kinds throw.
class TypeInfo {
 public:
  constexpr explicit TypeInfo(ValueKind valueKind) : kind(valueKind) {}

  virtual int64_t GetInteger(void* self) const;
  virtual bool SetInteger(void* self, int64_t number) const;
  virtual const EnumInfo& Enum() const;
  virtual void ListFields(void* self, FieldList& list) const;
  virtual size_t Count(void* self) const;
  virtual Value At(void* self, size_t index) const;
  virtual Value Append(void* self) const;
  virtual void Clear(void* self) const;
  virtual void RemoveLast(void* self) const;
  virtual void Erase(void* self, std::string_view key) const;
  virtual void ForEachEntry(void* self, const std::function<void(const std::string&, Value)>& visit) const;
  virtual Value Entry(void* self, std::string_view key) const;
  virtual Object* GetObject(void* self) const;
  virtual bool SetObject(void* self, Object* object) const;
  virtual void Assign(void* self, void* source) const;
  // Unlike the operations above, this one, Parse and KeepParsed have an answer for other kinds
  // too, so they can be called without checking the kind.
  virtual bool IsOptionalReference() const { return false; }
  virtual bool Parse(void*, std::string_view) const { return false; }
  // A copy of the value, for a kind that reads the same from the same text for as long as the content stays the same;
  // null for any other. Assign takes it back.
  virtual std::shared_ptr<const void> KeepParsed(void*) const { return nullptr; }

  const ValueKind kind;

 protected:
  // Not virtual, as nothing can delete through this base from outside; being trivial, it lets the
  // derived types serve as constexpr constants.
  ~TypeInfo() = default;
};

namespace reflection {

// Bool, Float, Double and Text use this as it is, because Value reads and writes them through As.
// The other kinds derive from it and override the operations they support.
template <class T, ValueKind Kind>
struct TypeBase : TypeInfo {
  constexpr TypeBase() : TypeInfo(Kind) {}
  static T& Self(void* self) { return *static_cast<T*>(self); }
};

template <class T>
concept Parsable = requires(std::string_view text, T& value) { ParseText(text, value); };

template <class T>
concept GlmVector = std::is_same_v<T, Vector2> || std::is_same_v<T, Vector3>;

template <class T, ValueKind Kind>
struct IntegerType final : TypeBase<T, Kind> {
  int64_t GetInteger(void* self) const override { return static_cast<int64_t>(this->Self(self)); }
  bool SetInteger(void* self, int64_t number) const override {
    // The round trip finds numbers outside T's range: 300 in a uint8_t becomes 44, which differs,
    // so the variable keeps its old value.
    if (static_cast<int64_t>(static_cast<T>(number)) != number) return false;
    this->Self(self) = static_cast<T>(number);
    return true;
  }
  const EnumInfo& Enum() const override {
    if constexpr (Kind == ValueKind::Enum) return EnumInfoOf<T>();
    return TypeInfo::Enum();
  }
};

template <class T>
struct RecordType final : TypeBase<T, ValueKind::Record> {
  void ListFields(void* self, FieldList& list) const override {
    T& record = this->Self(self);
    if constexpr (GlmVector<T>) {
      list.Add("x, y", record.x, record.y);
      if constexpr (T::length() == 3) list.Add("z", record.z);
    } else {
      record.ListFields(list);
    }
  }
  bool Parse(void* self, std::string_view text) const override {
    // Records are otherwise filled field by field; text is accepted only if the type has a
    // ParseText as well as its fields.
    if constexpr (Parsable<T>) return ParseText(text, this->Self(self));
    return false;
  }
};

template <class T>
struct ListType final : TypeBase<T, ValueKind::List> {
  // The elements of std::vector<bool> are packed bits without an address of their own, which a
  // Value needs.
  static_assert(!std::is_same_v<T, std::vector<bool>>, "reflect a list of flags as std::deque<bool>");
  size_t Count(void* self) const override { return this->Self(self).size(); }
  Value At(void* self, size_t index) const override { return ValueOf(this->Self(self)[index]); }
  // Growing a vector may move its elements, so Values taken from it earlier must not be used after
  // this.
  Value Append(void* self) const override { return ValueOf(this->Self(self).emplace_back()); }
  void Clear(void* self) const override { this->Self(self).clear(); }
  void RemoveLast(void* self) const override {
    if (!this->Self(self).empty()) this->Self(self).pop_back();
  }
};

template <class T>
struct MapType final : TypeBase<T, ValueKind::Map> {
  size_t Count(void* self) const override { return this->Self(self).size(); }
  void Clear(void* self) const override { this->Self(self).clear(); }
  void ForEachEntry(void* self, const std::function<void(const std::string&, Value)>& visit) const override {
    // ValueOf casts away the const of this loop variable, so `visit` can change the entry's value
    // in place. It gets the key only as text.
    for (const auto& [key, value] : this->Self(self)) {
      // An enumeration is saved as its number, also when it is a key.
      const Value keyValue = ValueOf(key);
      const bool isEnum = keyValue.Kind() == ValueKind::Enum;
      visit(isEnum ? std::to_string(keyValue.GetInteger()) : keyValue.ToText(), ValueOf(value));
    }
  }
  // The key is parsed into a local first, and only a valid one reaches the map's operator[], which
  // adds what is missing. With integer keys, "7" finds or adds entry 7, while "x" gives an empty
  // Value and leaves the map alone.
  Value Entry(void* self, std::string_view text) const override {
    typename T::key_type key{};
    return ValueOf(key).Parse(text) ? ValueOf(this->Self(self)[key]) : Value();
  }
  void Erase(void* self, std::string_view text) const override {
    typename T::key_type key{};
    if (ValueOf(key).Parse(text)) this->Self(self).erase(key);
  }
};

// A nullable is a list of at most one element.
template <class T>
struct NullableType final : TypeBase<T, ValueKind::Nullable> {
  size_t Count(void* self) const override { return this->Self(self) ? 1 : 0; }
  // There must be content here: Value::At checks the index against Count first, and Append fills
  // the nullable before it calls this.
  Value At(void* self, size_t) const override { return ValueOf(*this->Self(self)); }
  void Clear(void* self) const override { this->Self(self).reset(); }
  Value Append(void* self) const override {
    // Smart pointers have an element_type and get a new object; std::optional has none and builds
    // its value in place. Both drop the previous content.
    if constexpr (requires { typename T::element_type; }) {
      // The object is created non-const even for a pointer to const, because the Value returned
      // below writes into it.
      this->Self(self).reset(new std::remove_const_t<typename T::element_type>());
    } else {
      this->Self(self).emplace();
    }
    return At(self, 0);
  }
};

template <class T, class Target>
struct ReferenceType final : TypeBase<T, ValueKind::Reference> {
  Object* GetObject(void* self) const override { return this->Self(self).GetObject(); }
  // An object of another class leaves the reference as it was. Clear is the way to empty it.
  bool SetObject(void* self, Object* object) const override {
    auto* target = KnownCast<Target>(object);
    if (target) this->Self(self) = T(target);
    return target != nullptr;
  }
  void Clear(void* self) const override { this->Self(self) = T(); }
  bool IsOptionalReference() const override { return std::is_same_v<T, OptionalRef<Target>>; }
};

template <class T>
struct OpaqueType final : TypeBase<T, ValueKind::Opaque> {
  // Both addresses must be those of a T, since the casts cannot check it.
  void Assign(void* self, void* source) const override { this->Self(self) = this->Self(source); }
  bool Parse(void* self, std::string_view text) const override { return ParseText(text, this->Self(self)); }
  std::shared_ptr<const void> KeepParsed(void* self) const override {
    // A type opts in by declaring kSameOnEveryLoad; that the name exists counts, not its value.
    if constexpr (requires { T::kSameOnEveryLoad; }) return std::make_shared<const T>(this->Self(self));
    return nullptr;
  }
};

// Used only inside requires and decltype, so it needs no body. Deduction also accepts classes
// derived from a Ref and yields their target.
template <class Target>
Target* TargetOf(const Ref<Target>&);

// The first test that fits wins, so the order matters. Bool comes before the integers because it
// is an integral type too, and std::string before the lists because it has pop_back. A type with
// both ListFields and ParseText stays a Record, and one with ParseText is Opaque even if it looks
// like a container. What is left must have reset() to count as a nullable.
template <class T>
constexpr auto Describe() {
  if constexpr (std::is_same_v<T, bool>) {
    return TypeBase<T, ValueKind::Bool>();
  } else if constexpr (std::is_same_v<T, float>) {
    return TypeBase<T, ValueKind::Float>();
  } else if constexpr (std::is_same_v<T, double>) {
    return TypeBase<T, ValueKind::Double>();
  } else if constexpr (std::is_same_v<T, std::string>) {
    return TypeBase<T, ValueKind::Text>();
  } else if constexpr (std::is_integral_v<T>) {
    return IntegerType<T, ValueKind::Integer>();
  } else if constexpr (std::is_enum_v<T>) {
    static_assert(NamedEnum<T>, "declare a reflected enumeration with ENUM");
    return IntegerType<T, ValueKind::Enum>();
  } else if constexpr (GlmVector<T> || requires(T& record, FieldList& list) { record.ListFields(list); }) {
    return RecordType<T>();
  } else if constexpr (requires(T& ref) { reflection::TargetOf(ref); }) {
    return ReferenceType<T, std::remove_pointer_t<decltype(reflection::TargetOf(std::declval<T&>()))>>();
  } else if constexpr (Parsable<T>) {
    return OpaqueType<T>();
  } else if constexpr (requires { typename T::mapped_type; }) {
    return MapType<T>();
  } else if constexpr (requires(T& list) { list.pop_back(); }) {
    return ListType<T>();
  } else {
    static_assert(
        requires(T& nullable) { nullable.reset(); }, "this type cannot be a field; does it lack FIELDS?");
    return NullableType<T>();
  }
}

// One constant per type with static lifetime, so a Value can keep a plain pointer to it.
template <class T>
inline constexpr auto kTypeOf = Describe<T>();

}  // namespace reflection

// Constness is the caller's to respect.
template <class T>
Value ValueOf(T& variable) {
  using Plain = std::remove_const_t<T>;
  // Dropping const gives `T` and `const T` the same TypeInfo, so a copy can go from one to the
  // other.
  return Value(const_cast<Plain*>(&variable), reflection::kTypeOf<Plain>);
}

// T needs a default constructor. Lists, maps and nullables are rebuilt rather than shared, but
// references in the copy still name the same objects, as no `remap` is given.
template <class T>
T DeepCopy(const T& source) {
  T copy{};
  ValueOf(copy).CopyFrom(ValueOf(source));
  return copy;
}
