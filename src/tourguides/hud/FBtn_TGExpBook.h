/*
 * Ties the generic goods counter to one goods id and one amount text, and extends its refresh to
 * set the icon too.
 */
#pragma once

#include "ui/hud/GoodsCounter.h"

// The counter of the tour guides' experience books.
class FBtn_TGExpBook : public GoodsCounter<FBtn_TGExpBook> {
  COMPONENT(FBtn_TGExpBook, GoodsCounter<FBtn_TGExpBook>, m_KVTxt_Amount, m_KVImg_Icon)

 private:
  std::string goodsId() const override { return GoodsID::ID_TGEXP; }
  Ref<KVText> amountText() const override { return m_KVTxt_Amount; }
  void Refresh() override;

  Ref<KVText> m_KVTxt_Amount;
  Ref<KVImage> m_KVImg_Icon;
};
