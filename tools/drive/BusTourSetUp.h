#pragma once

#include <string>

#include "engine/Engine.h"

class Driver;
class View_BusTourGroup;

// A trip from the store through its signed spots and the services above level 0, with a full bus and the base fuel;
// the ride opens on it.
Ref<View_BusTourGroup> StartBusTrip(const std::string& storeId, const std::string& guideId);
// Taps a piece of the largest group on the station's board (the cross first), or of the smallest. Nothing while the
// board is settling.
void TapBusTourGroup(Driver& driver, bool smallest = false);
// Fails unless a station's board is open and shows every piece saved in its cells, and no other.
void CheckBusBoardShowsSave();
