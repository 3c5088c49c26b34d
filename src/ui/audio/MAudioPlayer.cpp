/*
 * Both components turn a name into a call of MAudioMgr: one plays its own clip or a given one, the
 * other an element of the first group with the asked name. An unknown or empty group stays silent.
 */
#include "ui/audio/MAudioPlayer.h"

#include "core/RandomPicks.h"
#include "ui/audio/MAudioMgr.h"

REGISTER(MAudioPlayer)
REGISTER(MAudioRandomPlayer)

std::string MAudioPlayer::FindTemplateMistake() const {
  if (m_ClipName.empty() || Content::FindAsset<AudioClip>(m_ClipName)) return {};
  return fmt::format("there is no sound \"{}\"", m_ClipName);
}

void MAudioPlayer::OnEnabled() {
  if (m_PlayOnEnale) PlaySound();
}

void MAudioPlayer::PlaySound() {
  // OnDisabled clears the flag, so with m_PlayOnlyOnceOnEnale set, further calls do nothing until
  // the component has been disabled.
  if (m_PlaySoundFlag && m_PlayOnlyOnceOnEnale) return;
  m_PlaySoundFlag = true;
  PlayTargetSound(m_ClipName);
}

void MAudioPlayer::PlayTargetSound(const std::string& clipName) { MAudioMgr::Instance()->PlaySound(clipName); }

void MAudioRandomPlayer::PlaySound(const std::string& groupName) {
  const auto group = std::ranges::find(m_ClipInfo, groupName, &RandomClipInfo::GroupName);
  if (group == m_ClipInfo.end() || group->clipNames.empty()) return;
  MAudioMgr::Instance()->PlaySound(_GetRandElement(group->clipNames));
}
