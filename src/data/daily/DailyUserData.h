#pragma once

#include "data/BaseUserData.h"

class BaseDailyUserDatas;
class FieldList;

// Everything that starts afresh each day, one sub-record per feature. Each feature registers its part from its own
// source file, with its saved name and its place:
//
//   REGISTER_DAILY_PART(DailyDispatchUserDataArgs, 80)
//
// The parts are saved under their names in the order of their places, and their days are checked in that order.
class DailyUserData : public BaseUserData {
 public:
  // How the record holds one registered part: a `Shared<Part>` behind `slot`.
  struct PartKind {
    const char* key;
    const void* tag;
    std::shared_ptr<void> (*make)();
    BaseDailyUserDatas* (*part)(void* slot);
    void (*fill)(void* slot);
    void (*list)(FieldList& list, const char* key, void* slot);
  };
  struct Registration {
    Registration(int place, const PartKind& kind);
    PartKind kind;
  };
  template <class Part>
  static inline const char kTag = 0;

  DailyUserData();

  void AfterLoaded() override;
  void AfterAllLoaded() override { CheckPassDayAfterGameReady(); }
  void KeepTimesBehind(int64_t now) override;
  void Init() { CheckPassDayAfterGameReady(); }
  void CheckPassDayAfterGameReady();

  // The feature's part; empty only for a class that registered none.
  template <class Part>
  Shared<Part>& Get() const {
    static Shared<Part> none;
    void* slot = SlotOf(&kTag<Part>);
    return slot ? *static_cast<Shared<Part>*>(slot) : none;
  }

  void ListFields(auto& list) {
    BaseUserData::ListFields(list);
    ListParts(list);
  }

  // Empty unless two parts share a name or a place.
  static const std::string& OrderProblem();

 private:
  void* SlotOf(const void* tag) const;
  void ListParts(FieldList& list);
  void CreateMissingParts();

  std::vector<std::shared_ptr<void>> m_Slots;  // in the order of the parts' places
};

DECLARE_RECORD(DailyUserData)

#define REGISTER_DAILY_PART(Name, Place)                                                                  \
  static const DailyUserData::Registration g_##Name##DailyPart(                                           \
      Place,                                                                                              \
      {"_" #Name, &DailyUserData::kTag<Name>,                                                             \
       [] { return std::static_pointer_cast<void>(std::make_shared<Shared<Name>>(MakeShared<Name>())); }, \
       [](void* slot) -> BaseDailyUserDatas* { return static_cast<Shared<Name>*>(slot)->get(); },         \
       [](void* slot) {                                                                                   \
         auto& part = *static_cast<Shared<Name>*>(slot);                                                  \
         if (!part) part = MakeShared<Name>();                                                            \
       },                                                                                                 \
       [](FieldList& list, const char* key, void* slot) { list.AddNamed(key, *static_cast<Shared<Name>*>(slot)); }});
