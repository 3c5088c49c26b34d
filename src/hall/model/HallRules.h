#pragma once

#include "hall/model/TravelHallDailyUserDataArgs.h"

// Today's record of the hall's double-income time.
const Shared<TravelHallDailyUserDataArgs>& DoubleIncome();

// Most of what happens by itself in the hall waits for this.
bool IsFirstTutorialComplete();
