#pragma once

// Tells the player that what they asked for is not in this version. It follows a NotBuilt that a tap can reach.
void ShowComesLater();
