/*
 * Runs the hotel game. The popup spawns a group at a waiting point; the group walks in, reserves a
 * room, draws its wishes from that room and then counts down its patience in FrameTick. A drop on
 * a room that fits pays and hands the group to the room, which asks for the next group once it has
 * slid away. When patience runs out, the player is fined, the group walks off, and it asks for its
 * successor at the same point itself. A group needs its point index before it moves.
 */
#include "minigames/qte/hotel/Pop_QTELive.h"

#include "characters/CharacterBoneNode.h"
#include "characters/UICharacter.h"
#include "core/EngineExtensions.h"
#include "core/ExtendMethods.h"
#include "core/Log.h"
#include "data/GameDataMgr.h"
#include "data/GameSettings.h"
#include "data/player/TempUserData.h"
#include "engine/animation/Animator.h"
#include "minigames/qte/hotel/QTELiveRoom.h"
#include "minigames/qte/model/QTECast.h"
#include "minigames/qte/model/QTELiveEquipCfgs.h"
#include "minigames/qte/model/QTELiveRoomCfgs.h"
#include "minigames/qte/model/QTETuning.h"
#include "minigames/qte/screens/QTEOpenArgs.h"
#include "ui/Widgets.h"
#include "ui/audio/MAudioMgr.h"
#include "ui/screens/PopMgr.h"
#include "ui/widgets/DisplayTargetChildSwitchTool.h"

REGISTER(QTELiveRequestCell)
REGISTER(QTELiveRoleGroup)
REGISTER(Pop_QTELive)

namespace {

// The guide's chat counts down like any other, and RefreshUI starts the guests only while the
// guide is still in Chat. 999999 seconds is more than eleven days, so the chat does not end first.
constexpr float kLiveWalkSeconds = 1, kLeaveChatSeconds = 2, kGuideChatSeconds = 999999;
constexpr int kHalfChance = 50;

}  // namespace

void QTELiveCusPoint::Init() {
  // The list is emptied before the first node is destroyed, so the point no longer refers to
  // groups that are going away.
  for (const auto& group : std::exchange(m_QTECusL, {})) {
    if (group) Destroy(group->node());
  }
}

void QTELiveCusPoint::AddACusGroup(const Ref<QTELiveRoleGroup>& roleGroup) { m_QTECusL.push_back(roleGroup); }

void QTELiveCusPoint::RemoveCusGroup(const Ref<QTELiveRoleGroup>& roleGroup) { std::erase(m_QTECusL, roleGroup); }

void QTELiveRequestCell::InitFloorIndex(int64_t floorIndex) {
  m_KVImg_Icon->SetActive(false);
  m_KVImg_NotNeed->SetActive(false);
  m_KVTxt_Msg->SetActive(true);
  m_KVTxt_Msg->SetText(MString::Format("{0}F", floorIndex));
}

void QTELiveRequestCell::InitEquipRequest(const std::string& equipId, bool isWithout) {
  m_KVImg_Icon->SetActive(true);
  // With no row for the id no sprite is loaded, and the icon keeps the picture it had.
  if (const auto row = GameDataMgr::QTELiveEquipCfgs()->GetConfig(equipId)) {
    LoadSpriteAsync(m_KVImg_Icon, ABNames::ui, row->ResID);
  }
  m_KVImg_NotNeed->SetActive(isWithout);
  m_KVTxt_Msg->SetActive(false);
}

// Groups

void QTELiveRoleGroup::Init(const Ref<Pop_QTELive>& pop, const std::vector<std::string>& roleIDL) {
  m_Pop = pop;
  m_RoleIDL = roleIDL;
  m_NeedFloorIndex = 0;
  m_IsDrag = false;
  m_NeedEquipIDL.clear();
  m_WithoutEquipIDL.clear();
  KillTweens();
  DestroyClear(m_RequestCellL);
  m_CharacterPre->SetActive(false);
  m_StatusDur = 0;
  // Characters are reused and the list only grows. A group that had two and now gets one role
  // shows the first and hides the second in the loop below.
  for (size_t i = 0; i < roleIDL.size(); ++i) {
    if (i >= m_CharacterL.size()) m_CharacterL.push_back(Instantiate(m_CharacterPre, m_CharacterContent));
    m_CharacterL[i]->SetActive(true);
    m_CharacterL[i]->SetRoleId(roleIDL[i]);
  }
  for (size_t i = roleIDL.size(); i < m_CharacterL.size(); ++i) m_CharacterL[i]->SetActive(false);
  ChangeStatus(EQTELiveRoleStatus::None);
}

void QTELiveRoleGroup::SetRoleMoveSpeed(float speed) {
  for (const auto& character : m_CharacterL) {
    // The walk animation is driven by this parameter: 0 stands still, 1 walks. A character without
    // a bone node is skipped.
    if (character->boneNode()) character->boneNode()->bodyAnima()->SetFloat("moveSpeed", speed);
  }
}

// Needs SetCusPoint first, because the index starts at -1 and CusPoint looks it up with at().
void QTELiveRoleGroup::SetCusInWaitePos() {
  node()->SetPosition(m_Pop->CusPoint(m_CusPointInfo).m_CusWaitePoint->Position());
  SetRoleStop();
}

// Takes the same time over any distance, so a farther point means a faster walk. The characters
// keep walking on arrival unless onArrive stops them or removes the group.
void QTELiveRoleGroup::MoveTo(const Ref<Node>& point, Action<> onArrive) {
  SetRoleMove();
  m_TweenerL.push_back(Tween::Move(node(), Vector2(point->Position()), kLiveWalkSeconds)
                           .SetEase(Ease::Linear)
                           .OnComplete(std::move(onArrive)));
}

// Unlike CusLeave, this calls no successor and leaves the node standing at the spawn point;
// InitRole destroys it later through m_TGIns.
void QTELiveRoleGroup::LeadRoleLeave() {
  QTELiveCusPoint& point = m_Pop->CusPoint(m_CusPointInfo);
  point.RemoveCusGroup(this);
  MoveTo(point.m_CusSpawnPoint, Bind(this, &QTELiveRoleGroup::SetRoleStop));
  // The status becomes None, which also keeps a later redraw in RefreshUI from starting the guests
  // a second time.
  Hide();
}

void QTELiveRoleGroup::CusEntryScene(const Ref<Node>& inContent) {
  m_InContent = inContent;
  const QTELiveCusPoint& point = m_Pop->CusPoint(m_CusPointInfo);
  node()->SetPosition(point.m_CusSpawnPoint->Position());
  // The room is chosen on arrival and not at the spawn, so the wishes match the rooms as they are
  // when the bubble opens. ReserveRoom has to come before ShowRequest, which only draws the wishes
  // it finds.
  MoveTo(point.m_CusWaitePoint, Bind(this, [this] {
           SetRoleStop();
           ReserveRoom();
           ShowRequest(static_cast<float>(Tuning<QTETuning>()->LiveGameCusPatient));
         }));
}

// Called on both ways out, walking off and checking in, so that the room can be promised to
// another group. Does nothing without a reservation.
void QTELiveRoleGroup::LeaveReservation() {
  if (m_ReserveRoom) m_ReserveRoom->CancelReserve();
  m_ReserveRoom = nullptr;
}

void QTELiveRoleGroup::CusLeave() {
  SetRoleMove();
  QTELiveCusPoint& point = m_Pop->CusPoint(m_CusPointInfo);
  point.RemoveCusGroup(this);
  LeaveReservation();
  // Copied to a local because the callback destroys the group's node before it uses the index.
  const int cusPoint = m_CusPointInfo;
  MoveTo(point.m_CusSpawnPoint, Bind(this, [this, cusPoint] {
           Destroy(node());
           if (m_Pop) m_Pop->SpawnCusGroupInTargetCusPoint(cusPoint);
         }));
}

// Draws the wishes from one real room, so that at least this room suits the group as it is
// furnished now. The reservation only steers these draws; TryCheckIn lets a group into any free
// room that it accepts.
void QTELiveRoleGroup::ReserveRoom() {
  RandomSource& random = m_Pop->random();
  std::vector<Ref<QTELiveRoom>> free = m_Pop->GetNotReserveRoom();
  // Every room may be promised to someone already; the wishes are then those of any room.
  if (free.empty()) free = m_Pop->qteLiveRoomL();
  if (free.empty()) return;
  m_ReserveRoom = free.at(random.Range(0, static_cast<int>(free.size())));
  m_ReserveRoom->Reserve();
  // This group's own wishes are still empty and add nothing. If no one else has a wish, the group
  // gets one step; otherwise Range(1, 3) gives one or two, as the upper bound is left out.
  const int others = m_Pop->GetTargetRequestCountCusGroupCount();
  const int steps = others >= 1 ? random.Range(1, 3) : 1;
  const std::vector<std::string> sceneEquip = m_Pop->GetCurSceneAllEquipIds();
  bool floorOpen = true;
  for (int step = 0; step < steps; ++step) {
    // A draw of 0 to 49 asks for the floor, 50 to 99 for a piece. The floor can be asked for once,
    // so a second step after it goes to the furniture.
    if (floorOpen && random.Range(0, 100) < kHalfChance) {
      m_NeedFloorIndex = m_ReserveRoom->floorIndex();
      floorOpen = false;
    } else {
      TrySpawnAEquipRequest(sceneEquip);
    }
  }
}

// Adds at most one wish that the reserved room meets: a piece it has, or the refusal of a piece
// found only in other rooms. If the room has A and B, the scene also has C, and A is already
// wished for, a draw of 30 asks for B and a draw of 70 refuses C. With nothing left to pick, no
// wish is added.
void QTELiveRoleGroup::TrySpawnAEquipRequest(const std::vector<std::string>& curSceneAllEquipIDL) {
  RandomSource& random = m_Pop->random();
  std::vector<std::string> roomPieces;
  if (m_ReserveRoom && m_ReserveRoom->equipIns()) {
    for (const auto& piece : m_ReserveRoom->equipIns()->equipSlot()) roomPieces.push_back(piece->equipID());
  }
  std::vector<std::string> wanted, unwanted;
  for (const std::string& id : roomPieces) {
    if (!Contains(m_NeedEquipIDL, id)) wanted.push_back(id);
  }
  for (const std::string& id : curSceneAllEquipIDL) {
    if (!Contains(roomPieces, id) && !Contains(m_WithoutEquipIDL, id)) unwanted.push_back(id);
  }
  // The list must not be empty; each call below comes after that check.
  const auto pick = [&](const std::vector<std::string>& from) {
    return from.at(random.Range(0, static_cast<int>(from.size())));
  };
  if (wanted.empty()) {
    if (!unwanted.empty()) m_WithoutEquipIDL.push_back(pick(unwanted));
  } else if (unwanted.empty() || random.Range(0, 100) < kHalfChance) {
    m_NeedEquipIDL.push_back(pick(wanted));
  } else {
    m_WithoutEquipIDL.push_back(pick(unwanted));
  }
}

int QTELiveRoleGroup::GetRequestCount() const {
  // Floor 0 stands for no floor wish. A floor, one wanted piece and one refused piece make 3.
  return (m_NeedFloorIndex > 0 ? 1 : 0) + static_cast<int>(m_NeedEquipIDL.size() + m_WithoutEquipIDL.size());
}

void QTELiveRoleGroup::StartChat(const std::string& msg, float seconds) {
  m_ChatTxt->SetText(_ToLanguage(msg));
  m_StatusDur = seconds;
  ChangeStatus(EQTELiveRoleStatus::Chat);
}

void QTELiveRoleGroup::StartBoring(const std::string& msg, float seconds) {
  m_BoringTxt->SetText(_ToLanguage(msg));
  m_StatusDur = seconds;
  ChangeStatus(EQTELiveRoleStatus::BoringDialog);
}

void QTELiveRoleGroup::ShowRequest(float seconds) {
  // The cell in the template is only a pattern and stays hidden, so each copy has to be switched
  // on. Copies add up until Init clears them.
  m_QTERequestCell->SetActive(false);
  const auto addCell = [this] {
    const Ref<QTELiveRequestCell> cell = Instantiate(m_QTERequestCell, m_RequestCellContent);
    cell->SetActive(true);
    m_RequestCellL.push_back(cell);
    return cell;
  };
  if (m_NeedFloorIndex > 0) addCell()->InitFloorIndex(m_NeedFloorIndex);
  for (const std::string& id : m_NeedEquipIDL) addCell()->InitEquipRequest(id, false);
  for (const std::string& id : m_WithoutEquipIDL) addCell()->InitEquipRequest(id, true);
  m_StatusDur = seconds;
  ChangeStatus(EQTELiveRoleStatus::RequestDialog);
}

void QTELiveRoleGroup::Hide() {
  m_StatusDur = 0;
  ChangeStatus(EQTELiveRoleStatus::None);
}

// The display gets the status as a number, None 0, Chat 1, BoringDialog 2 and RequestDialog 3, so
// reordering the enum changes what is shown.
void QTELiveRoleGroup::ChangeStatus(EQTELiveRoleStatus status) {
  m_Staus = status;
  m_DisplaySwitch->Display(static_cast<int>(status));
}

void QTELiveRoleGroup::FrameTick() {
  const float patience = static_cast<float>(Tuning<QTETuning>()->LiveGameCusPatient);
  if (m_Staus == EQTELiveRoleStatus::RequestDialog) {
    // Patience stands still while the group is dragged and outside the Start stage.
    if (!m_IsDrag && m_Pop && m_Pop->curStatus() == ELiveGameStatus::Start) {
      m_StatusDur -= Time::DeltaTime();
      if (m_StatusDur <= 0) {
        m_StatusDur = 0;
        // Leaves RequestDialog at once, so the fine falls only once and the departing group can no
        // longer be picked up.
        StartBoring(_GetRandElement(Tuning<QTETuning>()->LiveGameCusLeaveChat), kLeaveChatSeconds);
        CusLeave();
        m_Pop->PunishAward();
        return;
      }
    }
    // The bar shows the share that is left: 5 of 20 seconds fill 0.25. A patience of zero would
    // divide by zero, so the bar is then empty.
    m_RequestPatientProgress->fillAmount = patience > 0 ? m_StatusDur / patience : 0;
    return;
  }
  if (m_Staus == EQTELiveRoleStatus::None) return;
  m_StatusDur -= Time::DeltaTime();
  if (m_StatusDur <= 0) ChangeStatus(EQTELiveRoleStatus::None);
}

void QTELiveRoleGroup::OnBeginDrag(const PointerEvent& eventData) {
  if (m_Staus != EQTELiveRoleStatus::RequestDialog || !m_InContent) return;
  m_IsDrag = true;
  // Keeps the spot where the group was gripped. A group at (100, 40) gripped at (110, 50) gives
  // (-10, -10), so a pointer at (200, 80) puts it at (190, 70). This works because m_InContent is
  // also the group's parent.
  _offset = Vector2(node()->LocalPosition()) - eventData.PositionIn(*m_InContent);
}

void QTELiveRoleGroup::OnDrag(const PointerEvent& eventData) {
  if (m_Staus != EQTELiveRoleStatus::RequestDialog || !m_IsDrag) return;
  node()->SetLocalPosition(eventData.PositionIn(*m_InContent) + _offset);
  for (const auto& room : m_Pop->qteLiveRoomL()) {
    // The highlight marks a free room under the pointer; it does not tell whether the room meets
    // the wishes.
    if (room->CheckIsInRoomArea(eventData.position) && !room->haveCus()) {
      room->OnSelectRoom();
    } else {
      room->OnDeselectRoom();
    }
  }
}

void QTELiveRoleGroup::OnEndDrag(const PointerEvent& eventData) {
  // The end of a drag that OnBeginDrag refused, such as one on the guide, is ignored. Clearing the
  // flag also lets patience run again.
  if (!std::exchange(m_IsDrag, false)) return;
  TryCheckIn(eventData);
}

// A room without furniture fails any wanted piece but passes every refused one. A group with no
// wishes accepts any room.
bool QTELiveRoleGroup::Accepts(const QTELiveRoom& room) const {
  if (m_NeedFloorIndex != 0 && m_NeedFloorIndex != room.floorIndex()) return false;
  std::vector<std::string> pieces;
  if (room.equipIns()) {
    for (const auto& piece : room.equipIns()->equipSlot()) pieces.push_back(piece->equipID());
  }
  const auto has = [&](const std::string& id) { return Contains(pieces, id); };
  return std::ranges::all_of(m_NeedEquipIDL, has) && std::ranges::none_of(m_WithoutEquipIDL, has);
}

void QTELiveRoleGroup::TryCheckIn(const PointerEvent& eventData) {
  Ref<QTELiveRoom> target;
  for (const auto& room : m_Pop->qteLiveRoomL()) {
    // The loop runs to the end even after a hit, because every highlight has to go out.
    if (room->CheckIsInRoomArea(eventData.position)) target = room;
    room->OnDeselectRoom();
  }
  // The stage is checked again, since play may have ended during the drag. The target is tested
  // before it is used, as a drop beside the rooms leaves it null.
  const bool fits = m_Pop->curStatus() == ELiveGameStatus::Start && target && !target->haveCus() && Accepts(*target);
  if (!fits) {
    SetCusInWaitePos();
    MAudioMgr::Instance()->PlaySound("SoundEffect_QTE_Wrong");
    return;
  }
  // The status becomes None first, so patience stops and the group cannot be dragged again. It
  // then leaves its waiting point, because from CheckIn on the room holds the group and destroys
  // it when it is refitted.
  Hide();
  m_Pop->CusPoint(m_CusPointInfo).RemoveCusGroup(this);
  LeaveReservation();
  m_Pop->AddAward();
  target->CheckIn(this);
}

void QTELiveRoleGroup::KillTweens() {
  // Unfinished walks must be killed with the group, since their callbacks act on it.
  for (const Tween& tween : std::exchange(m_TweenerL, {})) tween.Kill();
}

void QTELiveRoleGroup::OnDestroyed() {
  KillTweens();
  Base::OnDestroyed();
}

// The popup

Ref<Pop_QTELive> Pop_QTELive::Open(const OpenData& data) { return PopMgr::Instance()->Open<Pop_QTELive>(data); }

void Pop_QTELive::OnOpen(const OpenData& data) {
  Base::OnOpen(data);
  // Opened without these arguments, the popup keeps the values its fields already hold.
  if (const auto args = data.As<Pop_QTELiveOpenArgs>()) {
    TakeCommonArgs(args->m_AwardGoodsID, args->m_AwardBaseAmount, args->m_ExtraDur, args->m_OnEnded);
    m_LeadRoleID = args->m_LeadRoleID;
    m_AwardRatio = args->m_AwardRatio;
    m_PunishRatio = args->m_PunishRatio;
    m_QTELiveRoomCfgIDL = args->m_QTELiveRoomCfgIDL;
  }
  InitBaseData(Tuning<QTETuning>()->LiveGameDurRange);
  InitRole();
}

// Reading also sets the flag, so only the first call gets true while the flag stays set.
bool Pop_QTELive::TakeFirstOpen() {
  const auto flags = GameDataMgr::_TempUserData();
  if (flags->GetQTELiveIsOpened()) return false;
  flags->SetQTELiveIsOpened(true);
  return true;
}

void Pop_QTELive::InitRole() {
  for (QTELiveCusPoint& point : m_CusPointL) point.Init();
  // A guide who has walked off is no longer in any point's list and is reached only through this
  // reference. Setting it to null makes the next WaiteStart build the scene again.
  if (m_TGIns) Destroy(m_TGIns->node());
  m_TGIns = nullptr;
}

// Uses the same test as FillTargetRoom, a row whose template loads, so when this is true each room
// finds a layout to pick.
bool Pop_QTELive::HasUsableRooms() const {
  return std::ranges::any_of(m_QTELiveRoomCfgIDL, [](const std::string& id) {
    const auto row = GameDataMgr::QTELiveRoomCfgs()->GetConfig(id);
    return row && LoadAsset<Template>(ABNames::ui, row->PrefabName);
  });
}

void Pop_QTELive::RefreshUI(const OpenData&) {
  switch (m_CurStatus) {
    case ELiveGameStatus::WaiteStart:
      if (!HasUsableRooms()) {
        Log::e(Class().name, "没有可用的房间配置,游戏直接结算");
        return EndRun();
      }
      // The guide doubles as the sign that the scene is built, so a redraw before the start does
      // not refit the rooms.
      if (!m_TGIns) {
        FillRoom();
        SpawnLeadRole();
      }
      break;
    case ELiveGameStatus::Start:
      // The guide walks off once, at the start; a redraw later leaves the guests as they are.
      if (m_TGIns && m_TGIns->staus() == EQTELiveRoleStatus::Chat) {
        LeadRoleLeave();
        for (int i = 0; i < std::ssize(m_CusPointL); ++i) SpawnCusGroupInTargetCusPoint(i);
      }
      break;
    case ELiveGameStatus::Result:
      break;
  }
  RefreshFrame();
  RefreshTimer();
}

void Pop_QTELive::FillRoom() {
  for (const auto& room : m_QTELiveRoomL) {
    // Init stores the resting place and the popup, which the room's slides need, so it runs before
    // the layout is chosen.
    room->Init(this);
    FillTargetRoom(room);
  }
}

void Pop_QTELive::FillTargetRoom(const Ref<QTELiveRoom>& room) {
  std::vector<std::string> usable;
  for (const std::string& id : m_QTELiveRoomCfgIDL) {
    const auto row = GameDataMgr::QTELiveRoomCfgs()->GetConfig(id);
    if (row && LoadAsset<Template>(ABNames::ui, row->PrefabName)) usable.push_back(id);
  }
  if (usable.empty()) return;
  // Each room picks on its own, so several can get the same layout; with one usable id they all
  // do.
  room->ReSetRoom(usable.at(m_Random.Range(0, static_cast<int>(usable.size()))));
}

Ref<QTELiveRoleGroup> Pop_QTELive::MakeGroup(const std::vector<std::string>& roleIDL) {
  const Ref<QTELiveRoleGroup> group = Instantiate(m_QTELiveRoleGroupPre, m_RoleContent);
  group->SetActive(true);
  group->Init(this, roleIDL);
  return group;
}

void Pop_QTELive::SpawnLeadRole() {
  if (m_CusPointL.empty()) return;
  m_QTELiveRoleGroupPre->SetActive(false);
  // Without a given lead role, the guide is a random customer.
  m_TGIns = MakeGroup({m_LeadRoleID.empty() ? RandomComingCustomerRole() : m_LeadRoleID});
  m_CusPointL.front().AddACusGroup(m_TGIns);
  m_TGIns->SetCusPoint(0);
  m_TGIns->SetCusInWaitePos();
  m_TGIns->StartChat(_GetRandElement(Tuning<QTETuning>()->LiveGameTGChat), kGuideChatSeconds);
}

void Pop_QTELive::LeadRoleLeave() {
  if (m_TGIns) m_TGIns->LeadRoleLeave();
}

void Pop_QTELive::SpawnCusGroupInTargetCusPoint(int cusPoint) {
  if (cusPoint < 0 || cusPoint >= std::ssize(m_CusPointL)) return;
  // A draw of 50 to 99 makes a pair, 0 to 49 a single guest. Empty role ids are dropped below, so
  // the group can be smaller than drawn.
  const int members = m_Random.Range(0, 100) >= kHalfChance ? 2 : 1;
  std::vector<std::string> roles;
  for (int i = 0; i < members; ++i) {
    if (std::string role = RandomComingCustomerRole(); !role.empty()) roles.push_back(std::move(role));
  }
  const Ref<QTELiveRoleGroup> group = MakeGroup(roles);
  m_CusPointL[cusPoint].AddACusGroup(group);
  // Must come before CusEntryScene, which looks up the spawn and waiting places by this index.
  group->SetCusPoint(cusPoint);
  group->CusEntryScene(m_RoleContent);
}

std::vector<std::string> Pop_QTELive::GetCurSceneAllEquipIds() const {
  std::vector<std::string> ids;
  for (const auto& room : m_QTELiveRoomL) {
    if (!room->haveEquip()) continue;
    for (const auto& piece : room->equipIns()->equipSlot()) {
      // Each id is listed once, so a piece that stands in three rooms is no likelier to be picked
      // as a refusal than one in a single room.
      if (!Contains(ids, piece->equipID())) ids.push_back(piece->equipID());
    }
  }
  return ids;
}

std::vector<Ref<QTELiveRoom>> Pop_QTELive::GetNotReserveRoom() const {
  return _Where(m_QTELiveRoomL, [](const Ref<QTELiveRoom>& room) { return !room->isReserve(); });
}

// Adds up wishes and not groups: two groups with 2 and 1 wishes give 3.
int Pop_QTELive::GetTargetRequestCountCusGroupCount() const {
  int total = 0;
  for (const QTELiveCusPoint& point : m_CusPointL) {
    for (const auto& group : point.m_QTECusL) total += group ? group->GetRequestCount() : 0;
  }
  return total;
}

void Pop_QTELive::AddAward() {
  // The class name is needed, because this method without parameters hides the inherited one that
  // takes a ratio.
  QTEGamePop::AddAward(m_AwardRatio);
  MAudioMgr::Instance()->PlaySound("SoundEffect_QTELive_Correct");
  MAudioMgr::Instance()->PlaySound("SoundEffect_QTELive_RoomRefresh");
}

void Pop_QTELive::PunishAward() {
  QTEGamePop::PunishAward(m_PunishRatio);
  MAudioMgr::Instance()->PlaySound("SoundEffect_QTE_Wrong");
}
