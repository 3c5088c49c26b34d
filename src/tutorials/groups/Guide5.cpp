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
  co_await IWaitUntilClickButton(FBtn_Ass::Instance()->_Button);

  co_await ExpectPopup<Pop_AssMgrList>();
  co_await IShowCharacterIfNeed("cguide_5002");
  co_await WaitSeconds(kSettleSeconds);
  co_await IWaitUntilClickButton(popups->Find<Pop_AssMgrList>()->GetGuideAss()->m_UIBtn);

  co_await ExpectPopup<Pop_AssistantDetails>();
  co_await WaitSeconds(kSettleSeconds);
  co_await IWaitUntilClickButton(popups->Find<Pop_AssistantDetails>()->m_PriceBtn_Tpl->m_Btn);

  MStatistics::OnTutorial("GuideReportID_28");
  co_await IShowCharacterIfNeed("cguide_5003");
  BaseSceneNode::FocusView(EGameView::View_Hall);
}
