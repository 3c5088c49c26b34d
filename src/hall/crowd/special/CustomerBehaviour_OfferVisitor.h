#pragma once

#include "hall/crowd/special/CustomerBehaviour_BehavBase.h"

class SingleOffer;
class PopBase;
struct GoodsItem;

// A special customer who walks up the street and waits, however long it takes, to offer something for an ad.
class CustomerBehaviour_OfferVisitor : public CustomerBehaviour_BehavBase {
  REFLECTED(CustomerBehaviour_OfferVisitor, CustomerBehaviour_BehavBase)

 protected:
  // Language keys and a sprite.
  struct Pitch {
    const char *title, *tip, *adButton, *illustration;
  };

  virtual void OpenOffer() = 0;
  virtual void TurnToPlayer() { m_Customer->SetCurDir(EAgentDir::Left); }
  // However the popup was closed.
  virtual void OnOfferClosed();
  void OnExit() override;

  // The caller adds what is on offer, and draws the popup. After the ad `reward` runs and the popup closes.
  SingleOffer& OpenAdPopup(const Pitch& pitch, const std::string& adName, Action<> reward);
  void PlayAd(const std::string& adName, const Ref<PopBase>& popup, Action<> reward);
  static void GrantGoods(const std::vector<GoodsItem>& goods);
  void WaitForTap();
  void CountVisit();
  void OnADPopClose() { SetCurSceneSpcuCfgIDNull(); }
  void Leave();

 private:
  void SetStartPoint() override;
  void OnArriveSpecCusPoint() override;
  void StopWaiting();
  void OnClickBubble();
};
