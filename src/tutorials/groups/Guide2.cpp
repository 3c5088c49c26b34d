#include "data/unlocks/SystemUnlockHelper.h"
#include "hall/hud/FBtn_Double.h"
#include "hall/model/HallEvents.h"
#include "platform/analytics/MStatistics.h"
#include "store/screens/Pop_CommonSingleAD.h"
#include "tutorials/groups/FeatureGuide.h"

// Introduces double income. The first time is free: the offer plays no ad while this tutorial runs.
class Guide2 : public FeatureGuide {
  COMPONENT(Guide2, FeatureGuide)

 private:
  static constexpr float kOfferOpenSeconds = 0.2f;

  void ListenForTrigger() override { TriggerOn<OnEquipLvChangeArgs>(MEventType::OnViewEquipLvChangeArgs); }
  bool IsGateOpen() const override { return SystemUnlockHelper::CheckIsUnlock("DoubleFunc"); }
  bool IsReady() const override { return static_cast<bool>(FBtn_Double::Instance()); }
  Routine IStart() override;
};

REGISTER(Guide2)

Routine Guide2::IStart() {
  PopMgr::Instance()->CloseAll();
  co_await IShowCharacterIfNeed("cguide_2001");
  ShowGuideText("cguide_2001");
  // A player who closes the offer as fast as it opens is pointed at the button again.
  Ref<Pop_CommonSingleAD> offer;
  while (!offer) {
    co_await IWaitUntilClickButton(FBtn_Double::Instance()->_Button);
    co_await ExpectPopup<Pop_CommonSingleAD>();
    offer = PopMgr::Instance()->Find<Pop_CommonSingleAD>();
    offer->SetAdBtnTxt("免费").RefreshUI();
    co_await WaitSeconds(kOfferOpenSeconds);
    if (offer && !offer->IsActiveAndEnabled()) offer = nullptr;
  }
  co_await IWaitUntilClickButton(offer->m_UIBtn_ADGet);

  MStatistics::OnTutorial("GuideReportID_22");
  co_await IShowCharacterIfNeed("cguide_2002");
}
