#pragma once

#include "core/AssetBundleMgr.h"
#include "ui/views/ViewBase.h"

// Builds the scene views from their templates and keeps the open ones by name, which as a rule is the class name.
// It also spreads the costly rescans of their navigation graphs over the frames.
class ViewMgr : public MonoSingleton<ViewMgr>, public IMgr {
  COMPONENT(ViewMgr, MonoSingleton<ViewMgr>)

 public:
  void Init() override { waiteRefreshNav.clear(); }
  // Closes every view.
  void Clear() override;
  void FrameTick() override;

  // Brings the view to the front, building it first when needed. Empty, with an error line, when that fails.
  Ref<ViewBase> Open(const std::string& viewName, const BundleName& abName);
  template <class T>
  Ref<T> Open(const std::string& viewName, const BundleName& abName) {
    return Open(viewName, abName).As<T>();
  }
  template <class T>
  Ref<T> Open(const BundleName& abName) {
    return Open<T>(T::StaticClass().name, abName);
  }

  // Behind the screen transition: loads the bundle, opens the view and hands it over.
  void LoadAndOpen(const std::string& viewName, const BundleName& abName, Action<Ref<ViewBase>> onOpened);

  void Close(const std::string& viewName);

  // The node that views are built under, and what moves the camera away while a bundle loads; the game's root sets
  // both when it is created.
  static inline Ref<Node> (*gameRoot)() = nullptr;
  static inline void (*beforeLoad)() = nullptr;
  // What the game keeps beside the views and drops with them at a restart.
  static inline void (*onClear)() = nullptr;

  void CloseAndRecycle(const std::string& viewName) { Close(viewName); }

  // Empty when it is not open.
  template <class T = ViewBase>
  Ref<T> Find(const std::string& viewName = "") const {
    const auto found = viewDic.find(viewName.empty() ? T::StaticClass().name : viewName);
    return found == viewDic.end() ? nullptr : found->second.template As<T>();
  }

  // A place by its member of the view's place enumeration. Empty when the view is not open.
  template <class T = Slot_Base>
  Ref<T> FindSlot_Main(NamedEnum auto slotType) const {
    return FindSlot<T>(EGameView::View_Main, EnumName(slotType));
  }
  template <class T = Slot_Base>
  Ref<T> FindSlot_Hall(NamedEnum auto slotType) const {
    return FindSlot<T>(EGameView::View_Hall, EnumName(slotType));
  }
  template <class T = Slot_Base>
  Ref<T> FindSlot_BusTourGroup(NamedEnum auto slotType) const {
    return FindSlot<T>(EGameView::View_BusTourGroup, EnumName(slotType));
  }
  template <class T = Slot_Base>
  Ref<T> FindSlot_WordMap(NamedEnum auto slotType) const {
    return FindSlot<T>(EGameView::View_WordMap, EnumName(slotType));
  }

  // The view's template, kept until the view closes.
  Template GetRes(const std::string& viewName, const BundleName& abName);
  // One queued graph is rescanned every fifth frame.
  void AddToWaiteScanNavGraph(const std::string& graphName);

 private:
  template <class T>
  Ref<T> FindSlot(EGameView viewType, const std::string& slotType) const {
    const Ref<ViewBase> view = Find(EnumName(viewType));
    return view ? view->FindSlot<T>(slotType) : nullptr;
  }

  Ref<ViewBase> Build(const std::string& viewName, const BundleName& abName);

  OrderedMap<std::string, Ref<ViewBase>> viewDic;
  std::map<std::string, Template> m_Templates;
  std::deque<std::string> waiteRefreshNav;
};
