#pragma once

#include <string>
#include <vector>

#include "engine/base/OrderedMap.h"
#include "engine/templates/Template.h"
#include "ui/screens/UIBase.h"

// The screens of one layer by name, with their templates: the part that the four screen managers share.
class LiveScreens {
 public:
  // `noun` is what the log calls a screen of this layer.
  LiveScreens(const ClassInfo& baseClass, std::string noun) : m_BaseClass(baseClass), m_Noun(std::move(noun)) {}

  Template GetRes(const std::string& name, const std::string& abName);
  // A new screen from its template, not yet initialised or listed. Empty, with an error line, when there can be none.
  Ref<UIBase> Create(const std::string& name, const std::string& abName, const Ref<Node>& parent);
  void Add(const std::string& name, const Ref<UIBase>& screen) { m_Screens[name] = screen; }
  // The listed screen, or else a new one that has had its Init. Empty when asked again while that one is made: the
  // first asking opens it.
  Ref<UIBase> FindOrCreate(const std::string& name, const std::string& abName, const Ref<Node>& parent,
                           const OpenData& data);
  // Shows it and runs OnOpen and RefreshUI.
  static void Show(const Ref<UIBase>& screen, const OpenData& data);

  // Both give nothing, with a warning, for a name that is not listed.
  Ref<UIBase> Hide(const std::string& name);
  bool Recycle(const std::string& name);
  void DestroyAll();

  Ref<UIBase> Find(const std::string& name) const;
  // A snapshot, in the order they were made.
  std::vector<Ref<UIBase>> All() const;
  bool IsEmpty() const { return m_Screens.empty(); }
  int ActiveCount() const;

  // Tells the game that a window or popup has opened or closed.
  static void Announce(const Ref<UIBase>& screen, bool opened);
  // Puts the mask just under the topmost active screen of this layer and gives that screen; empty when there is none.
  Ref<UIBase> PlaceMask(const Ref<Node>& mask, const Ref<Node>& layer) const;

  // Logs an error when the template's component is of another class than the one asked for.
  template <class T>
  static Ref<T> Expect(const Ref<UIBase>& screen) {
    const Ref<T> typed = screen.As<T>();
    if (screen && !typed) ReportWrongClass(*screen, T::StaticClass());
    return typed;
  }

 private:
  static void ReportWrongClass(const UIBase& screen, const ClassInfo& expected);

  const ClassInfo& m_BaseClass;
  std::string m_Noun;
  OrderedMap<std::string, Ref<UIBase>> m_Screens;
  OrderedMap<std::string, Template> m_Templates;
  std::set<std::string> m_Making;  // the screens between the start of their making and their listing
};
