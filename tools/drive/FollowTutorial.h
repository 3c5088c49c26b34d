#pragma once

#include "drive/TapTarget.h"

class Driver;

// Where the hint hand points now.
TapTarget PointOfHand();

// Waits for the running tutorial's next request and does as it says: hears one dialogue out, or taps where the hint
// hand points until the tutorial moves on. False when the tutorial has ended instead.
bool MakeTutorialMove(Driver& driver);

// Waits for a tutorial to start, and makes that many moves; by default, all that it takes.
void FollowTutorial(Driver& driver, int moves = 1000);
