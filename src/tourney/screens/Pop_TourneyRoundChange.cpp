/*
 * Shows a banner that says whose turn begins or, at the end, which side has won. OnOpen turns the
 * open arguments into fields and RefreshUI draws from those fields alone, so the fields must be
 * set first. Callers hang a follow-up on either animation through the setters, and the matching
 * end handler runs it once.
 */
#include "tourney/screens/Pop_TourneyRoundChange.h"

#include "core/ExtendMethods.h"
#include "core/Log.h"
#include "engine/animation/Animator.h"
#include "hall/model/RoleCfgs.h"
#include "hall/model/SlotTypes.h"
#include "hall/model/ViewEquipCfgs.h"
#include "tourney/screens/TourneyOpenArgs.h"
#include "ui/Widgets.h"
#include "ui/screens/PopMgr.h"

REGISTER(Pop_TourneyRoundChange)

Ref<Pop_TourneyRoundChange> Pop_TourneyRoundChange::Open(const OpenData& data) {
  return PopMgr::Instance()->Open<Pop_TourneyRoundChange>(data);
}

void Pop_TourneyRoundChange::OnOpen(const OpenData& data) {
  Base::OnOpen(data);
  const auto args = data.As<Pop_TourneyRoundChangeOpenArgs>();
  // Without arguments of this type the struct's own defaults apply, so the banner can be opened
  // with empty data.
  const Pop_TourneyRoundChangeOpenArgs values = args ? *args : Pop_TourneyRoundChangeOpenArgs{};
  m_IsSelfRound = !values.m_IsEnemyRound;
  m_IsInEnd = values.m_IsInEnd;
  // Levels start at 1, so 0 or -3 becomes 1. There is no upper limit here; a level without a
  // config row ends in the warning in RefreshUI.
  m_VehicleLv = std::max<int64_t>(values.m_VehicleLv, 1);
  m_RoleID = values.m_RoleID;
}

void Pop_TourneyRoundChange::RefreshUI(const OpenData&) {
  m_Tran_SelfBanner->SetActive(m_IsSelfRound);
  m_Tran_SelfHeadBg->SetActive(m_IsSelfRound);
  m_Tran_EnemyBanner->SetActive(!m_IsSelfRound);
  m_Tran_EnemyHeadBg->SetActive(!m_IsSelfRound);
  m_Tran_Flag->SetActive(m_IsInEnd);

  const auto cars = GameDataMgr::ViewEquipCfgs();
  // The ID is found through the enum value's name, so renaming Vehicle would change the lookup.
  const auto vehicle = cars->GetConfig(cars->ConvertSlotTypeToID(EnumName(ESlotViewMain::Vehicle)));
  const auto level = vehicle ? vehicle->GetTargetLvCfg(m_VehicleLv) : nullptr;
  // A missing level or role is only logged, and the image keeps the sprite it had.
  if (level) {
    m_KVImg_Car->SetSprite(LoadSprite("equip", level->ItemIcon));
  } else {
    Log::w("Tourney", "No car of level " + std::to_string(m_VehicleLv));
  }
  if (m_IsInEnd) {
    m_KVTxt_Turn->SetText(_ToLanguage(m_IsSelfRound ? "Pop_TourneyRoundChange_1003" : "Pop_TourneyRoundChange_1004"));
    m_KVImg_Flash->color = m_IsSelfRound ? m_SelfColor : m_EnemyColor;
  } else {
    m_KVTxt_Turn->SetText(_ToLanguage(m_IsSelfRound ? "Pop_TourneyRoundChange_1001" : "Pop_TourneyRoundChange_1002"));
  }
  const auto role = GameDataMgr::RoleCfgs()->GetConfig(m_RoleID);
  if (role) {
    m_KVImg_Head->SetSprite(LoadSprite("character", role->HeadIconRes));
  } else {
    Log::w("Tourney", "No role " + m_RoleID + " for the turn banner");
  }
}

Pop_TourneyRoundChange& Pop_TourneyRoundChange::SetOnRoundChangedAnimEndCall(EndCall call) {
  m_OnRoundChangedAnimEnd = std::move(call);
  return *this;
}

Pop_TourneyRoundChange& Pop_TourneyRoundChange::SetOnInEndAnimEndCall(EndCall call) {
  m_OnInEndAnimEnd = std::move(call);
  return *this;
}

void Pop_TourneyRoundChange::PlayAnim(const std::string& clip, float normalizedTime) {
  m_Anim->Play(clip, normalizedTime);
}

void Pop_TourneyRoundChange::OnRoundChangedAnimEnd() {
  // The slot is emptied before the call runs, so the call may set a new one for the next banner
  // without losing it, and a second end event does nothing.
  if (m_OnRoundChangedAnimEnd) std::exchange(m_OnRoundChangedAnimEnd, {})(this);
}

void Pop_TourneyRoundChange::OnInEndAnimEnd() {
  if (m_OnInEndAnimEnd) std::exchange(m_OnInEndAnimEnd, {})(this);
}
