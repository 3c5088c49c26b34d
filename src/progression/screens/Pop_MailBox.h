/*
 * Declares the mailbox popup and the cell it lists mails with. The popup is its own table source:
 * it gives a cell an instance id through Init, and a tapped cell hands that id back so the letter
 * can be opened.
 */
#pragma once

#include "progression/model/MailBoxUserData.h"
#include "ui/screens/PopBase.h"
#include "ui/screens/SolBase.h"

class GoodsItemsGroup;

// One mail in the mailbox's list.
class Sol_MailCell : public SolBase {
  COMPONENT(Sol_MailCell, SolBase, m_UIBtn, m_KVImg_Sender, m_KVTxt_Title, m_KVTxt_Des, m_Awards, m_Tran_New,
            m_Tran_Gift, m_Tran_ReadMask)

 public:
  void Init(const std::string& insId);
  // Valid only after Init, which fetches the mail.
  const std::string& insId() const { return m_MailData->m_InsId; }

 private:
  Ref<UIButton> m_UIBtn;
  Ref<KVImage> m_KVImg_Sender;
  Ref<KVText> m_KVTxt_Title, m_KVTxt_Des;
  Ref<GoodsItemsGroup> m_Awards;
  Ref<Node> m_Tran_New, m_Tran_Gift, m_Tran_ReadMask;
  Shared<MailBoxUserDataArgs> m_MailData;
};

// The delivered mails: unread ones first, then those whose gift still waits, each group with its newest on top.
class Pop_MailBox : public PopBase, public TableViewSource {
  COMPONENT(Pop_MailBox, PopBase, m_UIBtn_Close, m_UIBtn_DeleteAll, m_UIBtn_ClaimAll, m_Tran_Buttons, m_Tran_NoMail,
            m_Table)

 public:
  static Ref<Pop_MailBox> Open();
  // Returns the popup so that the call can follow Open() directly.
  Pop_MailBox& SetOnCloseCall(Action<> callback);

  void Init(const OpenData& data) override;
  void OnOpen(const OpenData& data) override;
  void RefreshUI(const OpenData& data = {}) override;
  void OnClosed() override;

 private:
  // Counts the snapshot, not the stored mails, so the rows agree with the indices that SetCellData
  // reads.
  int GetCellCount(TableView&) override { return static_cast<int>(m_MailDataL.size()); }
  void SetCellData(TableView& table, TableViewCell& cell) override;
  void OnCellTapped(TableView& table, TableViewCell& cell) override;
  void DeleteAll();
  void ClaimAll();

  Ref<UIButton> m_UIBtn_Close, m_UIBtn_DeleteAll, m_UIBtn_ClaimAll;
  Ref<Node> m_Tran_Buttons, m_Tran_NoMail;
  Ref<TableView> m_Table;
  // Must not change without a reload of the table, or its rows would no longer match these
  // indices.
  std::vector<Shared<MailBoxUserDataArgs>> m_MailDataL;
  Action<> m_OnClose;
};
