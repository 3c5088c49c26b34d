/*
 * Keeps two flags for each souvenir and pays its award. Ownership is not stored here but read from
 * the bag at each question. Reading goes through GetData, which adds no entry; writing goes
 * through Edit, which creates a missing one.
 */
#include "data/souvenirs/SouvenirUserData.h"

#include "data/goods/InBagItemUserData.h"
#include "data/goods/Purse.h"
#include "data/souvenirs/SouvenirCfgs.h"

REGISTER_RECORD(SouvenirUserData, 170)

Shared<SouvenirUserDataArgs> SouvenirUserData::GetData(const std::string& id) const {
  const auto found = m_SouvenirDataD.find(id);
  return found == m_SouvenirDataD.end() ? nullptr : found->second;
}

bool SouvenirUserData::CheckSouvenirIsHave(const std::string& id) const {
  const auto row = GameDataMgr::SouvenirCfgs()->GetConfig(id);
  return row && GameDataMgr::_InBagItemUserData()->GetAmountById(row->GoodsId) > 0;
}

bool SouvenirUserData::IsClaimsAward(const std::string& id) const {
  const auto entry = GetData(id);
  return entry && entry->m_IsClaimsAward;
}

bool SouvenirUserData::IsADShowCond(const std::string& id) const {
  const auto entry = GetData(id);
  return entry && entry->m_IsADShowCond;
}

void SouvenirUserData::SetIsClaimsAward(const std::string& id) { Edit(id).m_IsClaimsAward = true; }

void SouvenirUserData::SetIsADShowCond(const std::string& id) { Edit(id).m_IsADShowCond = true; }

bool SouvenirUserData::ClaimsAward(const std::string& id) {
  const auto row = GameDataMgr::SouvenirCfgs()->GetConfig(id);
  if (IsClaimsAward(id) || !row || row->AwardMoney <= 0) return false;
  // The flag follows the payment, so a refused grant leaves the award open for another try, while
  // a second claim after a paid one stops at the test above.
  if (!Purse::Grant(GoodsID::ID_Money, row->AwardMoney)) return false;
  SetIsClaimsAward(id);
  return true;
}

SouvenirUserDataArgs& SouvenirUserData::Edit(const std::string& id) {
  // For a new id the map makes a null entry, which the next line fills, so that readers need not
  // expect a null under a known id.
  auto& entry = m_SouvenirDataD[id];
  if (!entry) entry = MakeShared<SouvenirUserDataArgs>();
  // The caller sets its flag only after this returns. That works because SaveData just marks the
  // record, to be written later.
  SaveData();
  return *entry;
}
