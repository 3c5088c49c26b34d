#pragma once

#include "ui/reddot/ReddotMgr.h"

struct InBagItemCfgsItem;

// The game's rules for lighting and clearing red dots. It keeps no state: each rule reads the records when it runs.
// Its listeners and its timer last until the restart empties the event bus and the timers.
class RedDotListener : public IRedDotListener {
 public:
  void RegistListener() override;

  // The special missions, which depend on the clock and the bag.
  static void Check();
  static void CheckNewSpotBuild();
  // Each does nothing unless the goods that changed matters to it.
  static void TourGuide_LvUp(const InBagItemCfgsItem& goods);
  static void TourGuide_Compound(const InBagItemCfgsItem& goods);
  static void EquipLvUpOrBuy(const InBagItemCfgsItem& goods);
  static void AssistantLvUpOrBuy(const InBagItemCfgsItem& goods);

 private:
  static void UpdateSecondsCheck();
};
