#pragma once

#include "ui/screens/PopBase.h"

class GoodsItemsGroup;
class ScrollView;

// One letter and what is enclosed with it; opened with the mail's instance id as Common_StringArgs.
class Pop_MailRead : public PopBase {
  COMPONENT(Pop_MailRead, PopBase, m_UIBtn_Close, m_UIBtn_Claim, m_KVImg_Sender, m_KVTxt_Sender, m_KVTxt_Start,
            m_KVTxt_Des, m_KVTxt_End, m_KVTxt_Sign, m_Scrr_Msg, m_Tran_More, m_Tran_Award, m_Tran_Claimed, m_Awards,
            m_MsgLayoutMinHight, m_MsgLayoutMaxHight)

 public:
  static Ref<Pop_MailRead> Open(const OpenData& data = {});
  Pop_MailRead& SetOnCloseCall(Action<> callback);

  void Init(const OpenData& data) override;
  void OnOpen(const OpenData& data) override;
  void RefreshUI(const OpenData& data = {}) override;
  void FrameTick() override;
  void OnClosed() override;

 private:
  void ShowLetter(const struct MailboxCfgsItem& row);
  void Claim();

  Ref<UIButton> m_UIBtn_Close, m_UIBtn_Claim;
  Ref<KVImage> m_KVImg_Sender;
  Ref<KVText> m_KVTxt_Sender, m_KVTxt_Start, m_KVTxt_Des, m_KVTxt_End, m_KVTxt_Sign;
  Ref<ScrollView> m_Scrr_Msg;
  Ref<Node> m_Tran_More, m_Tran_Award, m_Tran_Claimed;
  Ref<GoodsItemsGroup> m_Awards;
  float m_MsgLayoutMinHight = 0, m_MsgLayoutMaxHight = 0;  // the most room for the letter, with and without awards
  std::string m_InsId;
  Action<> m_OnClose;
};
