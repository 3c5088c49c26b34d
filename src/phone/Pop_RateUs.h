#pragma once

#include "ui/screens/PopBase.h"

// Asks the player to rate the game. A complaint is only acknowledged.
class Pop_RateUs : public PopBase {
  COMPONENT(Pop_RateUs, PopBase, m_ComplainButton, m_RateButton, m_SubmitComplain, m_Close, m_ComplainPage)

 public:
  void Init(const OpenData& data) override;
  void OnOpen(const OpenData& data) override;

 private:
  void Complain();
  void Rate();
  void SubmitComplaint();
  void Dismiss();

  Ref<UIButton> m_ComplainButton, m_RateButton, m_SubmitComplain, m_Close;
  Ref<Node> m_ComplainPage;
};
