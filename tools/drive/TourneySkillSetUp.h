#pragma once

#include <string>

class Driver;

// Opens the first cup's first round and waits for the player's first move, with nothing in the way.
void OpenTourneyMatchOnPlayersMove(Driver& driver);
// Gives a piece of the biggest group on the player's board a skill, as if the board had drawn it so; false without a
// group.
bool PutTourneySkillOnBiggestGroup(const std::string& skillId);
// Taps a piece of the player's biggest group, as a player picks one.
void TapTourneyBiggestGroup(Driver& driver);
