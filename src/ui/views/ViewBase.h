#pragma once

#include "core/EGameView.h"
#include "core/GameBase.h"
#include "ui/scene/BaseSceneNode.h"

// A place inside a scene view: the door queue, a desk, a shop, a station.
class Slot_Base : public GameBase {
  COMPONENT(Slot_Base, GameBase)

 public:
  void OnPauseToggle() override {}
  // The place's type, by which its view finds it.
  virtual std::string slotTypeStr() const = 0;
  virtual void Init() = 0;
};

// One of the five scenes of the game world. ViewMgr opens and closes it.
class ViewBase : public GameBase {
  COMPONENT(ViewBase, GameBase, mEGameView, sceneNode, m_AllSlots)

 public:
  void OnPauseToggle() override {}
  // Both run at every Open, also when the view is open already.
  virtual void Init() {}
  virtual void OnOpen() {}
  virtual void Close();
  virtual void OnClosed() {}

  EGameView eGameView() const { return mEGameView; }

  // The first place of that type; empty when there is none, or when it is no T.
  template <class T = Slot_Base>
  Ref<T> FindSlot(const std::string& slotType) const {
    return FirstSlotOfType(slotType).template As<T>();
  }
  template <class T = Slot_Base>
  Ref<T> FindSlot(NamedEnum auto slotType) const {
    return FindSlot<T>(EnumName(slotType));
  }

  EGameView mEGameView{};
  // The view's stop in the navigation between scenes.
  OptionalRef<BaseSceneNode> sceneNode;
  std::vector<Ref<Slot_Base>> m_AllSlots;

 private:
  Ref<Slot_Base> FirstSlotOfType(const std::string& slotType) const;
};
