/*
 * Shows the facilities of one tab as cards and leads from a card to its details and back. The open
 * tab decides which rows are listed and under which key the scroll offset is stored. Switching
 * tabs or closing stores the offset, and ScrollToLastClosedPos brings it back once the rows are
 * loaded. The cards redraw themselves on delivery events and once a second while a delivery runs.
 */
#include "hall/screens/Pop_EquipMgrList.h"

#include "core/Collections.h"
#include "core/ExtendMethods.h"
#include "core/MEventCentre.h"
#include "core/NamedRoutines.h"
#include "data/GameDataMgr.h"
#include "data/RunTimeDataMapMgr.h"
#include "hall/model/HallEvents.h"
#include "hall/model/HallRedDots.h"
#include "hall/model/ViewEquipUserData.h"
#include "hall/screens/Pop_ViewEquipDetails.h"
#include "ui/Widgets.h"
#include "ui/reddot/RedDot.h"
#include "ui/screens/PopMgr.h"
#include "ui/screens/TopResCT.h"
#include "ui/widgets/TableBtnsGroup.h"

REGISTER(Sol_EquipMgrListCell)
REGISTER(Pop_EquipMgrList)

namespace {
constexpr int kHallTab = 0, kStreetTab = 1;
}

void Sol_EquipMgrListCell::Init(const Shared<ViewEquipCfgsItem>& row) {
  using namespace RedDotTypes;
  equipCfg = row;
  // Both dots are registered anew for the row's ID, since a cell is bound to whichever row the
  // table hands it.
  m_LvUpDot->ReRegisterReddot(row->IsOutside() ? FBtnEquipUp_outside_LvUp : FBtnEquipUp_In_LvUp, row->ID);
  m_NewDot->ReRegisterReddot(row->IsOutside() ? FBtnEquipNew_outside_Item : FBtnEquipNew_In_Item, row->ID);
  RefreshUI();
}

void Sol_EquipMgrListCell::OnEnabled() {
  MEventCentre::AddListener(this, MEventType::OnViewEquipDeliverStatusChangedArgs,
                            Bind(this, &Sol_EquipMgrListCell::OnDeliveryChanged));
}

void Sol_EquipMgrListCell::OnDisabled() { MEventCentre::RemoveListener(this); }

void Sol_EquipMgrListCell::OnDeliveryChanged(const OnCommonStringArgs& facility) {
  // Listening starts when the cell is enabled, which does not depend on Init, so equipCfg may
  // still be empty here. Events about other facilities are ignored.
  if (equipCfg && facility.msg == equipCfg->ID) RefreshUI();
}

void Sol_EquipMgrListCell::RefreshUI() {
  const auto entry = GameDataMgr::_ViewEquipUserData()->GetEquipData(equipCfg->ID);
  // Either row may be missing. At level 0 without a row of its own, name and icon come from level
  // 1; at the top level next is empty and the current row is used.
  const auto current = equipCfg->GetTargetLvCfg(entry->lv()), next = equipCfg->GetTargetLvCfg(entry->lv() + 1);
  if (const auto look = current ? current : next) {
    m_KVTxt_Name->SetText(_ToLanguage(look->NameID));
    m_KVImg_Icon->SetSprite(LoadSprite(ABNames::equip, look->ItemIcon));
  }

  const int64_t secondsLeft = entry->DeliverSecondsLeft();
  DrawProgress(entry->lv(), LevelOffer::Of(next), "Pop_EquipMgrList_1004_F1", secondsLeft);
  // Each refresh books the next one, so the chain ends by itself: with 3 seconds left the card is
  // redrawn at about 2, 1 and 0, and the pass that finds 0 books nothing more.
  if (secondsLeft > 0) StartRoutine("Countdown", CallAfterSeconds(1, Bind(this, &Sol_EquipMgrListCell::RefreshUI)));
}

Ref<Pop_EquipMgrList> Pop_EquipMgrList::Open(const OpenData& data) {
  return PopMgr::Instance()->Open<Pop_EquipMgrList>(data);
}

void Pop_EquipMgrList::Init(const OpenData&) {
  SetOnClick(m_UIBtn_Close, Bind(this, &Pop_EquipMgrList::Close));
  m_Tabs->onValueChanged.Add(Bind(this, &Pop_EquipMgrList::SwitchTab));
  m_TV_List->SetSource(this);
}

void Pop_EquipMgrList::OnOpen(const OpenData& data) {
  Base::OnOpen(data);
  TopResCT::LiftAbovePopups();
  // Without arguments the tab stays as it was.
  if (const auto args = data.As<Pop_EquipMgrListOpenArgs>()) openTab = args->m_OpenTab;
}

void Pop_EquipMgrList::RefreshUI(const OpenData&) {
  // Cell indexes refer to this filtered list, in SetCellData as in OnCellTapped, so it must be
  // rebuilt before the table reloads.
  m_TargetEquipCfgL = _Where(GameDataMgr::ViewEquipCfgs()->GetEquipByView(openTab),
                             [](const auto& row) { return row->IsShowEquip == 1; });
  // SwitchTab itself ends up here, so this selection must not raise onValueChanged, or the two
  // would keep calling each other.
  m_Tabs->SelectIndex(openTab == EViewEquipType::TravelHall ? kHallTab : kStreetTab, false);
  m_TV_List->Reload();
}

void Pop_EquipMgrList::OnClosed() {
  Base::OnClosed();
  KeepScrollPosition();
}

void Pop_EquipMgrList::SwitchTab(int index) {
  // The offset must be stored before openTab changes, because ScrollKey is built from openTab;
  // otherwise the old tab's offset would land under the new tab's key. Scrolling comes last, since
  // the offset belongs to the new tab's rows.
  KeepScrollPosition();
  openTab = index == kHallTab ? EViewEquipType::TravelHall : EViewEquipType::Outside;
  RefreshUI();
  ScrollToLastClosedPos();
}

void Pop_EquipMgrList::SetCellData(TableView&, TableViewCell& cell) {
  cell.GetComponent<Sol_EquipMgrListCell>()->Init(m_TargetEquipCfgL.at(cell.Index()));
}

void Pop_EquipMgrList::OnCellTapped(TableView&, TableViewCell& cell) {
  // The tab is copied, not read through this popup, which is closed by the time the details call
  // back. Its own Close stores the offset that the reopened list then scrolls to.
  const auto comeBack = [tab = openTab] { Open(Pop_EquipMgrListOpenArgs{tab})->ScrollToLastClosedPos(); };
  Pop_ViewEquipDetails::Open(Common_StringArgs{m_TargetEquipCfgL.at(cell.Index())->ID})->SetOnCloseCall(comeBack);
  Close();
}

Ref<Sol_EquipMgrListCell> Pop_EquipMgrList::FindCell(const std::string& facilityId) const {
  for (const auto& cell : m_TV_List->LiveCells<Sol_EquipMgrListCell>()) {
    if (cell->equipCfg->ID == facilityId) return cell;
  }
  return nullptr;
}

std::string Pop_EquipMgrList::ScrollKey() const {
  return EnumName(openTab == EViewEquipType::TravelHall ? ERunTimeDataKey::Pop_EquipMgrListScrollerPos_TravelHall_Flot
                                                        : ERunTimeDataKey::Pop_EquipMgrListScrollerPos_Outside_Flot);
}

void Pop_EquipMgrList::KeepScrollPosition() const {
  RunTimeDataMapMgr::Instance()->SetFloat(ScrollKey(), m_TV_List->Offset());
}

Ref<Pop_EquipMgrList> Pop_EquipMgrList::ScrollToLastClosedPos() {
  m_TV_List->ScrollTo(RunTimeDataMapMgr::Instance()->GetFloat(ScrollKey()));
  return this;
}
