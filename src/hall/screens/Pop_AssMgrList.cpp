/*
 * Lists the assistants in a scrolling table, one card per config row, and leads from a card to its
 * details and back. Each card watches its own assistant's seniority timer and redraws its progress
 * when called. The scroll offset is stored when the list closes, so that reopening it after the
 * details can return to the same place. Two lookups at the end pick a card by price from the live
 * cells.
 */
#include "hall/screens/Pop_AssMgrList.h"

#include "core/ExtendMethods.h"
#include "data/GameDataMgr.h"
#include "data/RunTimeDataMapMgr.h"
#include "data/observers/GameObserverMgr.h"
#include "hall/model/AssistantCfgs.h"
#include "hall/model/AssistantUserData.h"
#include "hall/model/HallRedDots.h"
#include "hall/model/RoleCfgs.h"
#include "hall/observers/AssistantObserver.h"
#include "hall/screens/Pop_AssistantDetails.h"
#include "ui/Widgets.h"
#include "ui/reddot/RedDot.h"
#include "ui/reddot/ReddotMgr.h"
#include "ui/screens/PopMgr.h"
#include "ui/screens/TopResCT.h"

REGISTER(Sol_AssMgrListCell)
REGISTER(Pop_AssMgrList)

namespace {

using Cards = std::vector<Ref<Sol_AssMgrListCell>>;

std::string ScrollKey() { return EnumName(ERunTimeDataKey::Pop_AssMgrListScrollerPos_Flot); }

// The first one on a tie.
Ref<Sol_AssMgrListCell> Cheapest(const Cards& cards, const auto& priceOf) {
  return cards.empty() ? nullptr : *std::ranges::min_element(cards, {}, priceOf);
}

}  // namespace

void Sol_AssMgrListCell::Init(const Shared<AssistantCfgsItem>& row) {
  // Has to come before assistantCfg is replaced, since the old ID is needed to unsubscribe. A cell
  // given another row would otherwise still be called for its former assistant.
  StopWatching();
  assistantCfg = row;
  m_LvUpDot->ReRegisterReddot(RedDotTypes::FBtnAssUp_Item, row->ID);
  m_NewDot->ReRegisterReddot(RedDotTypes::FBtnAssBuy_Item, row->ID);
  m_KVTxt_Name->SetText(_ToLanguage(row->JobLanID));
  m_KVImg_Icon->SetSprite(LoadSprite(ABNames::character, GameDataMgr::RoleCfgs()->GetConfig(row->RoleID)->IconRes));

  const auto observer = GameObserverMgr::Instance()->Get<AssistantObserver>();
  observer->AddSeniorityTimeOverCallBack(row->ID, Bind(this, &Sol_AssMgrListCell::RefreshProgress));
  observer->AddSeniorityTimerPerSecCallBack(row->ID, Bind(this, &Sol_AssMgrListCell::RefreshProgress));
}

void Sol_AssMgrListCell::StopWatching() {
  // A card that has not been given a row yet has nothing to remove.
  if (!assistantCfg) return;
  const auto observer = GameObserverMgr::Instance()->Get<AssistantObserver>();
  // The ID and the bound method repeat those of the registration in Init, so a change to one has
  // to be made in both.
  observer->RemoveSeniorityTimeOverCallBack(assistantCfg->ID, Bind(this, &Sol_AssMgrListCell::RefreshProgress));
  observer->RemoveSeniorityTimerPerSecCallBack(assistantCfg->ID, Bind(this, &Sol_AssMgrListCell::RefreshProgress));
}

int64_t Sol_AssMgrListCell::level() const {
  return GameDataMgr::_AssistantUserData()->GetTargetLevel(assistantCfg->ID);
}

std::optional<LevelOffer> Sol_AssMgrListCell::offer() const {
  // A level of 0 asks for row 1. Past the last row there is no offer.
  return LevelOffer::Of(assistantCfg->GetTagrtLvCfg(level() + 1));
}

int64_t Sol_AssMgrListCell::GetPrice() const {
  // A card without a row gets the highest possible price and so loses any search for the cheapest.
  // A card with no next level or no cost counts as 0. Otherwise the number is the amount of the
  // leading cost, be it money or goods.
  if (!assistantCfg) return std::numeric_limits<int64_t>::max();
  const auto next = offer();
  const auto cost = next ? next->LeadingCost() : std::nullopt;
  return cost ? cost->Count() : 0;
}

void Sol_AssMgrListCell::RefreshProgress() {
  const auto record = GameDataMgr::_AssistantUserData()->GetAssistantData(assistantCfg->ID);
  const auto next = offer();
  const int64_t secondsLeft = record->SenioritySecondsLeft();
  DrawProgress(record->lv, next, "Pop_AssMgrList_1001_F1", secondsLeft);
  // The arrow means the level can be bought right now: the assistant is owned, no wait is running,
  // and the next level exists, is unlocked and is affordable. Testing next first keeps the later
  // calls off an empty optional.
  m_Tran_UpArrow->SetActive(record->lv > 0 && secondsLeft == 0 && next && next->IsUnlocked() && next->IsAffordable());
}

Ref<Pop_AssMgrList> Pop_AssMgrList::Open() { return PopMgr::Instance()->Open<Pop_AssMgrList>(); }

void Pop_AssMgrList::Init(const OpenData&) {
  SetOnClick(m_UIBtn_Close, Bind(this, &Pop_AssMgrList::CloseAsSeen));
  m_TV_List->SetSource(this);
}

void Pop_AssMgrList::OnOpen(const OpenData& data) {
  Base::OnOpen(data);
  TopResCT::LiftAbovePopups();
}

void Pop_AssMgrList::OnClosed() {
  Base::OnClosed();
  // Runs on every close, whether by the button or by a tap on a card.
  RunTimeDataMapMgr::Instance()->SetFloat(ScrollKey(), m_TV_List->Offset());
}

Ref<Pop_AssMgrList> Pop_AssMgrList::ScrollToLastClosedPos() {
  m_TV_List->ScrollTo(RunTimeDataMapMgr::Instance()->GetFloat(ScrollKey()));
  return this;
}

int Pop_AssMgrList::GetCellCount(TableView&) { return static_cast<int>(GameDataMgr::AssistantCfgs()->datas.size()); }

void Pop_AssMgrList::SetCellData(TableView&, TableViewCell& cell) {
  // Rows come from the same list that GetCellCount measures, which keeps the index within range.
  cell.GetComponent<Sol_AssMgrListCell>()->Init(GameDataMgr::AssistantCfgs()->datas.at(cell.Index()));
}

void Pop_AssMgrList::OnCellTapped(TableView&, TableViewCell& cell) {
  const std::string id = cell.GetComponent<Sol_AssMgrListCell>()->assistantCfg->ID;
  // When the details close, a new list is opened and scrolled to the offset that the Close below
  // stores.
  Pop_AssistantDetails::Open(Common_StringArgs{id})->SetOnCloseCall([] { Open()->ScrollToLastClosedPos(); });
  Close();
}

void Pop_AssMgrList::CloseAsSeen() {
  Close();
  // Only the close button marks the assistants as seen; going to the details leaves the new marks
  // alone. Every record is cleared, but the red dot is updated only where isUnLockLook is 1.
  for (const auto& row : GameDataMgr::AssistantCfgs()->datas) {
    const auto record = GameDataMgr::_AssistantUserData()->GetAssistantData(row->ID);
    record->ClearNew();
    if (record->isUnLockLook != 1) continue;
    ReddotMgr::Instance()->MarkReddot(RedDotTypes::FBtnAssBuy_Item, record->IsShowRedDot(), row->ID);
  }
}

Ref<Sol_AssMgrListCell> Pop_AssMgrList::GetMinPriceItem(bool isRecruit) const {
  Cards cards = m_TV_List->LiveCells<Sol_AssMgrListCell>();
  // True keeps cards with a level above 0, false those still at level 0. Cards without a next
  // level are dropped either way, so reading the offer's price below is valid.
  std::erase_if(cards, [&](const auto& card) { return (card->level() > 0) != isRecruit || !card->offer(); });
  return Cheapest(cards, [](const auto& card) { return card->offer()->price; });
}

Ref<Sol_AssMgrListCell> Pop_AssMgrList::GetGuideAss() const {
  Cards cards = m_TV_List->LiveCells<Sol_AssMgrListCell>();
  std::erase_if(cards, [](const auto& card) { return !card->offer(); });
  // Unlike GetMinPriceItem, this ignores whether the assistant is owned and compares the leading
  // cost instead of the money price. It returns null when no card has an offer.
  return Cheapest(cards, [](const auto& card) { return card->GetPrice(); });
}
