/*
 * GetTemplate finds the prefab for the delivered level, and SetIns compares it with insPre to
 * decide whether anything must change. At the start the model is exchanged at once. Later, unless
 * m_IsShowChangeFX is off, a routine waits for the player's view, plays the effect and then calls
 * ChangeEquip.
 */
#include "hall/scene/FacilityLook.h"

#include "core/AssetBundleMgr.h"
#include "core/MEventType.h"
#include "hall/model/ViewEquipUserData.h"
#include "ui/scene/ScenesNavigation.h"
#include "ui/screens/PopMgr.h"

namespace {
constexpr float kChangeEffectSeconds = 2;
}

Template FacilityLook::GetTemplate() const {
  if (slotID.empty()) return {};
  const auto row = GameDataMgr::ViewEquipCfgs()->GetConfig(slotID);
  const auto saved = GameDataMgr::_ViewEquipUserData()->GetEquipData(LevelSourceID());
  if (!row || !saved) return {};
  // During delivery the saved level is already the new one, so the level below is shown: 3 in
  // delivery gives 2. A level with no row gives an empty template.
  const auto level = row->GetTargetLvCfg(saved->lv() - (saved->isInDeliver() ? 1 : 0));
  return level ? AssetBundleMgr::Instance()->LoadAsset<Template>(ABNames::equip, level->ItemPrefab) : Template();
}

void FacilityLook::SetIns(bool isInit) {
  const Template look = GetTemplate();
  if (look == insPre) {
    if (!look && m_LvZeroEquip) m_LvZeroEquip->SetActive(true);
    return;
  }
  if (m_LvZeroEquip) m_LvZeroEquip->SetActive(false);
  if (m_IsShowChangeFX && !isInit) {
    m_Place.StartRoutine("PlayChangeFX", PlayChangeFX());
  } else {
    ChangeEquip();
  }
}

void FacilityLook::OnViewEquipDeliverStatusChangedArgs(const OnCommonStringArgs& facility) {
  if (facility.msg == LevelSourceID()) SetIns(false);
}

void FacilityLook::ChangeEquip() {
  // Looked up again, because the level may have changed while PlayChangeFX was waiting.
  insPre = GetTemplate();
  for (const Ref<Node>& old : std::exchange(m_Inses, {})) Destroy(old);
  for (const Ref<Node>& anchor : m_Contents) {
    // Anchors are switched off when there is no look to put under them.
    anchor->SetActive(static_cast<bool>(insPre));
    if (insPre) m_Inses.push_back(insPre.Instantiate(anchor));
  }
  OnLookChanged();
}

Routine FacilityLook::PlayChangeFX() {
  // The new look waits until this view has the focus and no popup covers it.
  co_await WaitUntil([view = m_View] {
    return ScenesNavigation::IsFocused(view) && PopMgr::Instance()->GetNowActivePopAmount() == 0;
  });
  const auto effect = AssetBundleMgr::Instance()->LoadAsset<Template>(ABNames::view_common, "FX_EquipChanged");
  for (const Ref<Node>& anchor : m_Contents) {
    const Ref<Node> puff = effect ? effect.Instantiate(anchor) : nullptr;
    // A missing effect costs only the puff; the model is still exchanged below.
    if (!puff) continue;
    puff->SetPosition(anchor->Position() + Vector3(0, m_FXYOffset, 0));
    puff->SetLocalScale(anchor->LocalScale());
    Destroy(puff, kChangeEffectSeconds);
  }
  // With the default delay of 0.5 seconds the model changes while the puff, which lasts 2 seconds,
  // is still there.
  co_await WaitSeconds(m_ShowChangeFXDelayChangeEquip);
  ChangeEquip();
}
