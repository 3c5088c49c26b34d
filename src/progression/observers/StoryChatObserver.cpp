/*
 * Plays the story of a found route and pays what it gives, and holds one binding per street chat
 * row until Clear. Playback starts in two ways: the route-found hook queues a story in
 * m_WaiteRouteStory for a coroutine that waits until no popup is open, while the progression's
 * service opens one directly with its own callback. Both end in OpenRouteMainStory, whose close
 * callback marks the route as told and then pays. That told flag links the two ways and keeps a
 * story from being paid twice.
 */
#include "progression/observers/StoryChatObserver.h"

#include "core/Collections.h"
#include "core/CoroutineMgr.h"
#include "data/goods/AwardHelper.h"
#include "data/goods/AwardTip.h"
#include "data/goods/InBagItemCfgs.h"
#include "data/observers/GameObserverMgr.h"
#include "progression/model/ProgressionService.h"
#include "progression/observers/ProgressBindings.h"
#include "progression/screens/Pop_Story.h"
#include "tourguides/model/TGCfgs.h"
#include "tourguides/model/TGUserData.h"
#include "tourguides/model/TourGuideService.h"
#include "ui/UIMgr.h"
#include "worldmap/model/RouteStoryCfgs.h"
#include "worldmap/model/RouteUserData.h"
#include "worldmap/model/RouteUserDataArgs.h"

REGISTER_OBSERVER(StoryChatObserver, 50)

namespace {
// The comma operator makes the assignment part of initialising the constant, so no setup call is
// needed. The observer is looked up when a route is found, not captured, because it may not exist
// then.
const bool kRouteFoundHooked = (
    RouteUserDataArgs::onRouteFound =
        [] {
          if (const auto stories = GameObserverMgr::Instance()->Get<StoryChatObserver>())
            stories->CheckHaveMainSpotStory();
        },
    true);

// An explore that finds a route plays its story through the progression's service.
void PlayFoundRouteStory(Action<> onSeen) {
  const auto story = StoryChatObserver::GetACanShowRouteMainStory();
  // With no story to tell, the callback runs at once, so the caller's flow goes on.
  if (!story) return onSeen();
  GameObserverMgr::Instance()->Get<StoryChatObserver>()->OpenRouteMainStory(story->StoryChatID, std::move(onSeen));
}
const bool kFoundRouteStoryHooked = (ProgressionService::playFoundRouteStory = &PlayFoundRouteStory, true);
}  // namespace

namespace {

constexpr const char* kJobPrefix = "WaiteOpenMainStory";

bool IsTold(const RouteStoryCfgsItem& story) {
  const auto route = GameDataMgr::_RouteUserData()->GetRouteData(story.RouteID);
  return route && route->isShowMainStory();
}

// What stands in for a guide who has joined already: the fragments that would have recruited them.
std::vector<GoodsItem> FragmentsOf(const std::string& guideId) {
  // Only the first fragment entry in the cost of level 1 is returned. A cost without fragments
  // gives an empty list.
  for (const GoodsItem& cost : GameDataMgr::TGCfgs()->GetConfig(guideId)->GetTargetLvConsume(1)) {
    if (const auto goods = cost.GetConfig(); goods && goods->IsDebris()) return {cost};
  }
  return {};
}

void ShowAwards(const std::vector<GoodsItem>& awards, const Action<>& onShown) {
  // An empty list must still call back, or the next waiting story would never be looked for.
  if (awards.empty()) return onShown();
  AwardHelper::GetAwards(awards);
  ShowAwardTip(awards, onShown);
}

void PayRouteStory(const RouteStoryCfgsItem& story, const Pop_Story::PlayedActions& actions, const Action<>& onShown) {
  // Marked before onShown can run: MoveOnToNextStory searches for untold routes and would
  // otherwise find this one again.
  GameDataMgr::_RouteUserData()->SetRouteMainStoryIsShow(story.RouteID);

  std::vector<GoodsItem> awards;
  std::string newGuide;
  if (const std::string& guideId = story.AwardTGID; !guideId.empty()) {
    if (GameDataMgr::_TGUserData()->TGIsRecruit(guideId)) {
      awards = FragmentsOf(guideId);
    } else {
      GameDataMgr::_TGUserData()->SetTGLv(guideId, 1);
      newGuide = guideId;
    }
  }
  // Awards add up: an action named by two award rows pays both, and one named by none pays
  // nothing.
  for (const auto& action : actions) {
    for (const RouteAwardAction& award : story.AwardAction) {
      if (award.StoryChatActionID == action->ID)
        awards.insert(awards.end(), award.GoodsAward.begin(), award.GoodsAward.end());
    }
  }
  if (newGuide.empty()) return ShowAwards(awards, onShown);
  // The new guide's card comes first, and the awards when it has closed.
  if (!TourGuideService::ShowNewGuide(newGuide, [awards, onShown] { ShowAwards(awards, onShown); })) {
    // False is taken to mean that no card will close later, so the awards are shown directly.
    ShowAwards(awards, onShown);
  }
}

}  // namespace

StoryChatObserver::StoryChatObserver() {
  for (const auto& row : GameDataMgr::StoryChatCfgs()->GetStoryChatCfgsByTag({EStoryChatCfgTag::StoryChat})) {
    InitStoryChatHook(MakeShared<StoryChatObseverSimple>(row->ID));
  }
}

void StoryChatObserver::InitStoryChatHook(const Shared<StoryChatObseverSimple>& binding) {
  binding->Init();
  _ActiveStoryChatObsever.push_back(binding);
}

void StoryChatObserver::Clear() {
  // The list is emptied before the bindings are released, so a second Clear finds nothing to
  // release.
  for (const auto& binding : std::exchange(_ActiveStoryChatObsever, {})) binding->DisInit();
  if (std::exchange(m_WaiteRouteStory, nullptr)) CoroutineMgr::Instance()->RemoveAllPrefixCoroutine(kJobPrefix);
}

void StoryChatObserver::CheckHaveMainSpotStory() {
  // m_WaiteRouteStory doubles as the busy mark. A route found while a story waits or plays is not
  // lost, since MoveOnToNextStory searches again afterwards.
  if (IsCleared() || m_WaiteRouteStory) return;
  m_WaiteRouteStory = GetACanShowRouteMainStory();
  if (m_WaiteRouteStory) TryOpenMainStory();
}

Shared<RouteStoryCfgsItem> StoryChatObserver::GetACanShowRouteMainStory() {
  const auto routes = GameDataMgr::_RouteUserData();
  for (const auto& route :
       routes->GetRouteDataByStatus({ERouteStatus::Find, ERouteStatus::OpenUp, ERouteStatus::Sign})) {
    if (route->isShowMainStory()) continue;
    if (auto story = GameDataMgr::RouteStoryCfgs()->TryGetRouteStoryByRouteID(route->routeId())) return story;
    // Marked so that later searches pass over this route without looking in the story table.
    routes->SetRouteMainStoryIsShow(route->routeId());
  }
  return nullptr;
}

void StoryChatObserver::TryOpenMainStory() {
  CoroutineMgr::Instance()->AddCoroutine(kJobPrefix + m_WaiteRouteStory->StoryChatID,
                                         WaiteOpenMainStory(m_WaiteRouteStory));
}

Routine StoryChatObserver::WaiteOpenMainStory(Shared<RouteStoryCfgsItem> story) {
  co_await NextFrame();
  co_await WaitWhile([] { return UIMgr::Instance()->HaveAnyPop(); });
  // An expedition may have played this very story during the wait, so the flag is read again.
  if (IsTold(*story)) {
    MoveOnToNextStory();
  } else {
    OpenRouteMainStory(story->StoryChatID, Bind(this, &StoryChatObserver::MoveOnToNextStory));
  }
}

void StoryChatObserver::MoveOnToNextStory() {
  // Reset first, because CheckHaveMainSpotStory returns early while a story is set.
  m_WaiteRouteStory = nullptr;
  CheckHaveMainSpotStory();
}

void StoryChatObserver::OpenRouteMainStory(const std::string& storyChatID, Action<> onClose) {
  // An expedition plays the story of the route it has found, which need not be the one that waits.
  const auto isPlayed = [&](const auto& row) { return row && row->StoryChatID == storyChatID && !IsTold(*row); };
  // Only an untold row qualifies, so a chat whose route is told already plays without paying
  // again. The lambda below keeps its own share of the row, which outlasts a Clear that resets
  // m_WaiteRouteStory.
  const auto story =
      isPlayed(m_WaiteRouteStory) ? m_WaiteRouteStory : FindFirst(GameDataMgr::RouteStoryCfgs()->datas, isPlayed);

  const auto pay = [story, onClose](Shared<StoryChatCfgsItem>, const Pop_Story::PlayedActions& actions) {
    if (!story) return onClose();
    PayRouteStory(*story, actions, onClose);
  };
  Pop_Story::Open(Pop_StoryOpenArd{storyChatID})->SetIsShowSkip(false).SetOnCloseCallBack(Bind(this, pay)).RefreshUI();
}
