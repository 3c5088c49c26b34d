/*
 * Draws one goods from its config row: background, border, tag, icon and count. Init stores a copy
 * of the goods and looks up its row, then draws. While the component is enabled, a bag event with
 * the same goods ID draws it again.
 */
#include "ui/widgets/Goods_Item.h"

#include "core/ExtendMethods.h"
#include "core/MEventCentre.h"
#include "core/Tools.h"
#include "data/DataEvents.h"
#include "data/GameDataMgr.h"
#include "data/goods/InBagItemCfgs.h"
#include "ui/Widgets.h"
#include "ui/widgets/WidgetHelpers.h"

REGISTER(Goods_Item)

void Goods_Item::Init(const IGoods& newGoods) {
  goods = CopyOfGoods(newGoods);
  cfg = GameDataMgr::InBagItemCfgs()->GetDataById(goods->GoodsID);
  RefreshUI();
}

void Goods_Item::RefreshUI() {
  // A bag event or a direct call may come before Init, or the ID may have no row; the tile then
  // stays as it is.
  if (!goods || !cfg) return;
  LoadSpriteAsync(m_BgImg, ABNames::ui, cfg->BgResName);
  LoadSpriteAsync(m_BorderImg, ABNames::ui, cfg->BorderResName);
  LoadSpriteAsync(m_TagImg, ABNames::ui, cfg->TagResName.empty() ? "Void_Image" : cfg->TagResName);
  m_BgImg->color = Tools::GetColorHex(cfg->BgColor);
  m_BorderImg->color = Tools::GetColorHex(cfg->BorderColor);
  // Debris uses the masked role icon, other goods the plain one, so one of the two is active at a
  // time.
  m_Icon->SetActive(!cfg->IsDebris());
  m_RoleIconMask->SetActive(cfg->IsDebris());
  LoadSpriteAsync(cfg->IsDebris() ? m_RoleIcon : m_Icon, cfg->ABName, cfg->IconResName);
  m_Amount->SetText(HasCount(*goods) ? goods->GetGoodsCount() : "");
}

void Goods_Item::OnEnabled() {
  MEventCentre::AddListener(this, MEventType::OnBagGoodsItemCountChangedArgs, Bind(this, &Goods_Item::OnBagChanged));
}

void Goods_Item::OnDisabled() { MEventCentre::RemoveListener(this); }

void Goods_Item::OnBagChanged(const OnBagGoodsItemCountChangedArgs& change) {
  if (cfg && change.id == cfg->ID) RefreshUI();
}
