/*
 * Lists the spot quizzes of the world's places and opens the chosen one with made-up but plausible
 * surroundings. AllQuizzes flattens the places into one list, RefreshUI binds a row to each entry,
 * and a tap passes that entry to Ask, which picks a customer, a route and a desk for it.
 */
#include "devtools/screens/Pop_DevRECOMM.h"

#include <fmt/format.h>

#include "core/ExtendMethods.h"
#include "data/GameDataMgr.h"
#include "devtools/screens/Pop_DevReplays.h"
#include "hall/model/CustomerCfgs.h"
#include "hall/model/SlotTypes.h"
#include "hall/model/ViewEquipCfgs.h"
#include "minigames/quiz/Pop_RecommendSpot.h"
#include "minigames/quiz/model/QuizService.h"
#include "ui/Widgets.h"
#include "ui/screens/PopMgr.h"
#include "worldmap/model/SpawnAreaCfgs.h"

REGISTER(Pop_DevRECOMM)

Ref<Pop_DevRECOMM> Pop_DevRECOMM::Open() { return PopMgr::Instance()->Open<Pop_DevRECOMM>(); }

void Pop_DevRECOMM::Init(const OpenData&) {
  SetOnClick(m_UIBtn_Close, Bind(this, &Pop_DevRECOMM::Close), "SoundEffect_Click");
  m_KVTxt_Title->SetText("顾客景点推荐调试");
}

// Place by place in the order the world was laid out in, and within a place in its own order.
std::vector<Pop_DevRECOMM::Quiz> Pop_DevRECOMM::AllQuizzes() {
  std::vector<Quiz> quizzes;
  for (const auto& [placeId, place] : GameDataMgr::SpawnAreaCfgs()->spawnAreaOrderPlaceD()) {
    if (!place) continue;
    for (size_t i = 0; i < place->RECOMMSpot.size(); ++i) {
      // The position counts empty slots too: if the second of three is empty, the others still
      // read #1 and #3.
      if (place->RECOMMSpot[i]) quizzes.push_back({place, place->RECOMMSpot[i], static_cast<int>(i) + 1});
    }
  }
  return quizzes;
}

void Pop_DevRECOMM::RefreshUI(const OpenData&) {
  const auto quizzes = AllQuizzes();
  m_TV_Content->Show<Sol_DevReplayCell>(
      static_cast<int>(quizzes.size()), Bind(this, [quizzes](Sol_DevReplayCell& cell, int index) {
        const Quiz& quiz = quizzes.at(index);
        // The name comes from the quiz's own FID, the same id that Ask uses to find the route.
        const auto place = GameDataMgr::SpawnAreaCfgs()->GetPlaceItemByPlaceId(quiz.recommSpotItem->FID);
        const std::string name = place ? _ToLanguage(place->NameID) : "";
        // Ask is static and the quiz is copied into the handler, so the tap needs nothing from the
        // popup.
        cell.Init(quiz.recommSpotItem->FID, fmt::format("#{} {}", quiz.position, name), [quiz] { Ask(quiz); });
      }));
}

void Pop_DevRECOMM::Ask(const Quiz& quiz) {
  const auto customer = GameDataMgr::CustomerCfgs()->RandomGetAMeetComeCondCus();
  const std::string route = GameDataMgr::SpawnAreaCfgs()->GetRouteIDByPlaceId(quiz.recommSpotItem->FID);
  const std::string desk = GameDataMgr::ViewEquipCfgs()->ConvertSlotTypeToID(EnumName(ESlotViewHall::Desk1));
  // With no customer who can come, the quiz still opens, with an empty customer id.
  Pop_RecommendSpot::Open(
      Pop_RecommendSpotOpenArgs{customer ? customer->ID : std::string(), route, desk, 1, quiz.recommSpotItem});
}
