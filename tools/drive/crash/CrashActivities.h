#pragma once

#include <cstdint>

#include "engine/reflection/Enum.h"

class Driver;
class Monkey;

// What a round of the crash test is in the middle of when it is killed: anything at all, or one of the games that
// keep their own state while they are played.
ENUM(CrashActivity, Anything, BusTrip, Explore, TourneyRound)

namespace CrashActivities {

// Until the launch has made its offers and no popup has been open for a while, or for some seconds at most: greetings
// are closed, and a trip or a run offered again is given up. What else stays open is left to the monkey.
void Settle(Driver& driver);
// From the street of the advanced save into the game, up to the point where a move can be made. The same seed picks
// the same guide.
void Start(Driver& driver, CrashActivity activity, uint64_t seed);
// Whether the game is still open and a move can be made in it, now or after what is on screen has been dealt with.
bool IsUnderWay(CrashActivity activity);
// One move, as a player makes it; what the game puts in the way is left to the monkey.
void Play(Driver& driver, Monkey& monkey, CrashActivity activity);

// What the next launch shows of a game that was killed in the middle, once it is running: a trip or a round that the
// records still hold is offered again, and either taken up, showing what was saved and taking moves, or given up, and
// then gone; an explore is over. Throws DriveFailure otherwise. Returns whether there was a trip or a round to offer.
bool GoOn(Driver& driver, Monkey& monkey, CrashActivity activity, bool takeUp);

}  // namespace CrashActivities
