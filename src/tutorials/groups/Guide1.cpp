#include <algorithm>

#include "characters/factories/CustomerFactory.h"
#include "characters/factories/GameFactoryMgr.h"
#include "core/ExtendMethods.h"
#include "core/GameAccel.h"
#include "core/MEventCentre.h"
#include "core/MString.h"
#include "data/DataEvents.h"
#include "data/GameDataMgr.h"
#include "data/goods/GoodsID.h"
#include "data/observers/GameObserverMgr.h"
#include "data/player/TempUserData.h"
#include "engine/input/Input.h"
#include "engine/input/SceneSelectable.h"
#include "hall/crowd/customers/CustomerBehaviour_GoToHallDesk.h"
#include "hall/crowd/customers/CustomerBehaviour_OutSideWander.h"
#include "hall/crowd/special/SpecialCustomerObserver.h"
#include "hall/hud/FBtn_Speed.h"
#include "hall/hud/FBtn_ViewEquip.h"
#include "hall/model/CustomerCfgs.h"
#include "hall/model/TALvUserData.h"
#include "hall/model/ViewEquipCfgs.h"
#include "hall/model/ViewEquipUserData.h"
#include "hall/scene/hall/Slot_ViewHall_Desk.h"
#include "hall/scene/hall/View_Hall.h"
#include "hall/scene/street/Slot_ViewMain_TravelWall.h"
#include "hall/screens/Pop_EquipMgrList.h"
#include "hall/screens/Pop_ViewEquipDetails.h"
#include "hud/SceneSwitchButtons.h"
#include "hud/Window_Main.h"
#include "progression/hud/FBtn_TutorialMission.h"
#include "progression/observers/SpecialMissionObserver.h"
#include "tutorials/BaseGuidePoint.h"
#include "tutorials/GuideManager.h"
#include "tutorials/PlayedPast.h"
#include "tutorials/mask/GuideMask.h"
#include "tutorials/model/GuideCfgs.h"
#include "tutorials/tips/GuideHandTips.h"
#include "ui/scene/BaseSceneNode.h"
#include "ui/views/ViewMgr.h"
#include "ui/widgets/PriceBtnTpl.h"

// The first minutes: sweep the hall, buy a plant, serve a customer, hand out a leaflet, open the missions. When the
// game is left half way it starts over, without the sweeping and the buying that are done.
class Guide1 : public BaseGuidePoint {
  COMPONENT(Guide1, BaseGuidePoint)

 public:
  // For a save whose tutorials' record was lost. The first minutes are behind an agency that has gone up a level.
  static bool IsPlayedPast();

 public:
  void OnLeaveForNextGuide() override;

 private:
  Routine OnStartGuide_Loop() override;
  Routine IHandleRubbish();
  Routine IBuyDec();
  Routine IWaitUntilClickItem(std::string itemID, std::string hint);
  Routine IWaitUntilClickUse(std::string hint);
  Routine IWaitClickBubble();
  Routine IPauseTime();
  Routine IClickAccelUntilCompleteGame();
  Routine IGetDeskAward();
  Routine GoToStreet();
  Routine IClickCus();
  void OnBagChanged(const OnBagGoodsItemCountChangedArgs& change);
  Routine OpenMissions();

  Ref<CustomerNode> cusNode;
  bool m_IsLeafletHandedOut = false;
  // The last details were closed before their buy button was tapped.
  bool m_IsClosedUnbought = false;
};

REGISTER(Guide1)

const PlayedPast kGuide1PlayedPast(GuideGroupType::Guide01, &Guide1::IsPlayedPast);

bool Guide1::IsPlayedPast() { return GameDataMgr::_TALvUserData()->lv() >= 2; }

namespace {

constexpr const char* kPurchaseRow = "cguide_1005";
constexpr int kCellHint = 1, kBuyHint = 2;
constexpr float kSettleSeconds = 0.3f;
constexpr float kBriskHall = 1.5f, kSecondsBeforeStandstill = 1.5f;
constexpr int kPassersBy = 8;
constexpr float kTapsPerPasserBy = 1.8f, kSecondsBetweenPassersBy = 2;
constexpr Vector2 kHandAbove{0, 0.5f};

std::string DrawCustomerId() { return GameDataMgr::CustomerCfgs()->RandomGetAMeetComeCondCusByRelationLv()->ID; }

void SpawnPasserBy() { GameFactoryMgr::CustomerFactory->SpawnWanderCus_Main(DrawCustomerId()); }

void SetArrivalsPaused(bool paused) {
  ViewMgr::Instance()->FindSlot_Hall(ESlotViewHall::Entry)->SetPause(paused);
  ViewMgr::Instance()->FindSlot_Main(ESlotViewMain::SpawnCharacter)->SetPause(paused);
}

void PauseCus() {
  SetArrivalsPaused(true);
  SpecialCustomerObserver::Instance()->StopSpCusTimer();
  GameObserverMgr::Instance()->Get<SpecialMissionObserver>()->Clear();
}

void ResumeCus() {
  SpecialCustomerObserver::Instance()->StartSpCusTimer();
  GameObserverMgr::Instance()->Get<SpecialMissionObserver>()->TryStartRepeatCheck();
  SetArrivalsPaused(false);
}

// Shuts the HUD and the agency's door.
void KeepPlayerInStreet(bool keep) {
  keep ? Window_Main::CloseAllBtnTouch() : Window_Main::OpenAllBtnTouch();
  const auto wall = ViewMgr::Instance()->FindSlot_Main<Slot_ViewMain_TravelWall>(ESlotViewMain::TravelWall1);
  if (wall) wall->entryTravelHallSelect()->SetEnabled(!keep);
}

}  // namespace

Routine Guide1::OnStartGuide_Loop() {
  // A press that began before the mask came up still lands where it began, on the HUD's Street button for one; a
  // quick player may have left the hall already. The first minutes are the hall's.
  co_await WaitWhile(&Input::HasFinger);
  PopMgr::Instance()->CloseAll();
  BaseSceneNode::FocusView(EGameView::View_Hall);
  PauseCus();
  if (GameDataMgr::_TempUserData()->GetLong("Void0_Item") != 0) {
    co_await IShowCharacterIfNeed("cguide_1001_1");
  } else {
    co_await IShowCharacterIfNeed("cguide_1001");
    co_await IHandleRubbish();
  }

  const auto keepCustomer = Bind(this, [this](const Ref<CustomerNode>& customer) { cusNode = customer; });
  GameFactoryMgr::CustomerFactory->SpawnTravelCus_Hall(DrawCustomerId(), keepCustomer);
  co_await IBuyDec();
  GameAccel::SetTravelHallTimeScale(kBriskHall);
  co_await IShowCharacterIfNeed("cguide_1006");
  co_await IWaitClickBubble();
  co_await IPauseTime();
  co_await IClickAccelUntilCompleteGame();
  co_await IShowCharacterIfNeed("cguide_1009");

  ResumeCus();
  for (int i = 0; i < kPassersBy; ++i) SpawnPasserBy();
  co_await IGetDeskAward();
  co_await GoToStreet();
  co_await IClickCus();
  co_await OpenMissions();
  SetNext();
}

void Guide1::OnLeaveForNextGuide() {
  Base::OnLeaveForNextGuide();
  MEventCentre::RemoveListener(this);
  GameAccel::SetTravelHallTimeScale(1);
  KeepPlayerInStreet(false);
  ResumeCus();
}

Routine Guide1::IHandleRubbish() {
  const auto heap = [](const char* name) {
    return ViewMgr::Instance()->Find<View_Hall>()->node()->FindDescendant(name)->GetComponent<SceneSelectable>();
  };
  co_await IShowCharacterIfNeed("cguide_1002");
  co_await IWaitUntilClickButton(heap("Guide_Rubbish_2"), "cguide_1002");
  co_await IShowCharacterIfNeed("cguide_1003");
  co_await IWaitUntilClickButton(heap("Guide_Rubbish_1"), "cguide_1003");
}

Routine Guide1::IBuyDec() {
  const std::vector<std::string> facilities = FindConfig(kPurchaseRow)->Values;
  const auto isOwned = [](const std::string& id) { return GameDataMgr::_ViewEquipUserData()->IsUsed(id); };
  if (isOwned(facilities.at(0))) co_return;
  co_await IShowCharacterIfNeed("cguide_1004");
  // The list opens on the tab of the view shown, and the plant is the hall's.
  BaseSceneNode::FocusView(EGameView::View_Hall);
  // The developer's panel can hide the whole HUD.
  co_await Expect("the facilities button", [] { return static_cast<bool>(FBtn_ViewEquip::Instance()); });
  co_await IWaitUntilClickButton(FBtn_ViewEquip::Instance()->_Button, kPurchaseRow);
  co_await ExpectPopup<Pop_EquipMgrList>();

  if (std::ranges::any_of(facilities, isOwned)) {
    co_await IWaitUntilClickButton(PopMgr::Instance()->Find<Pop_EquipMgrList>()->m_UIBtn_Close);
    co_return;
  }
  const std::string cellHint = HintOf(kPurchaseRow, kCellHint), buyHint = HintOf(kPurchaseRow, kBuyHint);
  // A player who closes the details before buying is led to the card again.
  for (const std::string& id : facilities) {
    do {
      co_await IWaitUntilClickItem(id, cellHint);
      co_await IWaitUntilClickUse(buyHint.empty() ? cellHint : buyHint);
    } while (!isOwned(id) && m_IsClosedUnbought);
  }
}

Routine Guide1::IWaitUntilClickItem(std::string itemID, std::string hint) {
  const auto isItemOpen = [itemID] {
    const Ref<Pop_ViewEquipDetails> details = PopMgr::Instance()->FindActive<Pop_ViewEquipDetails>();
    return details && details->equipId() == itemID;
  };
  // The player may close the list as fast as it opens, or tap a card before the hand comes: the list then opens
  // again, and another facility's details make way for it.
  const auto shownList = [] {
    if (const Ref<Pop_ViewEquipDetails> other = PopMgr::Instance()->FindActive<Pop_ViewEquipDetails>()) {
      other->SetOnCloseCall({})->Close();
      return Ref<Pop_EquipMgrList>();
    }
    const Ref<Pop_EquipMgrList> shown = PopMgr::Instance()->FindActive<Pop_EquipMgrList>();
    return shown ? shown : Pop_EquipMgrList::Open(Pop_EquipMgrListOpenArgs{EViewEquipType::TravelHall});
  };
  while (!isItemOpen()) {
    Ref<Pop_EquipMgrList> list = shownList();
    co_await WaitSeconds(kSettleSeconds);
    co_await Expect("the card of " + itemID, [&list, shownList, isItemOpen, itemID] {
      if (isItemOpen()) return true;
      if (!list || !list->IsActiveAndEnabled()) list = shownList();
      return list && list->IsActiveAndEnabled() && list->FindCell(itemID);
    });
    if (isItemOpen()) break;

    const Ref<Sol_EquipMgrListCell> cell = list->FindCell(itemID);
    const Ref<Node> card = cell->node();
    const std::string name = _ToLanguage(cell->equipCfg->GetTargetLvCfg(1)->NameID);
    SetFocusOn(card, card, {}, MString::Format(_ToLanguage(hint), name));
    co_await WaitUntil([card, isItemOpen] { return isItemOpen() || !card || !card->ActiveInHierarchy(); });
    SetFocusOff(card);
  }
}

Routine Guide1::IWaitUntilClickUse(std::string hint) {
  m_IsClosedUnbought = true;
  const Ref<Pop_ViewEquipDetails> shown = PopMgr::Instance()->FindActive<Pop_ViewEquipDetails>();
  if (!shown) co_return;
  const auto details = shown->SetOnCloseCall({});
  co_await WaitSeconds(kSettleSeconds);
  if (!details || !details->IsActiveAndEnabled()) co_return;
  // The whole popup stands above the shade, so that it reads as the one to use; the hand shows where.
  const Ref<Node> area = details->m_Tran_BuyOrUpLv, popup = details->node();
  SetFocusOn(popup, area, {}, hint);
  // Details closed unbought count as done here; the purchase step then starts again from the card.
  co_await IWaitUntilClickButton(details->m_PriceBtn_BuyOrUpLv->m_Btn, "", {0, true, true});
  m_IsClosedUnbought = !details || !details->IsActiveAndEnabled();
  SetFocusOff(popup);
  PopMgr::Instance()->CloseAll();
}

Routine Guide1::IWaitClickBubble() {
  SetGuideText("LanWhite_1002");
  co_await Expect("the first customer", [this] { return static_cast<bool>(cusNode); });
  while (cusNode && cusNode->CurCusBubbleType() != ECus_BubblesType::SignBubble) co_await NextFrame();
  HideGuideText();
  co_await IShowCharacterIfNeed("cguide_1007");
  if (!cusNode) co_return;  // A salesman has served them already.

  const Ref<Cus_Bubbles> bubbles = cusNode->bubblesNode();
  if (!bubbles->m_SignSelect->IsActiveAndEnabled()) co_return;
  const Ref<Node> holder = bubbles->node()->Parent();
  SetGuideText("LanWhite_1003");
  SetHighlight(holder, true);
  co_await IWaitUntilClickButton(bubbles->m_SignSelect, "", kHandAbove);
  SetHighlight(holder, false);
}

Routine Guide1::IPauseTime() {
  co_await WaitSeconds(kSecondsBeforeStandstill);
  GameAccel::SetTravelHallTimeScale(0);
  co_await IShowCharacterIfNeed("cguide_1008");
}

Routine Guide1::IClickAccelUntilCompleteGame() {
  const Ref<FBtn_Speed> hurry = FBtn_Speed::Instance();
  SetFocusOn(hurry->node(), hurry->node(), {}, "LanWhite_1004");
  co_await WaitUntil([customer = cusNode] {
    if (!customer) return true;
    const auto atDesk = customer->GetBehaviour<CustomerBehaviour_GoToHallDesk>();
    return !atDesk->isActive || atDesk->goSignStatus == ECusGoToHallDeskSignStatus::End;
  });
  hurry->UpButton();
  SetFocusOff(hurry->node());
}

Routine Guide1::IGetDeskAward() {
  const auto desk = ViewMgr::Instance()->FindSlot_Hall<Slot_ViewHall_Desk>(ESlotViewHall::Desk1);
  const Ref<Node> money = desk->earnPoint()->node();
  SetFocusOn(money, money, {}, "LanWhite_1005");
  co_await IWaitUntilClickButton(desk->earnSelect());
  SetFocusOff(money);
}

Routine Guide1::GoToStreet() {
  co_await IShowCharacterIfNeed("cguide_1010");
  SetGuideText("LanWhite_1006");
  co_await IWaitUntilClickButton(FBtn_OutSide::Instance()->_Button);
  GameFactoryMgr::CustomerFactory->SpawnTravelCus_Hall(DrawCustomerId());
  co_await IShowCharacterIfNeed("cguide_1011");
}

Routine Guide1::IClickCus() {
  const Ref<GuideManager> manager = GuideManager::Instance();
  SetGuideText("LanWhite_1007");
  KeepPlayerInStreet(true);
  m_IsLeafletHandedOut = false;
  MEventCentre::RemoveListener(this);
  MEventCentre::AddListener(this, MEventType::OnBagGoodsItemCountChangedArgs, Bind(this, &Guide1::OnBagChanged));
  manager->_Mask()->ToggleMaskVisible(false);

  float secondsAlone = 0;
  while (!m_IsLeafletHandedOut) {
    // The marker of a waiting customer leads into the hall, from where the shut HUD offers no way back.
    BaseSceneNode::FocusView(EGameView::View_Main);
    if (const auto passerBy = CustomerBehaviour_OutSideWander::FindNearestStroller(); !passerBy) {
      secondsAlone += Time::DeltaTime();
    } else if (!manager->IsHandTipShowing()) {
      manager->HandTips()->ShowHandTipsTraceQuick(passerBy->node(), Vector3(kHandAbove, 0), kTapsPerPasserBy);
    }
    // A slow reader has let them all walk by.
    if (secondsAlone > kSecondsBetweenPassersBy) {
      secondsAlone = 0;
      SpawnPasserBy();
    }
    co_await NextFrame();
  }

  MEventCentre::RemoveListener(this);
  SetFocusOff();
  manager->_Mask()->ToggleMaskVisible(true);
  KeepPlayerInStreet(false);
}

void Guide1::OnBagChanged(const OnBagGoodsItemCountChangedArgs& change) {
  if (change.id == GoodsID::ID_Leaflet && change.now < change.pre) m_IsLeafletHandedOut = true;
}

Routine Guide1::OpenMissions() {
  co_await IShowCharacterIfNeed("cguide_1013");
  SetGuideText("LanWhite_1008");
  co_await IWaitUntilClickButton(FBtn_TutorialMission::Instance()->_Button);
}
