#include "worldmap/model/TAStoreUserDataArgs.h"

#include "core/MEventCentre.h"
#include "worldmap/model/WorldMapEvents.h"

void TAStoreUserDataArgs::SetIsBuildStatus(ETAStoreStatus status) {
  m_Status = status;
  MEventCentre::Broadcast(MEventType::OnTAStoreStatusChanged_Args, OnCommonStringArgs{m_TAStoreId});
}
