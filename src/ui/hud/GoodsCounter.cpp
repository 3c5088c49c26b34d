#include "ui/hud/GoodsCounter.h"

#include "core/ExtendMethods.h"
#include "data/goods/Bag.h"
#include "ui/Widgets.h"

void GoodsAmountLabel::Show(const Ref<KVText>& label, const std::string& goodsId) {
  const std::string amount = std::to_string(Bag::GetGoods(goodsId)->Count());
  // A count that is still running would end on an amount that is out of date.
  m_Counting.Kill();
  if (std::exchange(_Synced, true)) {
    m_Counting = _TweenTextNumber(label, label->text, amount);
  } else {
    label->SetText(amount);
  }
}
