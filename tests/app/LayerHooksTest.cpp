// The lower layers reach the features above them through hooks that those fill in when the program loads. One left
// empty would quietly do nothing: no click sound, no score text, no jump.

#include <gtest/gtest.h>

#include "core/AnalyticsHook.h"
#include "core/ExtendMethods.h"
#include "data/GameDataMgr.h"
#include "data/conditions/IUIJump.h"
#include "data/draws/LuckyDrawCfgs.h"
#include "data/goods/AwardTip.h"
#include "data/player/TravelScoreGain.h"
#include "data/unlocks/SystemUnlockHelper.h"
#include "hall/model/AffectUserData.h"
#include "hall/model/AssistantUserData.h"
#include "hall/model/CustomerAlbum.h"
#include "hall/model/CustomerCfgs.h"
#include "hall/model/HallService.h"
#include "hall/model/ViewEquipUserData.h"
#include "minigames/bustour/model/BusTourService.h"
#include "minigames/explore/model/ExploreService.h"
#include "minigames/openup/model/OpenUpService.h"
#include "minigames/qte/model/QTEService.h"
#include "minigames/quiz/model/QuizService.h"
#include "platform/model/PlatformServices.h"
#include "progression/model/MailBoxUserData.h"
#include "progression/model/NewsTabloidUserData.h"
#include "progression/model/OnlineTime.h"
#include "progression/model/ProgressionService.h"
#include "progression/model/SpecialMissionDailyUserDataArgs.h"
#include "progression/model/SpecialMissionOffers.h"
#include "progression/model/StoryChatUserData.h"
#include "store/model/RewardAdService.h"
#include "store/model/StoreDialogs.h"
#include "store/model/StoreEntrance.h"
#include "tourguides/model/TourGuideService.h"
#include "tutorials/model/Tutorials.h"
#include "ui/GameRun.h"
#include "ui/UIHooks.h"
#include "ui/hud/FuncButton.h"
#include "ui/hud/HudCounters.h"
#include "ui/hud/HudScreens.h"
#include "ui/views/BusTourGroupSpotStation.h"
#include "ui/views/ViewMgr.h"
#include "ui/widgets/GoodsTemplete.h"
#include "ui/widgets/Sol_TAStoreServiceCell.h"
#include "ui/widgets/Sol_TGroupTGCell.h"
#include "worldmap/model/RouteUserData.h"
#include "worldmap/model/RouteUserDataArgs.h"
#include "worldmap/model/ServiceSkillTypeCfgs.h"
#include "worldmap/model/TAStoreCfgs.h"
#include "worldmap/model/WorldMapService.h"

// Takes one snapshot of the hooks, noting for each listed one whether it is non-null, and then
// reports the empty ones by name. The body starts no game and loads no scene or save, so it does
// nothing itself that could fill a hook: what it sees was set before it ran. No hook is called
// either, so a pass says that something is attached, not that it is the right function or that it
// works. The table is written by hand, so a new hook is covered only once it has a row here, with
// its header included above.
TEST(LayerHooks, EveryHookIsFilledInWhenTheProgramLoads) {
  // Each comparison with nullptr runs while this list is being built, so the bools are fixed from
  // here on and a hook set later would not change its row. Reducing a hook to a bool also lets
  // hooks of different signatures share one table, since only the comparison has to compile. The
  // string is a mere label that the compiler does not check against the expression beside it: when
  // a hook is renamed, change both, or a failure will point to the wrong name. The order of the
  // rows has no effect on the result.
  const std::vector<std::pair<std::string, bool>> hooks{
      {"AnalyticsHook::onEvent", AnalyticsHook::onEvent != nullptr},
      {"AnalyticsHook::onPlayerChanged", AnalyticsHook::onPlayerChanged != nullptr},
      {"LanguageHook::textOf", LanguageHook::textOf != nullptr},
      {"LanguageHook::playerName", LanguageHook::playerName != nullptr},
      {"LoadHooks::clearTexts", GameDataMgr::LoadHooks::clearTexts != nullptr},
      {"LoadHooks::takeTexts", GameDataMgr::LoadHooks::takeTexts != nullptr},
      {"LoadHooks::recordLoaded", GameDataMgr::LoadHooks::recordLoaded != nullptr},
      {"IUIJump::canJump", IUIJump::canJump != nullptr},
      {"IUIJump::jumpTo", IUIJump::jumpTo != nullptr},
      {"LuckyDrawCfgs::raiseService", LuckyDrawCfgs::raiseService != nullptr},
      {"LuckyDrawCfgs::announceService", LuckyDrawCfgs::announceService != nullptr},
      {"awardTipOpener", awardTipOpener != nullptr},
      {"SystemUnlockHelper::showUnmetTip", SystemUnlockHelper::showUnmetTip != nullptr},
      {"TravelScoreGain::onGain", TravelScoreGain::onGain != nullptr},
      {"GameRun::entryNode", GameRun::entryNode != nullptr},
      {"GameRun::reStart", GameRun::reStart != nullptr},
      {"UIHooks::playSound", UIHooks::playSound != nullptr},
      {"UIHooks::clickSound", UIHooks::clickSound != nullptr},
      {"UIHooks::hideHandTip", UIHooks::hideHandTip != nullptr},
      {"UIHooks::guideStep", UIHooks::guideStep != nullptr},
      {"UIHooks::isPointedInto", UIHooks::isPointedInto != nullptr},
      {"UIHooks::isGuiding", UIHooks::isGuiding != nullptr},
      {"UIHooks::showHandTipTrace", UIHooks::showHandTipTrace != nullptr},
      {"Tutorials::isRuningGuideType", Tutorials::isRuningGuideType != nullptr},
      {"Tutorials::isGuideComplete", Tutorials::isGuideComplete != nullptr},
      {"Tutorials::startGuide", Tutorials::startGuide != nullptr},
      {"Tutorials::showHandTip", Tutorials::showHandTip != nullptr},
      {"Tutorials::showHandTipTrace", Tutorials::showHandTipTrace != nullptr},
      {"Tutorials::showHandTipTraceQuick", Tutorials::showHandTipTraceQuick != nullptr},
      {"Tutorials::isHandTipShowing", Tutorials::isHandTipShowing != nullptr},
      {"HudCounters::flyMoney", HudCounters::flyMoney != nullptr},
      {"HudCounters::flyDiamonds", HudCounters::flyDiamonds != nullptr},
      {"HudCounters::flyScorePoint", HudCounters::flyScorePoint != nullptr},
      {"HudCounters::flyExplorePower", HudCounters::flyExplorePower != nullptr},
      {"HudCounters::showExplorePowerFull", HudCounters::showExplorePowerFull != nullptr},
      {"HudScreens::openHallWindow", HudScreens::openHallWindow != nullptr},
      {"HudScreens::openStreetWindow", HudScreens::openStreetWindow != nullptr},
      {"HudScreens::phoneButton", HudScreens::phoneButton != nullptr},
      {"HudScreens::tapFlyers", HudScreens::tapFlyers != nullptr},
      {"HudScreens::askForRating", HudScreens::askForRating != nullptr},
      {"ProgressionService::offerSpecialMission", ProgressionService::offerSpecialMission != nullptr},
      {"ProgressionService::offerTimedGame", ProgressionService::offerTimedGame != nullptr},
      {"ProgressionService::playStory", ProgressionService::playStory != nullptr},
      {"ProgressionService::openMailBox", ProgressionService::openMailBox != nullptr},
      {"SpecialMissionOffers::released", SpecialMissionOffers::released != nullptr},
      {"SpecialMissionOffers::take", SpecialMissionOffers::take != nullptr},
      {"SpecialMissionOffers::waiting", SpecialMissionOffers::waiting != nullptr},
      {"SpecialMissionOffers::answered", SpecialMissionOffers::answered != nullptr},
      {"ViewMgr::gameRoot", ViewMgr::gameRoot != nullptr},
      {"ViewMgr::beforeLoad", ViewMgr::beforeLoad != nullptr},
      {"ViewMgr::onClear", ViewMgr::onClear != nullptr},
      {"GoodsTemplete::describeSpecialUse", GoodsTemplete::describeSpecialUse != nullptr},
      {"BaseFuncButton::isGuideTouchClosed", BaseFuncButton::isGuideTouchClosed != nullptr},
      {"BusTourGroupSpotStation::placeIconOf", BusTourGroupSpotStation::placeIconOf != nullptr},
      {"Sol_TGroupTGCell::faceOf", Sol_TGroupTGCell::faceOf != nullptr},
      {"Sol_TAStoreServiceCell::faceOf", Sol_TAStoreServiceCell::faceOf != nullptr},
      {"Sol_TAStoreServiceCell::openDetail", Sol_TAStoreServiceCell::openDetail != nullptr},
      // The models' hooks, filled in by the models, observers and scenes above them.
      {"AffectUserData::onBusSeatsAdded", AffectUserData::onBusSeatsAdded != nullptr},
      {"AssistantUserData::onSeniorityStarted", AssistantUserData::onSeniorityStarted != nullptr},
      {"CustomerCfgs::routes.isSigned", CustomerCfgs::routes.isSigned != nullptr},
      {"CustomerCfgs::routes.nextToSign", CustomerCfgs::routes.nextToSign != nullptr},
      {"ViewEquipUserDataArgs::onDeliveryStarted", ViewEquipUserDataArgs::onDeliveryStarted != nullptr},
      {"MailBoxUserData::onMailAdded", MailBoxUserData::onMailAdded != nullptr},
      {"NewsTabloidUserDataArgs::onFullShowReached", NewsTabloidUserDataArgs::onFullShowReached != nullptr},
      {"SpecialMissionDailyUserDataArgs::rewardEntrustLikability",
       SpecialMissionDailyUserDataArgs::rewardEntrustLikability != nullptr},
      {"StoryChatUserData::street.releaseStory", StoryChatUserData::street.releaseStory != nullptr},
      {"StoryChatUserData::street.checkNextStory", StoryChatUserData::street.checkNextStory != nullptr},
      {"RouteUserData::onStoreBuildStarted", RouteUserData::onStoreBuildStarted != nullptr},
      {"RouteUserDataArgs::onRouteFound", RouteUserDataArgs::onRouteFound != nullptr},
      {"ServiceSkillTypeCfgs::announce", ServiceSkillTypeCfgs::announce != nullptr},
      {"TAStoreCfgs::propertyName", TAStoreCfgs::propertyName != nullptr},
      {"RewardAdService::isReady", RewardAdService::isReady != nullptr},
      {"RewardAdService::show", RewardAdService::show != nullptr},
      {"RewardAdService::adClosed", RewardAdService::adClosed != nullptr},
      {"RewardAdService::playsFree", RewardAdService::playsFree != nullptr},
      // The features' services, filled in by the screens and scenes that they open.
      {"WorldMapService::isUnlock", WorldMapService::isUnlock != nullptr},
      {"WorldMapService::openAndFocus", WorldMapService::openAndFocus != nullptr},
      {"WorldMapService::show", WorldMapService::show != nullptr},
      {"WorldMapService::markSkillBonus", WorldMapService::markSkillBonus != nullptr},
      {"TourGuideService::speedUp", TourGuideService::speedUp != nullptr},
      {"CustomerAlbum::open", CustomerAlbum::open != nullptr},
      {"PlatformServices::showWeb", PlatformServices::showWeb != nullptr},
      {"StoreEntrance::openFromCounter", StoreEntrance::openFromCounter != nullptr},
      {"TourGuideService::dispatch", TourGuideService::dispatch != nullptr},
      {"WorldMapService::isOpen", WorldMapService::isOpen != nullptr},
      {"WorldMapService::openWindow", WorldMapService::openWindow != nullptr},
      {"WorldMapService::closeWindow", WorldMapService::closeWindow != nullptr},
      {"WorldMapService::playSignNewSpotEffect", WorldMapService::playSignNewSpotEffect != nullptr},
      {"HallService::waitingBubble", HallService::waitingBubble != nullptr},
      {"ExploreService::chooseGuide", ExploreService::chooseGuide != nullptr},
      {"OpenUpService::play", OpenUpService::play != nullptr},
      {"OnlineTime::lastOfflineTime", OnlineTime::lastOfflineTime != nullptr},
      {"ExploreService::showFoundService", ExploreService::showFoundService != nullptr},
      {"ExploreService::showFoundSpot", ExploreService::showFoundSpot != nullptr},
      {"TourGuideService::showNewGuide", TourGuideService::showNewGuide != nullptr},
      {"TourGuideService::isHiring", TourGuideService::isHiring != nullptr},
      {"TourGuideService::startTourGroups", TourGuideService::startTourGroups != nullptr},
      {"BusTourService::openSetup", BusTourService::openSetup != nullptr},
      {"BusTourService::openRide", BusTourService::openRide != nullptr},
      {"ProgressionService::openStory", ProgressionService::openStory != nullptr},
      {"ProgressionService::playFoundRouteStory", ProgressionService::playFoundRouteStory != nullptr},
      {"WorldMapService::offerOpenUp", WorldMapService::offerOpenUp != nullptr},
      {"WorldMapService::playSignedSpotEffect", WorldMapService::playSignedSpotEffect != nullptr},
      {"WorldMapService::playFoundServiceEffect", WorldMapService::playFoundServiceEffect != nullptr},
      {"QTEService::startMissionGame", QTEService::startMissionGame != nullptr},
      {"StoreDialogs::openSingleOffer", StoreDialogs::openSingleOffer != nullptr},
      {"StoreDialogs::openGoodsNotEnough", StoreDialogs::openGoodsNotEnough != nullptr},
      {"StoreDialogs::openAwardChoice", StoreDialogs::openAwardChoice != nullptr},
      {"StoreDialogs::openGoodsPool", StoreDialogs::openGoodsPool != nullptr},
      {"QTEService::startSing", QTEService::startSing != nullptr},
      {"QTEService::startFood", QTEService::startFood != nullptr},
      {"QTEService::startLive", QTEService::startLive != nullptr},
      {"QTEService::startShop", QTEService::startShop != nullptr},
      {"StoreDialogs::openLottery", StoreDialogs::openLottery != nullptr},
      {"QuizService::askSpot", QuizService::askSpot != nullptr},
      {"TourGuideService::openGuides", TourGuideService::openGuides != nullptr},
      {"ProgressionService::askAtStation", ProgressionService::askAtStation != nullptr},
  };
  // EXPECT_TRUE, unlike ASSERT_TRUE, lets the loop go on after a failure, so one run lists every
  // empty hook in the table. If ViewMgr::onClear and QuizService::askSpot were both null, their
  // rows would hold false and the test would report two failures, one with each name. The streamed
  // name is what tells them apart, because the expression and the line are the same for every row.
  for (const auto& [name, filled] : hooks) EXPECT_TRUE(filled) << name;
}
