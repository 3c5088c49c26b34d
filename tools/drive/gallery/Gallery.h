#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "drive/Driver.h"

// One picture of `sunny-drive gallery`. Define it at namespace scope in the feature's file in this folder:
//
//   const GalleryEntry kGift("Pop_Gift", [](Driver& driver) { Pop_Gift::Open(); });
//
// `stage` runs in a process of its own, from the state that EnterGalleryState leaves, and may change anything. A moment
// later the screen is inspected and saved as NAME.png. Every screen class must be open in some picture.
struct GalleryEntry {
  GalleryEntry(std::string name, std::function<void(Driver&)> stage);

  // By name.
  static const std::vector<const GalleryEntry*>& All();

  std::string name;
  std::function<void(Driver&)> stage;
};

// Brings a started Host to the state that every picture begins from.
void EnterGalleryState(Driver& driver);

// Taps the street's map button and lets the world map come up, as the pictures over the map begin.
void OpenWorldMap(Driver& driver);

// The agency at that level as a player there sees it: each of its three scores two fifths of the way to the next
// level, with the routes (store by store) and the guides' levels that bring them.
void StageAgencyLevel(int64_t level);

// What is wrong with the visible UI: bare language keys, missing sprites and glyphs, text that overflows its box, and
// tap targets or texts off the screen.
std::vector<std::string> FindScreenDefects();
