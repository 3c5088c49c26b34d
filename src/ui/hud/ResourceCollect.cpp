/*
 * Fills in the burst's number with its sign, 5 as "+5", and starts the given animation state.
 */
#include "ui/hud/ResourceCollect.h"

#include "engine/animation/Animator.h"
#include "ui/widgets/KVText.h"

REGISTER(ResourceCollect)

void ResourceCollect::Init(int64_t amount, const std::string& stateName) {
  m_KVTxt_Num->SetActive(amount != 0);
  m_KVTxt_Num->SetText(fmt::format("{:+}", amount));
  m_Anim->Play(stateName);
}
