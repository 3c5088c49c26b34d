/*
 * Shows the studio logo from a template and tells its owner when the animation is over, while a
 * second component plays the sounds that are asked for by clip name. The owner creates the logo
 * and sets onComplete; the first frame then starts the routine that waits, reports and removes the
 * node.
 */
#include "app/start/LogoTransition.h"

#include "core/ExtendMethods.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/templates/Template.h"
#include "engine/ui/Text.h"
#include "ui/audio/MAudioMgr.h"

REGISTER(LogoTransition)
REGISTER(LogoSoundCtl)

namespace {

constexpr const char* kTemplatePath = "StartRes/Prefabs/LogoTransition";
constexpr float kLingerSeconds = 0.2f;

}  // namespace

Ref<LogoTransition> LogoTransition::Create() {
  const auto source = Content::LoadResource<Template>(kTemplatePath);
  // A template that does not load and one that yields no node both end at the failure below.
  if (const Ref<Node> logo = source ? source.Instantiate() : nullptr) return logo->GetComponent<LogoTransition>();
  Host::Fail(fmt::format("The template \"{}\" is missing or damaged.", kTemplatePath));
  return nullptr;
}

void LogoTransition::OnFirstFrame() {
  // The studio's name is one of the few texts there are before the tables load.
  if (const Ref<Node> studio = node()->Find("Page/Studio")) {
    if (const Ref<Text> name = studio->GetComponent<Text>()) name->SetText(_ToLanguage("Logo_Studio"));
  }
  _isShinyPlaying = true;
  StartRoutine(IShowLogo());
}

Routine LogoTransition::IShowLogo() {
  // The wait is the length of the state with this name, not an animation event, so renaming the
  // state means changing it here too.
  co_await WaitSeconds(GetLengthByName("StudioLogo_Animation_Start"));
  // Cleared before onComplete runs, so a handler that reads the flag finds the logo finished.
  _isShinyPlaying = false;
  onComplete();
  Destroy(node(), kLingerSeconds);
}

float LogoTransition::GetLengthByName(const std::string& name) const {
  const float length = m_Animator->StateLength(name);
  LogInfo(fmt::to_string(length));
  return length;
}

void LogoSoundCtl::PlayTargetSound(const std::string& clipName) {
  const auto clip =
      std::ranges::find_if(m_AudioClips, [&](const auto& each) { return each && each.Name() == clipName; });
  // A name without a clip leaves the source as it is, with its present sound.
  if (clip == m_AudioClips.end()) return;
  m_AudioSource->loop = false;
  m_AudioSource->clip = *clip;
  // The sound setting is read once per clip, just before it plays.
  m_AudioSource->mute = !MAudioMgr::Instance()->SoundIsOpen();
  m_AudioSource->volume = 1;
  m_AudioSource->Play();
}
