/*
 * Plays the rise of a customer's relation level. OnOpen looks up the reached level and the one
 * before it and starts the entry animation, whose events fill the old level's bar and then run the
 * new one's. Both runs share the tween m_Counting, so a new one has to stop the last. Closing
 * plays the exit animation, flies the gift to the phone button and then either gives way to the
 * next level-up or closes the pop.
 */
#include "hall/screens/Pop_CusLvUp.h"

#include "core/ExtendMethods.h"
#include "core/MString.h"
#include "data/GameDataMgr.h"
#include "data/observers/GameObserverMgr.h"
#include "engine/animation/Animator.h"
#include "engine/ui/Slider.h"
#include "hall/model/CustomerCfgs.h"
#include "hall/model/CustomerUserData.h"
#include "hall/model/RoleCfgs.h"
#include "hall/observers/CusObserver.h"
#include "ui/AnimatorEventCT.h"
#include "ui/Widgets.h"
#include "ui/hud/HudScreens.h"
#include "ui/screens/PopMgr.h"

REGISTER(Pop_CusLvUp)

namespace {

constexpr float kCountSeconds = 1, kFlightSeconds = 1;
constexpr float kGiftSize = 128, kLandedGiftSize = 80;

// A missing level is drawn as zeros.
Shared<CusRelationCfgsItem> OrZeros(const Shared<CusRelationCfgsItem>& level) {
  // Gives callers a row they can read without a null check.
  return level ? level : MakeShared<CusRelationCfgsItem>();
}

}  // namespace

Ref<Pop_CusLvUp> Pop_CusLvUp::Open(const OpenData& data) { return PopMgr::Instance()->Open<Pop_CusLvUp>(data, false); }

void Pop_CusLvUp::Init(const OpenData&) { SetOnClick(m_UIBtn_Close, Bind(this, &Pop_CusLvUp::PlayExit)); }

void Pop_CusLvUp::OnOpen(const OpenData& data) {
  Base::OnOpen(data);
  if (const auto args = data.As<Common_StringArgs>()) m_CusId = args->m_Msg;
  const auto row = GameDataMgr::CustomerCfgs()->GetConfig(m_CusId);
  const int likability = GameDataMgr::_CustomerUserData()->GetCusLikability(m_CusId);
  m_CusRelationCfgsItem = OrZeros(row ? row->GetReachedRelationCfg(likability) : nullptr);
  // Depends on the line above: with level 3 reached this is level 2. If there is no row below the
  // reached level, the old level is drawn as zeros.
  m_LastCusRelationCfgsItem = OrZeros(row ? row->GetCfgByLv(m_CusRelationCfgsItem->Lv - 1) : nullptr);

  // Undoes what the last exit left behind: the flag set, the gift visible and the animator
  // switched off.
  m_IsLeaving = false;
  m_KVImg_Gift->SetActive(false);
  m_Anim->SetEnabled(true);
  m_Anim->Play("CusLvUp_Animation_Start");
}

void Pop_CusLvUp::RefreshUI(const OpenData&) {
  if (const auto row = GameDataMgr::CustomerCfgs()->GetConfig(m_CusId)) {
    const auto role = GameDataMgr::RoleCfgs()->GetConfig(row->RoleID);
    m_KVTxt_Title->SetText(_ToLanguage(role->NameID));
    m_KVImg_Icon->SetSprite(LoadSprite(ABNames::character, role->IconRes));
  }
  // A count still running would overwrite the values drawn below.
  m_Counting.Kill();
  m_KVTxt_Lv->SetText(std::to_string(m_LastCusRelationCfgsItem->Lv));
  DrawProgress(m_LastCusRelationCfgsItem->LikeabilityStart, m_LastCusRelationCfgsItem->LikeabilityEnd);
}

void Pop_CusLvUp::RefreshLastLvInfo() {
  Animate(*m_LastCusRelationCfgsItem, m_LastCusRelationCfgsItem->LikeabilityEnd);
}

void Pop_CusLvUp::RefreshCurLvInfo() {
  // Starts the count for any level; the top level then stops it again and shows a full bar with a
  // fixed text.
  Animate(*m_CusRelationCfgsItem, GameDataMgr::_CustomerUserData()->GetCusLikability(m_CusId));

  // The top level has no end worth counting towards.
  const auto row = GameDataMgr::CustomerCfgs()->GetConfig(m_CusId);
  if (!row || m_CusRelationCfgsItem != row->GetMaxLvRelationCfg()) return;
  m_Counting.Kill();
  m_Sld_Progress->SetValue(1);
  m_KVTxt_GoodFeelProgress->SetText(_ToLanguage("Common_1010"));
}

// Counts from the level's start to the given value, with the bar measured against the level's end.
// From 100 to 160 with an end of 250, the bar runs from 0.4 to 0.64.
void Pop_CusLvUp::Animate(const CusRelationCfgsItem& level, int64_t to) {
  m_KVTxt_Lv->SetText(std::to_string(level.Lv));
  m_Counting.Kill();
  m_Counting =
      Tween::Count(level.LikeabilityStart, to, kCountSeconds,
                   Bind(this, [this, limit = level.LikeabilityEnd](int64_t value) { DrawProgress(value, limit); }));
}

void Pop_CusLvUp::DrawProgress(int64_t value, int64_t limit) {
  // A level drawn as zeros has a limit of 0, which would otherwise be divided by.
  m_Sld_Progress->SetValue(limit > 0 ? static_cast<float>(value) / static_cast<float>(limit) : 0);
  m_KVTxt_GoodFeelProgress->SetText(MString::Format(_ToLanguage("Common_1006_F2"), value, limit));
}

void Pop_CusLvUp::PlayExit() {
  // Taps count only in the idle state, so the entry animation is not cut short. The flag is set
  // only after that test passes, so an early tap does not block a later one, while a second tap
  // during the exit is ignored.
  if (!m_Anim->IsInState("CusLvUp_Animation_Idle") || std::exchange(m_IsLeaving, true)) return;
  AnimatorEventCT::NewCT(m_Anim, "CusLvUp_Animation_Exit")
      ->SetAnimEvent(Bind(this, &Pop_CusLvUp::FlyGiftToPhone))
      ->Play();
}

void Pop_CusLvUp::FlyGiftToPhone() {
  // The tweens take over the gift from here on; OnOpen switches the animator back on.
  m_Anim->SetEnabled(false);
  const Ref<Node> phone = HudScreens::PhoneButton();
  // With no phone button to fly to, the flight is skipped but the chain still goes on.
  if (!phone) return ShowNextOrClose();

  const Ref<Node> gift = m_KVImg_Gift->node();
  gift->SetActive(true);
  gift->SetAnchoredPosition({0, 0});
  gift->SetSizeDelta(Vector2(kGiftSize));
  // The gift shrinks from 128 to 80 in the same second as it moves, so the end of the move alone
  // can lead on.
  Tween::Resize(gift, Vector2(kLandedGiftSize), kFlightSeconds);
  Tween::Move(gift, Vector2(phone->Position()), kFlightSeconds)
      .SetEase(Ease::OutCubic)
      .OnComplete(Bind(this, &Pop_CusLvUp::ShowNextOrClose));
}

void Pop_CusLvUp::ShowNextOrClose() {
  if (!GameObserverMgr::Instance()->Get<CusObserver>()->OpenCusRelationLvChangedPop()) Close();
}
