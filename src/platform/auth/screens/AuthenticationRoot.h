#pragma once

#include "engine/Engine.h"

class Image;
class Text;

// An instance of a built-in template. The game cannot go on without these, so a damaged one stops it, and this throws.
Ref<Node> InstantiateResource(const std::string& name, const Ref<Node>& parent);

// The overlay of the consent and real-name steps. Its mask is there, and takes every touch, while a screen is open or
// an answer is awaited.
class AuthenticationRoot : public Component {
  COMPONENT(AuthenticationRoot, Component, maskBg)

 public:
  void SetBgColorBack() { SetMaskAlpha(1); }
  void SetBgColorHalfBack() { SetMaskAlpha(0.4f); }
  void SetBgColorClear() { SetMaskAlpha(0); }
  void SetWaiting(bool waiting);
  void RefreshMask();

  void LateFrameTick() override { RefreshMask(); }

 private:
  void SetMaskAlpha(float alpha);

  Ref<Image> maskBg;
  bool m_IsWaiting = false;
};

// A screen on the overlay, made from the built-in template of its class's name.
class AuthenticationScreen : public Component {
  COMPONENT(AuthenticationScreen, Component)

 protected:
  template <class T>
  static Ref<T> Create(const Ref<Node>& parent, Action<> closeAction = {}) {
    const Ref<T> screen = InstantiateResource(T::StaticClass().name, parent)->template GetComponent<T>();
    screen->closeAction = std::move(closeAction);
    if (const auto root = parent->GetComponent<AuthenticationRoot>()) root->RefreshMask();
    return screen;
  }

  // Removes the screen, hides the overlay and runs the close action.
  void Close();

  Action<> closeAction;
};

// The overlay's floating message.
class AuthenticationToast : public Component {
  COMPONENT(AuthenticationToast, Component, m_Text)

 public:
  static void Show(const std::string& text);

 private:
  Ref<Text> m_Text;
};
