/*
 * Keeps what the player has reached with the customers met and announces the changes. Ordinary and
 * special customers live in separate maps, and entries are created on first need. Likability
 * changes end in one setter, which clamps, saves and then raises the events; the level reached
 * decides which awards are due. Records are saved before their events go out, so listeners find
 * them up to date. Errands pay likability through a hook set here.
 */
#include "hall/model/CustomerUserData.h"

#include "core/Collections.h"
#include "core/MEventCentre.h"
#include "core/RandomPicks.h"
#include "data/goods/AwardHelper.h"
#include "hall/model/AffectUserData.h"
#include "hall/model/CustomerCfgs.h"
#include "hall/model/HallEvents.h"
#include "hall/model/SpecCustomerCfgs.h"
#include "progression/model/SpecialMissionDailyUserDataArgs.h"

REGISTER_RECORD(CustomerUserData, 120)

namespace {

// What a customer gains for an errand done: the errand's own liking and the agency's extra.
int64_t RewardEntrustLikability(const std::string& cusId) {
  const auto customer = GameDataMgr::CustomerCfgs()->GetConfig(cusId);
  if (!customer) return 0;
  int64_t total = 0;
  // Each gain is applied by its own call and may raise its own events. Gains of 5 and 2 return 7:
  // the sum is of the gains asked for, not of the likability added under the cap.
  for (const int64_t gain :
       {customer->EntrustLikeability, GameDataMgr::_AffectUserData()->entrustedGoodFeelingExtraNum()}) {
    if (gain < 1) continue;
    GameDataMgr::_CustomerUserData()->AddCusLikability(cusId, gain);
    total += gain;
  }
  return total;
}

// The comma expression sets the hook while the program's statics are initialised, so nobody has to
// call a setup function.
const bool kEntrustLikabilityHooked =
    (SpecialMissionDailyUserDataArgs::rewardEntrustLikability = &RewardEntrustLikability, true);

}  // namespace

namespace {

template <class Entries>
int64_t CountUnlocked(const Entries& entries) {
  return std::count_if(entries.begin(), entries.end(), [](const auto& entry) { return entry.second->isUnlock(); });
}

}  // namespace

bool CustomerUserDataArgs::CheckTargetLvAwardIsGet(int lv) const { return Contains(m_AreadyGetAwardLv, lv); }

void CustomerUserDataArgs::OnGetTargetLvAward(int lv) {
  if (!CheckTargetLvAwardIsGet(lv)) m_AreadyGetAwardLv.push_back(lv);
}

Shared<CustomerUserDataArgs> CustomerUserData::GetDataById(const std::string& id) const {
  return _TryGetValueSafely(m_CusUserD, id);
}

Shared<CustomerUserDataArgs> CustomerUserData::AddNewCus(const std::string& id) {
  // try_emplace keeps an entry that already exists, so its progress is not lost, but the customer
  // still becomes the newest and the event is still sent. Meet looks the entry up first to avoid
  // that.
  const auto entry = m_CusUserD.try_emplace(id, MakeShared<CustomerUserDataArgs>(id)).first->second;
  if (!id.empty()) m_NewestCus = id;
  SaveData();
  MEventCentre::Broadcast(MEventType::OnNewNormalCusArgs, OnCommonStringArgs{id});
  return entry;
}

Shared<CustomerUserDataArgs> CustomerUserData::Meet(const std::string& id) {
  const auto entry = GetDataById(id);
  return entry ? entry : AddNewCus(id);
}

void CustomerUserData::SetCusUnlock(const std::string& id) {
  // Checked first because Meet would otherwise create an entry for an id without a row.
  if (!GameDataMgr::CustomerCfgs()->GetConfig(id)) return;
  Meet(id)->SetCusUnLockStatus(true);
  SaveData();
  MEventCentre::Broadcast(MEventType::OnCusUnlock_NoArgs);
}

int64_t CustomerUserData::GetUnlockCusAmount() const { return CountUnlocked(m_CusUserD); }

Shared<CustomerCfgsItem> CustomerUserData::RandomGetAUnlockCus() const {
  std::vector<Shared<CustomerCfgsItem>> rows;
  for (const auto& [id, entry] : m_CusUserD) {
    const auto row = GameDataMgr::CustomerCfgs()->GetConfig(id);
    if (row && entry->isUnlock()) rows.push_back(row);
  }
  return _GetRandElement(rows);
}

void CustomerUserData::ClaimCusComeAward(const std::string& id) {
  const auto row = GameDataMgr::CustomerCfgs()->GetConfig(id);
  if (!row) return;
  const auto entry = Meet(id);
  AwardHelper::GetAwards(row->Awards);
  entry->SetGetAward(true);
  SaveData();
}

int CustomerUserData::GetCusLikability(const std::string& id) const {
  const auto entry = GetDataById(id);
  return entry ? entry->likability() : 0;
}

void CustomerUserData::AddCusLikability(const std::string& id, int64_t value) {
  // An unmet customer counts as 0, and a negative value lowers the likability, though not below 0.
  SetCusLikability(id, value + GetCusLikability(id));
}

// The customer needs a row with at least one relation level. The cap is the highest level's end,
// held within int because the entry stores an int: with an end of 500, a value of 530 is stored as
// 500.
void CustomerUserData::SetCusLikability(const std::string& id, int64_t value) {
  const auto row = GameDataMgr::CustomerCfgs()->GetConfig(id);
  const int64_t cap =
      std::clamp<int64_t>(row->GetMaxLvRelationCfg()->LikeabilityEnd, 0, std::numeric_limits<int>::max());
  const auto entry = Meet(id);
  // Read before the change, to compare with afterwards. The reached level is used because the
  // plain lookup finds none at the cap.
  const int64_t levelBefore = row->GetReachedRelationCfg(entry->likability())->Lv;

  entry->SetLikability(static_cast<int>(std::clamp<int64_t>(value, 0, cap)));
  SaveData();
  MEventCentre::Broadcast(MEventType::OnCusLikabilityChangedArgs, OnCommonStringArgs{id});
  if (row->GetReachedRelationCfg(entry->likability())->Lv != levelBefore) {
    MEventCentre::Broadcast(MEventType::OnCusRelationLvChangedArgs, OnCommonStringArgs{id});
  }
}

bool CustomerUserData::CheckRelationLvAwardIsGet(const std::string& id, Shared<CusRelationCfgsItem>& unclaimed) const {
  unclaimed = nullptr;
  const auto entry = GetDataById(id);
  const auto row = GameDataMgr::CustomerCfgs()->GetConfig(id);
  const auto reached = entry && row ? row->GetCfgByLikeability(entry->likability()) : nullptr;
  if (!reached) return false;

  // Levels without award arguments do not count. At level 2, with awards on levels 1 to 3 and only
  // level 1 claimed, the result is false and `unclaimed` names level 2.
  const auto earned = _Where(row->CusRelationCfgs, [&](const auto& relation) {
    return relation->Lv <= reached->Lv && !relation->UnlockArgs.empty();
  });
  unclaimed =
      FindFirst(earned, [&](const auto& relation) { return !CheckTargetRelationLvAwardIsGet(id, relation->Lv); });
  return !earned.empty() && !unclaimed;
}

bool CustomerUserData::CheckTargetRelationLvAwardIsGet(const std::string& id, int64_t lv) const {
  const auto entry = GetDataById(id);
  return entry && entry->CheckTargetLvAwardIsGet(static_cast<int>(lv));
}

void CustomerUserData::OnGetTargetRelationLvAward(const std::string& id, int64_t lv) {
  if (const auto entry = GetDataById(id)) entry->OnGetTargetLvAward(static_cast<int>(lv));
  SaveData();
}

Shared<SpecCusUserDataArgs> CustomerUserData::GetSpecCusDataById(const std::string& id) const {
  return _TryGetValueSafely(m_SpecCusUserD, id);
}

Shared<SpecCusUserDataArgs> CustomerUserData::AddNewSpecCus(const std::string& id) {
  const auto entry = m_SpecCusUserD.try_emplace(id, MakeShared<SpecCusUserDataArgs>(id)).first->second;
  SaveData();
  MEventCentre::Broadcast(MEventType::OnNewSpecCusArgs, OnCommonStringArgs{id});
  return entry;
}

void CustomerUserData::SetSpecCusUnlock(const std::string& id) {
  if (!GameDataMgr::SpecCustomerCfgs()->GetConfig(id)) return;
  auto entry = GetSpecCusDataById(id);
  // Unlocking an unmet customer creates the entry, so the new-customer event goes out before the
  // unlock event.
  if (!entry) entry = AddNewSpecCus(id);
  entry->SetCusUnLockStatus(true);
  SaveData();
  MEventCentre::Broadcast(MEventType::OnCusUnlock_NoArgs);
}

int64_t CustomerUserData::GetUnlockSpecCusAmount() const { return CountUnlocked(m_SpecCusUserD); }
