#pragma once

#include "characters/CharacterSkin.h"
#include "engine/animation/Animator.h"

// The root of a role template: the visible figure, with its body animation and its costume.
class CharacterBoneNode : public GameBase {
  COMPONENT(CharacterBoneNode, GameBase, m_BodyAnima, m_CharacterSkin)

 public:
  const Ref<Animator>& bodyAnima() const { return m_BodyAnima; }
  const Ref<CharacterSkin>& characterSkin() const { return m_CharacterSkin; }
  void SetCharacterSkin(const Ref<CharacterSkin>& skin) { m_CharacterSkin = skin; }
  void OnPauseToggle() override {}

  Ref<Animator> m_BodyAnima;
  Ref<CharacterSkin> m_CharacterSkin;
};
