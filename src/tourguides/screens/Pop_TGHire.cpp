/*
 * Runs the recruiting window, from charging diamonds to showing what was drawn. OnSolo and OnMore
 * take the price, fetch the results and set m_RecruitStatus; RefreshUI then chooses the view by
 * that status and passes it on to the animator. SetCanClickBtnStatus and ShowSoloNewTGInfo carry
 * the flow on once results are on screen, and BackToStart returns it to the idle state. Both draw
 * buttons work only in that idle state, so one draw has to be finished before the next.
 */
#include "tourguides/screens/Pop_TGHire.h"

#include "core/ExtendMethods.h"
#include "core/Log.h"
#include "core/MString.h"
#include "data/GameDataMgr.h"
#include "data/GameSettings.h"
#include "data/draws/LuckyDrawCfgs.h"
#include "data/draws/LuckyDrawUserData.h"
#include "data/goods/Bag.h"
#include "data/goods/InBagItemCfgs.h"
#include "data/goods/Purse.h"
#include "engine/animation/Animator.h"
#include "hall/model/RoleCfgs.h"
#include "platform/analytics/MStatistics.h"
#include "tourguides/model/TGCfgs.h"
#include "tourguides/model/TGRarityCfgs.h"
#include "tourguides/model/TGUserData.h"
#include "tourguides/model/TourGuideService.h"
#include "tourguides/model/TourGuideTuning.h"
#include "tourguides/screens/Pop_NewTGInfo.h"
#include "tutorials/model/Tutorials.h"
#include "ui/UIMgr.h"
#include "ui/Widgets.h"
#include "ui/screens/PopMgr.h"
#include "ui/screens/TopResCT.h"
#include "ui/widgets/WidgetHelpers.h"

REGISTER(Sol_TGHireCharacter)
REGISTER(Sol_TGHireHor)
REGISTER(Sol_Card_Ten)
REGISTER(Pop_TGHire)

namespace {

constexpr char kHireLogTag[] = "Pop_TGHire";
// Width of one picture row in DrawResults.
constexpr int kPicturesPerRow = 5;

}  // namespace

void Sol_TGHireCharacter::Init(const std::string& picture) {
  LoadSpriteAsync(m_KVImg_Icon, ABNames::character, picture);
}

void Sol_TGHireHor::Init(const std::vector<std::string>& pictures) {
  // Comes before the loop, which needs one entry in m_Characters for each picture.
  ShowCopies(m_Sol_TGHireCharacter, m_Characters, pictures.size());
  for (size_t i = 0; i < pictures.size(); ++i) m_Characters.at(i)->Init(pictures.at(i));
}

// Fills a card in one of two ways: a guide takes background, border and colour from its rarity,
// other goods take them from their item row and also show an amount. The result is stored first
// because the tap handler reads it from the card.
void Sol_Card_Ten::Init(const TGRecruitInfo& result, Action<Ref<Sol_Card_Ten>> _onClick) {
  m_Result = result;
  m_OnClick = std::move(_onClick);
  const auto& goodsId = result.m_LuckyDrawAward->GoodsID;
  const auto face = TGRecruit::FaceOfGoods(goodsId);
  const auto row = GameDataMgr::InBagItemCfgs()->GetDataById(goodsId);
  const bool isGuide = result.m_IsTG;
  m_KVImg_DebrisIcon->SetActive(!isGuide);
  m_KVTxt_Amount->SetActive(!isGuide);
  if (isGuide && face.rarity) {
    LoadSpriteAsync(m_KVImg_Bg, ABNames::ui, face.rarity->TGBgRes);
    LoadSpriteAsync(m_KVImg_Border, ABNames::ui, face.rarity->TGBorderRes);
    m_KVImg_Border->color = _ToColor(face.rarity->Color);
    if (face.role) m_KVTxt_Name->SetText(_ToLanguage(face.role->NameID));
  } else if (row) {
    LoadSpriteAsync(m_KVImg_DebrisIcon, ABNames::ui, row->TagResName);
    LoadSpriteAsync(m_KVImg_Bg, ABNames::ui, "Common_Debris_Icon_Bg_Big");
    LoadSpriteAsync(m_KVImg_Border, ABNames::ui, row->BorderResName);
    m_KVImg_Border->color = _ToColor(row->BorderColor);
    m_KVTxt_Amount->SetText(MString::Format(_ToLanguage("Common_1025_F1"), result.m_LuckyDrawAward->GoodsCount));
    m_KVTxt_Name->SetText(_ToLanguage(row->NameID));
  }
  // Outside the branches on purpose of both: goods that belong to a guide's role show that guide's
  // picture too.
  if (face.role) LoadSpriteAsync(m_KVImg_Icon, ABNames::character, face.role->IconRes);
  SetOnClick(m_UIBtn_Card, Bind(this, [this] { m_OnClick(this); }));
}

Ref<Pop_TGHire> Pop_TGHire::Open() { return PopMgr::Instance()->Open<Pop_TGHire>(); }

Ref<Pop_TGHire> Pop_TGHire::SetOnCloseCall(Action<> onClose) {
  m_OnClose = std::move(onClose);
  return this;
}

void Pop_TGHire::Init(const OpenData&) {
  SetOnClick(m_UIBtn_Close, Bind(this, &Pop_TGHire::Close));
  SetOnClick(m_UIBtn_Solo, Bind(this, &Pop_TGHire::OnSolo));
  SetOnClick(m_UIBtn_More, Bind(this, &Pop_TGHire::OnMore));
  SetOnClick(m_UIBtn_Continue, Bind(this, &Pop_TGHire::OnContinue));
}

void Pop_TGHire::OnOpen(const OpenData& data) {
  Base::OnOpen(data);
  PrepareStartView();
  // The tutorial is started only while the next single draw is free.
  if (GameDataMgr::_TGUserData()->GetCurSoloRecruitPriceAndTGDebris().price > 0) return;
  if (Tutorials::IsGuideComplete(GuideGroupType::Guide06)) return;
  // The report is sent only if the tutorial is not already running, so reopening the window midway
  // does not send it again.
  if (!Tutorials::IsRuningGuideType(GuideGroupType::Guide06)) MStatistics::OnTutorial("GuideReportID_23");
  Tutorials::StartGuide(GuideGroupType::Guide06);
}

// Drops everything left from the last draw but leaves m_RecruitStatus alone; Refund and
// BackToStart set that themselves.
void Pop_TGHire::PrepareStartView() {
  m_TGRecruitInfoL.clear();
  m_AwardId.clear();
  m_OnCanClickBtnAction.clear();
  m_CanClickBtn = false;
}

void Pop_TGHire::RefreshUI(const OpenData&) {
  if (const auto bar = TopResCT::ins()) bar->ChangeTopGroupOrder(TopResCT::kAbovePopups);
  // The animator receives the enum's number, so the order of ERecruitStatus is part of what the
  // animation relies on.
  m_Anim->SetInteger("RecruitStatus", static_cast<int>(m_RecruitStatus));
  switch (m_RecruitStatus) {
    case ERecruitStatus::None:
      return DrawStartView();
    case ERecruitStatus::Solo:
      return DrawResults();
    case ERecruitStatus::More:
      DrawResults();
      return DrawCards();
    default:
      Log::w(kHireLogTag, MString::Format("未处理的招聘类型:{0}", static_cast<int>(m_RecruitStatus)));
  }
}

void Pop_TGHire::DrawStartView() {
  // Removes the rows and cards of the last draw, which would otherwise stay on the start view.
  DestroyClear(m_HorL);
  DestroyClear(m_CardL);
  // Back from a draw, the stage drops the colour of its last guests.
  for (const auto& cage : m_KVImg_CageL) cage->color = _ToColor("#FFFFFF");
  const int64_t best = Tuning<TourGuideTuning>()->TGXRecruitCanBest;
  m_KVTxt_Info1->SetText(MString::Format(_ToLanguage("Pop_TGHire_1014_F1"), best + 1));
  m_KVTxt_Info2->SetText(MString::Format(_ToLanguage("Pop_TGHire_1015_F1"), best + 1));
  m_KVTxt_SoloTxt->SetText(_ToLanguage("Pop_TGHire_1005"));
  m_KVTxt_MoreTxt->SetText(_ToLanguage("Pop_TGHire_1013"));
  m_KVTxt_TenTip->SetText(MString::Format(_ToLanguage("Pop_TGHire_1009_F1"), "10"));
  // Draws left in the current run. With best = 9 and 3 counted so far, 9 - 3 + 1 = 7; with none
  // counted it is 10, the same best + 1 that the info texts show.
  const int64_t left = best - GameDataMgr::_LuckyDrawUserData()->keepRecruitBadTGCount() + 1;
  m_KVTxt_PityTip->SetText(MString::Format(_ToLanguage("Pop_TGHire_1013_F1"), left));
  const int64_t price = GameDataMgr::_TGUserData()->GetCurSoloRecruitPriceAndTGDebris().price;
  // A price below 1 is a free draw and gets a fixed text in place of a number.
  m_KVTxt_SoloPrice->SetText(price < 1 ? _ToLanguage("Common_1009")
                                       : MString::Format(_ToLanguage("Pop_TGHire_1006_F1"), price));
  m_KVTxt_MorePrice->SetText(
      MString::Format(_ToLanguage("Pop_TGHire_1006_F1"), Tuning<TourGuideTuning>()->TGRecruitMoreNum));
  m_KVTxt_Discount->SetText(_ToLanguage("Pop_TGHire_1007"));
  for (const auto& icon : {m_KVImg_SoloIcon, m_KVImg_MoreIcon}) {
    LoadSpriteAsync(icon, ABNames::ui, Bag::Diamond()->IconRes());
  }
}

void Pop_TGHire::DrawResults() {
  // The cage takes the colour of the best quality among the results, or white if that quality has
  // no config.
  const auto rarity = GameDataMgr::TGRarityCfgs()->GetTargetQualityCfgs(TGRecruit::HighestQuality(m_TGRecruitInfoL));
  for (const auto& cage : m_KVImg_CageL) cage->color = _ToColor(rarity ? rarity->Color : "#FFFFFF");

  DestroyClear(m_HorL);
  const auto pictures = TGRecruit::Pictures(m_TGRecruitInfoL);
  // Cuts the pictures into rows of five, the last one possibly shorter: 12 pictures give 0-4, 5-9
  // and 10-11. An empty list makes no row.
  for (size_t start = 0; start < pictures.size(); start += kPicturesPerRow) {
    const auto row = Instantiate(m_Sol_TGHireHor, m_Tran_Pictures);
    // Puts each new row in front of the earlier ones, so the first five pictures end up as the
    // last sibling.
    row->node()->SetSiblingIndex(0);
    row->SetActive(true);
    const auto end = std::min(pictures.size(), start + kPicturesPerRow);
    row->Init(
        {pictures.begin() + static_cast<std::ptrdiff_t>(start), pictures.begin() + static_cast<std::ptrdiff_t>(end)});
    m_HorL.push_back(row);
  }
}

void Pop_TGHire::DrawCards() {
  DestroyClear(m_CardL);
  for (const auto& result : m_TGRecruitInfoL) {
    const auto card = Instantiate(m_Sol_Card_Ten, m_Tran_Cards);
    card->SetActive(true);
    card->Init(result, Keep(this, [](Ref<Sol_Card_Ten> tapped) {
                 const auto& info = *tapped->m_Result;
                 Pop_NewTGInfo::OpenFor(info, false, {});
               }));
    m_CardL.push_back(card);
    if (result.m_IsTG) {
      // Flying the score is put off until the animation allows clicks. Only guides queue one, so
      // ten results with two guides leave two actions.
      m_OnCanClickBtnAction.push_back(Bind(this, [card] { FlyGuideScore(card->m_KVImg_Icon->node()); }));
    }
  }
}

bool Pop_TGHire::Pay(int64_t price) {
  // A free draw succeeds without touching the purse.
  if (price <= 0) return true;
  const auto paid = Purse::Pay(GoodsID::ID_Diamond, price);
  if (paid) return true;
  const auto diamond = Bag::Diamond();
  // Names the gap, not the price: at 300 with 120 held, the message says 180.
  UIMgr::ShowMessageCenter(MString::Format(_ToLanguage("Common_1008_F3"), diamond->ItemName(), diamond->IconRes(),
                                           price - diamond->Count()));
  return false;
}

void Pop_TGHire::Refund(int64_t price) {
  // Mirrors Pay: a free draw took nothing, so nothing is given back.
  if (price > 0) Purse::Grant(GoodsID::ID_Diamond, price);
  // Back to None so that the caller's RefreshUI draws the start view and the draw buttons respond
  // again.
  m_RecruitStatus = ERecruitStatus::None;
  PrepareStartView();
}

void Pop_TGHire::OnSolo() {
  // Ignores taps while a result is still showing, which keeps a second price from being charged.
  if (m_RecruitStatus != ERecruitStatus::None) return;
  // Price and award id are read together, once, so a refund returns exactly what was charged.
  const auto next = GameDataMgr::_TGUserData()->GetCurSoloRecruitPriceAndTGDebris();
  if (!Pay(next.price)) return;
  m_AwardId = next.awardId;
  m_RecruitStatus = ERecruitStatus::Solo;
  m_TGRecruitInfoL = TGRecruit::RecruitSolo(m_AwardId);
  // A draw that brings nothing costs nothing, and leaves nothing to show.
  if (m_TGRecruitInfoL.empty()) Refund(next.price);
  RefreshUI();
}

void Pop_TGHire::OnMore() {
  if (m_RecruitStatus != ERecruitStatus::None) return;
  const int64_t price = Tuning<TourGuideTuning>()->TGRecruitMoreNum;
  if (!Pay(price)) return;
  // Only single draws use an award id.
  m_AwardId.clear();
  m_RecruitStatus = ERecruitStatus::More;
  m_CanClickBtn = false;
  m_TGRecruitInfoL = TGRecruit::RecruitMore();
  if (m_TGRecruitInfoL.empty()) Refund(price);
  RefreshUI();
}

void Pop_TGHire::SetCanClickBtnStatus(int _status) {
  // Only 1 unlocks the continue button; any other value locks it and leaves the queued actions
  // waiting.
  m_CanClickBtn = _status == 1;
  if (!m_CanClickBtn) return;
  // The queue is emptied before its actions run, so a repeated 1 does not fly the same scores
  // twice.
  const auto actions = std::exchange(m_OnCanClickBtnAction, {});
  for (const auto& action : actions) action();
}

void Pop_TGHire::OnContinue() {
  // Ten-draw results can be left only after the animation has unlocked clicks; single draws leave
  // through their info card instead.
  if (m_RecruitStatus != ERecruitStatus::More || !m_CanClickBtn) return;
  BackToStart();
}

void Pop_TGHire::BackToStart() {
  // Set before RefreshUI, which picks the view by it.
  m_RecruitStatus = ERecruitStatus::None;
  PrepareStartView();
  RefreshUI();
}

void Pop_TGHire::ShowSoloNewTGInfo() {
  // Does nothing unless a single draw has a result to show, so a late call after a refund or a
  // return to the start opens no card.
  if (m_RecruitStatus != ERecruitStatus::Solo || m_TGRecruitInfoL.empty()) return;
  const auto& first = m_TGRecruitInfoL.front();
  // Closing the card is what ends a single draw and frees the buttons.
  const auto card = Pop_NewTGInfo::OpenFor(first, true, Bind(this, [this](Ref<Pop_NewTGInfo>) { BackToStart(); }));
  if (first.m_IsTG && card) FlyGuideScore(card->m_KVImg_Icon->node());
}

void Pop_TGHire::Close() {
  Base::Close();
  if (m_OnClose) m_OnClose();
  if (const auto bar = TopResCT::ins()) bar->RecoverTopGroupOrder();
}

namespace {
// The other features ask whether a hire is under way through the guides' service.
bool IsHiring() {
  const auto hire = PopMgr::Instance()->Find<Pop_TGHire>();
  // No open window counts as not hiring.
  return hire && hire->recruitStatus() != Pop_TGHire::ERecruitStatus::None;
}
// The comma expression exists for its side effect: initialising this constant hands IsHiring to
// the service, without any call from the window itself.
const bool kHiringFilled = (TourGuideService::isHiring = &IsHiring, true);
}  // namespace
