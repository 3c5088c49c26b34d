/*
 * Shows a souvenir in up to three states: unknown, source known, and owned. RefreshUI derives the
 * state from the config and the saved record each time, so claiming the award or revealing the
 * hint just changes the record and refreshes. Name and story depend on ownership alone, while the
 * source can also be revealed by an ad.
 */
#include "hall/screens/Pop_SouvenirDetails.h"

#include "core/ExtendMethods.h"
#include "core/MString.h"
#include "data/GameDataMgr.h"
#include "data/goods/Bag.h"
#include "data/goods/InBagItemCfgs.h"
#include "data/souvenirs/SouvenirCfgs.h"
#include "data/souvenirs/SouvenirUserData.h"
#include "store/model/AdsPlayMgr.h"
#include "ui/Widgets.h"
#include "ui/screens/PopMgr.h"

REGISTER(Pop_SouvenirDetails)

namespace {

// One placeholder text stands in for whatever the player does not know yet.
std::string TextIfKnown(bool isKnown, const std::string& key) {
  return _ToLanguage(isKnown ? key : "Pop_SouvenirDetails_1003");
}

}  // namespace

Ref<Pop_SouvenirDetails> Pop_SouvenirDetails::Open(const OpenData& data) {
  return PopMgr::Instance()->Open<Pop_SouvenirDetails>(data);
}

void Pop_SouvenirDetails::Init(const OpenData&) {
  SetOnClick(m_UIBtn_MakeSure, Bind(this, &Pop_SouvenirDetails::Claim));
  SetOnClick(m_UIBtn_ADCheckCond, Bind(this, &Pop_SouvenirDetails::OfferHint));
}

void Pop_SouvenirDetails::OnOpen(const OpenData& data) {
  Base::OnOpen(data);
  if (const auto args = data.As<Common_StringArgs>())
    m_SouvenirCfg = GameDataMgr::SouvenirCfgs()->GetConfig(args->m_Msg);
}

void Pop_SouvenirDetails::RefreshUI(const OpenData&) {
  if (!m_SouvenirCfg) return;
  const auto record = GameDataMgr::_SouvenirUserData();
  const auto goods = GameDataMgr::InBagItemCfgs()->GetDataById(m_SouvenirCfg->GoodsId);
  const bool isOwned = record->CheckSouvenirIsHave(m_SouvenirCfg->ID);
  // Any one of the three is enough. A souvenir that is not owned, has IsShowGetCond 0 and no ad
  // watched shows the placeholder and the ad button; after the ad its source appears, but name and
  // story stay hidden.
  const bool knowsSource = isOwned || m_SouvenirCfg->IsShowGetCond == 1 || record->IsADShowCond(m_SouvenirCfg->ID);

  m_KVImg_Icon->SetSprite(LoadSprite(ABNames::ui, goods->IconResName));
  m_KVImg_Icon->grey = !isOwned;
  m_KVTxt_ItemName->SetText(TextIfKnown(isOwned, goods->NameID));
  m_KVTxt_ItemDes->SetText(TextIfKnown(isOwned, goods->DescriptionID));
  m_KVTxt_GetDes->SetText(TextIfKnown(knowsSource, goods->AccessDescriptionID));

  m_UIBtn_ADCheckCond->SetActive(!knowsSource);
  // An award of 0 gets no button, even for an owned souvenir.
  m_UIBtn_MakeSure->SetActive(isOwned && m_SouvenirCfg->AwardMoney > 0 && !record->IsClaimsAward(m_SouvenirCfg->ID));
  m_ImgTxt_Award->SetText(
      MString::Format(_ToLanguage("Common_Resource_1003"), Bag::Money()->IconRes(), m_SouvenirCfg->AwardMoney));
}

void Pop_SouvenirDetails::Claim() {
  GameDataMgr::_SouvenirUserData()->ClaimsAward(m_SouvenirCfg->ID);
  RefreshUI();
}

void Pop_SouvenirDetails::OfferHint() {
  // A hint that is already revealed must not cost another ad.
  if (GameDataMgr::_SouvenirUserData()->IsADShowCond(m_SouvenirCfg->ID)) return;
  AdsPlayMgr::Reward()->Play(Keep(this, &Pop_SouvenirDetails::RevealHint), "广告查看纪念品获取条件");
}

void Pop_SouvenirDetails::RevealHint() {
  GameDataMgr::_SouvenirUserData()->SetIsADShowCond(m_SouvenirCfg->ID);
  // The reveal is saved first, so it counts even if the popup is no longer active when the ad
  // ends; only the drawing is skipped.
  if (IsActiveAndEnabled()) RefreshUI();
}
