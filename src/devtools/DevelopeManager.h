#pragma once

#include <memory>

#include "engine/Engine.h"

class LogListener;

namespace Develope {

// Lives from app load to quit on "[DeveloperManager]". Once the game has started it builds the panel's pages and shows
// every error line as a red floating text, in every build; in a development build it also opens the panel and turns
// the time-scale keys on.
class DevelopeManager : public Component {
  COMPONENT(DevelopeManager, Component)

 public:
  static void InitAuto();
  static Ref<DevelopeManager> Instance;
  static inline bool Inited = false;

  void Toggle();
  void Open();
  void Close();
  // At a restart: the panel is closed and will open on its root, and its corner button and page go, as a launch
  // finds them. The pages themselves stay built.
  void Clear();

  void FrameTick() override;
  void LateFrameTick() override;
  void OnDestroyed() override;

 private:
  void InitIfNeed();
  void Init();
  void ShowWaitingErrors();

  std::unique_ptr<LogListener> m_LogListener;
};

// The keys of a development build, and the corner button on the first press.
class DevelopeInput {
 public:
  static void EditorCheatUpdate();
};

// The panel's button in the top right corner: a plain tap area over everything.
class DevelopeGameSettings : public Component {
  COMPONENT(DevelopeGameSettings, Component, m_Button)

 public:
  static Ref<DevelopeGameSettings> Instance();
  // The next press makes it again.
  static void DestroyInstance();
  void OnFirstFrame() override;

 private:
  static inline Ref<DevelopeGameSettings> s_Instance;
  Ref<Node> m_Button;
};

}  // namespace Develope
