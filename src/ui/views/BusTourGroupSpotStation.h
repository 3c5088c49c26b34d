#pragma once

#include "core/GameBase.h"

class SpriteRenderer;

// The building of a spot along a route, which the bus ride and the tourney's race pass alike: its sign shows the
// picture of the place. Which picture a place has is the map's; the bus tour fills it in when the program loads.
class BusTourGroupSpotStation : public GameBase {
  COMPONENT(BusTourGroupSpotStation, GameBase, m_SpotIcon)

 public:
  // The name of the place's picture in "travelspoticon"; "" for a place that is not known.
  static inline std::string (*placeIconOf)(const std::string& placeId) = nullptr;

  void OnPauseToggle() override {}
  // An unknown place leaves the sign as it was.
  void Init(const std::string& placeId);

  Ref<SpriteRenderer> m_SpotIcon;
};
