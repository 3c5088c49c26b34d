#pragma once

// Sets up just what a screen needs, without the game around it: the UI root, every bundle, the tables, a new player's
// records and the screen managers. For tests of single screens and widgets.
void StartUiStage();
