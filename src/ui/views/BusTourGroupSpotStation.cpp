/*
 * Asks the hook for the picture's name and loads a sprite only when the hook is set and names one.
 */
#include "ui/views/BusTourGroupSpotStation.h"

#include "engine/render/SpriteRenderer.h"
#include "ui/screens/ScreenPart.h"

REGISTER(BusTourGroupSpotStation)

void BusTourGroupSpotStation::Init(const std::string& placeId) {
  const std::string icon = placeIconOf ? placeIconOf(placeId) : "";
  if (!icon.empty()) m_SpotIcon->sprite = ScreenPart::LoadSprite("travelspoticon", icon);
}
