#pragma once

#include "core/GameBase.h"

class CharacterBoneNode;
struct RoleCfgsItem;
enum class EAgentDir : int;

// `<CharacterView>`: a dressed, animated figure inside a screen.
class UICharacter : public GameBase {
  COMPONENT(UICharacter, GameBase, m_RoleId, m_Content)

 public:
  void SetRoleId(const std::string& id);
  // Only Left and Right turn it.
  void SetRoleDir(EAgentDir dir);
  // Empty while no figure is shown.
  const Ref<CharacterBoneNode>& boneNode() const { return m_BoneNode; }

  void OnFirstFrame() override { Rebuild(); }
  void OnPauseToggle() override {}

 private:
  void Rebuild();

  std::string m_RoleId;
  Ref<Node> m_Content;  // Below a SceneInset.
  Ref<CharacterBoneNode> m_BoneNode;
  Shared<RoleCfgsItem> m_RoleCfgsItem;
};
