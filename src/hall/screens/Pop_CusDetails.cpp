/*
 * Draws a customer's album page and the award cells on it. RefreshUI first hides the optional
 * parts, then shows what the opening args allow: the intro, the conditions for a visit and, for an
 * unlocked normal customer, the relation progress with its awards. A cell keeps only its relation
 * row and works out its state from the player's record at each draw and tap, so a tap acts on what
 * is true at that moment. Taking an award updates both the record and the red dot.
 */
#include "hall/screens/Pop_CusDetails.h"

#include "core/Collections.h"
#include "core/ExtendMethods.h"
#include "core/MString.h"
#include "data/GameDataMgr.h"
#include "data/goods/AwardHelper.h"
#include "data/goods/AwardTip.h"
#include "data/goods/Bag.h"
#include "engine/ui/Slider.h"
#include "hall/model/CustomerCfgs.h"
#include "hall/model/CustomerUserData.h"
#include "hall/model/HallRedDots.h"
#include "hall/model/SpecCustomerCfgs.h"
#include "hall/screens/RoleIntro.h"
#include "progression/model/ProgressionService.h"
#include "ui/UIMgr.h"
#include "ui/Widgets.h"
#include "ui/reddot/RedDot.h"
#include "ui/reddot/ReddotMgr.h"
#include "ui/screens/PopMgr.h"
#include "ui/widgets/ConditionTemplete.h"
#include "ui/widgets/Goods_Item.h"
#include "ui/widgets/WidgetHelpers.h"

REGISTER(Sol_CusRelationAward)
REGISTER(Pop_CusDetails)

namespace {

// Needs two entries in UnlockArgs, so it is called for goods levels only; a story level uses its
// first entry as the story to play.
GoodsItem GoodsOf(const CusRelationCfgsItem& relation) {
  return {relation.UnlockArgs.at(0), relation.UnlockArgs.at(1)};
}

}  // namespace

void Sol_CusRelationAward::Init(const Shared<CusRelationCfgsItem>& relationCfg) {
  m_RelationCfg = relationCfg;
  SetOnClick(m_UIBtn_Btn, Bind(this, &Sol_CusRelationAward::OnTap));
  m_redDot->SetTag(relationCfg->RedDotTag());
  RefreshUI();
}

bool Sol_CusRelationAward::IsStory() const {
  // Any type other than NewStory, including a text that does not parse, is handled as goods.
  return ParseEnum<ECusRelationAwardType>(m_RelationCfg->UnlockType) == ECusRelationAwardType::NewStory;
}

auto Sol_CusRelationAward::state() const -> State {
  const std::string& customerId = m_RelationCfg->FID;
  const auto record = GameDataMgr::_CustomerUserData();
  const auto reached =
      GameDataMgr::CustomerCfgs()->GetConfig(customerId)->GetReachedRelationCfg(record->GetCusLikability(customerId));
  // Levels up to the reached one are open: with level 3 reached, rows 1 to 3 pass and row 4 is
  // Locked. A customer who has reached no level has every row locked.
  if (!reached || reached->Lv < m_RelationCfg->Lv) return State::Locked;
  // Tested before the record, so a story that MarkAsTaken has recorded still answers Story and can
  // be watched again.
  if (IsStory()) return State::Story;
  return record->CheckTargetRelationLvAwardIsGet(customerId, m_RelationCfg->Lv) ? State::Claimed : State::Claimable;
}

std::string Sol_CusRelationAward::StatusText() const {
  const State now = state();
  if (now == State::Locked) return MString::Format(_ToLanguage("Pop_CusDetails_1008_F1"), m_RelationCfg->Lv);
  if (now == State::Story) return _ToLanguage("Pop_CusDetails_1009");
  return _ToLanguage(now == State::Claimed ? "Pop_CusDetails_1006" : "Pop_CusDetails_1007");
}

void Sol_CusRelationAward::RefreshUI() {
  const State now = state();
  m_KVImg_Story->SetActive(IsStory());
  m_Goods_Templete->SetActive(!IsStory());
  if (!IsStory()) m_Goods_Templete->Init(GoodsOf(*m_RelationCfg));

  // At most one of these three is on. An open story shows none of them.
  m_KVImg_Lock->SetActive(now == State::Locked);
  m_KVImg_Mask->SetActive(now == State::Claimed);
  m_KVImg_HighLight->SetActive(now == State::Claimable);
  m_KVTxt_AwardStatus->color = now == State::Claimable ? m_CanGetColor : m_OtherColor;
  m_KVTxt_AwardStatus->SetText(StatusText());
}

void Sol_CusRelationAward::OnTap() {
  const State now = state();
  if (now == State::Claimable) return ClaimGoods();
  if (now == State::Story) return WatchStory();
  // Locked and Claimed awards have nothing to give, so the tap repeats the cell's own status text
  // as a message.
  UIMgr::ShowMessageCenter(StatusText());
}

void Sol_CusRelationAward::ClaimGoods() {
  const GoodsItem award = GoodsOf(*m_RelationCfg);
  // The award is recorded as taken only after the goods were granted; if granting fails, the cell
  // stays Claimable and can be tapped again.
  if (AwardHelper::GetAward(award)) {
    MarkAsTaken();
    ShowAwardTip({award});
  }
  RefreshUI();
}

// A story stays open to the player, but is marked too: otherwise its badge would light up again and hide later awards'.
void Sol_CusRelationAward::WatchStory() {
  MarkAsTaken();
  ProgressionService::PlayStory(TextAt(m_RelationCfg->UnlockArgs, 0));
}

void Sol_CusRelationAward::MarkAsTaken() {
  // The dot is addressed by the same tag that Init gave to m_redDot.
  ReddotMgr::Instance()->MarkReddot(RedDotTypes::Setting_CusCollection_Page_Item_award, false,
                                    m_RelationCfg->RedDotTag());
  GameDataMgr::_CustomerUserData()->OnGetTargetRelationLvAward(m_RelationCfg->FID, m_RelationCfg->Lv);
}

Ref<Pop_CusDetails> Pop_CusDetails::Open(const OpenData& data) {
  return PopMgr::Instance()->Open<Pop_CusDetails>(data);
}

void Pop_CusDetails::OnOpen(const OpenData& data) {
  Base::OnOpen(data);
  m_Args = data.As<Pop_CusDetailsOpenArgs>();
}

void Pop_CusDetails::RefreshUI(const OpenData&) {
  // Args of another type leave m_Args null, and the page then stays empty.
  const bool hasRole = m_Args && m_Args->m_CusMapInfo.m_RoleCfg;
  m_Intro->SetActive(hasRole);
  // Hidden up front because DrawRelation returns early without hiding anything, and the previous
  // customer's parts would stay in view.
  m_Conditions->SetActive(false);
  m_Tran_Relation->SetActive(false);
  if (!hasRole) return;

  const CusMapInfo& customer = m_Args->m_CusMapInfo;
  std::vector<Condition> conditions;
  std::vector<std::string> features;
  // Special customers have a table of their own, with features but no relation to draw.
  if (customer.m_CusType == ECusType::SpecCus) {
    const auto row = GameDataMgr::SpecCustomerCfgs()->GetConfig(customer.m_CfgId);
    conditions = row->ComeCond;
    features = row->AffectDesIds;
  } else {
    const auto row = GameDataMgr::CustomerCfgs()->GetConfig(customer.m_CfgId);
    conditions = row->ComeCond;
    if (m_Args->m_IsUnlock) DrawRelation(*row);
  }

  if (m_Args->m_IsUnlock) {
    m_Intro->Show(*customer.m_RoleCfg, features);
  } else {
    // A customer not yet unlocked is shown as a stranger, but the conditions below are drawn all
    // the same.
    m_Intro->ShowStranger(*customer.m_RoleCfg);
  }
  m_Conditions->SetActive(!conditions.empty());
  m_Conditions->Show(conditions);
}

void Pop_CusDetails::DrawRelation(const CustomerCfgsItem& row) {
  const int likability = GameDataMgr::_CustomerUserData()->GetCusLikability(row.ID);
  const auto reached = row.GetReachedRelationCfg(likability);
  if (!reached) return;

  m_Tran_Relation->SetActive(true);
  m_KVTxt_RelationCur->SetText(MString::Format(_ToLanguage("Pop_CusDetails_1004_F1"), reached->Lv));
  const bool isTop = reached == row.GetMaxLvRelationCfg();
  const std::string heart = Bag::GetGoods(GoodsID::ID_Goodfeeling)->IconRes();
  // The share is counted from zero, not from the level's start: 30 points with an end of 120 fill
  // a quarter. The casts matter, as whole-number division would give 0 until the end is reached.
  // The top level has a full bar and a text without numbers.
  m_Sld_RelationProgress->SetValue(
      isTop ? 1 : static_cast<float>(likability) / static_cast<float>(reached->LikeabilityEnd));
  m_ImgTxt_RelationProgress->SetText(
      isTop ? MString::Format(_ToLanguage("Pop_CusDetails_1010_F1"), heart)
            : MString::Format(_ToLanguage("Pop_CusDetails_1005_F3"), heart, likability, reached->LikeabilityEnd));
  DrawAwards(row);
}

void Pop_CusDetails::DrawAwards(const CustomerCfgsItem& row) {
  // Levels with an empty UnlockType bring nothing and get no cell.
  const auto awards = _Where(row.CusRelationCfgs, [](const auto& relation) { return !relation->UnlockType.empty(); });
  // Has to precede the loop, which counts on one cell in m_AwardCells for each award.
  ShowCopies(m_Sol_CusRelationAward, m_AwardCells, awards.size());
  for (size_t i = 0; i < awards.size(); ++i) m_AwardCells[i]->Init(awards[i]);
}
