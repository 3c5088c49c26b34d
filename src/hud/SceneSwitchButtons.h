#pragma once

#include "core/EGameView.h"
#include "ui/hud/FuncButton.h"
#include "ui/screens/SolBase.h"

// Goes into the hall.
class FBtn_GoHallScene : public FuncButton<FBtn_GoHallScene> {
  COMPONENT(FBtn_GoHallScene, FuncButton<FBtn_GoHallScene>)

 public:
  void OnClickButton() override;
};

// Goes out to the street. The hint hand points at it when a beginner has forgotten about the leaflets.
class FBtn_OutSide : public FuncButton<FBtn_OutSide> {
  COMPONENT(FBtn_OutSide, FuncButton<FBtn_OutSide>)

 public:
  // True when the player needs no reminder.
  static bool IsCounterHasUser();

  void OnClickButton() override;
  void OnEnabled() override;

 private:
  Routine ICheck();
};

// A list entry that names a scene view.
class Sol_OtherSceneEntry : public SolBase {
  COMPONENT(Sol_OtherSceneEntry, SolBase, m_UIBtn_Entry, m_KVTxt_Name)

 public:
  void Init(const std::string& name, EGameView view, Action<EGameView> onPicked);

 private:
  void Pick() { m_OnPicked(m_View); }

  Ref<UIButton> m_UIBtn_Entry;
  Ref<KVText> m_KVTxt_Name;
  EGameView m_View{};
  Action<EGameView> m_OnPicked;
};
