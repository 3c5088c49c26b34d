#pragma once

#include "core/GameBase.h"

struct HallEquipLV;

// `<FacilityView>`: one level of a facility as it stands in the scene, fitted into this node's rectangle.
class UIEquip : public GameBase {
  COMPONENT(UIEquip, GameBase, m_EquipId, m_EquipLv, m_Content)

 public:
  void SetEquipIdAndLv(std::string id, int64_t lv);
  // Empty while no model is shown.
  const Ref<Node>& equipPrefab() const { return m_EquipPrefab; }

  void OnFirstFrame() override { Rebuild(); }
  void OnPauseToggle() override {}

 private:
  void Rebuild();
  void FitModel();

  std::string m_EquipId;
  int64_t m_EquipLv = 0;
  Ref<Node> m_Content;  // Below a SceneInset.
  Ref<Node> m_EquipPrefab;
  Shared<HallEquipLV> m_EquipLvCfg;
};
