#include "data/unlocks/SystemUnlockHelper.h"
#include "hall/hud/FBtn_Ass.h"
#include "hall/model/HallEvents.h"
#include "hall/screens/Pop_AssMgrList.h"
#include "hall/screens/Pop_AssistantDetails.h"
#include "platform/analytics/MStatistics.h"
#include "tutorials/PlayedPast.h"
#include "tutorials/groups/FeatureGuide.h"
#include "ui/scene/BaseSceneNode.h"
#include "ui/widgets/PriceBtnTpl.h"

// Introduces the staff, and has the player hire the cheapest. It goes on even when the money is not there.
class Guide5 : public FeatureGuide {
  COMPONENT(Guide5, FeatureGuide)

 public:
  // For a save whose tutorials' record was lost. Its feature opens at once; a save in which it is open has had it.
  static bool IsPlayedPast();

 private:
  static constexpr float kSettleSeconds = 0.3f;

  void ListenForTrigger() override { TriggerOn<OnEquipLvChangeArgs>(MEventType::OnViewEquipLvChangeArgs); }
  bool IsGateOpen() const override { return SystemUnlockHelper::CheckIsUnlock("FBtn_Ass"); }
  bool IsReady() const override { return static_cast<bool>(FBtn_Ass::Instance()); }
  Routine IStart() override;
};

REGISTER(Guide5)

const PlayedPast kGuide5PlayedPast(GuideGroupType::Guide05, &Guide5::IsPlayedPast);

bool Guide5::IsPlayedPast() { return SystemUnlockHelper::CheckIsUnlock("FBtn_Ass"); }

Routine Guide5::IStart() {
  const Ref<PopMgr> popups = PopMgr::Instance();
  popups->CloseAll();
  co_await IShowCharacterIfNeed("cguide_5001");
  ShowGuideText("cguide_5001");
  co_await IWaitUntilClickButton(ButtonOf(FBtn_Ass::Instance()));

  co_await ExpectPopup<Pop_AssMgrList>();
  co_await IShowCharacterIfNeed("cguide_5002");
  co_await WaitSeconds(kSettleSeconds);
  // An agency whose staff are all at their top level has no card to show.
  const Ref<Pop_AssMgrList> list = popups->Find<Pop_AssMgrList>();
  const Ref<Sol_AssMgrListCell> card = list ? list->GetGuideAss() : nullptr;
  co_await IWaitUntilClickButton(card ? card->m_UIBtn : nullptr);

  co_await ExpectPopup<Pop_AssistantDetails>();
  co_await WaitSeconds(kSettleSeconds);
  // While the assistant gains the seniority for its next level, the details show no price to tap.
  const Ref<Pop_AssistantDetails> details = popups->Find<Pop_AssistantDetails>();
  if (details && details->m_PriceBtn_Tpl->node()->ActiveInHierarchy()) {
    co_await IWaitUntilClickButton(details->m_PriceBtn_Tpl->m_Btn);
  }

  MStatistics::OnTutorial("GuideReportID_28");
  co_await IShowCharacterIfNeed("cguide_5003");
  BaseSceneNode::FocusView(EGameView::View_Hall);
}
