/*
 * Gives each tuning row its own set of the registered parts, and copies, lists and finds them.
 * m_Parts runs parallel to TuningPartKinds(), so one index names both a part and its kind.
 */
#include "data/GameSettingsItem.h"

#include "data/PlacedRegistry.h"

namespace {

PlacedRegistry<const TuningParts::PartKind>& TuningPartRegistry() {
  static PlacedRegistry<const TuningParts::PartKind> registry;
  return registry;
}

// The order is fixed at the first call, so a part registered after the first row is made would be
// left out.
const std::vector<const TuningParts::PartKind*>& TuningPartKinds() {
  static const auto kinds = TuningPartRegistry().InOrder();
  return kinds;
}

}  // namespace

TuningParts::Registration::Registration(int place, const PartKind& part) : kind(part) {
  // The registry keeps the address of this member, so the Registration must stay alive and in
  // place.
  TuningPartRegistry().Add(kind.name, place, &kind);
}

const std::string& TuningParts::OrderProblem() { return TuningPartRegistry().Problem(); }

TuningParts::TuningParts() {
  for (const PartKind* kind : TuningPartKinds()) m_Parts.push_back(kind->make(nullptr));
}

TuningParts::TuningParts(const TuningParts& other) { *this = other; }

TuningParts& TuningParts::operator=(const TuningParts& other) {
  // Without this, clear() would drop the very parts that are about to be copied.
  if (this == &other) return *this;
  m_Parts.clear();
  for (size_t i = 0; i < other.m_Parts.size(); ++i)
    m_Parts.push_back(TuningPartKinds()[i]->make(other.m_Parts[i].get()));
  return *this;
}

void TuningParts::ListFields(FieldList& list) {
  for (size_t i = 0; i < m_Parts.size(); ++i) TuningPartKinds()[i]->list(list, m_Parts[i].get());
}

const std::shared_ptr<void>& TuningParts::SlotOf(const void* tag, const std::type_info& type) const {
  for (size_t i = 0; i < m_Parts.size(); ++i) {
    if (TuningPartKinds()[i]->tag == tag) return m_Parts[i];
  }
  throw std::logic_error("no tuning part is registered for " + ReadableTypeName(type));
}
