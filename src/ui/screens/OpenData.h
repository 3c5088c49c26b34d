#pragma once

#include <string>
#include <typeinfo>

#include "engine/base/Ref.h"

// What a screen is opened with: nothing, or one record of any class. Copies share the record.
//
//   Pop_Gift::Open(Common_StringArgs{id});
//   if (const auto args = data.As<Common_StringArgs>()) m_Id = args->m_Msg;
class OpenData {
 public:
  OpenData() = default;
  OpenData(std::nullptr_t) {}
  template <class T>
    requires std::is_class_v<T>
  OpenData(T record) : OpenData(MakeShared<T>(std::move(record))) {}
  template <class T>
  OpenData(Shared<T> record) : m_Record(std::move(record)), m_Type(&typeid(T)) {}

  explicit operator bool() const { return m_Record != nullptr; }

  // Empty when there is no record, or it is of another class.
  template <class T>
  Shared<T> As() const {
    if (!m_Record || *m_Type != typeid(T)) return nullptr;
    return std::static_pointer_cast<T>(std::const_pointer_cast<void>(m_Record));
  }

 private:
  std::shared_ptr<const void> m_Record;
  const std::type_info* m_Type = nullptr;
};

// For a screen that needs one text: an id, a key, a name.
struct Common_StringArgs {
  std::string m_Msg;
};

// For a screen that needs one object: `args->_obj.As<TGUserDataArgs>()`.
struct Common_GeneralArgs {
  OpenData _obj;
};
