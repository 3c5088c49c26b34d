#pragma once

#include "core/Singleton.h"
#include "ui/screens/LiveScreens.h"

// What the managers of windows, popups and stacked popups have in common. A screen's key is its class name.
class ScreenMgr : public IMgr {
 public:
  void Init() override { isInit = true; }
  // Destroys every screen without closing it.
  void Clear() override;

  // Empty before Init. A screen that is open already is opened again with the new data, without a second Init.
  template <class T>
  Ref<T> Open(const OpenData& data = {}, bool isPlayInAnim = true, const BundleName& abName = "ui",
              const Ref<Node>& content = nullptr) {
    if (!isInit) return nullptr;
    return LiveScreens::Expect<T>(OpenByName(T::StaticClass().name, data, isPlayInAnim, abName.text, content));
  }
  // Hides it; it stays listed until it is recycled.
  void Close(const std::string& name);
  void Recycle(const std::string& name);
  void CloseAndRecycle(std::string name);

  template <class T>
  Ref<T> Find() const {
    return Find<T>(T::StaticClass().name);
  }
  template <class T>
  Ref<T> Find(const std::string& name) const {
    return m_Screens.Find(name).As<T>();
  }
  template <class T>
  Ref<T> FindActive() const {
    const Ref<T> screen = Find<T>();
    return screen && screen->IsActiveAndEnabled() ? screen : nullptr;
  }
  Template GetRes(const std::string& name, const std::string& abName) { return m_Screens.GetRes(name, abName); }

  bool isInit = false;

 protected:
  ScreenMgr(const ClassInfo& baseClass, std::string noun) : m_Screens(baseClass, std::move(noun)) {}

  virtual Ref<UIBase> OpenByName(const std::string& name, const OpenData& data, bool isPlayInAnim,
                                 const std::string& abName, const Ref<Node>& content) = 0;
  // A screen of this layer was hidden or recycled.
  virtual void OnScreenGone() {}

  LiveScreens m_Screens;
};
