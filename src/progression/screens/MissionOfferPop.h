#pragma once

#include "ui/screens/PopBase.h"

class GoodsItemsGroup;

// What the offers of the hall's visitors share: who asks, the awards, and three ways to answer. An offer only reports
// the answer and closes; the visitor acts on it.
class MissionOfferPop : public PopBase {
  COMPONENT(MissionOfferPop, PopBase, m_KVImg_Role, m_KVTxt_Name, m_KVTxt_Des, m_Tran_Award, m_Awards, m_UIBtn_Get,
            m_UIBtn_Refuse, m_UIBtn_Close)

 public:
  void Init(const OpenData& data) override;
  void OnClosed() override;

  Ref<UIButton> m_UIBtn_Get, m_UIBtn_Refuse, m_UIBtn_Close;

 protected:
  void BindAnswer(const Ref<UIButton>& button, const Action<>& answer);
  void ShowRequest(const std::string& roleId, const std::string& nameKey, const std::string& descriptionKey);

  Action<> m_OnAccept, m_OnRefuse, m_OnClose;
  Ref<Node> m_Tran_Award;
  Ref<GoodsItemsGroup> m_Awards;

 private:
  Ref<KVImage> m_KVImg_Role;
  Ref<KVText> m_KVTxt_Name, m_KVTxt_Des;
  bool m_IsAnswered = false;
};

// Adds the setters, which chain and whose callbacks receive the popup: `Pop_X::Open(args)->SetAcceptButtonClick(...)`.
template <class T>
class MissionOfferPopOf : public MissionOfferPop {
 public:
  using Answer = Action<Ref<T>>;

  Ref<T> SetAcceptButtonClick(Answer answer) { return Store(m_OnAccept, std::move(answer)); }
  Ref<T> SetRefuseButtonClick(Answer answer) { return Store(m_OnRefuse, std::move(answer)); }
  Ref<T> SetCloseButtonClick(Answer answer) { return Store(m_OnClose, std::move(answer)); }

 protected:
  Ref<T> Store(Action<>& slot, Answer answer) {
    slot = Bind(this, [this, answer] { answer(static_cast<T*>(this)); });
    return static_cast<T*>(this);
  }
};
