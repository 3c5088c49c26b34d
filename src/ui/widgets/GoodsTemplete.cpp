/*
 * Draws a goods in a slot: its icon, amount and tag, and a detail panel that opens on a tap. Init
 * looks up the row and resets the options, the setters then change them, and RefreshUI draws. The
 * slot also redraws itself when the bag's count of its goods changes. DrawIcon serves both the
 * slot and the panel, each with an icon of its own.
 */
#include "ui/widgets/GoodsTemplete.h"

#include "core/AssetBundleMgr.h"
#include "core/ExtendMethods.h"
#include "core/MEventCentre.h"
#include "core/MString.h"
#include "data/DataEvents.h"
#include "data/GameDataMgr.h"
#include "data/goods/InBagItemCfgs.h"
#include "data/goods/InBagItemUserData.h"
#include "engine/templates/Template.h"
#include "ui/widgets/ClickAnyWhereClose.h"
#include "ui/widgets/GoodsIcons.h"
#include "ui/widgets/KVText.h"
#include "ui/widgets/WidgetHelpers.h"

REGISTER(GoodsTemplete)

namespace {

int64_t Held(const std::string& goodsId) { return GameDataMgr::_InBagItemUserData()->GetAmountById(goodsId); }

std::string DescribeUse(const InBagItemCfgsItem& row) {
  if (row.AffectDescriptionID.empty()) return _ToLanguage("Common_1016");
  // A text from the hook wins; without a hook, or when it returns nothing, the row's own
  // description is used.
  const std::string use = GoodsTemplete::describeSpecialUse ? GoodsTemplete::describeSpecialUse(row) : "";
  return MString::Format(_ToLanguage("Common_1018_F1"), use.empty() ? _ToLanguage(row.AffectDescriptionID) : use);
}

std::string DescribeSource(const InBagItemCfgsItem& row) {
  if (row.AccessDescriptionID.empty()) return _ToLanguage("Common_1017");
  return MString::Format(_ToLanguage("Common_1019_F1"), _ToLanguage(row.AccessDescriptionID));
}

}  // namespace

GoodsTemplete& GoodsTemplete::Init(const IGoods& newGoods) {
  goods = CopyOfGoods(newGoods);
  cfg = GameDataMgr::InBagItemCfgs()->GetDataById(goods->GoodsID);
  // A slot may be filled again with other goods, so the former tag and detail action are dropped.
  // SetRTTagMsg and ChangeClickShowGameObject must therefore come after Init.
  m_ClickShowTranRefreshAction = {};
  m_RTTagMsg.clear();
  // Ties the detail to the panel, so that opening it fills it with the current goods.
  m_ClickAnyWhereClose->SetOnShow(Bind(this, &GoodsTemplete::RefreshDetail));
  return *this;
}

GoodsTemplete& GoodsTemplete::RefreshUI() {
  // Without goods, a row or an icon template it stops here, and amount, tag and detail stay as
  // they were.
  if (!goods || !cfg || !DrawIcon(iconObj, m_PrefabContent)) return *this;
  DrawAmount();
  m_RTTag->SetActive(!m_RTTagMsg.empty());
  if (!m_RTTagMsg.empty()) m_RTTagTxt->SetText(_ToLanguage(m_RTTagMsg));
  RefreshDetail();
  return *this;
}

GoodsTemplete& GoodsTemplete::SetShowModel(GoodsShowAmountModel model) {
  m_ShowModel = model;
  // Redraws at once, unlike SetRTTagMsg, whose text appears only with the next RefreshUI.
  return RefreshUI();
}

GoodsTemplete& GoodsTemplete::SetRTTagMsg(std::string msg) {
  m_RTTagMsg = std::move(msg);
  return *this;
}

GoodsTemplete& GoodsTemplete::ChangeClickShowGameObject(const Ref<Node>& tip, Action<Ref<GoodsTemplete>> refresh) {
  // This also closes the panel, so the new action first runs when the panel is next opened or
  // refreshed while open.
  m_ClickAnyWhereClose->SetNewActiveObj(tip);
  m_ClickShowTranRefreshAction = std::move(refresh);
  return *this;
}

bool GoodsTemplete::checkEnough() const {
  using enum GoodsShowAmountModel;
  return m_ShowModel == ShowAmountAndCheckEnough || m_ShowModel == ShowCurAndNeedAndCheckEnough;
}

bool GoodsTemplete::curAndNeed() const {
  using enum GoodsShowAmountModel;
  return m_ShowModel == ShowCurAndNeed || m_ShowModel == ShowCurAndNeedAndCheckEnough;
}

void GoodsTemplete::OnEnabled() {
  MEventCentre::AddListener(this, MEventType::OnBagGoodsItemCountChangedArgs, Bind(this, &GoodsTemplete::OnBagChanged));
}

void GoodsTemplete::OnDisabled() { MEventCentre::RemoveListener(this); }

void GoodsTemplete::OnBagChanged(const OnBagGoodsItemCountChangedArgs& change) {
  // Before Init there is no row to compare with. Changes to other goods are ignored.
  if (cfg && change.id == cfg->ID) RefreshUI();
}

bool GoodsTemplete::DrawIcon(Ref<BaseGoodsObjCT>& icon, const Ref<Node>& parent) {
  // The icon is kept while the template's name stays the same, so a change of amount does not
  // build it anew.
  if (!icon || icon->m_PrefabsName != cfg->PrefabName) {
    const auto fresh = InstantiateWith<BaseGoodsObjCT>(ABNames::ui, cfg->PrefabName, parent);
    // The old icon is removed only once the new one exists, so a failed load leaves it in place.
    if (!fresh) return false;
    // All others, since a copy of a slot that was drawn before brings that one's icon along.
    for (const Ref<Node>& old : parent->Children()) {
      if (old != fresh->node()) Discard(old);
    }
    icon = fresh;
  }
  // Done for a kept icon too, as other goods can share its template.
  icon->Init(cfg->PrefabName, this).RefreshUI();
  return true;
}

void GoodsTemplete::DrawAmount() {
  m_KVTxt_GoodAmount->SetActive(m_ShowModel != GoodsShowAmountModel::None);
  if (m_ShowModel == GoodsShowAmountModel::None) return;
  int64_t shortfall = 0;
  // The bag is asked only in the two models that check for enough; in the others the amount always
  // has m_EnoughColor.
  const bool isShort = checkEnough() && !GameDataMgr::_InBagItemUserData()->CheckConsum(*goods, shortfall);
  const std::string count = goods->GetGoodsCount();
  m_KVTxt_GoodAmount->color = isShort ? m_NotEnoughColor : m_EnoughColor;
  // Holding 3 where 5 are needed, ShowCurAndNeedAndCheckEnough gives "3/5" in m_NotEnoughColor,
  // and ShowAmountAndCheckEnough gives "5" in the same colour.
  m_KVTxt_GoodAmount->SetText(curAndNeed() ? MString::Format("{0}/{1}", Held(cfg->ID), count) : count);
}

void GoodsTemplete::RefreshDetail() {
  // RefreshUI calls this as well, so a closed panel costs nothing and an open one follows the bag.
  if (!m_ClickAnyWhereClose->status()) return;
  // An action that was set replaces the whole standard detail, as its panel need not have these
  // texts.
  if (m_ClickShowTranRefreshAction) return m_ClickShowTranRefreshAction(this);
  if (!cfg) return;
  // The result is not needed here: the texts are filled in even when the icon's template is not
  // available.
  DrawIcon(iconDetailObj, m_DetailPrefabContent);
  if (!cfg->NameID.empty()) m_KVTxt_NameTxt->SetText(_ToLanguage(cfg->NameID));
  m_KVTxt_AffectTxt->SetText(DescribeUse(*cfg));
  m_KVTxt_GetTypeTxt->SetText(DescribeSource(*cfg));
  m_KVTxt_CurHaveTxt->SetText(MString::Format(_ToLanguage("Common_1020_F1"), Held(cfg->ID)));
  OpenTowardsScreenMiddle(m_Tran_Detaile, node());
}
