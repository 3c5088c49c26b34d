#pragma once

#include "hall/screens/LevelUpPanel.h"
#include "ui/screens/PopBase.h"

class Animator;
struct AssistantCfgsItem;
struct AssistantUserDataArgs;

// One assistant: the job, what the next level needs, and the ways to buy that level or skip the wait before it.
class Pop_AssistantDetails : public PopBase {
  COMPONENT(Pop_AssistantDetails, PopBase, m_KVTxt_Title, m_KVImg_Icon, m_KVTxt_Name, m_KVTxt_Lv, m_Tran_Lv,
            m_KVTxt_Job, m_KVTxt_Des, m_KVTxt_Ability, m_LevelUpFX, m_Panel, m_Tran_BuyOrUpLv, m_PriceBtn_Tpl)

 public:
  // Takes a Common_StringArgs with the assistant's id.
  static Ref<Pop_AssistantDetails> Open(const OpenData& data = {});

  Ref<Pop_AssistantDetails> SetOnCloseCall(Action<> action);

  void Init(const OpenData& data) override;
  void OnOpen(const OpenData& data) override;
  void RefreshUI(const OpenData& data = {}) override;
  void OnClosed() override;
  void OnRecycled() override { StopWatching(); }

  Ref<Node> m_Tran_BuyOrUpLv;
  Ref<PriceBtnTpl> m_PriceBtn_Tpl;

 private:
  std::optional<LevelOffer> offer() const;
  // 0 at the top level, where there is nothing to wait for.
  int64_t SenioritySecondsLeft() const;
  void MarkAsSeen();
  void StopWatching();

  void Redraw() { RefreshUI(); }
  void DrawHeader();
  void DrawSeniority();

  void Buy();
  void OfferTopUp();
  void BuyWithTopUp();
  void SkipSeniority();
  void Celebrate();

  Ref<KVText> m_KVTxt_Title, m_KVTxt_Name, m_KVTxt_Lv, m_KVTxt_Job, m_KVTxt_Des, m_KVTxt_Ability;
  Ref<KVImage> m_KVImg_Icon;
  Ref<Node> m_Tran_Lv;
  Ref<Animator> m_LevelUpFX;
  Ref<LevelUpPanel> m_Panel;

  Shared<AssistantCfgsItem> m_Cfg;
  Shared<AssistantUserDataArgs> m_Record;
  Action<> m_OnClose;
};
