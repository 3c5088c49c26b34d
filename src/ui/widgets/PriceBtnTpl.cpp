/*
 * Draws a button's label, its price and a notice of what the bag lacks. PriceBtnTpl stores its
 * inputs in Init and shows them in RefreshUI, which hands goods and amount to NotEnoughTxt. That
 * one works out the shortfall and hides itself when there is no text.
 */
#include "ui/widgets/PriceBtnTpl.h"

#include "core/Log.h"
#include "data/GameDataMgr.h"
#include "data/goods/Bag.h"
#include "data/goods/InBagItemCfgs.h"
#include "data/goods/InBagItemUserData.h"
#include "ui/Widgets.h"

REGISTER(NotEnoughTxt)
REGISTER(PriceBtnTpl)

void NotEnoughTxt::SetTxt(std::string goodsId, int64_t price) {
  itemId = std::move(goodsId);
  amount = price;
  const std::string text = DescribeShortfall();
  SetActive(!text.empty());
  if (!text.empty()) imgTxt->SetText(text);
}

void NotEnoughTxt::Refresh() {
  // Without an earlier SetTxt there is nothing to compare, so this only logs a warning.
  if (itemId.empty()) return Log::w("请先设置文本需要提示的物品id和数量");
  SetTxt(itemId, amount);
}

std::string NotEnoughTxt::DescribeShortfall() const {
  // Logs the reason and returns the empty text, which makes SetTxt hide the notice.
  const auto fail = [](const std::string& reason) {
    Log::e(reason);
    return std::string();
  };
  // Must be checked before a text is returned, since SetTxt uses imgTxt untested once the text is
  // not empty.
  if (!imgTxt) return fail("需要一个图文混排组件");
  const std::string nameKey = GameDataMgr::InBagItemCfgs()->GetItemNameID(itemId);
  if (nameKey.empty()) return fail("物品id为:" + itemId + "的名称多语言id未查询到");
  const std::string icon = GameDataMgr::InBagItemCfgs()->GetItemIconRes(itemId);
  if (icon.empty()) return fail("物品id为:" + itemId + "的Icon资源名称为空");

  // CheckConsum writes the missing amount here; a result of zero also counts as nothing to say.
  int64_t shortfall = 0;
  if (GameDataMgr::_InBagItemUserData()->CheckConsum(itemId, amount, shortfall) || shortfall == 0) return {};
  return MString::Format(_ToLanguage("Common_1008_F3"), _ToLanguage(nameKey), icon, shortfall);
}

PriceBtnTpl& PriceBtnTpl::Init(std::string btnTxtStr, std::optional<GoodsItem> goodsItem) {
  m_BtnTxtStr = std::move(btnTxtStr);
  m_GoodsItem = std::move(goodsItem);
  return *this;
}

void PriceBtnTpl::RefreshUI() {
  m_BtnTxt->SetActive(!m_BtnTxtStr.empty());
  m_BtnTxt->SetText(_ToLanguage(m_BtnTxtStr));
  m_GryMask->SetActive(m_IsShowGryMask);

  const int64_t amount = m_GoodsItem ? m_GoodsItem->Count() : 0;
  // Without goods the notice has to be hidden by hand, or it would keep the text of an earlier
  // price.
  if (m_GoodsItem) {
    m_NotEnoughTxt->SetTxt(m_GoodsItem->GoodsID, amount);
  } else {
    m_NotEnoughTxt->SetActive(false);
  }
  m_PriceTran->SetActive(amount > 0);
  // Past this point m_GoodsItem has a value, because without goods the amount is 0.
  if (amount <= 0) return;
  LoadSpriteAsync(m_PriceIcon, ABNames::ui, m_GoodsItem->GetIconResName());
  m_PriceTxt->SetText(std::to_string(amount));
  // Owning exactly the price is enough: with a price of 50, a count of 50 gets m_Enough and 49
  // gets m_NotEnough.
  m_PriceTxt->color = Bag::GetGoods(m_GoodsItem->GoodsID)->Count() < amount ? m_NotEnough : m_Enough;
}

// The :: picks the free function; without it the member would hide that name.
void PriceBtnTpl::SetOnClick(const Action<>& action, const std::string& soundName) {
  ::SetOnClick(m_Btn, action, soundName);
}

void PriceBtnTpl::SetGryMask(bool shown) {
  m_IsShowGryMask = shown;
  RefreshUI();
}
