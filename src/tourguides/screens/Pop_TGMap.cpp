/*
 * Shows the collection of guides tagged CanRecruit, with one tappable cell per guide.
 * Pop_TGMap::OnOpen sorts the guides into two lists, and RefreshUI destroys the old cells and
 * builds new ones from those lists, so the lists have to be filled first. A cell looks up its
 * records in Init, draws itself and, while a recruited guide is on tour or at rest, redraws a
 * countdown through a repeating timer. A tap opens the guide's details and closes the popup;
 * closing the details opens the popup anew.
 */
#include "tourguides/screens/Pop_TGMap.h"

#include "core/ExtendMethods.h"
#include "core/MString.h"
#include "core/TimerMgr.h"
#include "core/Tools.h"
#include "data/GameDataMgr.h"
#include "data/goods/InBagItemCfgs.h"
#include "data/goods/InBagItemUserData.h"
#include "hall/model/RoleCfgs.h"
#include "tourguides/model/TGCfgs.h"
#include "tourguides/model/TGRarityCfgs.h"
#include "tourguides/model/TGUserData.h"
#include "tourguides/model/TourGuideService.h"
#include "tourguides/screens/Pop_TGDetails.h"
#include "tourguides/screens/Pop_TGHire.h"
#include "ui/UIMgr.h"
#include "ui/Widgets.h"
#include "ui/reddot/RedDot.h"
#include "ui/reddot/ReddotMgr.h"
#include "ui/screens/PopMgr.h"
#include "ui/text/CustomImageText.h"

REGISTER(Sol_TGMapCell)
REGISTER(Pop_TGMap)

namespace {

constexpr char kPlainColor[] = "#fcfcfc";
// Marks the fragment count of a guide who can be compounded now; other names use the plain colour.
constexpr char kReadyColor[] = "#28ece9";

std::string Colored(const std::string& text, const std::string& color) {
  return "<color=" + color + ">" + text + "</color>";
}

// Highest score first. The sort is stable, so guides with equal scores keep the order they came
// in: scores 5, 9, 5 become 9, then the first 5, then the second.
void SortByScore(std::vector<Shared<TGCfgsItem>>& guides) {
  std::ranges::stable_sort(guides, std::greater{},
                           [](const auto& guide) { return GameDataMgr::_TGUserData()->GetTGScore(guide->ID); });
}

}  // namespace

// The records and m_IsRecruit must be set before RefreshUI, which draws from them, and tgCfgsItem
// also goes into the timer's key.
void Sol_TGMapCell::Init(const Ref<Pop_TGMap>& popup, const Shared<TGCfgsItem>& guide) {
  popTGMap = popup;
  SetOnClick(m_UIBtn_Cell, Bind(this, &Sol_TGMapCell::OnTap));
  tgCfgsItem = guide;
  tgUserData = GameDataMgr::_TGUserData()->GetTGUserData(guide->ID);
  roleCfgsItem = GameDataMgr::RoleCfgs()->GetConfig(guide->RoleID);
  rarityCfgsItem = GameDataMgr::TGRarityCfgs()->GetConfig(guide->RarityID);
  m_IsRecruit = GameDataMgr::_TGUserData()->TGIsRecruit(guide->ID);
  m_RedDot_New->SetTag(guide->ID);
  m_RedDot_Compound->SetTag(guide->ID);
  // A guide who is not recruited has no level to raise, so this dot gets the default tag instead
  // of the guide's own.
  m_RedDot_LvUp->SetTag(m_IsRecruit ? guide->ID : kDefaultDotTag);
  RefreshUI();
}

// The order matters: DrawGuide takes the grey mask off a recruited guide, and DrawCountdown puts
// it back if the guide is on tour or resting.
void Sol_TGMapCell::RefreshUI() {
  DrawGuide();
  DrawCountdown();
}

void Sol_TGMapCell::DrawGuide() {
  if (!roleCfgsItem || !rarityCfgsItem) return;
  LoadSpriteAsync(m_KVImg_Icon, ABNames::character, roleCfgsItem->IconRes);
  LoadSpriteAsync(m_KVImg_Bg, ABNames::ui, rarityCfgsItem->TGBgRes);
  LoadSpriteAsync(m_KVImg_Border, ABNames::ui, rarityCfgsItem->TGBorderRes);
  m_KVImg_Border->color = _ToColor(rarityCfgsItem->Color);

  m_Tran_Lv->SetActive(m_IsRecruit);
  if (m_IsRecruit) {
    m_KVImg_Shiny->SetActive(false);
    m_KVImg_GreyMask->SetActive(false);
    m_KVImg_Icon->grey = false;
    m_KVTxt_Name->SetText(Colored(_ToLanguage(roleCfgsItem->NameID), kPlainColor));
    // At the top level a fixed text replaces the number: with a maximum of 30, level 29 is
    // formatted and level 30 is not.
    const int64_t level = tgUserData->lv();
    m_KVTxt_Lv->SetText(level < tgCfgsItem->GetMaxLevel() ? MString::Format(_ToLanguage("Common_1012_F1"), level)
                                                          : _ToLanguage("Common_1011"));
    return;
  }

  // What it takes to reach level 1 is the price of compounding the guide. Without such a row the
  // held amount counts as 0.
  const auto fragments = tgCfgsItem->GetTargetLvDebris(1);
  const int64_t held = fragments ? GameDataMgr::_InBagItemUserData()->GetAmountById(fragments->GoodsID) : 0;
  // Reads fragments without a check, so both callers test it first. Holding 12 of 20 passes the
  // icon, 12 and 20 to the text.
  const auto progress = [&](const char* color) {
    const std::string icon = GameDataMgr::InBagItemCfgs()->GetDataById(fragments->GoodsID)->TagResName;
    return Colored(MString::Format(_ToLanguage("Common_1021_F3"), icon, held, fragments->Count()), color);
  };
  const bool canCompound = tgCfgsItem->CheckCanCompound();
  m_KVImg_Shiny->SetActive(canCompound);
  m_KVImg_GreyMask->SetActive(!canCompound);
  if (canCompound) {
    // Drawing also lights the red dot, under the same guide ID that Init gave m_RedDot_Compound as
    // its tag.
    ReddotMgr::Instance()->MarkReddot("TourGuide_Compound", true, tgCfgsItem->ID);
    m_KVImg_Icon->grey = false;
    m_KVTxt_Name->SetText(fragments ? progress(kReadyColor) : Colored("???", kPlainColor));
  } else {
    // Holding 5 of 20 shows the icon in colour with the count, still under the mask; holding none
    // shows a grey icon and question marks.
    const bool hasSome = fragments && held > 0;
    m_KVImg_Icon->grey = !hasSome;
    m_KVTxt_Name->SetText(hasSome ? progress(kPlainColor) : Colored("???", kPlainColor));
  }
}

// The hash keeps two cells for the same guide from sharing a timer.
std::string Sol_TGMapCell::TimerKey() const {
  return "Sol_TGMapCell" + std::to_string(GetHashCode()) + (tgCfgsItem ? tgCfgsItem->ID : "");
}

// Draws the time left and is also the timer's own callback, so it starts the timer when a wait
// begins and destroys it when the wait is over.
void Sol_TGMapCell::DrawCountdown() {
  if (!m_IsRecruit) return m_Tran_Time->SetActive(false);
  int64_t remain = 0, total = 0;
  std::string icon;
  // Being on tour is tested first and wins over resting. Both calls fill in remain, and an icon
  // left empty means that the guide is free.
  if (tgUserData->CheckInTourGp(remain, total)) {
    icon = "InTour_Icon";
  } else if (tgUserData->CheckInExploreCD(remain, total)) {
    icon = "Rest_Icon";
  }
  if (icon.empty()) {
    TimerMgr::Instance()->Destroy(TimerKey());
    m_Tran_Time->SetActive(false);
    m_KVImg_GreyMask->SetActive(false);
    return;
  }
  m_Tran_Time->SetActive(true);
  m_KVImg_GreyMask->SetActive(true);
  m_KVTxt_Time->SetText(MString::Format(_ToLanguage("Common_1004"), icon, Tools::FormatTime1(remain, true)));
  // Without this test each tick would add the timer again.
  if (!TimerMgr::Instance()->IsRunning(TimerKey())) {
    TimerMgr::Instance()->AddTimerRepeat(TimerKey(), 1, Bind(this, &Sol_TGMapCell::DrawCountdown));
  }
}

void Sol_TGMapCell::OnDisabled() {
  if (TimerMgr::Instance()->IsRunning(TimerKey())) TimerMgr::Instance()->Destroy(TimerKey());
  Base::OnDisabled();
}

void Sol_TGMapCell::OnTap() {
  // A guide who is neither recruited nor ready to compound gets a message, and the popup stays
  // open.
  if (!m_IsRecruit && !tgCfgsItem->CheckCanCompound()) return UIMgr::ShowMessageCenter(_ToLanguage("Pop_TGMap_1004"));
  Pop_TGDetails::Open(Pop_TGDetailsOpenArgs{tgCfgsItem})->SetOnCloseCall(Keep(this, [] { Pop_TGMap::Open(); }));
  if (m_IsRecruit && tgUserData->isNew()) tgUserData->SetTGNotNew();
  if (popTGMap) popTGMap->Close();
}

Ref<Pop_TGMap> Pop_TGMap::Open() { return PopMgr::Instance()->Open<Pop_TGMap>(); }

namespace {
// The comma expression runs the assignment during static initialisation and yields true. The
// constant exists for that side effect: it lets TourGuideService open this popup through a
// function object.
const bool kGuidesOpenFilled = (
    TourGuideService::openGuides = [] { Pop_TGMap::Open(); }, true);
}  // namespace

void Pop_TGMap::Init(const OpenData&) {
  SetOnClick(m_UIBtn_Close, Bind(this, &Pop_TGMap::Close));
  SetOnClick(m_UIBtn_Recruit, Bind(this, &Pop_TGMap::OnRecruit));
}

void Pop_TGMap::OnOpen(const OpenData& data) {
  Base::OnOpen(data);
  m_AreadyRecruitTGL.clear();
  m_NotRecruitTGL.clear();
  std::vector<Shared<TGCfgsItem>> ready, others;
  for (const auto& guide : GameDataMgr::TGCfgs()->GetCfgByTag(ETGTags::CanRecruit)) {
    if (GameDataMgr::_TGUserData()->TGIsRecruit(guide->ID)) {
      m_AreadyRecruitTGL.push_back(guide);
    } else if (guide->CheckCanCompound()) {
      ready.push_back(guide);
    } else {
      others.push_back(guide);
    }
  }
  // Each list is sorted by itself before ready and others are joined, so a ready guide with score
  // 10 still comes before an unready one with score 90.
  for (auto* list : {&m_AreadyRecruitTGL, &ready, &others}) SortByScore(*list);
  m_NotRecruitTGL = ready;
  m_NotRecruitTGL.insert(m_NotRecruitTGL.end(), others.begin(), others.end());
}

void Pop_TGMap::RefreshUI(const OpenData&) {
  DestroyClear(m_AreadyRecruitTGMapCellL);
  DestroyClear(m_NotRecruitTGMapCellL);
  // The divider separates two groups, so it is hidden when either is empty.
  m_Divider->SetActive(!m_AreadyRecruitTGL.empty() && !m_NotRecruitTGL.empty());
  const auto fill = [this](const std::vector<Shared<TGCfgsItem>>& guides, const Ref<Node>& area,
                           std::vector<Ref<Sol_TGMapCell>>& cells) {
    for (const auto& guide : guides) {
      const auto cell = Instantiate(m_Sol_TGMapCell, area);
      cell->SetActive(true);
      cell->Init(this, guide);
      cells.push_back(cell);
    }
  };
  fill(m_AreadyRecruitTGL, m_Tran_Recruited, m_AreadyRecruitTGMapCellL);
  fill(m_NotRecruitTGL, m_Tran_Others, m_NotRecruitTGMapCellL);
}

void Pop_TGMap::OnRecruit() {
  Pop_TGHire::Open()->SetOnCloseCall([] {});
  Close();
}
