#pragma once

#include <vector>

#include "tutorials/model/GuideGroupType.h"

class Driver;

// Loads the main scene, with the privacy consent given, and waits until the title takes a tap.
void ReachTitle(Driver& driver);

// From an empty data folder to the running game, by the player's taps. Without `withTutorials` they count as done,
// and the game opens on the street.
void StartNewGame(Driver& driver, bool withTutorials = false);
// The same from the comic that opens a new game.
void FoundAgency(Driver& driver, bool withTutorials = false);

// From the title into a game that has been founded already: after a restart, or in a later launch.
void ContinueGame(Driver& driver);

// Marks tutorials as done; all of them, with every step, when none is named. The records must be loaded.
void CompleteTutorials(std::vector<GuideGroupType> tutorials = {});
// Puts every customer into the album, so that no introduction interrupts; `skip-introductions` in a script.
void SkipIntroductions();
