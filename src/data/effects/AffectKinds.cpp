/*
 * Looks up effect kinds in groups that features register through Kinds objects, and sends each
 * effect to the record of its group. A group is held as a span, so the array behind it must stay
 * alive as long as kinds are looked up. The record is fetched anew at each Apply.
 */
#include "data/effects/AffectKinds.h"

namespace {

struct Registered {
  std::span<const AffectKind> kinds;
  AffectUserData& (*record)();
};

std::vector<Registered>& Registry() {
  // Local to the function, so it is built on first use, even when a Kinds object in another file
  // is constructed earlier during start-up.
  static std::vector<Registered> registry;
  return registry;
}

}  // namespace

AffectKind::Kinds::Kinds(std::span<const AffectKind> kinds, AffectUserData& (*record)()) {
  Registry().push_back({kinds, record});
}

const AffectKind* AffectKind::Find(EAffectType type) {
  for (const Registered& registered : Registry()) {
    const auto found = std::ranges::find(registered.kinds, type, &AffectKind::type);
    if (found != registered.kinds.end()) return &*found;
  }
  return nullptr;
}

// Finds the group by the address of this entry, so call it on the pointer that Find returned: a
// copy lies in no group and changes nothing.
void AffectKind::Apply(const TextList& values) const {
  for (const Registered& registered : Registry()) {
    if (this >= registered.kinds.data() && this < registered.kinds.data() + registered.kinds.size()) {
      apply(registered.record(), values);
    }
  }
}
