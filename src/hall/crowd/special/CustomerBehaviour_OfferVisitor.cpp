/*
 * Handles a visitor who waits on the street with an offer. Arrival sets up the tap targets, a tap
 * opens the subclass's popup through OpenOffer, and the popup leads either to an ad and its reward
 * or straight to closing. Closing ends in OnOfferClosed, which sends the visitor away and counts
 * the visit whether or not the ad was watched.
 */
#include "hall/crowd/special/CustomerBehaviour_OfferVisitor.h"

#include "characters/model/CharacterEvents.h"
#include "core/MEventCentre.h"
#include "data/goods/AwardHelper.h"
#include "data/goods/AwardTip.h"
#include "hall/crowd/special/SpecialCustomerObserver.h"
#include "hall/model/DailySpCusUserDataArgs.h"
#include "hall/scene/street/Slot_ViewMain_SpawnCharacter.h"
#include "store/model/AdsPlayMgr.h"
#include "store/model/StoreDialogs.h"
#include "ui/screens/PopBase.h"

REGISTER(CustomerBehaviour_OfferVisitor)

void CustomerBehaviour_OfferVisitor::SetStartPoint() {
  m_Customer->SetCurView(EGameView::View_Main);
  const auto street = RequireStreet();
  if (!street) return;
  m_Customer->SetTargetStartPos(street->RandomGetRightPoint(), StreetLayer());
  m_Customer->AddDestination(street->tiktokPoint()->Position(), Bind(this, &Self::OnArriveSpecCusPoint));
}

void CustomerBehaviour_OfferVisitor::OnArriveSpecCusPoint() {
  SpcuCome();
  TurnToPlayer();
  WaitForTap();
}

void CustomerBehaviour_OfferVisitor::WaitForTap() {
  // The body and the bubble share one handler, so StopWaiting has to take both away.
  m_Customer->AddTapArea(Bind(this, &Self::OnClickBubble));
  m_Customer->bubblesNode()->ShowExclamation_Bubble(Bind(this, &Self::OnClickBubble));
}

void CustomerBehaviour_OfferVisitor::StopWaiting() {
  m_Customer->RemoveTapArea();
  m_Customer->HideCusBubble();
}

void CustomerBehaviour_OfferVisitor::OnClickBubble() {
  // Done before the popup opens, so that a second tap cannot open another one.
  StopWaiting();
  OpenOffer();
}

SingleOffer& CustomerBehaviour_OfferVisitor::OpenAdPopup(const Pitch& pitch, const std::string& adName,
                                                         Action<> reward) {
  return StoreDialogs::OpenSingleOffer()
      ->SetTitle(pitch.title)
      .SetTip(pitch.tip)
      .SetAdBtnTxt(pitch.adButton)
      .SetIllustrationsSprite(ABNames::ui, pitch.illustration)
      .SetAdClickCallBack(
          Bind(this, [=, this](Ref<SingleOffer> popup) { PlayAd(adName, popup.As<PopBase>(), reward); }))
      .SetOnCloseCallBack(Bind(this, [this](Ref<SingleOffer>) { OnOfferClosed(); }));
}

void CustomerBehaviour_OfferVisitor::PlayAd(const std::string& adName, const Ref<PopBase>& popup, Action<> reward) {
  const auto onWatched = [=, this] {
    // The exchange sets the flag and returns its old value, so the reward is paid on the first
    // completed ad and a repeated callback returns here. The flag is also set before the popup
    // closes, and the visitor therefore leaves with the words for an accepted offer.
    if (std::exchange(m_SpcuIsSucc, true)) return;
    reward();
    MEventCentre::Broadcast(MEventType::OnAgreeBuffSpcuCountChanged_NoArgs);
    if (popup) popup->Close();
  };
  AdsPlayMgr::Reward()->Play(Keep(this, onWatched), adName);
}

void CustomerBehaviour_OfferVisitor::GrantGoods(const std::vector<GoodsItem>& goods) {
  AwardHelper::GetAwards(goods);
  ShowAwardTip(goods);
}

void CustomerBehaviour_OfferVisitor::OnOfferClosed() {
  // A visitor already on his way out is not counted or sent off a second time.
  if (m_SpcuStatus == ESpcuStatus::Leave) return;
  StopWaiting();
  Leave();
  CountVisit();
}

void CustomerBehaviour_OfferVisitor::CountVisit() {
  SpecialCustomerObserver::Today()->AddSpCusComeCount(m_SpecCusCfgsItem->ID, 1);
  OnADPopClose();
}

void CustomerBehaviour_OfferVisitor::Leave() {
  OnSpcuLeave();
  const auto street = RequireStreet();
  // Without a street RequireStreet has disposed of him already; otherwise that happens at the end
  // of the walk.
  if (street) m_Customer->ChangeTargetPos(street->RandomGetRightPoint(), Bind(m_Customer, &CustomerNode::Dispose));
}

void CustomerBehaviour_OfferVisitor::OnExit() {
  Base::OnExit();
  SpecialCustomerObserver::Instance()->EndBuffVisit();
}
