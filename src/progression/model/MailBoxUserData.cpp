/*
 * Keeps the player's mails and, apart from them, the goal progress that can send them. SendMail
 * builds a mail from its table row, saves it and hands it to the onMailAdded hook; it stays hidden
 * until m_IsSend is set. Reading and claiming both end in MarkRead, which sets the expiry time
 * once nothing is left to claim, and AfterLoaded removes what has run out. Mails are found by
 * instance id, progress entries by table id.
 */
#include "progression/model/MailBoxUserData.h"

#include "core/Collections.h"
#include "core/Log.h"
#include "core/TimeHelper.h"
#include "data/GameSettings.h"
#include "data/goods/AwardHelper.h"
#include "progression/model/MailboxCfgs.h"
#include "progression/model/ProgressionTuning.h"
#include "ui/UIMgr.h"

REGISTER_RECORD(MailBoxUserData, 150)

namespace {

// A random GUID in its hyphenated form.
std::string NewInstanceId() {
  const std::string digits = fmt::format("{:016x}", Random::Source().NextBits());
  const std::string more = fmt::format("{:016x}", Random::Source().NextBits());
  // Each draw is written as 16 hex digits, and the two are cut into groups of 8, 4, 4, 4 and 12.
  // The fixed 4 marks a random GUID and the fixed a its variant; each takes the place of one drawn
  // digit.
  return fmt::format("{}-{}-4{}-a{}-{}", digits.substr(0, 8), digits.substr(8, 4), digits.substr(13), more.substr(1, 3),
                     more.substr(4));
}

void MarkRead(MailBoxUserDataArgs& mail) {
  mail.m_IsNew = false;
  mail.m_IsRead = true;
  // A mail with unclaimed awards gets no expiry time. With a keeping time of 500, a claimed mail
  // read at 1000 goes at the first load from 1500 on, and marking it read again restarts the wait.
  if (mail.m_AwardIsGet)
    mail.m_DeleteTimeStamp = TimeHelper::GetServerTime() + Tuning<ProgressionTuning>()->MailKeepTime;
}

}  // namespace

bool MailUserDataArgs::CheckProgress() {
  const auto row = GameDataMgr::MailboxCfgs()->GetConfig(m_CfgID);
  if (!row) Log::e("Null MailboxCfgsItem Data Error " + m_CfgID);
  // More than a test: a reached goal also trims m_ProgressValue to the target. Saving is left to
  // the caller.
  return row && row->CapIfReached(m_ProgressValue);
}

void MailUserDataArgs::AddSendCount(int64_t count) {
  // Stops at the row's limit: 2 sent plus 5 with a limit of 3 gives 3. The id must be in the
  // table.
  m_SendCount = std::min(m_SendCount + count, GameDataMgr::MailboxCfgs()->GetConfig(m_CfgID)->Limit);
}

void MailBoxUserData::AfterLoaded() {
  const int64_t now = TimeHelper::GetServerTime();
  const auto isGone = [&](const auto& mail) {
    // A mail whose row has left the table goes too, even if its awards are unclaimed.
    if (!mail || !GameDataMgr::MailboxCfgs()->GetConfig(mail->m_CfgId)) return true;
    return mail->IsReadAndClaimed() && mail->m_DeleteTimeStamp <= now;
  };
  if (std::erase_if(m_MailL, isGone) > 0) SaveData();
}

void MailBoxUserData::KeepTimesBehind(int64_t now) {
  for (const auto& mail : m_MailL) {
    if (!mail) continue;
    const auto row = GameDataMgr::MailboxCfgs()->GetConfig(mail->m_CfgId);
    // Only a pending mail may still be due in the future, by its delay at most; for the others the
    // allowance is 0.
    const int64_t delay = !mail->m_IsSend && row ? row->DelaySendTime : 0;
    KeepBehind(mail->m_SendTimeStamp, now, delay, mail->m_InsId + ".m_SendTimeStamp");
    KeepBehind(mail->m_DeleteTimeStamp, now, Tuning<ProgressionTuning>()->MailKeepTime,
               mail->m_InsId + ".m_DeleteTimeStamp");
  }
}

void MailBoxUserData::SendMail(const std::string& cfgId) {
  const auto row = GameDataMgr::MailboxCfgs()->GetConfig(cfgId);
  if (!row) return;

  const auto mail = MakeShared<MailBoxUserDataArgs>();
  do {
    mail->m_InsId = NewInstanceId();
  } while (GetMail(mail->m_InsId));  // a seeded run draws the ids of an earlier one again
  mail->m_CfgId = cfgId;
  // With nothing to claim it counts as claimed, so reading alone is enough to start its expiry.
  mail->m_AwardIsGet = row->Awards.empty();
  mail->m_SendTimeStamp = TimeHelper::GetServerTime() + row->DelaySendTime;
  for (const GoodsItem& award : row->Awards) mail->m_AwardL.push_back(award.ConvertToNoneCountType());
  m_MailL.push_back(mail);
  SaveData();
  // The hook runs last, when the mail is complete, listed and saved.
  if (onMailAdded) onMailAdded(mail);
}

Shared<MailBoxUserDataArgs> MailBoxUserData::GetMail(const std::string& insId) const {
  // Relies on a list without null entries, which AfterLoaded removes.
  return FindFirst(m_MailL, [&](const auto& mail) { return mail->m_InsId == insId; });
}

std::vector<Shared<MailBoxUserDataArgs>> MailBoxUserData::GetAllMail() const { return DeepCopy(m_MailL); }

bool MailBoxUserData::CheckHaveMailUnread() const {
  return std::ranges::any_of(m_MailL, [](const auto& mail) { return mail->m_IsSend && !mail->m_IsRead; });
}

void MailBoxUserData::SetMailNotNew() {
  for (const auto& mail : m_MailL) mail->m_IsNew = false;
  SaveData();
}

void MailBoxUserData::SetMailNotNew(const std::vector<std::string>& insIds) {
  for (const std::string& id : insIds) {
    if (const auto mail = GetMail(id)) mail->m_IsNew = false;
  }
  SaveData();
}

void MailBoxUserData::SetMailReaded(const std::vector<std::string>& insIds) {
  for (const std::string& id : insIds) {
    if (const auto mail = GetMail(id)) MarkRead(*mail);
  }
  SaveData();
}

void MailBoxUserData::ClaimAward(const std::vector<std::string>& insIds, std::vector<GoodsItem>& goods) {
  goods.clear();
  for (const std::string& id : insIds) {
    const auto mail = GetMail(id);
    // Skipping a claimed mail keeps an id that is passed twice from being granted twice, and
    // leaves its expiry time alone.
    if (!mail || mail->m_AwardIsGet) continue;
    // If the bag refuses, the mail is still marked as read below but stays unclaimed, so it does
    // not expire and can be claimed later.
    mail->m_AwardIsGet = mail->m_AwardL.empty() || AwardHelper::GetAwards(mail->m_AwardL);
    if (mail->m_AwardIsGet) goods.insert(goods.end(), mail->m_AwardL.begin(), mail->m_AwardL.end());
    MarkRead(*mail);
  }
  SaveData();
}

void MailBoxUserData::ClaimAllAward(std::vector<GoodsItem>& goods) {
  std::vector<std::string> delivered;
  for (const auto& mail : m_MailL) {
    // Pending mails are filtered out here, because ClaimAward does not look at m_IsSend.
    if (mail->m_IsSend) delivered.push_back(mail->m_InsId);
  }
  ClaimAward(delivered, goods);
}

// Taken by value, since a reference to an element of the list could change while std::erase is
// still comparing with it.
void MailBoxUserData::DeleteMail(Shared<MailBoxUserDataArgs> mail) {
  if (std::erase(m_MailL, mail) > 0) SaveData();
}

void MailBoxUserData::DeleteMail(const std::string& insId) { DeleteMail(GetMail(insId)); }

void MailBoxUserData::DeleteReadedNoAwardGetMail(const std::string& tipKey) {
  if (std::erase_if(m_MailL, [](const auto& mail) { return mail->IsReadAndClaimed(); }) > 0) {
    SaveData();
  } else if (!tipKey.empty()) {
    UIMgr::ShowMessageCenter(tipKey);
  }
}

bool MailBoxUserData::Find(const std::string& cfgId, Shared<MailUserDataArgs>& entry) {
  // Cleared first, so a failed lookup does not leave the caller with an earlier entry.
  entry = nullptr;
  if (!GameDataMgr::MailboxCfgs()->GetConfig(cfgId)) return false;
  entry = m_MailUserDatasD.contains(cfgId) ? m_MailUserDatasD.at(cfgId) : GetNewItem(cfgId);
  return true;
}

Shared<MailUserDataArgs> MailBoxUserData::GetNewItem(const std::string& cfgId) {
  // Replaces an entry that already exists and so resets its progress; Find calls this only when
  // there is none.
  const auto entry = m_MailUserDatasD[cfgId] = MakeShared<MailUserDataArgs>();
  entry->m_CfgID = cfgId;
  SaveData();
  return entry;
}
