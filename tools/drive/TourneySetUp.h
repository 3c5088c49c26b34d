#pragma once

class Driver;

// Taps a piece of the largest group on the player's board in the match, as a player picks one; or of the smallest, as
// one who plays badly. Nothing while the board has no group.
void TapTourneyGroup(Driver& driver, bool smallest = false);
