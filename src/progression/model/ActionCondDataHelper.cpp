#include "progression/model/ActionCondDataHelper.h"

#include "core/MEventCentre.h"

void ActionCondDataHelper::AnnounceQTEMission() { MEventCentre::Broadcast(MEventType::OnGetQTEMissionCount_NoArgs); }
