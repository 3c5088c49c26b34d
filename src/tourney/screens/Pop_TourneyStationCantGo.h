#pragma once

#include "tourney/screens/Pop_TourneyWaiteStart.h"
