#pragma once

#include "data/BaseUserData.h"
#include "data/goods/GoodsItem.h"

// One mail, from its sending until it is deleted or expires.
struct MailBoxUserDataArgs {
  std::string m_InsId;
  std::string m_CfgId;
  bool m_IsNew = true;
  bool m_IsRead = false;
  bool m_AwardIsGet = false;  // true from the start for a mail without awards
  bool m_IsSend = false;      // delivered; hidden from the player until then
  int64_t m_SendTimeStamp = 0;
  int64_t m_DeleteTimeStamp = 0;
  std::vector<GoodsItem> m_AwardL;  // frozen when the mail is sent
  FIELDS(m_InsId, m_CfgId, m_IsNew, m_IsRead, m_AwardIsGet, m_IsSend, m_SendTimeStamp, m_DeleteTimeStamp, m_AwardL)

  bool IsReadAndClaimed() const { return m_IsRead && m_AwardIsGet; }
};

// The progress toward the goal that sends a mail.
struct MailUserDataArgs {
  std::string m_CfgID;
  int64_t m_ProgressValue = 0;
  int64_t m_SendCount = 0;
  FIELDS(m_CfgID, m_ProgressValue, m_SendCount)

  bool CheckProgress();
  void AddSendCount(int64_t count);
};

// The player's mailbox. Read and claimed mails expire, but only when the record is loaded.
class MailBoxUserData : public BaseUserData {
 public:
  // The post's observer hooks itself in to time the sending of a mail that has just been added.
  static inline void (*onMailAdded)(const Shared<MailBoxUserDataArgs>& mail) = nullptr;

  void OnLoadFailAndNew() override { SaveData(); }
  void AfterLoaded() override;
  // A mail is sent at most its delay from now, and a claimed one kept at most the keeping time.
  void KeepTimesBehind(int64_t now) override;

  void SendMail(const std::string& cfgId);
  Shared<MailBoxUserDataArgs> GetMail(const std::string& insId) const;
  // The saved mails themselves, and copies of them for display.
  const std::vector<Shared<MailBoxUserDataArgs>>& mailL() const { return m_MailL; }
  std::vector<Shared<MailBoxUserDataArgs>> GetAllMail() const;
  bool CheckHaveMailUnread() const;

  void SetMailNotNew();
  void SetMailNotNew(const std::vector<std::string>& insIds);
  void SetMailReaded(const std::vector<std::string>& insIds);

  // `goods` receives what was granted. A mail of which the bag takes nothing stays unclaimed.
  void ClaimAward(const std::vector<std::string>& insIds, std::vector<GoodsItem>& goods);
  // Claims every delivered mail.
  void ClaimAllAward(std::vector<GoodsItem>& goods);

  void DeleteMail(Shared<MailBoxUserDataArgs> mail);
  void DeleteMail(const std::string& insId);
  // Deletes the read and claimed mails, or shows the tip when there are none.
  void DeleteReadedNoAwardGetMail(const std::string& tipKey);

  // Creates the progress entry when it is missing; false only for an id that the table lacks.
  bool Find(const std::string& cfgId, Shared<MailUserDataArgs>& entry);
  Shared<MailUserDataArgs> GetNewItem(const std::string& cfgId);

 private:
  std::vector<Shared<MailBoxUserDataArgs>> m_MailL;
  OrderedMap<std::string, Shared<MailUserDataArgs>> m_MailUserDatasD;
  DERIVED_FIELDS(BaseUserData, m_MailL, m_MailUserDatasD)
};

DECLARE_RECORD(MailBoxUserData)
