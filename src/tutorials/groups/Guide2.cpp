#include "data/unlocks/SystemUnlockHelper.h"
#include "hall/hud/FBtn_Double.h"
#include "hall/model/HallEvents.h"
#include "platform/analytics/MStatistics.h"
#include "store/screens/Pop_CommonSingleAD.h"
#include "tutorials/PlayedPast.h"
#include "tutorials/groups/FeatureGuide.h"

// Introduces double income. The first time is free: the offer plays no ad while this tutorial runs.
class Guide2 : public FeatureGuide {
  COMPONENT(Guide2, FeatureGuide)

 public:
  // For a save whose tutorials' record was lost. Its feature opens at once; a save in which it is open has had it.
  static bool IsPlayedPast();

 private:
  static constexpr float kOfferOpenSeconds = 0.2f;

  void ListenForTrigger() override { TriggerOn<OnEquipLvChangeArgs>(MEventType::OnViewEquipLvChangeArgs); }
  bool IsGateOpen() const override { return SystemUnlockHelper::CheckIsUnlock("DoubleFunc"); }
  bool IsReady() const override { return static_cast<bool>(FBtn_Double::Instance()); }
  Routine IStart() override;

  bool m_IsTaken = false;
};

REGISTER(Guide2)

const PlayedPast kGuide2PlayedPast(GuideGroupType::Guide02, &Guide2::IsPlayedPast);

bool Guide2::IsPlayedPast() { return SystemUnlockHelper::CheckIsUnlock("DoubleFunc"); }

Routine Guide2::IStart() {
  PopMgr::Instance()->CloseAll();
  co_await IShowCharacterIfNeed("cguide_2001");
  ShowGuideText("cguide_2001");
  // A player who closes the offer without taking it is pointed at the button again.
  for (m_IsTaken = false; !m_IsTaken;) {
    co_await IWaitUntilClickButton(ButtonOf(FBtn_Double::Instance()));
    co_await ExpectPopup<Pop_CommonSingleAD>();
    const Ref<Pop_CommonSingleAD> offer = PopMgr::Instance()->Find<Pop_CommonSingleAD>();
    offer->SetAdBtnTxt("免费").RefreshUI();
    offer->m_UIBtn_ADGet->onClick.Add(Bind(this, [this] { m_IsTaken = true; }));
    co_await WaitSeconds(kOfferOpenSeconds);
    if (offer && offer->IsActiveAndEnabled()) {
      co_await IWaitUntilClickButton(offer->m_UIBtn_ADGet, "", {.completeIfInvisible = true});
    }
  }

  MStatistics::OnTutorial("GuideReportID_22");
  co_await IShowCharacterIfNeed("cguide_2002");
}
