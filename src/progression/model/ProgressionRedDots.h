#pragma once

#include "ui/reddot/RedDotTypes.h"

// The progression's red-dot keys: the missions and the settings.
namespace RedDotTypes {
RED_DOT_KEY(Mission, 1);
RED_DOT_KEY(Mission_Task, 2);
RED_DOT_KEY(Mission_Achievement, 3);
RED_DOT_KEY(Mission_Special, 4);
RED_DOT_KEY(Mission_Task_Complete, 5);
RED_DOT_KEY(Mission_Achievement_Complete, 6);
RED_DOT_KEY(Setting, 13);
RED_DOT_KEY(Setting_LocalNotification, 22);
RED_DOT_KEY(Mission_Special_Complete, 35);
}  // namespace RedDotTypes
