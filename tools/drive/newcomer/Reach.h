#pragma once

#include <cstdint>
#include <string>

// What the map would show a player about their next step there: read from the records, as a person reads the screen.
namespace Reach {

bool IsAnyGuideFree();
// A guide is free, the explore power and the coins cover an explore, and the last store built still hides a route.
bool CanExplore();
// What the next explore from the last store built costs in coins; 0 without a store.
int64_t ExplorePrice();
// A found route of the store that the goal leads to (the first found route's) may be opened up now, or an explore can
// find one.
bool CanSignNext();

// The price of a branch store that nothing but money holds back, else 0.
int64_t BranchPrice(const std::string& storeId);
// The store is not built yet and the bag covers it; or it is built and waits to be looked at.
bool CanBuild(const std::string& storeId);

}  // namespace Reach
