#pragma once

#include "worldmap/model/ServiceSkillTypeCfgs.h"

class GoodsTemplete;

// What other features ask of the world map without seeing its scene or its buttons: whether the player may open it,
// opening it, and the tip of a partner service's skill. The map fills these in when the program loads; until then it
// stays shut.
struct WorldMapService {
  // Whether the map is open to the player; when it is not, the reason floats over the screen.
  static inline bool (*isUnlock)() = nullptr;
  // Opens the map and gives it the focus when it is not open; an open map is left as it is.
  static inline void (*openAndFocus)() = nullptr;
  // Brings the map to the front and gives it the focus, as its button does.
  static inline void (*show)() = nullptr;
  // Whether the map is open, with or without the focus.
  static inline bool (*isOpen)() = nullptr;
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
  static void MarkSkillBonus(GoodsTemplete& slot, EServiceSkillType skill) {
    if (markSkillBonus) markSkillBonus(slot, skill);
  }
};
