/*
 * Small props of the hall: balloons that poll the double income state, rubbish that is swept by
 * touch and then remembered as swept, and a floating word of praise.
 */
#include "hall/scene/hall/HallProps.h"

#include "core/DelayCallAction.h"
#include "data/player/TempUserData.h"
#include "engine/animation/Animator.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Text.h"
#include "hall/model/HallRules.h"
#include "ui/audio/MAudioMgr.h"

REGISTER(Slot_ViewHall_Balloon)
REGISTER(Void_Guide)
REGISTER(RecommendSucceeded)

namespace {

constexpr const char* kRubbishSweptKey = "Void0_Item";
constexpr float kSweepSeconds = 0.5f;

void Sweep(const Ref<SpriteRenderer>& rubbish, const Ref<Node>& effect) {
  effect->SetActive(true);
  rubbish->color.a = 0;
  MAudioMgr::Instance()->PlaySound("SoundEffect_Whoosh");
}

}  // namespace

Routine Slot_ViewHall_Balloon::CheckIsInDouble() {
  while (true) {
    // OnEnabled may start the routine before Init, so it idles until then. A change of state
    // reaches the balloons within about a second.
    if (m_IsInit) {
      for (const auto& balloon : m_AnimL) balloon->SetBool("IsInDouble", DoubleIncome()->CheckIsInDoubleTime());
    }
    co_await WaitSeconds(1);
  }
}

void Void_Guide::OnFirstFrame() {
  // The saved mark keeps the rubbish away on later visits, even before the tutorial is complete.
  if (IsFirstTutorialComplete() || GameDataMgr::_TempUserData()->GetLong(kRubbishSweptKey) > 0) Hide();
}

void Void_Guide::Btn_Touch1() {
  Sweep(m_rubbish1, m_ParticleSys1);
  // Hiding the whole guide at once would cut off the sweeping effect. The mark below is set
  // without waiting for it.
  DelayCallAction::Instance()->DelayAction(kSweepSeconds, Bind(this, &Void_Guide::Hide));
  GameDataMgr::_TempUserData()->Set(kRubbishSweptKey, 1);
}

void Void_Guide::Btn_Touch2() { Sweep(m_rubbish2, m_ParticleSys2); }

void RecommendSucceeded::Init(const std::string& text) { m_Label->SetText(text); }
