#pragma once

#include "data/observers/BaseObserver.h"
#include "engine/base/Event.h"

// Decides when the double-income button shows its tip: when the queue at the door is long, and not too often.
class HallAdDoubleSpeedObserver : public BaseObserver {
 public:
  void Start() override;

  // The player pressed the speed button.
  void TryPressSpeedShowTips();
  // A passer-by refused a leaflet.
  void TrySolicitMaxQueueShowTips();
  // Also starts the cool-down.
  void HideADDSTip();

  void RegisterShowAction(const Action<>& action) { m_OnShowAction.Add(action); }
  void RegisterHideAction(const Action<>& action) { m_OnHideAction.Add(action); }
  void RemoveShowAction(const Action<>& action) { m_OnShowAction.Remove(action); }
  void RemoveHideAction(const Action<>& action) { m_OnHideAction.Remove(action); }

  float remainADDSTipCD = 0, remainADDSTipShowDur = 0;

 private:
  void Clear() override;
  bool MayShowTip() const;
  void ShowTip();
  Routine CountDown();

  float m_ADDSTipCD = 0, m_ADDSTipShowDur = 0;
  Event<> m_OnShowAction, m_OnHideAction;
};
