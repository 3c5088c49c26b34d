#include "hud/OpenStoreFromCounter.h"

#include "data/unlocks/SystemUnlockHelper.h"
#include "store/model/StoreSysIDs.h"
#include "store/screens/Pop_Store.h"
#include "ui/screens/TopResCT.h"

void OpenStoreFromCounter() {
  if (!SystemUnlockHelper::CheckIsUnlock(SysID::FBtn_Shop, true)) return;
  // The store has counters of its own, so a bar that a popup has lifted makes way until it closes.
  const Ref<TopResCT> bar = TopResCT::ins();
  const bool wasLifted = bar && bar->IsLifted();
  if (wasLifted) bar->RecoverTopGroupOrder();
  Pop_Store::Open()->SetOnClose([wasLifted] {
    if (wasLifted) TopResCT::LiftAbovePopups();
  });
}
