#pragma once

#include "core/MEventCentre.h"
#include "data/DataEvents.h"
#include "data/goods/GoodsID.h"
#include "ui/hud/FuncButton.h"

// Shows how much of one goods is in the bag: at once the first time, and from then on by counting up or down.
class GoodsAmountLabel {
 public:
  void Show(const Ref<KVText>& label, const std::string& goodsId);

 private:
  bool _Synced = false;
  Tween m_Counting;
};

// A HUD button that follows the amount of one goods.
template <class T>
class GoodsCounter : public FuncButton<T> {
 public:
  void OnEnabled() override {
    FuncButton<T>::OnEnabled();
    Refresh();
    MEventCentre::AddListener(this, MEventType::OnBagGoodsItemCountChangedArgs,
                              Bind(this, &GoodsCounter::OnBagItemCountChanged));
  }
  void OnDisabled() override {
    FuncButton<T>::OnDisabled();
    MEventCentre::RemoveListener(this);
  }

 protected:
  virtual std::string goodsId() const = 0;
  virtual Ref<KVText> amountText() const = 0;
  virtual void Refresh() { m_Amount.Show(amountText(), goodsId()); }

 private:
  void OnBagItemCountChanged(const OnBagGoodsItemCountChangedArgs& args) {
    if (args.id == goodsId()) Refresh();
  }

  GoodsAmountLabel m_Amount;
};
