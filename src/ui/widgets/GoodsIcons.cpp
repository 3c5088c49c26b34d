/*
 * Draws a goods' icon from two sources: its row gives the sprites and colours, and the slot that
 * owns the icon can override some of them. Init must come before RefreshUI, which reads both
 * through m_Templete and needs the slot's cfg to be set.
 */
#include "ui/widgets/GoodsIcons.h"

#include "core/ExtendMethods.h"
#include "core/Tools.h"
#include "data/goods/InBagItemCfgs.h"
#include "ui/widgets/GoodsTemplete.h"
#include "ui/widgets/KVImage.h"

REGISTER(BaseGoodsObjCT)
REGISTER(Goods_SingleIcon)
REGISTER(Goods_IconTag)

namespace {

Color PickColor(bool forceDefault, Color defaultColor, const std::string& rowColor) {
  // The row's colour is parsed only when it is used, so an empty one falls back to the slot's
  // default.
  return forceDefault || rowColor.empty() ? defaultColor : Tools::GetColorHex(rowColor);
}

}  // namespace

BaseGoodsObjCT& BaseGoodsObjCT::Init(const std::string& prefabsName, const Ref<GoodsTemplete>& temp) {
  m_PrefabsName = prefabsName;
  m_Templete = temp;
  return *this;
}

void Goods_SingleIcon::RefreshUI() {
  const GoodsTemplete& slot = *m_Templete;
  const InBagItemCfgsItem& row = *slot.cfg;
  if (slot.m_IsConstBg) {
    m_Border->SetSprite(slot.m_Border);
    m_Bg->SetSprite(slot.m_Bg);
  } else {
    LoadSpriteAsync(m_Border, ABNames::ui, row.BorderResName);
    LoadSpriteAsync(m_Bg, ABNames::ui, row.BgResName);
  }
  // The colours are chosen apart from the sprites, so a constant background can still take the
  // row's colour.
  m_Bg->color = PickColor(slot.m_ForceDefaultBgColor, slot.m_DefaultBgColor, row.BgColor);
  m_Border->color = PickColor(slot.m_ForceDefaultBorderColor, slot.m_DefaultBorderColor, row.BorderColor);
  LoadSpriteAsync(m_Icon, row.ABName, row.IconResName);
}

void Goods_IconTag::RefreshUI() {
  Base::RefreshUI();
  const std::string& tag = m_Templete->cfg->TagResName;
  const bool shown = m_Templete->m_IsShowTag && !tag.empty();
  // Set both ways, because an icon is kept for the next goods with the same template and may still
  // show the last one's tag.
  m_Tag->SetActive(shown);
  if (shown) LoadSpriteAsync(m_Tag, ABNames::ui, tag);
}
