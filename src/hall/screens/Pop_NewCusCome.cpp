/*
 * Introduces a newly arrived customer and hands over the welcome gift, if one is due. WaitingGift
 * decides this for both the drawing and the button, so what is shown and what is claimed follow
 * the same rule. Welcome claims the gift, sends the matching counters flying and closes.
 */
#include "hall/screens/Pop_NewCusCome.h"

#include "core/ExtendMethods.h"
#include "core/MString.h"
#include "data/GameDataMgr.h"
#include "hall/model/CustomerCfgs.h"
#include "hall/model/CustomerUserData.h"
#include "hall/model/SpecCustomerCfgs.h"
#include "hall/screens/RoleIntro.h"
#include "ui/Widgets.h"
#include "ui/hud/HudCounters.h"
#include "ui/screens/PopMgr.h"

REGISTER(Pop_NewCusCome)

Ref<Pop_NewCusCome> Pop_NewCusCome::Open(const OpenData& data) {
  return PopMgr::Instance()->Open<Pop_NewCusCome>(data);
}

void Pop_NewCusCome::Init(const OpenData&) { SetOnClick(m_UIBtn_GetAward, Bind(this, &Pop_NewCusCome::Welcome)); }

void Pop_NewCusCome::OnOpen(const OpenData& data) {
  Base::OnOpen(data);
  const auto args = data.As<Pop_NewCusComeOpenArgs>();
  // Opening without arguments resets the info, so no earlier customer is left over.
  m_NewCusComeInfo = args ? args->m_NewCusComeInfo : NewCusComeInfo{};
}

std::vector<GoodsItem> Pop_NewCusCome::WaitingGift() const {
  if (m_NewCusComeInfo.m_CusType != ECusType::NormalCus) return {};
  const auto row = GameDataMgr::CustomerCfgs()->GetConfig(m_NewCusComeInfo.m_CfgId);
  const auto entry = GameDataMgr::_CustomerUserData()->GetDataById(m_NewCusComeInfo.m_CfgId);
  // A customer without a saved entry counts as not yet rewarded; only an entry marked as awarded,
  // or a missing config row, leaves the gift empty.
  if (!row || (entry && entry->isGetAward())) return {};
  return row->Awards;
}

void Pop_NewCusCome::RefreshUI(const OpenData&) {
  const CusMapInfo customer(m_NewCusComeInfo.m_CfgId, m_NewCusComeInfo.m_CusType);
  if (customer.m_RoleCfg) {
    std::vector<std::string> features;
    if (customer.m_CusType == ECusType::SpecCus) {
      features = GameDataMgr::SpecCustomerCfgs()->GetConfig(customer.m_CfgId)->FeaturesDes;
    }
    m_Intro->Show(*customer.m_RoleCfg, features);
  }

  const std::vector<GoodsItem> gift = WaitingGift();
  m_KVTxt_GetAward->SetText(_ToLanguage(gift.empty() ? "Pop_NewCusCome_3" : "Pop_NewCusCome_2"));
  m_ImgTxt_Price->SetActive(!gift.empty());
  if (gift.empty()) return;
  // Only the first item is drawn, and gift[0] relies on the return above for an empty gift.
  m_ImgTxt_Price->SetText(MString::Format(_ToLanguage("Common_1004"), gift[0].GetIconResName(), gift[0].Count()));
}

void Pop_NewCusCome::Welcome() {
  // The gift is fetched before the claim, because WaitingGift returns nothing afterwards and the
  // checks below would find no goods to animate.
  const std::vector<GoodsItem> gift = WaitingGift();
  if (!gift.empty()) GameDataMgr::_CustomerUserData()->ClaimCusComeAward(m_NewCusComeInfo.m_CfgId);

  // Counting above 0 gives one flight per kind, even if the gift holds two money items.
  const auto holds = [&](const char* goodsId) { return std::ranges::count(gift, goodsId, &GoodsItem::GoodsID) > 0; };
  const Vector3 start = m_ImgTxt_Price->node()->Position();
  if (holds(GoodsID::ID_Money)) HudCounters::FlyMoney(start);
  if (holds(GoodsID::ID_Diamond)) HudCounters::FlyDiamonds(start);
  Close();
}
