/*
 * Shows one figure under m_Content: a new id, or the first frame, leads to Rebuild, which swaps
 * the old figure for a new one and dresses it in the role's costumes.
 */
#include "characters/UICharacter.h"

#include "characters/CharacterBoneNode.h"
#include "characters/CharacterSkin.h"
#include "characters/nodes/IUsableSlot.h"
#include "data/GameDataMgr.h"
#include "hall/model/RoleCfgs.h"
#include "ui/widgets/WidgetHelpers.h"

REGISTER(UICharacter)

void UICharacter::SetRoleId(const std::string& id) {
  if (std::exchange(m_RoleId, id) != id) Rebuild();
}

void UICharacter::SetRoleDir(EAgentDir dir) {
  if (dir == EAgentDir::Left) m_Content->SetLocalScale(1);
  // Scale 1 is the figure facing left, so Right mirrors it along x.
  if (dir == EAgentDir::Right) m_Content->SetLocalScale(Vector3(-1, 1, 1));
}

void UICharacter::Rebuild() {
  if (m_RoleId.empty()) return;
  const auto role = GameDataMgr::RoleCfgs()->GetConfig(m_RoleId);
  // An unknown role keeps the figure that is already shown.
  if (!role || role == m_RoleCfgsItem) return;
  m_RoleCfgsItem = role;
  for (const Ref<Node>& old : m_Content->Children()) Discard(old);
  m_BoneNode = InstantiateWith<CharacterBoneNode>(ABNames::character, role->PrefabRes, m_Content);
  if (m_BoneNode) m_BoneNode->characterSkin()->ChangeSkin(role->CostumeIDs);
}
