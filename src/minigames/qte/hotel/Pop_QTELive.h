#pragma once

#include "engine/input/PointerEvents.h"
#include "minigames/qte/screens/QTEGamePop.h"

class DisplayTargetChildSwitchTool;
class Pop_QTELive;
class QTELiveRoom;
class UICharacter;

using ELiveGameStatus = EQTEGameStatus;
ENUM(EQTELiveRoleStatus, None, Chat, BoringDialog, RequestDialog)

// Where guest groups arrive, wait and leave; set in the template.
struct QTELiveCusPoint {
  Ref<Node> m_CusWaitePoint, m_CusSpawnPoint;
  std::vector<Ref<class QTELiveRoleGroup>> m_QTECusL;
  FIELDS(m_CusWaitePoint, m_CusSpawnPoint)

  void Init();
  void AddACusGroup(const Ref<QTELiveRoleGroup>& roleGroup);
  void RemoveCusGroup(const Ref<QTELiveRoleGroup>& roleGroup);
};

// One wish in a group's bubble: a floor, a piece of furniture, or a piece it will not have.
class QTELiveRequestCell : public GameBase {
  COMPONENT(QTELiveRequestCell, GameBase, m_KVTxt_Msg, m_KVImg_Icon, m_KVImg_NotNeed)

 public:
  void InitFloorIndex(int64_t floorIndex);
  void InitEquipRequest(const std::string& equipId, bool isWithout);
  void OnPauseToggle() override {}

 private:
  Ref<KVText> m_KVTxt_Msg;
  Ref<KVImage> m_KVImg_Icon, m_KVImg_NotNeed;
};

// A group of one or two guests, or the guide before the start. Guests wait with their wishes and are dragged onto a
// room; the patience runs only while they wait undisturbed during play.
class QTELiveRoleGroup : public GameBase, public DragHandler {
  COMPONENT(QTELiveRoleGroup, GameBase, m_CharacterPre, m_CharacterContent, m_DisplaySwitch, m_ChatTxt, m_BoringTxt,
            m_RequestPatientProgress, m_RequestCellContent, m_QTERequestCell)

 public:
  void Init(const Ref<Pop_QTELive>& pop, const std::vector<std::string>& roleIDL);
  void SetCusPoint(int cusPointInfo) { m_CusPointInfo = cusPointInfo; }
  int cusPointInfo() const { return m_CusPointInfo; }
  void SetCusInWaitePos();
  void SetRoleStop() { SetRoleMoveSpeed(0); }
  void SetRoleMove() { SetRoleMoveSpeed(1); }
  void SetRoleMoveSpeed(float speed);
  void LeadRoleLeave();
  void CusEntryScene(const Ref<Node>& inContent);
  void CusLeave();
  void ReserveRoom();
  void TrySpawnAEquipRequest(const std::vector<std::string>& curSceneAllEquipIDL);
  int GetRequestCount() const;
  void StartChat(const std::string& msg, float seconds);
  void StartBoring(const std::string& msg, float seconds);
  void ShowRequest(float seconds);
  void Hide();
  void ChangeStatus(EQTELiveRoleStatus status);
  EQTELiveRoleStatus staus() const { return m_Staus; }
  // Whether the room meets every wish.
  bool Accepts(const QTELiveRoom& room) const;

  void OnBeginDrag(const PointerEvent& eventData) override;
  void OnDrag(const PointerEvent& eventData) override;
  void OnEndDrag(const PointerEvent& eventData) override;
  void FrameTick() override;
  void OnDestroyed() override;
  void OnPauseToggle() override {}

 private:
  void TryCheckIn(const PointerEvent& eventData);
  void MoveTo(const Ref<Node>& point, Action<> onArrive);
  void KillTweens();
  void LeaveReservation();

  Ref<UICharacter> m_CharacterPre;
  Ref<Node> m_CharacterContent;
  Ref<DisplayTargetChildSwitchTool> m_DisplaySwitch;
  Ref<KVText> m_ChatTxt, m_BoringTxt;
  Ref<KVImage> m_RequestPatientProgress;
  Ref<Node> m_RequestCellContent;
  Ref<QTELiveRequestCell> m_QTERequestCell;

  int m_CusPointInfo = -1;
  std::vector<Ref<UICharacter>> m_CharacterL;
  float m_StatusDur = 0;
  bool m_IsDrag = false;
  int64_t m_NeedFloorIndex = 0;
  EQTELiveRoleStatus m_Staus = EQTELiveRoleStatus::None;
  Ref<Pop_QTELive> m_Pop;
  Ref<Node> m_InContent;
  Ref<QTELiveRoom> m_ReserveRoom;
  std::vector<std::string> m_RoleIDL, m_NeedEquipIDL, m_WithoutEquipIDL;
  std::vector<Tween> m_TweenerL;
  std::vector<Ref<QTELiveRequestCell>> m_RequestCellL;
  Vector2 _offset;
};

// The hotel game: guests ask for a room by floor and furniture; the player drags each group onto a free room that
// suits it. A group that gives up costs a fine.
class Pop_QTELive : public QTETimedGamePop {
  COMPONENT(Pop_QTELive, QTETimedGamePop, m_QTELiveRoomL, m_CusPointL, m_QTELiveRoleGroupPre, m_RoleContent)

 public:
  // Takes a Pop_QTELiveOpenArgs.
  static Ref<Pop_QTELive> Open(const OpenData& data = {});

  void OnOpen(const OpenData& data) override;
  void RefreshUI(const OpenData& data = {}) override;

  void FillRoom();
  void FillTargetRoom(const Ref<QTELiveRoom>& room);
  void SpawnLeadRole();
  void LeadRoleLeave();
  void InitRole();
  void SpawnCusGroupInTargetCusPoint(int cusPoint);
  std::vector<std::string> GetCurSceneAllEquipIds() const;
  std::vector<Ref<QTELiveRoom>> GetNotReserveRoom() const;
  int GetTargetRequestCountCusGroupCount() const;
  void AddAward();
  void PunishAward();
  void FlyCollectFX(Vector3 startPos) { QTEGamePop::FlyCollectFX(startPos); }

  const std::vector<Ref<QTELiveRoom>>& qteLiveRoomL() const { return m_QTELiveRoomL; }
  QTELiveCusPoint& CusPoint(int index) { return m_CusPointL.at(index); }
  RandomSource& random() { return m_Random; }

 protected:
  bool TakeFirstOpen() override;

 private:
  Ref<QTELiveRoleGroup> MakeGroup(const std::vector<std::string>& roleIDL);
  bool HasUsableRooms() const;

  std::vector<Ref<QTELiveRoom>> m_QTELiveRoomL;
  std::vector<QTELiveCusPoint> m_CusPointL;
  Ref<QTELiveRoleGroup> m_QTELiveRoleGroupPre;
  Ref<Node> m_RoleContent;
  Ref<QTELiveRoleGroup> m_TGIns;
  std::string m_LeadRoleID;
  float m_AwardRatio = 0, m_PunishRatio = 0;
  std::vector<std::string> m_QTELiveRoomCfgIDL;
};
