/*
 * Ends an observer's run once and cuts its listeners and bindings.
 */
#include "data/observers/BaseObserver.h"

#include "core/MEventCentre.h"

void BaseObserver::Shutdown() {
  // The flag is set first, so a second call, even from within Clear, does nothing.
  if (std::exchange(m_IsCleared, true)) return;
  Clear();
  MEventCentre::RemoveListener(this);
  ExpireBindings();
}
