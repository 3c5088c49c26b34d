#pragma once

// What the map would show a player about their next step there: read from the records, as a person reads the screen.
namespace Reach {

// A guide is free, the explore power covers an explore, and the last store built still hides a route.
bool CanExplore();
// A found route may be opened up now, or an explore can find one.
bool CanSignNext();

}  // namespace Reach
