#pragma once

#include "engine/Engine.h"

class Grid;
class Text;
class UIButton;

namespace K_SDK {

// A sheet of buttons over the whole screen, for trying out the platform services.
class KorvaneDebugPanel : public Component {
  COMPONENT(KorvaneDebugPanel, Component, m_BtnItem, m_BtnGroup, m_Btn_Close, m_Status)

 public:
  static Ref<KorvaneDebugPanel> ShowKorvaneDebugPanel();

  // Runs before the first frame.
  void SetInitAction(Action<> action) { m_InitAction = std::move(action); }
  // A button without a name gets its number. A name that is taken is refused.
  void AddBtn(std::string name, const Action<>& action);
  Ref<Text> statusText() const { return m_Status; }

  void OnFirstFrame() override;

 private:
  Ref<UIButton> m_BtnItem, m_Btn_Close;
  Ref<Grid> m_BtnGroup;
  Ref<Text> m_Status;
  Action<> m_InitAction;
  std::set<std::string> m_Names;
};

}  // namespace K_SDK
