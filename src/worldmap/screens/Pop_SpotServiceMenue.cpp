/*
 * Shows a partner's map pin together with the stores passed along with it, joined by lines. The
 * real pins are hidden while UI copies stand at their positions: the menu brings the partner's pin
 * back when it closes, and each store cell brings back its own when it is disabled. The map scale
 * is restored once per visit, either by a store cell that was clicked or at the latest in
 * OnRecycled, and m_IsMapRestored keeps the two apart.
 */
#include "worldmap/screens/Pop_SpotServiceMenue.h"

#include "core/ExtendMethods.h"
#include "core/MString.h"
#include "data/GameDataMgr.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "ui/Widgets.h"
#include "ui/scene/SceneUIConvertHelper.h"
#include "ui/screens/PopMgr.h"
#include "ui/views/ViewMgr.h"
#include "ui/widgets/WidgetHelpers.h"
#include "worldmap/model/SpawnAreaCfgs.h"
#include "worldmap/model/SpotServiceCfgs.h"
#include "worldmap/model/TAStoreUserDataArgs.h"
#include "worldmap/scene/MapPins.h"
#include "worldmap/scene/WorldMapScene.h"
#include "worldmap/screens/WorldMapOpenArgs.h"

REGISTER(Sol_SpotServiceMenueTACell)
REGISTER(Pop_SpotServiceMenue)

namespace {

constexpr float kMenuRestoreSeconds = 0.5f;
// Positions are taken over from the map unchanged, but sizes need this factor: a pin of 1.5 by 2
// world units gets an image of 150 by 200.
constexpr float kUIUnitsPerWorldUnit = 100;

// Gives the image the pin's sprite, at the size the pin covers on the map.
void CopySprite(const Ref<KVImage>& image, const Ref<SpriteRenderer>& pin) {
  image->SetSprite(pin->sprite);
  image->node()->SetSize(pin->Bounds().Size() * kUIUnitsPerWorldUnit);
}

}  // namespace

// Store

void Sol_SpotServiceMenueTACell::Init(const Ref<Pop_SpotServiceMenue>& pop, const Ref<TAStorePoint>& store,
                                      const Ref<SpotServicePoint>& service) {
  m_Pop = pop;
  m_TAStorePoint = store;
  m_SpotServicePoint = service;
  SetOnClick(m_UIBtn_TA, Bind(this, &Sol_SpotServiceMenueTACell::GoToStore));
  const Vector3 at = store->node()->Position();
  node()->SetPosition(Vector2(at.x, at.y));
  if (const auto building = store->curBuildObj()) {
    // Goes from the last child down, so that removing one can't shift the index of those still to
    // come.
    for (int i = m_Tran_TABuildContent->ChildCount() - 1; i >= 0; --i) Discard(m_Tran_TABuildContent->GetChild(i));
    m_TABuildGo = SceneUIConvertHelper::ConvertSceneObjToUIObj(building, m_Tran_TABuildContent);
  }
  // Hidden only after its position and building have been taken over; OnDisabled shows it again.
  store->node()->SetActive(false);
  const auto data = store->taStoreData();
  m_Tran_Bg->SetActive(data && data->status() != ETAStoreStatus::NotBuild);
  const auto area = store->secondAreaCfg();
  m_KVTxt_Name->SetText(area ? GameDataMgr::SpawnAreaCfgs()->GetTAFullName(area->ID) : "");
  m_ImgTxt_SpotCount->node()->SetActive(false);
}

void Sol_SpotServiceMenueTACell::OnDisabled() {
  Base::OnDisabled();
  if (m_TAStorePoint) m_TAStorePoint->node()->SetActive(true);
}

void Sol_SpotServiceMenueTACell::GoToStore() {
  // Held in a local reference, because closing the menu may take this cell down before the store
  // is used below.
  const Ref<TAStorePoint> store = m_TAStorePoint;
  if (m_Pop) {
    // Restoring here, without the mask, sets m_IsMapRestored, so the menu's OnRecycled doesn't
    // move the map again after the store has been selected.
    m_Pop->RestoreMapScale(false);
    m_Pop->Close();
  }
  if (store) {
    store->node()->SetActive(true);
    store->OnSelectUp();
  }
}

// Menu

Ref<Pop_SpotServiceMenue> Pop_SpotServiceMenue::Open() { return PopMgr::Instance()->Open<Pop_SpotServiceMenue>(); }

void Pop_SpotServiceMenue::Init(const OpenData&) {
  SetOnClick(m_UIBtn_Close, Bind(this, &Pop_SpotServiceMenue::CloseByButton));
}

void Pop_SpotServiceMenue::OnOpen(const OpenData& data) {
  Base::OnOpen(data);
  m_SpotServicePoint = nullptr;
  m_TAStorePointL.clear();
  if (const auto args = data.As<Pop_SpotServiceMenueOpenArgs>()) {
    m_SpotServicePoint = args->m_SpotServicePoint.As<SpotServicePoint>();
    for (const auto& pin : args->m_TAStorePointL) {
      // Entries that aren't store pins are dropped.
      if (const auto store = pin.As<TAStorePoint>()) m_TAStorePointL.push_back(store);
    }
  }
  m_CloseShowRestoreMask = false;
  m_IsMapRestored = false;
}

Pop_SpotServiceMenue& Pop_SpotServiceMenue::SetOnCloseCall(Action<const Ref<Pop_SpotServiceMenue>&> onCloseCall) {
  m_OnCloseCall = std::move(onCloseCall);
  return *this;
}

// The lines come last, as they run between the positions that the two steps before them have set.
void Pop_SpotServiceMenue::RefreshUI(const OpenData&) {
  RefreshSpotServiceUI();
  RefreshTAStoreUI();
  RefreshConnectLineUI();
}

void Pop_SpotServiceMenue::RefreshSpotServiceUI() {
  if (!m_SpotServicePoint) return;
  CopySprite(m_KVImg_ServiceBg, m_SpotServicePoint->spBg());
  CopySprite(m_KVImg_ServiceIcon, m_SpotServicePoint->spIcon());
  const Vector3 at = m_SpotServicePoint->node()->Position();
  m_KVImg_ServiceBg->node()->SetPosition(Vector2(at.x, at.y));
  m_SpotServicePoint->node()->SetActive(false);
  const auto row = m_SpotServicePoint->spotServiceCfg();
  m_KVTxt_Name->SetText(row ? _ToLanguage(row->NameID) : "");
}

void Pop_SpotServiceMenue::RefreshTAStoreUI() {
  for (const auto& cell : m_TACell) Discard(cell->node());
  m_TACell.clear();
  m_Sol_SpotServiceMenueTACell->SetActive(false);
  for (const auto& store : m_TAStorePointL) {
    const auto cell = Instantiate(m_Sol_SpotServiceMenueTACell, m_Tran_TAContent);
    cell->SetActive(true);
    cell->Init(this, store, m_SpotServicePoint);
    m_TACell.push_back(cell);
  }
}

void Pop_SpotServiceMenue::RefreshConnectLineUI() {
  for (const auto& line : m_ConnectLineL) Discard(line->node());
  m_ConnectLineL.clear();
  m_KVImg_ConnecLine->SetActive(false);
  const Vector3 from = m_KVImg_ServiceBg->node()->Position();
  for (const auto& cell : m_TACell) {
    const auto line = Instantiate(m_KVImg_ConnecLine, m_Tran_ConnectLineContent);
    line->SetActive(true);
    line->node()->SetPosition(Vector2(from.x, from.y));
    const Vector3 to = cell->node()->Position();
    const float length = glm::distance(Vector2(from), Vector2(to)) * kUIUnitsPerWorldUnit;
    line->node()->SetSize(Vector2(line->node()->Size().x, length));
    // Turns the line's upward axis toward the store. From (0, 0) to (3, 4), atan2(-4, -3) is about
    // -126.9 degrees, and adding 90 gives -36.9, which tilts straight up to the direction (0.6,
    // 0.8).
    line->node()->SetLocalRotation(glm::degrees(std::atan2(from.y - to.y, from.x - to.x)) + 90);
    m_ConnectLineL.push_back(line);
  }
}

void Pop_SpotServiceMenue::CloseByButton() {
  m_CloseShowRestoreMask = true;
  Close();
}

void Pop_SpotServiceMenue::OnClosed() {
  Base::OnClosed();
  if (m_SpotServicePoint) m_SpotServicePoint->node()->SetActive(true);
}

void Pop_SpotServiceMenue::OnRecycled() {
  Base::OnRecycled();
  // Skipped when a store cell has already restored the scale. The mask shows only after a close by
  // the button.
  if (!m_IsMapRestored) RestoreMapScale(m_CloseShowRestoreMask);
  if (m_OnCloseCall) m_OnCloseCall(this);
}

// Keeps the camera where it is and brings back the scale from before the focus. The flag is set
// even when there is no map, so a visit tries this once.
void Pop_SpotServiceMenue::RestoreMapScale(bool showMask) {
  m_IsMapRestored = true;
  const auto map = ViewMgr::Instance()->FindSlot_WordMap<Slot_ViewWordMap_Map>(ESlotViewWordMap::Map);
  if (!map) return;
  const Vector3 centre = Camera::Main()->node()->Position();
  map->FocusToTargetPoint(centre, map->preFocusScale(), {}, showMask ? kMenuRestoreSeconds : -1, showMask, true);
}
