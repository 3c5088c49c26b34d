/*
 * Runs a hotel room through its cycle. CheckIn takes a group in and slides the room away; when the
 * slide ends, the popup refits the room, which destroys the group, a new group is called to the
 * freed waiting point, and the room slides back. The slides rely on the resting x and the popup
 * that Init stores.
 */
#include "minigames/qte/hotel/QTELiveRoom.h"

#include "core/AssetBundleMgr.h"
#include "core/ExtendMethods.h"
#include "data/GameDataMgr.h"
#include "engine/render/Camera.h"
#include "minigames/qte/hotel/Pop_QTELive.h"
#include "minigames/qte/model/QTELiveEquipCfgs.h"
#include "minigames/qte/model/QTELiveRoomCfgs.h"
#include "ui/Widgets.h"

REGISTER(QTELivePerEquip)
REGISTER(QTELiveEquip)
REGISTER(QTELiveRoom)

namespace {

constexpr float kRoomSlideSeconds = 1, kSlideAway = 640;

}  // namespace

const std::string& QTELivePerEquip::equipID() {
  // The id is looked up from the sprite's name on first use and then kept. While it is empty, each
  // call looks again.
  if (m_EquipID.empty() && m_Img->sprite) {
    m_EquipID = GameDataMgr::QTELiveEquipCfgs()->GetIdByResName(m_Img->sprite.Name());
  }
  return m_EquipID;
}

void QTELiveRoom::Init(const Ref<Pop_QTELive>& pop) {
  KillTweens();
  // This x becomes the place the room returns to, so the room must stand at rest when Init runs.
  m_StartAnchoreX = m_RoomRTran->LocalPosition().x;
  m_Pop = pop;
  m_KVTxt_Floor->SetText(MString::Format("{0}F", m_FloorIndex));
}

void QTELiveRoom::ReSetRoom(const std::string& liveRoomID) {
  m_TweenerL.clear();
  if (m_EquipIns) Destroy(m_EquipIns->node());
  m_EquipIns = nullptr;
  m_IsReserve = false;
  const auto row = GameDataMgr::QTELiveRoomCfgs()->GetConfig(liveRoomID);
  // Without a row or a loadable template the room stays unfurnished and m_EquipIns null.
  const Template layout =
      row ? AssetBundleMgr::Instance()->LoadAsset<Template>(ABNames::ui, row->PrefabName) : Template();
  if (layout) {
    m_EquipIns = layout.Instantiate(m_EquipContent)->GetComponent<QTELiveEquip>();
    m_EquipIns->node()->SetLocalPosition(Vector2(0, 0));
    m_EquipIns->Init(row);
  }
  if (m_CusIns) Destroy(m_CusIns->node());
  m_CusIns = nullptr;
  m_HighLight->SetActive(false);
}

bool QTELiveRoom::CheckIsInRoomArea(Vector2 screenPos) const {
  // The rectangle is in world units, so the screen point is converted first.
  return m_RoomRTran->WorldRect().Contains(Camera::ScreenToWorld(screenPos));
}

void QTELiveRoom::OnSelectRoom() { m_HighLight->SetActive(true); }

void QTELiveRoom::OnDeselectRoom() { m_HighLight->SetActive(false); }

void QTELiveRoom::CheckIn(const Ref<QTELiveRoleGroup>& ins) {
  if (m_CusIns) return;
  m_Pop->FlyCollectFX(node()->Position());
  m_CusIns = ins;
  ins->node()->SetParent(m_CusPoint);
  ins->node()->SetLocalPosition(Vector2(0, 0));
  // Read now, because FillTargetRoom can destroy the group before the index is used.
  const int cusPoint = ins->cusPointInfo();
  // The room leaves on the side where it stands: a resting x of 200 goes to 640, and -200 or 0
  // goes to -640.
  const float away = m_StartAnchoreX > 0 ? kSlideAway : -kSlideAway;
  const Vector2 rest(m_StartAnchoreX, m_RoomRTran->LocalPosition().y);
  m_TweenerL.push_back(Tween::MoveLocal(m_RoomRTran, Vector2(away, rest.y), kRoomSlideSeconds)
                           .SetEase(Ease::Linear)
                           .OnComplete(Bind(this, [this, cusPoint] {
                             if (!m_Pop) return;
                             m_Pop->FillTargetRoom(this);
                             m_Pop->SpawnCusGroupInTargetCusPoint(cusPoint);
                             // Comes last, so that the room returns with its new layout and
                             // without the old group.
                             NewRoomReplace();
                           })));
}

void QTELiveRoom::NewRoomReplace() {
  const Vector2 rest(m_StartAnchoreX, m_RoomRTran->LocalPosition().y);
  m_TweenerL.push_back(Tween::MoveLocal(m_RoomRTran, rest, kRoomSlideSeconds).SetEase(Ease::Linear));
}

void QTELiveRoom::KillTweens() {
  for (const Tween& tween : std::exchange(m_TweenerL, {})) tween.Kill();
}

void QTELiveRoom::OnDestroyed() {
  KillTweens();
  Base::OnDestroyed();
}
