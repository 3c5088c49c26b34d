/*
 * Runs the life of the player's facilities: buying and levelling, delivery, and the money
 * collected at them. Callers go through ViewEquipUserData, which finds or creates the entry by id,
 * lets the entry do the work and saves the record. Prices, delivery times and effects stay in the
 * table; the entry holds only the state. A level-up starts a delivery at once, and the level
 * already counts while the delivery runs, so code that needs the finished facility must ask
 * IsUsed.
 */
#include "hall/model/ViewEquipUserData.h"

#include "core/Collections.h"
#include "core/MEventCentre.h"
#include "core/TimeHelper.h"
#include "data/effects/AffectHelper.h"
#include "data/goods/Purse.h"
#include "hall/model/AffectUserData.h"
#include "hall/model/HallEvents.h"
#include "hall/model/NewMark.h"
#include "hall/model/ViewEquipCfgs.h"
#include "platform/analytics/MStatistics.h"
#include "progression/model/ActionCondDataHelper.h"

REGISTER_RECORD(ViewEquipUserData, 200)

void ViewEquipUserData::AfterLoaded() {
  for (const auto& entry : m_EquipDataL) {
    // An entry that is null or whose id has left the table is passed over and stays in the save.
    const auto facility = entry ? GameDataMgr::ViewEquipCfgs()->GetConfig(entry->id()) : nullptr;
    if (!facility) continue;
    const int64_t loaded = entry->lv();
    // With five levels in the table, a loaded 9 becomes 5 and a loaded -2 becomes 0; the old value
    // is kept above for the note.
    entry->KeepLvWithin(facility->GetMaxLv());
    if (entry->lv() != loaded) NoteClamped(entry->id() + ".m_Lv", fmt::format("{} becomes {}", loaded, entry->lv()));
  }
}

namespace {

// The first level of a default facility is a gift: it is neither reported as bought nor celebrated.
bool IsStartingLevel(const ViewEquipCfgsItem& row, int64_t level) { return level == 1 && row.IsDefault == 1; }

}  // namespace

// A level without a row returns before anything changes, so the entry never takes a level here
// that the table lacks.
void ViewEquipUserDataArgs::UpLv(int64_t level, bool sendMsg) {
  const auto row = GameDataMgr::ViewEquipCfgs()->GetConfig(m_ID);
  const auto levelRow = row ? row->GetTargetLvCfg(level) : nullptr;
  if (!levelRow) return;

  // The level must be set before ShowNew, which builds its mark from m_Lv.
  m_Lv = level;
  if (!IsStartingLevel(*row, level)) MStatistics::OnBuy_Decoration(m_ID, level);
  ShowNew();
  SetEquipDeliverTime(TimeHelper::GetServerTime() + levelRow->DeliverSecond);
  // The first level is a purchase, so only levels from 2 on count as upgrades.
  if (level > 1) ActionCondDataHelper::totalUpLvEquipCount.Add();
  AffectHelper::TriggerAffect(levelRow->Affects);
  if (sendMsg) MEventCentre::Broadcast(MEventType::OnViewEquipLvChangeArgs, OnEquipLvChangeArgs{m_ID, level});
}

void ViewEquipUserDataArgs::KeepDeliveryBehind(BaseUserData& record, int64_t now) {
  const auto row = GameDataMgr::ViewEquipCfgs()->GetConfig(m_ID);
  const auto levelRow = row ? row->GetTargetLvCfg(m_Lv) : nullptr;
  // Without a row for the level, for instance at level 0, no time ahead of now is allowed.
  record.KeepBehind(m_DeliverEndTime, now, levelRow ? levelRow->DeliverSecond : 0, m_ID + ".m_DeliverEndTime");
}

void ViewEquipUserData::KeepTimesBehind(int64_t now) {
  for (const auto& entry : m_EquipDataL) {
    if (entry) entry->KeepDeliveryBehind(*this, now);
  }
}

void ViewEquipUserDataArgs::SetEquipDeliverTime(int64_t endTime) {
  m_DeliverEndTime = endTime;
  m_IsInDeliver = true;
  // The end time and flag are set before the hook runs, so it can read the delivery it is told
  // about. The hook is null until an observer sets it.
  if (onDeliveryStarted) onDeliveryStarted(m_ID);
  MEventCentre::Broadcast(MEventType::OnViewEquipDeliverStatusChangedArgs, OnCommonStringArgs{m_ID});
}

int64_t ViewEquipUserDataArgs::DeliverSecondsLeft() const {
  return std::max<int64_t>(0, m_DeliverEndTime - TimeHelper::GetServerTime());
}

void ViewEquipUserDataArgs::OnDeliverEnd() {
  m_IsInDeliver = false;
  MEventCentre::Broadcast(MEventType::OnViewEquipDeliverStatusChangedArgs, OnCommonStringArgs{m_ID});
}

void ViewEquipUserDataArgs::AddMoneyAmount(int64_t amount) {
  // A negative amount takes money out, as ClaimMoney does, and the balance stops at 0.
  m_MoneyAmount = std::max<int64_t>(0, m_MoneyAmount + amount);
}

void ViewEquipUserDataArgs::ClaimMoney(int64_t& amount, bool isDouble) {
  const int64_t held = moneyAmount();
  amount = isDouble ? held * 2 : held;
  // The money leaves the entry only after the bag has taken it. Doubling affects the payment
  // alone: 50 held pays 100 and removes 50.
  if (Purse::Grant(GoodsID::ID_Money, amount)) {
    AddMoneyAmount(-held);
  } else {
    amount = 0;
  }
}

void ViewEquipUserDataArgs::ShowNew() {
  isNew = NewMark::Unseen(m_Lv);
  GameDataMgr::_ViewEquipUserData()->SaveData();
}

void ViewEquipUserDataArgs::ClearNew() {
  if (TimeHelper::GetServerTime() < m_DeliverEndTime) return;
  isNew = NewMark::Seen(m_Lv);
  GameDataMgr::_ViewEquipUserData()->SaveData();
}

bool ViewEquipUserDataArgs::IsShowRedDot() const {
  // The mark is set when the delivery starts, so the time check holds the dot back until the goods
  // have arrived.
  return isNew == NewMark::Unseen(m_Lv) && TimeHelper::GetServerTime() >= m_DeliverEndTime;
}

void ViewEquipUserData::AfterAllLoaded() {
  for (const auto& row : GameDataMgr::ViewEquipCfgs()->datas) {
    // This waits until all records are loaded, because the level-up also uses the effects record.
    // Passing false suppresses only the level event; the delivery event is still sent.
    if (row->IsDefault == 1 && !CheckEquipIsBuy(row->ID)) UpLvEquip(row->ID, 1, false);
  }
}

Shared<ViewEquipUserDataArgs> ViewEquipUserData::GetEquipData(const std::string& id) {
  // The map is only a shortcut and is not saved. After a load the entry is found in the list once
  // and then remembered.
  if (auto known = _TryGetValueSafely(m_EntriesById, id)) return known;

  auto entry = FindFirst(m_EquipDataL, [&](const auto& each) { return each->id() == id; });
  if (!entry) {
    // The table check keeps unknown ids from adding entries to the save.
    if (!GameDataMgr::ViewEquipCfgs()->GetConfig(id)) return nullptr;
    entry = m_EquipDataL.emplace_back(MakeShared<ViewEquipUserDataArgs>(id));
    entry->ShowNew();
  }
  m_EntriesById[id] = entry;
  // A mark that does not belong to the entry's present level is written anew, which also saves the
  // record.
  if (!NewMark::IsFor(entry->isNew, entry->lv())) entry->ShowNew();
  return entry;
}

int64_t ViewEquipUserData::GetTargetEquipLv(const std::string& id) {
  const auto entry = GetEquipData(id);
  return entry ? entry->lv() : 0;
}

int64_t ViewEquipUserData::GetAllEquipLv(const std::vector<EViewEquipType>& views) {
  int64_t total = 0;
  // Walking the enum instead of the argument counts a view once even if the caller lists it twice.
  for (const EViewEquipType view : EnumValues<EViewEquipType>()) {
    if (!Contains(views, view)) continue;
    for (const auto& row : GameDataMgr::ViewEquipCfgs()->GetEquipByView(view)) total += GetTargetEquipLv(row->ID);
  }
  return total;
}

void ViewEquipUserData::UpLvEquip(const std::string& id, int64_t level, bool sendMsg) {
  const auto row = GameDataMgr::ViewEquipCfgs()->GetConfig(id);
  if (!row) return;

  // The score is read before UpLv applies the effects, otherwise there would be no gain left to
  // show.
  const int64_t scoreBefore = GameDataMgr::_AffectUserData()->mainTAScore();
  // The row was found above, so GetEquipData has an entry to return.
  GetEquipData(id)->UpLv(level, sendMsg);
  SaveData();
  if (!IsStartingLevel(*row, level)) GameDataMgr::_AffectUserData()->ShowMainScoreGainSince(scoreBefore);
}

void ViewEquipUserData::AddAward(const std::string& id, int64_t amount) {
  const auto entry = GetEquipData(id);
  if (!entry) return;
  entry->AddMoneyAmount(amount);
  SaveData();
}

bool ViewEquipUserData::GetAward(const std::string& id, int64_t& amount, bool isDouble) {
  amount = 0;
  const auto entry = GetEquipData(id);
  if (!entry) return false;
  // The result only says that the facility has an entry; a refused payment shows as an amount of
  // 0.
  entry->ClaimMoney(amount, isDouble);
  SaveData();
  return true;
}

void ViewEquipUserData::ShowNew(const std::string& id) {
  if (const auto entry = GetEquipData(id)) entry->ShowNew();
}

void ViewEquipUserData::ClearNew(const std::string& id) {
  if (const auto entry = GetEquipData(id)) entry->ClearNew();
}

int64_t ViewEquipUserData::GetEquipDeliverTime(const std::string& id) {
  const auto entry = GetEquipData(id);
  return entry ? entry->deliverEndTime() : 0;
}

void ViewEquipUserData::SetEquipDeliverTime(const std::string& id, int64_t endTime) {
  const auto entry = GetEquipData(id);
  if (!entry) return;
  entry->SetEquipDeliverTime(endTime);
  SaveData();
}

void ViewEquipUserData::OnDeliverEnd(const std::vector<std::string>& ids) {
  for (const std::string& id : ids) {
    if (const auto entry = GetEquipData(id)) entry->OnDeliverEnd();
  }
  // One save covers the whole batch.
  SaveData();
}

bool ViewEquipUserData::CheckIsInDeliver(const std::string& id) {
  const auto entry = GetEquipData(id);
  return entry && entry->isInDeliver();
}

bool ViewEquipUserData::CheckEquipIsBuy(const std::string& id) { return GetTargetEquipLv(id) > 0; }

bool ViewEquipUserData::IsUsed(const std::string& id) { return CheckEquipIsBuy(id) && !CheckIsInDeliver(id); }

// At level 1 in delivery this is false; at level 2 in delivery it is true.
bool ViewEquipUserData::CheckSceneIsHaveEquip(const std::string& id) { return GetTargetEquipLv(id) > 1 || IsUsed(id); }
