/*
 * Holds the daily record's parts in type-erased slots, one for each registered kind, and works on
 * them through the kind's function pointers. Registrations fill the registry while the program
 * loads, and a new record then makes its slots in the order of the places. Slot i belongs to kind
 * i, and the loops here rely on that.
 */
#include "data/daily/DailyUserData.h"

#include "data/PlacedRegistry.h"
#include "data/daily/BaseDailyUserDatas.h"

REGISTER_RECORD(DailyUserData, 50)

namespace {

PlacedRegistry<const DailyUserData::PartKind>& DailyPartRegistry() {
  static PlacedRegistry<const DailyUserData::PartKind> registry;
  return registry;
}

// The order is fixed at the first call, so a part registered after that gets no slot.
const std::vector<const DailyUserData::PartKind*>& DailyParts() {
  static const auto kinds = DailyPartRegistry().InOrder();
  return kinds;
}

}  // namespace

DailyUserData::Registration::Registration(int place, const PartKind& part) : kind(part) {
  // The registry keeps a pointer into this Registration, which must therefore outlive it;
  // REGISTER_DAILY_PART makes it static.
  DailyPartRegistry().Add(kind.key, place, &kind);
}

const std::string& DailyUserData::OrderProblem() { return DailyPartRegistry().Problem(); }

DailyUserData::DailyUserData() {
  for (const PartKind* kind : DailyParts()) m_Slots.push_back(kind->make());
}

// Gives the address of the Shared<Part> itself, not of the part, which is what Get() casts it back
// to.
void* DailyUserData::SlotOf(const void* tag) const {
  for (size_t i = 0; i < m_Slots.size(); ++i) {
    if (DailyParts()[i]->tag == tag) return m_Slots[i].get();
  }
  return nullptr;
}

void DailyUserData::ListParts(FieldList& list) {
  for (size_t i = 0; i < m_Slots.size(); ++i) DailyParts()[i]->list(list, DailyParts()[i]->key, m_Slots[i].get());
}

// A stored text may hold null for a part.
void DailyUserData::AfterLoaded() { CreateMissingParts(); }

void DailyUserData::CreateMissingParts() {
  // fill makes a part only where the slot holds null, so loaded parts keep their values. The loops
  // below call through the parts and need this done.
  for (size_t i = 0; i < m_Slots.size(); ++i) DailyParts()[i]->fill(m_Slots[i].get());
}

void DailyUserData::KeepTimesBehind(int64_t now) {
  for (size_t i = 0; i < m_Slots.size(); ++i) DailyParts()[i]->part(m_Slots[i].get())->KeepTimesBehind(*this, now);
}

void DailyUserData::CheckPassDayAfterGameReady() {
  for (size_t i = 0; i < m_Slots.size(); ++i) DailyParts()[i]->part(m_Slots[i].get())->InitCheckPassDayAfterGameReady();
}
