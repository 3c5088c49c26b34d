/*
 * Turns a hold into a faster hall, paid for from a stored amount of power. OnDownButton starts the
 * hold and FrameTick does the work, taking power in chunks until the release or until none is
 * left. RefreshPowerUI moves the gauge whenever a change of the power is announced. The ways out
 * of a hold all go through EndHold, which resets the speed and the screen effects.
 */
#include "hall/hud/FBtn_Speed.h"

#include "core/GameAccel.h"
#include "core/MEventCentre.h"
#include "data/GameSettings.h"
#include "data/observers/GameObserverMgr.h"
#include "hall/model/HallEvents.h"
#include "hall/model/HallTuning.h"
#include "hall/model/ViewHallUserData.h"
#include "hall/observers/HallAdDoubleSpeedObserver.h"
#include "hall/observers/HallSpeedPowerObserver.h"
#include "store/model/AdsPlayMgr.h"
#include "store/model/StoreDialogs.h"
#include "ui/Widgets.h"
#include "ui/audio/MAudioMgr.h"

REGISTER(FBtn_Speed)

namespace {

// Power is taken in chunks, so that holding does not save at every frame.
constexpr float kChunk = 0.2f;
constexpr float kGaugeGrowSeconds = 1;

float Power() { return GameDataMgr::_ViewHallUserData()->curSpeedPower(); }
float FullPower() { return static_cast<float>(Tuning<HallTuning>()->HallSpeedMax); }

void WatchAdToRefill(Ref<SingleOffer> offer) {
  const auto refill = [offer] {
    GameObserverMgr::Instance()->Get<HallSpeedPowerObserver>()->Add(FullPower());
    if (offer) offer->Close();
  };
  AdsPlayMgr::Reward()->Play(refill, EADReson::恢复加速能量);
}

}  // namespace

void FBtn_Speed::OnEnabled() {
  Base::OnEnabled();
  m_IsShowAdFillPop = false;
  UIMgr::Instance()->HideScreenFX();
  MEventCentre::AddListener(this, MEventType::OnHallSpeedPowerChange_NoArgs, Bind(this, &FBtn_Speed::RefreshPowerUI));
  RefreshPowerUI();
}

void FBtn_Speed::OnDisabled() {
  Base::OnDisabled();
  MEventCentre::RemoveListener(this);
  m_GaugeTween.Kill(true);
  // Without a hold the hall's speed is not this button's to reset: the first tutorial sets it too.
  if (m_IsDown) EndHold();
}

void FBtn_Speed::OnDownButton() {
  GameObserverMgr::Instance()->Get<HallAdDoubleSpeedObserver>()->TryPressSpeedShowTips();
  // A press without power is accepted too: the next FrameTick ends the hold and opens the refill
  // offer.
  m_IsDown = true;
  if (Power() > 0) MAudioMgr::Instance()->PlaySound("SoundEffect_SpeedUP_Start");
}

void FBtn_Speed::OnUpButton() {
  EndHold();
  if (Power() > 0) MAudioMgr::Instance()->PlaySound("SoundEffect_SpeedUP_End");
}

void FBtn_Speed::EndHold() {
  m_IsDown = false;
  // The rest of a chunk is forfeited, since it was already taken from the power.
  m_KeepTime = 0;
  GameAccel::SetTravelHallTimeScale(1);
  if (const auto ui = UIMgr::Instance()) ui->HideScreenFX();
}

void FBtn_Speed::FrameTick() {
  if (!m_IsDown) return;
  if (Power() <= 0) {
    EndHold();
    MAudioMgr::Instance()->PlaySound("SoundEffect_SpeedUP_End");
    // The flag keeps a second offer from opening while the first is still up.
    if (!m_IsShowAdFillPop) OpenAdFillSpeedPower();
    return;
  }
  if (m_KeepTime > 0) {
    m_KeepTime -= Time::DeltaTime();
  } else {
    // Set before Release, because RefreshPowerUI reads it as the length of the glide. With 0.15
    // left the chunk is 0.15, not 0.2, so no more is taken than there is.
    m_KeepTime = std::min(Power(), kChunk);
    GameObserverMgr::Instance()->Get<HallSpeedPowerObserver>()->Release(m_KeepTime);
  }
  GameAccel::SetTravelHallTimeScale(static_cast<float>(Tuning<HallTuning>()->TravelHallSpeed));
  UIMgr::Instance()->ShowScreenFX(screenFXAsset);
}

void FBtn_Speed::RefreshPowerUI() {
  // No capacity gives an empty gauge, not a division by zero.
  const float target = FullPower() > 0 ? Power() / FullPower() : 0;
  // A falling gauge takes as long as the chunk lasts: with a capacity of 10, a drop from 5 to 4.8
  // glides from 0.5 to 0.48 in 0.2 seconds.
  const float seconds = target > m_KVImg_Bg->fillAmount ? kGaugeGrowSeconds : m_KeepTime;
  m_GaugeTween.Kill();
  // The first refresh, and a drop outside a hold, where m_KeepTime is 0, set the gauge at once.
  if (!std::exchange(m_IsSync, true) || seconds <= 0) {
    m_KVImg_Bg->fillAmount = target;
    return;
  }
  const auto setFill = Bind(this, [this](float fill) { m_KVImg_Bg->fillAmount = fill; });
  m_GaugeTween = Tween::Number(m_KVImg_Bg->fillAmount, target, seconds, setFill).SetEase(Ease::Linear);
}

void FBtn_Speed::OpenAdFillSpeedPower() {
  m_IsShowAdFillPop = true;
  StoreDialogs::OpenSingleOffer()
      ->SetTitle("Pop_AdFillSpeedPower_1")
      .SetTip("Pop_AdFillSpeedPower_2")
      .SetIllustrationsSprite(ABNames::ui, "Illu_Hall_AddSpeedEnergy")
      .SetAdBtnTxt("Pop_AdFillSpeedPower_1")
      .SetAdClickCallBack(&WatchAdToRefill)
      .SetOnCloseCallBack(Bind(this, [this](auto) { m_IsShowAdFillPop = false; }))
      .RefreshUI();
}
