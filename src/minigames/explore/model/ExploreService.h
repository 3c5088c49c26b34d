#pragma once

#include <string>
#include <vector>

#include "engine/Engine.h"

class SpotServiceUserDataArgs;
struct SpotServiceCfgsItem;
struct TravelRouteCfgsItem;

// What the other features open of the explore's screens without seeing them. The explore fills this in when the
// program loads; until then nothing opens.
struct ExploreService {
  // Offers the choice of the guide who explores from a branch store.
  static inline void (*chooseGuide)(const std::string& storeId) = nullptr;
  // Shows a spot service that was found, with the routes whose level it raised.
  static inline void (*showFoundService)(const Shared<const SpotServiceCfgsItem>& service,
                                         const Shared<SpotServiceUserDataArgs>& record,
                                         const std::vector<Shared<const TravelRouteCfgsItem>>& raised) = nullptr;

  static void ChooseGuide(const std::string& storeId) {
    if (chooseGuide) chooseGuide(storeId);
  }
  static void ShowFoundService(const Shared<const SpotServiceCfgsItem>& service,
                               const Shared<SpotServiceUserDataArgs>& record,
                               const std::vector<Shared<const TravelRouteCfgsItem>>& raised) {
    if (showFoundService) showFoundService(service, record, raised);
  }
};
