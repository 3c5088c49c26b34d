/*
 * Keeps the slots of one pack and treats the visibility of each slot's image as the record of
 * whether it is filled. Init ties the slots to the foods of a pack row by position, and the show,
 * hide, count and find methods then work on the images alone, with no separate counter to keep in
 * step.
 */
#include "minigames/qte/food/QTEFoodPack.h"

#include "core/ExtendMethods.h"
#include "data/GameDataMgr.h"
#include "minigames/qte/model/QTEFoodCfgs.h"
#include "minigames/qte/model/QTEFoodPacCfgs.h"
#include "ui/widgets/KVImage.h"

REGISTER(QTEFoodPack)

void QTEFoodPack::Init(const Shared<QTEFoodPacCfgsItem>& row) {
  m_QTEFoodPacCfgsItem = row;
  RefreshUI();
}

void QTEFoodPack::RefreshUI() {
  if (!m_QTEFoodPacCfgsItem) return;
  const auto& foods = m_QTEFoodPacCfgsItem->QTEFoodIDs;
  // Stops at the shorter list, so a row with more foods than slots leaves the extra foods out.
  for (size_t i = 0; i < foods.size() && i < m_QteFoodSlotL.size(); ++i) {
    QTEFoodSlot& slot = m_QteFoodSlotL[i];
    slot.m_QTEFoodCfgsItem = GameDataMgr::QTEFoodCfgs()->GetConfig(foods[i]);
    // The slot now holds a null row, so FindAHideFoodSlot passes over it.
    if (!slot.m_QTEFoodCfgsItem) continue;
    // Named after its food, as the foods on the belts are, so that the two can be matched up.
    slot.m_KVImg->node()->SetName(slot.m_QTEFoodCfgsItem->ID);
    LoadSpriteAsync(slot.m_KVImg, ABNames::ui, slot.m_QTEFoodCfgsItem->ResID);
  }
}

void QTEFoodPack::ShowAllSlot() {
  for (const QTEFoodSlot& slot : m_QteFoodSlotL) slot.m_KVImg->SetActive(true);
}

void QTEFoodPack::HideAllSlot() {
  for (const QTEFoodSlot& slot : m_QteFoodSlotL) slot.m_KVImg->SetActive(false);
}

// Zero means that every slot is filled.
int QTEFoodPack::GetHideSlotCount() const {
  return static_cast<int>(
      std::ranges::count_if(m_QteFoodSlotL, [](const QTEFoodSlot& slot) { return !slot.m_KVImg->ActiveSelf(); }));
}

// Does not fill the slot; the caller must show the image, or the next call returns it again. With
// slots A, A, B, two taps on A take the first and second slot, and a third gets nullptr.
Ref<KVImage> QTEFoodPack::FindAHideFoodSlot(const std::string& foodId) const {
  for (const QTEFoodSlot& slot : m_QteFoodSlotL) {
    if (slot.m_QTEFoodCfgsItem && slot.m_QTEFoodCfgsItem->ID == foodId && !slot.m_KVImg->ActiveSelf()) {
      return slot.m_KVImg;
    }
  }
  return nullptr;
}
