#pragma once

#include "core/GameBase.h"

class KVImage;
struct QTEFoodCfgsItem;
struct QTEFoodPacCfgsItem;

// One place in a pack; its image shows once the food is in.
struct QTEFoodSlot {
  Ref<KVImage> m_KVImg;
  Shared<QTEFoodCfgsItem> m_QTEFoodCfgsItem;
  FIELDS(m_KVImg)
};

// A box of the packing game with one slot for each food of its order.
class QTEFoodPack : public GameBase {
  COMPONENT(QTEFoodPack, GameBase, m_QteFoodSlotL)

 public:
  void Init(const Shared<QTEFoodPacCfgsItem>& row);
  void RefreshUI();
  void ShowAllSlot();
  void HideAllSlot();
  int GetHideSlotCount() const;
  // The first empty slot that takes this food, or none.
  Ref<KVImage> FindAHideFoodSlot(const std::string& foodId) const;
  const Shared<QTEFoodPacCfgsItem>& qteFoodPacCfgsItem() const { return m_QTEFoodPacCfgsItem; }
  void OnPauseToggle() override {}

 private:
  Shared<QTEFoodPacCfgsItem> m_QTEFoodPacCfgsItem;
  std::vector<QTEFoodSlot> m_QteFoodSlotL;
};
