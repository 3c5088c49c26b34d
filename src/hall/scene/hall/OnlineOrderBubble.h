#pragma once

class SceneSelectable;
class WorldText;

// The bubble over the counter that shows what online orders have earned, once it is worth a tap. A small sum is paid
// at once; a large one comes with the offer to double it.
class OnlineOrderBubble : public Component {
  COMPONENT(OnlineOrderBubble, Component, m_OnlineOrderTran, m_OnlineOrderSab, m_EarnTxt)

 public:
  void CheckPlaceAward();
  void UpdateOnlineOrder();

  void OnCreated() override;
  void OnEnabled() override;
  void OnDisabled() override;

 private:
  void OnTap();

  Ref<Node> m_OnlineOrderTran;
  Ref<SceneSelectable> m_OnlineOrderSab;
  Ref<WorldText> m_EarnTxt;
};
