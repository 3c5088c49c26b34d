/*
 * Draws the bag popup and supplies the cells and section helpers it is built from. OnOpen copies
 * the arguments into members and RefreshUI works from those alone, so a redraw needs no arguments.
 * Goods are merged by id and then spread over a fixed number of places, while services get one
 * cell per entry. The cells live in vectors the popup keeps between refreshes, so Draw and
 * SetGoods must also clear what a cell showed before.
 */
#include "minigames/explore/screens/Pop_ExploreGameBag.h"

#include "core/ExtendMethods.h"
#include "engine/animation/Animator.h"
#include "minigames/explore/screens/ExploreOpenArgs.h"
#include "ui/Widgets.h"
#include "ui/screens/PopMgr.h"
#include "ui/widgets/GoodsTemplete.h"
#include "ui/widgets/WidgetHelpers.h"
#include "worldmap/model/SpotServiceCfgs.h"
#include "worldmap/model/TAStoreCfgs.h"
#include "worldmap/model/WorldMapService.h"

REGISTER(Sol_ExploreGameBagGood)
REGISTER(Sol_ExploreGameBagService)
REGISTER(Pop_ExploreGameBag)

namespace {

constexpr const char* kLevelUpState = "StarLevelUP_Animation";

}  // namespace

std::vector<GoodsItem> MergeExploreGoods(const std::vector<GoodsItem>& pickUps) {
  std::vector<GoodsItem> merged;
  for (const GoodsItem& pickUp : pickUps) {
    // A linear search keeps the order of first appearance. Pick-ups of A x2, B x1, A x3 become A
    // x5, B x1.
    const auto same = std::ranges::find(merged, pickUp.GoodsID, &GoodsItem::GoodsID);
    const int64_t count = pickUp.Count();
    if (same == merged.end()) {
      merged.emplace_back(pickUp.GoodsID, count);
    } else {
      same->GoodsCount += count;
    }
  }
  return merged;
}

// Goods place

void Sol_ExploreGameBagGood::SetGoods(std::optional<GoodsItem> goods) {
  m_GoodsItem = std::move(goods);
  RefreshUI();
}

void Sol_ExploreGameBagGood::RefreshUI() {
  m_KVImg_Empty->SetActive(!m_GoodsItem);
  m_Goods->SetActive(static_cast<bool>(m_GoodsItem));
  // The optional is read only when it holds a goods; an empty place just swaps the goods widget
  // for the empty picture.
  if (m_GoodsItem) m_Goods->Init(*m_GoodsItem).RefreshUI();
}

// Service cell

void Sol_ExploreGameBagService::Draw(const Shared<const SpotServiceCfgsItem>& service) {
  m_SpotServiceCfg = service;
  // Hidden ahead of the null check, so a reused cell never keeps the star of its last service.
  // With a null service the icon, background and name stay as they were.
  m_LvUpFXAnim->SetActive(false);
  if (!service) return;
  LoadSpriteAsync(m_KVImg_Icon, ABNames::ui, service->IconRes);
  LoadSpriteAsync(m_KVImg_Bg, ABNames::ui, service->BgRes);
  m_KVTxt_Name->SetText(_ToLanguage(service->NameID));
}

void Sol_ExploreGameBagService::Init(const Shared<const SpotServiceCfgsItem>& service) { Draw(service); }

void Sol_ExploreGameBagService::InitExploreGameFindService(const Shared<const SpotServiceCfgsItem>& service) {
  Draw(service);
  // Has to follow Draw, which hides the star; the routine brings it back after m_WaitSecShowCurLv
  // seconds, 1 by default.
  StartRoutine("ShowLevelUp", ShowLevelUp());
}

Routine Sol_ExploreGameBagService::ShowLevelUp() {
  co_await WaitSeconds(m_WaitSecShowCurLv);
  m_LvUpFXAnim->SetActive(true);
  m_LvUpFXAnim->Play(kLevelUpState);
}

// Parts shared with the result

void ExploreFindsView::ShowServices(const Parts& parts, const std::vector<Shared<const SpotServiceCfgsItem>>& services,
                                    std::vector<Ref<Sol_ExploreGameBagService>>& cells) {
  parts.services->SetActive(!services.empty());
  // The loop below indexes cells by service, so it relies on ShowCopies leaving at least
  // services.size() entries in the vector.
  ShowCopies(parts.serviceCell, cells, services.size());
  for (size_t i = 0; i < services.size(); ++i) cells[i]->Init(services[i]);
}

void ExploreFindsView::ShowSpot(const Parts& parts, const std::vector<Shared<const TravelRouteCfgsItem>>& routes) {
  parts.spot->SetActive(!routes.empty());
  // Only the first route gets a card, and the check keeps front() off an empty vector. The cast
  // drops const without copying, so the card receives the very row that the list holds.
  if (!routes.empty()) parts.spotCell->Init(std::const_pointer_cast<TravelRouteCfgsItem>(routes.front()));
}

void ExploreFindsView::ShowGoods(const Ref<Sol_ExploreGameBagGood>& pattern,
                                 std::vector<Ref<Sol_ExploreGameBagGood>>& cells, const std::vector<GoodsItem>& goods,
                                 size_t places) {
  ShowCopies(pattern, cells, places);
  for (size_t i = 0; i < places; ++i) {
    // With 3 goods and 8 places, cells 0 to 2 get goods and cells 3 to 7 are emptied. With 10
    // goods the last two are left out.
    cells[i]->SetGoods(i < goods.size() ? std::optional<GoodsItem>(goods[i]) : std::nullopt);
  }
}

// Bag

Ref<Pop_ExploreGameBag> Pop_ExploreGameBag::Open(const Pop_ExploreGameBagOpenArgs& args) {
  return PopMgr::Instance()->Open<Pop_ExploreGameBag>(args);
}

void Pop_ExploreGameBag::Init(const OpenData&) {
  SetOnClick(m_UIBtn_Close, Bind(this, &Pop_ExploreGameBag::Close), kClickSound);
}

void Pop_ExploreGameBag::OnOpen(const OpenData& data) {
  Base::OnOpen(data);
  const auto args = data.As<Pop_ExploreGameBagOpenArgs>();
  // Missing arguments reset the three lists to empty, so nothing from an earlier opening remains.
  m_AreadyGetGoodL = args ? args->m_AreadyGetGoodL : std::vector<GoodsItem>{};
  m_SpotServiceL = args ? args->m_SpotServiceL : std::vector<Shared<const SpotServiceCfgsItem>>{};
  m_TravelRouteL = args ? args->m_TravelRouteL : std::vector<Shared<const TravelRouteCfgsItem>>{};
}

// Eight places for goods whenever anything was found; goods past the eighth do not show.
void Pop_ExploreGameBag::RefreshUI(const OpenData&) {
  const bool empty = m_AreadyGetGoodL.empty() && m_SpotServiceL.empty() && m_TravelRouteL.empty();
  m_Tran_Empty->SetActive(empty);
  // The values follow the field order of Parts: the two section nodes first, then the service and
  // spot cells.
  const ExploreFindsView::Parts parts{m_Tran_Service, m_Tran_Spot, m_Sol_Service, m_Sol_Spot};
  ExploreFindsView::ShowServices(parts, m_SpotServiceL, m_ServiceCells);
  ExploreFindsView::ShowSpot(parts, m_TravelRouteL);
  m_Tran_Goods->SetActive(!empty);
  if (!empty) ExploreFindsView::ShowGoods(m_Sol_Good, m_GoodCells, MergeExploreGoods(m_AreadyGetGoodL), kGoodsPlaces);
}
