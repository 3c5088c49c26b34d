#pragma once

#include "core/GameBase.h"

class Animator;
class KVText;

// The burst of icons, with the amount, that appears where goods were collected.
class ResourceCollect : public GameBase {
  COMPONENT(ResourceCollect, GameBase, m_KVTxt_Num, m_Anim)

 public:
  // An amount of 0 shows no number.
  void Init(int64_t amount, const std::string& stateName);
  void OnPauseToggle() override {}

 private:
  Ref<KVText> m_KVTxt_Num;
  Ref<Animator> m_Anim;
};
