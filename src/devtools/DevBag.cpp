/*
 * Sets goods or money straight to zero, goods through the in-bag records and money through the
 * bag's own money object.
 */
#include "devtools/DevBag.h"

#include "core/MathTools.h"
#include "data/GameDataMgr.h"
#include "data/goods/Bag.h"
#include "data/goods/InBagItemUserData.h"

bool DevBag::Empty(const std::string& goodsId) {
  return GameDataMgr::_InBagItemUserData()->ForceSetItemAmount(goodsId, 0);
}

bool DevBag::EmptyMoney() { return Bag::Money()->Set(0, MathOperator::SetValue); }
