#pragma once

#include "engine/Engine.h"

// When a minor may play: from 20:00 to 20:59 on holidays, and on Fridays, Saturdays and Sundays that are not working
// days. It goes by the trusted clock in the device's zone. The holiday lists are fetched once a day, in that hour;
// without them the answer is no.
namespace MinorsHour {

// May answer at once.
void AskIsNow(Action<bool> onAnswer);

}  // namespace MinorsHour
