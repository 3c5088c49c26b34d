/*
 * Offers to open up a newly found route and checks whether the player has enough tour guides for
 * it. A hook on the map's service opens the popup with a route id; opening resolves the route and
 * notes the guides needed and owned, and the refresh draws the spot and any shortage. Agreeing
 * leads to the opening-up game or to a tip about recruiting, while declining leads back to the
 * map. Either answer also closes the explore result if it is open.
 */
#include "worldmap/screens/Pop_NewSpotGoOpenUp.h"

#include "core/AssetBundleMgr.h"
#include "core/ExtendMethods.h"
#include "core/MString.h"
#include "data/GameDataMgr.h"
#include "minigames/openup/model/OpenUpService.h"
#include "tourguides/model/TGUserData.h"
#include "tourguides/model/TourGuideJumpTypes.h"
#include "tutorials/model/Tutorials.h"
#include "ui/Widgets.h"
#include "ui/jumps/JumpHelper.h"
#include "ui/screens/PopMgr.h"
#include "ui/screens/Pop_CommonTip.h"
#include "ui/screens/WindowMgr.h"
#include "worldmap/hud/Window_WordMap.h"
#include "worldmap/model/SpawnAreaCfgs.h"
#include "worldmap/model/TAStoreCfgs.h"

REGISTER(Sol_ExploreGameBagSpot)
REGISTER(Pop_NewSpotGoOpenUp)

namespace {

constexpr const char* kSpotBundle = "travelspoticon";
constexpr const char* kExploreResult = "Pop_ExploreGameResult";

// After an explore's result, the map offers to open up a found route through its service.
const bool kOpenUpOfferFilled = (
    WorldMapService::offerOpenUp = [](const std::string& routeId) { Pop_NewSpotGoOpenUp::Open(routeId); }, true);

}  // namespace

void ShowGuidesNotEnough(int rounds) {
  Pop_CommonTip::Open()
      ->SetTitle(_ToLanguage("Pop_CommonTGNotEnoughTip_1001"))
      .SetContent(MString::Format(_ToLanguage("Pop_CommonTGNotEnoughTip_1002_F1"), std::to_string(rounds)))
      .SetCancelButtonTxt(_ToLanguage("Pop_CommonTGNotEnoughTip_1003"))
      .SetCancelAction(&Pop_CommonTip::Dismiss)
      .SetAgreenButtonTxt(_ToLanguage("Pop_CommonTGNotEnoughTip_1004"))
      .SetAgreenAction([](Ref<Pop_CommonTip> dialog) {
        // The tip closes before the jump, so it doesn't stay over the recruiting screen.
        dialog->Close();
        JumpHelper::Jump(DefaultJump(EJumpType::JumpToRecruitGuide));
      })
      .RefreshUI();
}

// Spot card

void Sol_ExploreGameBagSpot::Init(const Shared<TravelRouteCfgsItem>& route) {
  m_TravelRouteCfg = route;
  const auto place = route ? GameDataMgr::SpawnAreaCfgs()->GetPlaceItemByRouteId(route->ID) : nullptr;
  // Without a place the card keeps what it showed before.
  if (!place) return;
  m_KVImg_Icon->SetSprite(AssetBundleMgr::Instance()->LoadSprite(kSpotBundle, place->PlaceIcon));
  m_KVTxt_Name->SetText(_ToLanguage(place->NameID));
  m_KVTxt_Des->SetText(_ToLanguage(place->DescriptionID));
}

// New route offer

Ref<Pop_NewSpotGoOpenUp> Pop_NewSpotGoOpenUp::Open(const std::string& routeId) {
  return PopMgr::Instance()->Open<Pop_NewSpotGoOpenUp>(Common_StringArgs{routeId});
}

void Pop_NewSpotGoOpenUp::Init(const OpenData&) {
  SetOnClick(m_UIBtn_Agreen, Bind(this, &Pop_NewSpotGoOpenUp::Agree), "SoundEffect_Click");
  SetOnClick(m_UIBtn_Cancel, Bind(this, &Pop_NewSpotGoOpenUp::Cancel), "SoundEffect_Click");
}

void Pop_NewSpotGoOpenUp::OnOpen(const OpenData& data) {
  Base::OnOpen(data);
  const auto args = data.As<Common_StringArgs>();
  // An opening without arguments leaves the id empty. When no route is found, the need is 0 and no
  // shortage is shown.
  m_RouteCfgId = args ? args->m_Msg : "";
  const auto route = GameDataMgr::TAStoreCfgs()->GetTravelRouteCfgById(m_RouteCfgId);
  // Each entry in the route's guide list asks for one guide: three entries with two guides
  // recruited is a shortage, and the tip then shows 2 and 3.
  m_NeedTgCount = route ? static_cast<int>(route->RouteTGCfgs.size()) : 0;
  // Counted once per opening, so the tip and the test in Agree rest on the same number.
  m_CurCount = static_cast<int>(GameDataMgr::_TGUserData()->GetRecruitTGNum());
  Tutorials::StartGuide(GuideGroupType::Guide04);
}

void Pop_NewSpotGoOpenUp::RefreshUI(const OpenData&) {
  m_Sol_Spot->Init(GameDataMgr::TAStoreCfgs()->GetTravelRouteCfgById(m_RouteCfgId));
  // The trailing underscore is needed because the plain word is a C++ keyword.
  const bool short_ = m_CurCount < m_NeedTgCount;
  m_KVTxt_Tip->node()->SetActive(short_);
  if (short_) {
    m_KVTxt_Tip->SetText(MString::Format(_ToLanguage("Pop_ExploreEndMakeSure_1005_F2"), std::to_string(m_CurCount),
                                         std::to_string(m_NeedTgCount)));
  }
}

void Pop_NewSpotGoOpenUp::CloseWithResult() {
  // Looked up by name, and skipped when that popup is not open.
  if (const auto result = PopMgr::Instance()->Find(kExploreResult)) result->Close();
  Close();
}

void Pop_NewSpotGoOpenUp::Agree() {
  const int rounds = m_NeedTgCount;
  const bool enough = m_CurCount >= rounds;
  // Closing comes before the branch, so both popups are gone whether the tip or the game follows.
  CloseWithResult();
  if (!enough) return ShowGuidesNotEnough(rounds);
  // The map window, if open, has to go before the game starts.
  if (const auto map = WindowMgr::Instance()->Find<Window_WordMap>()) map->Close();
  OpenUpService::Play(m_RouteCfgId);
}

void Pop_NewSpotGoOpenUp::Cancel() {
  CloseWithResult();
  Window_WordMap::Open();
}
