/*
 * Carries out the operations of Value, either by forwarding to its TypeInfo or, for kinds whose
 * variable is reached directly, by a switch over the kind. Parsing and copying are built on the
 * same operations and recurse into the contents: lists and nullables for parsing, records and maps
 * as well for copying. The TypeInfo defaults defined here throw, so an operation on the wrong kind
 * shows at once. An empty Value has no type, so test it before asking for its kind or content.
 */
#include "engine/reflection/Value.h"

#include <fmt/format.h>

#include <stdexcept>

#include "engine/base/Strings.h"

namespace {

[[noreturn]] void ThrowWrongKind() { throw std::logic_error("operation on a value of another kind"); }

template <class Number>
bool StoreParsed(const std::optional<double>& parsed, Number& variable) {
  // Text that is no number leaves the variable unchanged.
  if (parsed) variable = static_cast<Number>(*parsed);
  return parsed.has_value();
}

}  // namespace

int64_t TypeInfo::GetInteger(void*) const { ThrowWrongKind(); }
bool TypeInfo::SetInteger(void*, int64_t) const { ThrowWrongKind(); }
const EnumInfo& TypeInfo::Enum() const { ThrowWrongKind(); }
void TypeInfo::ListFields(void*, FieldList&) const { ThrowWrongKind(); }
size_t TypeInfo::Count(void*) const { ThrowWrongKind(); }
Value TypeInfo::At(void*, size_t) const { ThrowWrongKind(); }
Value TypeInfo::Append(void*) const { ThrowWrongKind(); }
void TypeInfo::Clear(void*) const { ThrowWrongKind(); }
void TypeInfo::RemoveLast(void*) const { ThrowWrongKind(); }
void TypeInfo::Erase(void*, std::string_view) const { ThrowWrongKind(); }
void TypeInfo::ForEachEntry(void*, const std::function<void(const std::string&, Value)>&) const { ThrowWrongKind(); }
Value TypeInfo::Entry(void*, std::string_view) const { ThrowWrongKind(); }
Object* TypeInfo::GetObject(void*) const { ThrowWrongKind(); }
bool TypeInfo::SetObject(void*, Object*) const { ThrowWrongKind(); }
void TypeInfo::Assign(void*, void*) const { ThrowWrongKind(); }

ValueKind Value::Kind() const { return m_Type->kind; }
int64_t Value::GetInteger() const { return m_Type->GetInteger(m_Address); }
bool Value::SetInteger(int64_t number) const { return m_Type->SetInteger(m_Address, number); }
const EnumInfo& Value::Enum() const { return m_Type->Enum(); }
size_t Value::Count() const { return m_Type->Count(m_Address); }
// An index past the end gives an empty Value. Target relies on this: a null nullable has a Count
// of 0, so At(0) is empty.
Value Value::At(size_t index) const { return index < Count() ? m_Type->At(m_Address, index) : Value(); }
Value Value::Append() const { return m_Type->Append(m_Address); }
void Value::Clear() const { m_Type->Clear(m_Address); }
void Value::RemoveLast() const { m_Type->RemoveLast(m_Address); }
void Value::Erase(std::string_view key) const { m_Type->Erase(m_Address, key); }
Value Value::Entry(std::string_view key) const { return m_Type->Entry(m_Address, key); }
Value Value::Target() const { return At(0); }
Value Value::Emplace() const { return Append(); }
Object* Value::GetObject() const { return m_Type->GetObject(m_Address); }
bool Value::SetObject(Object* object) const { return m_Type->SetObject(m_Address, object); }
bool Value::IsOptionalReference() const { return m_Type->IsOptionalReference(); }

FieldList Value::Fields() const {
  FieldList list;
  m_Type->ListFields(m_Address, list);
  return list;
}

void Value::ForEachEntry(const std::function<void(const std::string&, Value)>& visit) const {
  m_Type->ForEachEntry(m_Address, visit);
}

std::string Value::ToText() const {
  switch (Kind()) {
    case ValueKind::Bool:
      return As<bool>() ? "true" : "false";
    case ValueKind::Integer:
      return std::to_string(GetInteger());
    case ValueKind::Float:
      return fmt::to_string(As<float>());
    case ValueKind::Double:
      return fmt::to_string(As<double>());
    case ValueKind::Text:
      return As<std::string>();
    case ValueKind::Enum:
      return Enum().NameOf(GetInteger());
    case ValueKind::Nullable:
      return Target() ? Target().ToText() : "null";
    default:
      return "";
  }
}

bool Value::Parse(std::string_view text) const {
  switch (Kind()) {
    case ValueKind::Bool:
      // Only these two exact words count; "True" or "1" fails and leaves the variable as it was.
      if (text != "true" && text != "false") return false;
      As<bool>() = text == "true";
      return true;
    case ValueKind::Integer:
    case ValueKind::Enum: {
      // A number is tried first, then a member's name in any case: with `Up = 10`, both "10" and
      // "up" store 10. A number has to fit the type but need not belong to a member.
      auto number = ParseInteger(text);
      if (!number && Kind() == ValueKind::Enum) number = Enum().ValueOf(text, true);
      return number && SetInteger(*number);
    }
    case ValueKind::Float:
      return StoreParsed(ParseNumber(text), As<float>());
    case ValueKind::Double:
      return StoreParsed(ParseNumber(text), As<double>());
    case ValueKind::Text:
      As<std::string>() = text;
      return true;
    case ValueKind::Nullable:
      // The old content is replaced before the text is read, so the nullable is not null even
      // after a failure.
      return Emplace().Parse(text);
    case ValueKind::List:
      // The old entries are gone whatever follows, and the first bad word ends the reading: "1 x
      // 3" leaves a list of integers with 1 and a default 0.
      Clear();
      for (const std::string& word : SplitWords(text)) {
        if (!Append().Parse(word)) return false;
      }
      return true;
    default:
      // Records and opaque types with a ParseText can succeed here; maps and references get the
      // default, false.
      return m_Type->Parse(m_Address, text);
  }
}

void Value::CopyFrom(Value source, const std::function<Object*(Object*)>& remap) const {
  // Without this, copying a list, map or nullable onto itself would clear it before it is read.
  if (source.m_Address == m_Address) return;
  switch (Kind()) {
    case ValueKind::Bool:
      As<bool>() = source.As<bool>();
      break;
    case ValueKind::Integer:
    case ValueKind::Enum:
      SetInteger(source.GetInteger());
      break;
    case ValueKind::Float:
      As<float>() = source.As<float>();
      break;
    case ValueKind::Double:
      As<double>() = source.As<double>();
      break;
    case ValueKind::Text:
      As<std::string>() = source.As<std::string>();
      break;
    case ValueKind::Record: {
      // Fields are matched by position, which holds because both sides are of the same type. The
      // two lists must live through the loop, as they own the copies behind computed fields.
      const FieldList to = Fields(), from = source.Fields();
      for (size_t i = 0; i < to.size(); ++i) to[i].value.CopyFrom(from[i].value, remap);
      break;
    }
    case ValueKind::List:
    case ValueKind::Nullable:
      Clear();
      // A null source has a Count of 0, so Clear alone makes the copy null. Otherwise Append
      // creates a fresh element, so the content behind a shared pointer is duplicated, not shared.
      for (size_t i = 0; i < source.Count(); ++i) Append().CopyFrom(source.At(i), remap);
      break;
    case ValueKind::Map:
      Clear();
      // Keys travel as text, written by ForEachEntry and parsed again by Entry. Enumeration keys
      // go as numbers, so one without a named member survives too.
      source.ForEachEntry([&](const std::string& key, Value each) { Entry(key).CopyFrom(each, remap); });
      break;
    case ValueKind::Reference:
      Clear();
      // The reference was cleared first, so it stays empty when the source has no object or
      // SetObject refuses the one given.
      if (Object* target = source.GetObject()) SetObject(remap ? remap(target) : target);
      break;
    case ValueKind::Opaque:
      m_Type->Assign(m_Address, source.m_Address);
      break;
  }
}

Value FieldList::Find(std::string_view name) const {
  // Searched backwards because a derived class lists its base's fields before its own.
  for (auto field = m_Fields.rbegin(); field != m_Fields.rend(); ++field) {
    if (field->name == name) return field->value;
  }
  return {};
}

void FieldList::AddAll(const std::string_view* names, std::initializer_list<Value> values) {
  m_Fields.reserve(m_Fields.size() + values.size());
  // Just a view of each name is stored; the names from FIELDS point into a literal, which lasts as
  // long as the program.
  for (const Value& value : values) m_Fields.push_back({*names++, value});
}
