/*
 * Sends out the event for a received QTE mission, without arguments.
 */
#include "progression/model/ActionCondDataHelper.h"

#include "core/MEventCentre.h"
#include "progression/model/ProgressionEvents.h"

void ActionCondDataHelper::AnnounceQTEMission() { MEventCentre::Broadcast(MEventType::OnGetQTEMissionCount_NoArgs); }
