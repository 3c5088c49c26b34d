/*
 * Fills and drives the card for a guide or for goods that were won. Opening stores the arguments,
 * clears the display switches and starts the entry animation; the chained setters then change the
 * switches, and a further RefreshUI shows them. A tap on the continue button plays the exit
 * animation once tapping is allowed, and the close callback runs when the popup is recycled.
 * OpenFor serves recruiting results, while ShowNewGuide serves other features through
 * TourGuideService.
 */
#include "tourguides/screens/Pop_NewTGInfo.h"

#include "characters/UICharacter.h"
#include "core/ExtendMethods.h"
#include "core/MString.h"
#include "data/GameDataMgr.h"
#include "data/draws/LuckyDrawCfgs.h"
#include "data/goods/InBagItemCfgs.h"
#include "data/goods/InBagItemUserData.h"
#include "data/player/TravelScoreGain.h"
#include "engine/animation/Animator.h"
#include "hall/model/RoleCfgs.h"
#include "tourguides/model/TGCfgs.h"
#include "tourguides/model/TGRarityCfgs.h"
#include "tourguides/model/TGRecruit.h"
#include "tourguides/model/TGUserData.h"
#include "tourguides/model/TourGuideService.h"
#include "ui/Widgets.h"
#include "ui/hud/HudCounters.h"
#include "ui/screens/PopMgr.h"
#include "ui/text/CustomImageText.h"

REGISTER(Pop_NewTGInfo)

void FlyGuideScore(const Ref<Node>& from) {
  if (from) HudCounters::FlyScorePoint(TravelScoreGain::kGuide, from->Position());
}

Ref<Pop_NewTGInfo> Pop_NewTGInfo::Open(const Pop_NewTGInfoOpenArgs& args) {
  return PopMgr::Instance()->Open<Pop_NewTGInfo>(args);
}

Ref<Pop_NewTGInfo> Pop_NewTGInfo::OpenFor(const TGRecruitInfo& result, bool celebrate,
                                          Action<Ref<Pop_NewTGInfo>> onClose) {
  // A guide counts as one. For goods the amount comes from m_LuckyDrawAward, which is read without
  // a test, so such a result must carry it.
  const int64_t amount = result.m_IsTG ? 1 : result.m_LuckyDrawAward->GoodsCount;
  const auto card = Open({result.m_IsTG, result.m_IsOmnipotent, amount, result.m_ID});
  if (!card) return card;
  card->SetIsShowLight(celebrate)->SetIsShowTitle(celebrate)->SetIsShowCloseTxt(celebrate)->SetOnCloseCall(
      std::move(onClose));
  // The setters only store their values, and OnOpen has cleared the switches before, so without
  // this call the light, title and closing hint would stay hidden.
  card->RefreshUI();
  return card;
}

Ref<Pop_NewTGInfo> Pop_NewTGInfo::SetIsShowLight(bool shown) {
  m_IsShowLight = shown;
  return this;
}

Ref<Pop_NewTGInfo> Pop_NewTGInfo::SetIsShowTitle(bool shown) {
  m_IsShowTitle = shown;
  return this;
}

Ref<Pop_NewTGInfo> Pop_NewTGInfo::SetIsShowCloseTxt(bool shown) {
  m_IsShowCloseTxt = shown;
  return this;
}

Ref<Pop_NewTGInfo> Pop_NewTGInfo::SetOnCloseCall(Action<Ref<Pop_NewTGInfo>> onClose) {
  m_OnClose = std::move(onClose);
  return this;
}

void Pop_NewTGInfo::Init(const OpenData&) { SetOnClick(m_UIBtn_Continue, Bind(this, &Pop_NewTGInfo::OnContinue)); }

void Pop_NewTGInfo::OnOpen(const OpenData& data) {
  Base::OnOpen(data);
  if (const auto args = data.As<Pop_NewTGInfoOpenArgs>()) m_Args = *args;
  // A card opened again starts without the earlier switches and ignores taps until
  // SetCanClickBtnStatus has run.
  m_CanClick = m_IsShowLight = m_IsShowCloseTxt = m_IsShowTitle = false;
  m_Anim->Play("Pop_NewTGInfo_Start");
}

void Pop_NewTGInfo::RefreshUI(const OpenData&) {
  Shared<TGCfgsItem> guide;
  Shared<TGRarityCfgsItem> rarity;
  Shared<RoleCfgsItem> role;
  Shared<InBagItemCfgsItem> row;
  if (m_Args.m_IsTg) {
    guide = GameDataMgr::TGCfgs()->GetConfig(m_Args.m_ID);
    if (guide) {
      rarity = GameDataMgr::TGRarityCfgs()->GetConfig(guide->RarityID);
      role = GameDataMgr::RoleCfgs()->GetConfig(guide->RoleID);
    }
  } else {
    row = GameDataMgr::InBagItemCfgs()->GetDataById(m_Args.m_ID);
    const auto face = TGRecruit::FaceOfGoods(m_Args.m_ID, false);
    rarity = face.rarity;
    role = face.role;
    // The first entry of SingleValue is taken as the id of the guide the goods belong to. An
    // omnipotent item gets no guide, which leaves out the progress line further down.
    if (row && !m_Args.m_IsOmnipotent) guide = GameDataMgr::TGCfgs()->GetConfig(TextAt(row->SingleValue, 0));
  }
  // A missing row leaves the card as it was instead of half drawn. For goods, guide may still be
  // null after this point, so the code below tests it before use.
  if (!rarity || !role || (!m_Args.m_IsTg && !row)) return;

  // Tints the lights and the title: the rarity's colour for a guide, the item's border colour for
  // goods.
  std::string highlight;
  const bool isGuide = m_Args.m_IsTg;
  m_KVTxt_Title->SetText(_ToLanguage(isGuide ? "Pop_TGHire_1003" : "Pop_TGHire_1018"));
  m_Figure->SetActive(isGuide);
  m_KVImg_Icon->SetActive(!isGuide);
  m_KVImg_DebrisIcon->SetActive(!isGuide);
  m_KVTxt_Amount->SetActive(!isGuide);
  // Hidden first and shown again only for goods with a known guide and a positive need, so a
  // redrawn card does not keep an old progress line.
  m_KVTxt_Skill->SetActive(false);
  if (isGuide) {
    highlight = rarity->Color;
    m_KVTxt_Name->SetText(MString::Format(_ToLanguage("Pop_TGHire_1012_F3"), _ToLanguage(role->NameID), rarity->Color,
                                          _ToLanguage(rarity->NameID)));
    m_KVTxt_Info->SetText(_ToLanguage(role->Describe));
    LoadSpriteAsync(m_KVImg_Bg, ABNames::ui, rarity->TGBgRes);
    LoadSpriteAsync(m_KVImg_Border, ABNames::ui, rarity->TGBorderRes);
    m_KVImg_Border->color = _ToColor(rarity->Color);
    // The icon is inactive on a guide's card but still receives the portrait; as a public member
    // it can be read from outside.
    m_KVImg_Icon->SetSprite(LoadSprite(ABNames::character, role->IconRes));
    m_Figure->SetRoleId(role->ID);
  } else {
    highlight = row->BorderColor;
    LoadSpriteAsync(m_KVImg_DebrisIcon, ABNames::ui, row->TagResName);
    LoadSpriteAsync(m_KVImg_Bg, ABNames::ui, "Common_Debris_Icon_Bg_Big");
    LoadSpriteAsync(m_KVImg_Border, ABNames::ui, row->BorderResName);
    m_KVImg_Border->color = _ToColor(row->BorderColor);
    LoadSpriteAsync(m_KVImg_Icon, row->ABName, row->IconResName);
    m_KVTxt_Name->SetText(MString::Format(_ToLanguage("Pop_TGHire_1012_F3"), _ToLanguage(row->NameID), row->BorderColor,
                                          _ToLanguage(rarity->NameID)));
    m_KVTxt_Amount->SetText(MString::Format(_ToLanguage("Common_1025_F1"), m_Args.m_Amount));
    m_KVTxt_Info->SetText(_ToLanguage(row->DescriptionID));
    if (guide) {
      const int64_t held = GameDataMgr::_InBagItemUserData()->GetAmountById(row->ID);
      const bool isRecruited = GameDataMgr::_TGUserData()->TGIsRecruit(guide->ID);
      const auto debris =
          guide->GetTargetLvDebris(isRecruited ? GameDataMgr::_TGUserData()->GetTGLv(guide->ID) + 1 : 1);
      const int64_t needed = debris ? debris->Count() : 0;
      if (isRecruited) m_KVTxt_Info->SetText(_ToLanguage("Pop_TGHire_1017"));
      const char* line = isRecruited ? "Pop_TGHire_1004_F2" : "Pop_TGHire_1016_F2";
      m_KVTxt_Skill->SetText(MString::Format(_ToLanguage(line), held, needed));
      m_KVTxt_Skill->SetActive(needed > 0);
    }
  }

  for (const auto& light : m_KVImg_LightL) {
    light->SetActive(m_IsShowLight);
    light->color = _ToColor(highlight);
  }
  m_KVTxt_CloseTxt->SetActive(m_IsShowCloseTxt);
  m_Tran_Title->SetActive(m_IsShowTitle);
  m_KVImg_Title->color = _ToColor(highlight);
}

void Pop_NewTGInfo::SetCanClickBtnStatus() { m_CanClick = true; }

void Pop_NewTGInfo::OnContinue() {
  constexpr char kExit[] = "Pop_NewTGInfo_Exit";
  // The state test keeps a second tap from starting the exit animation over while it plays.
  if (m_CanClick && !m_Anim->IsInState(kExit)) m_Anim->Play(kExit);
}

// The callback waits for the recycling instead of the tap, so it does not run while the exit
// animation is still playing.
void Pop_NewTGInfo::OnRecycled() {
  if (m_OnClose) m_OnClose(this);
}

namespace {
// The other features show a new guide's card through the guides' service.
bool ShowNewGuide(const std::string& guideId, Action<> onClosed) {
  const auto card = Pop_NewTGInfo::Open({true, false, 1, guideId});
  // False tells the caller that no card opened and that onClosed will therefore not run.
  if (!card) return false;
  card->SetIsShowLight(true)->SetIsShowTitle(true)->SetIsShowCloseTxt(true)->SetOnCloseCall(
      [onClosed = std::move(onClosed)](Ref<Pop_NewTGInfo>) { onClosed(); });
  card->RefreshUI();
  return true;
}
const bool kNewGuideFilled = (TourGuideService::showNewGuide = &ShowNewGuide, true);
}  // namespace
