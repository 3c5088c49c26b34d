#pragma once

#include <string>

#include "engine/base/Ref.h"
#include "worldmap/model/ServiceSkillTypeCfgs.h"

class GoodsTemplete;
class Template;
struct TravelRouteCfgsItem;

// The card of a route's spot (its picture, name and description) as the screens that carry it in their templates see
// it. The map's card implements it.
class SpotCard {
 public:
  virtual ~SpotCard() = default;
  virtual void Init(const Shared<TravelRouteCfgsItem>& route) = 0;
};

// What other features ask of the world map without seeing its scene or its buttons: whether the player may open it,
// opening it, the tip of a partner service's skill, and what the map shows after an explore. The map fills these in
// when the program loads; until then it stays shut.
struct WorldMapService {
  // Whether the map is open to the player; when it is not, the reason floats over the screen.
  static inline bool (*isUnlock)() = nullptr;
  // Opens the map and gives it the focus when it is not open; an open map is left as it is.
  static inline void (*openAndFocus)() = nullptr;
  // Brings the map to the front and gives it the focus, as its button does.
  static inline void (*show)() = nullptr;
  // Whether the map is open, with or without the focus.
  static inline bool (*isOpen)() = nullptr;
  // Opens the map's window over the map, and closes it when it is open.
  static inline void (*openWindow)() = nullptr;
  static inline void (*closeWindow)() = nullptr;
  // After a won open-up game and its awards: the map turns to the spot's store and the sign effect (a template of the
  // bundle "ui") plays over it. The input is held while it plays.
  static inline void (*playSignNewSpotEffect)(const std::string& secondAreaId,
                                              const std::string& effectTemplate) = nullptr;
  // Marks a goods slot, after its Init, as the bonus of a skill, and gives it the skill's tip in place of its own.
  static inline void (*markSkillBonus)(GoodsTemplete& slot, EServiceSkillType skill) = nullptr;

  static bool IsUnlock() { return isUnlock && isUnlock(); }
  static void OpenAndFocus() {
    if (openAndFocus) openAndFocus();
  }
  static void Show() {
    if (show) show();
  }
  static bool IsOpen() { return isOpen && isOpen(); }
  static void OpenWindow() {
    if (openWindow) openWindow();
  }
  static void CloseWindow() {
    if (closeWindow) closeWindow();
  }
  static void PlaySignNewSpotEffect(const std::string& secondAreaId, const std::string& effectTemplate) {
    if (playSignNewSpotEffect) playSignNewSpotEffect(secondAreaId, effectTemplate);
  }
  static void MarkSkillBonus(GoodsTemplete& slot, EServiceSkillType skill) {
    if (markSkillBonus) markSkillBonus(slot, skill);
  }

  // What follows an explore's result on the map. The offer to open up a route that it found:
  static inline void (*offerOpenUp)(const std::string& routeId) = nullptr;
  // The map turns to the store of a route's signed spot and shows `effect` over its pin for a while. The input is held
  // until it is over.
  static inline void (*playSignedSpotEffect)(const std::string& routeId, const Template& effect) = nullptr;
  // The map turns to a found service and shows `effect`, with the service's words, over its pin for a while, then
  // turns back to the store `homeStoreId`. The input is held until it is over.
  static inline void (*playFoundServiceEffect)(const std::string& serviceId, const std::string& homeStoreId,
                                               const Template& effect) = nullptr;

  static void OfferOpenUp(const std::string& routeId) {
    if (offerOpenUp) offerOpenUp(routeId);
  }
  static void PlaySignedSpotEffect(const std::string& routeId, const Template& effect) {
    if (playSignedSpotEffect) playSignedSpotEffect(routeId, effect);
  }
  static void PlayFoundServiceEffect(const std::string& serviceId, const std::string& homeStoreId,
                                     const Template& effect) {
    if (playFoundServiceEffect) playFoundServiceEffect(serviceId, homeStoreId, effect);
  }
};
