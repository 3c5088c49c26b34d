#pragma once

#include "engine/base/Math.h"

// Hands what has happened on the desktop to Input, pauses the scene while the window is minimised, and quits when it
// is closed.
void PumpDesktopEvents(const Affine& pointsToScreen);

// Whether the window was uncovered, resized or shown again since the last call, so that its picture must be shown anew.
bool TakeWindowExposure();

// Returns early when something happens.
void WaitForDesktopEvent(int milliseconds);

// Connects the Host's clipboard and links to the desktop's.
void OfferDesktopServices();
