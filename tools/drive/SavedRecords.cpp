// Offers every loaded record to scripts and to the checksum, under its storage key.

#include "data/BaseUserData.h"
#include "drive/StateView.h"

namespace {

const StateProvider kRecords(StateProvider::Saved, [](const StateProvider::Offer& offer) {
  for (const Shared<BaseUserData>& record : GameDataMgr::Records())
    offer(record->DefaultFileName(), record->SavedFields());
});

}  // namespace
