/*
 * Raises a node above the guide mask and puts it back, in one of two ways: widgets are moved under
 * the mask in the node tree, while sorted parts stay where they are and get a higher order. Each
 * object records the original place when it is constructed, so it has to be made before the target
 * is lifted.
 */
#pragma once

#include "engine/render/SortingGroup.h"
#include "engine/render/SpriteRenderer.h"
#include "tutorials/mask/GuideMask.h"

// Lifts something above the mask without adding a component to it. Whoever makes one also puts the thing back.
class FloatGuideMaskObjectInfo {
 public:
  FloatGuideMaskObjectInfo(Ref<Node> target, Ref<BaseGuideMask> mask)
      : _Target(std::move(target)), _Mask(std::move(mask)) {}
  // Does not lower the target: HeilightOff has to be called before the object goes.
  virtual ~FloatGuideMaskObjectInfo() = default;

  virtual void HeilightOn() = 0;
  virtual void HeilightOff() = 0;

 protected:
  Ref<Node> _Target;
  Ref<BaseGuideMask> _Mask;
};

// Moves a widget into the mask.
class FloatGuideMaskObjectInfo_RectTransform : public FloatGuideMaskObjectInfo {
 public:
  using FloatGuideMaskObjectInfo::FloatGuideMaskObjectInfo;

  void HeilightOn() override {
    const Ref<GuideMask> mask = _Mask.As<GuideMask>();
    // A mask that is not a GuideMask has no separate highlight parent, so its own node takes the
    // widget.
    _Target->SetParent(mask ? mask->_HighlightParent : _Mask->node());
  }

  void HeilightOff() override {
    _Target->SetParent(_ParentOrigin);
    // Must follow the change of parent, since the index counts among the children of the current
    // one.
    _Target->SetSiblingIndex(Sibling);
  }

 private:
  // These initialisers run after the base constructor, so _Target is already set.
  Ref<Node> _ParentOrigin = _Target->Parent();
  int Sibling = _Target->SiblingIndex();
};

// Adds the mask's order to that of each part, so that the parts keep their order among themselves.
template <class Part>
class FloatGuideMaskObjectInfo_Sorted : public FloatGuideMaskObjectInfo {
 public:
  FloatGuideMaskObjectInfo_Sorted(Ref<Node> target, Ref<BaseGuideMask> mask, const std::vector<Ref<Part>>& parts)
      : FloatGuideMaskObjectInfo(std::move(target), std::move(mask)) {
    for (const Ref<Part>& part : parts) _Infos.push_back({part, part->sortingOrder, part->sortingLayer});
  }

  void HeilightOn() override {
    const Ref<GuideMask> mask = _Mask.template As<GuideMask>();
    const int _LayerOffset = mask ? mask->_LayerOrderBase() : 0;
    // Starts from the recorded order, so a second call does not add the offset twice. With an
    // offset of 100, parts at 2 and 5 go to 102 and 105.
    for (const Info& info : _Infos) Place(info.part, info._OriginOrder + _LayerOffset, SortingLayer::UI);
  }

  void HeilightOff() override {
    for (const Info& info : _Infos) Place(info.part, info._OriginOrder, info._OriginLayer);
  }

 private:
  struct Info {
    Ref<Part> part;
    int _OriginOrder;
    SortingLayer _OriginLayer;
  };

  static void Place(const Ref<Part>& part, int order, SortingLayer layer) {
    part->sortingOrder = order;
    part->sortingLayer = layer;
  }

  std::vector<Info> _Infos;
};

using FloatGuideMaskObjectInfo_SortingGroup = FloatGuideMaskObjectInfo_Sorted<SortingGroup>;
using FloatGuideMaskObjectInfo_SpriteRenderer = FloatGuideMaskObjectInfo_Sorted<SpriteRenderer>;
