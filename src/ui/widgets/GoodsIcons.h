#pragma once

#include "core/GameBase.h"

class GoodsTemplete;
class KVImage;

// The root of an icon template, which a goods' row names and its slot makes a copy of.
class BaseGoodsObjCT : public GameBase {
  COMPONENT(BaseGoodsObjCT, GameBase)

 public:
  virtual BaseGoodsObjCT& Init(const std::string& prefabsName, const Ref<GoodsTemplete>& temp);
  virtual void RefreshUI() = 0;
  void OnPauseToggle() override {}

  Ref<GoodsTemplete> m_Templete;
  std::string m_PrefabsName;
};

// The goods' picture on a background, in a border.
class Goods_SingleIcon : public BaseGoodsObjCT {
  COMPONENT(Goods_SingleIcon, BaseGoodsObjCT, m_Icon, m_Border, m_Bg)

 public:
  void RefreshUI() override;

  Ref<KVImage> m_Icon, m_Border, m_Bg;
};

// The same with the row's little mark in a corner.
class Goods_IconTag : public Goods_SingleIcon {
  COMPONENT(Goods_IconTag, Goods_SingleIcon, m_Tag)

 public:
  void RefreshUI() override;

  Ref<KVImage> m_Tag;
};
