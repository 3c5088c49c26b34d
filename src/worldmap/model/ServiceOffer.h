#pragma once

#include "engine/Engine.h"

struct SpotServiceCfgsItem;

// The choice of services that the find-service draw puts before the player.
namespace ServiceOffer {

// The services the spot-service tutorial offers, in order.
inline constexpr const char* kTutorialServices[] = {"SpotService_Food_101", "SpotService_Traffic_101",
                                                    "SpotService_Buy_102"};

// Whether the service exists and can still rise a level.
bool CanRise(const Shared<SpotServiceCfgsItem>& service);
// Up to `poolSize` services that can rise: those of built stores' areas first, then the others.
std::vector<Shared<SpotServiceCfgsItem>> BuildPool(size_t poolSize);
// The tutorial's fixed choice, minus services at their top level. Not saved.
std::vector<Shared<SpotServiceCfgsItem>> TutorialOffer();
// The saved offer minus services at their top level; when nothing of it is left, a new draw of `chooseSize` from the
// pool, which is saved so that the next opening shows it again.
std::vector<Shared<SpotServiceCfgsItem>> SavedOrNewOffer(size_t poolSize, size_t chooseSize);

}  // namespace ServiceOffer
