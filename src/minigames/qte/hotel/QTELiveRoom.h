#pragma once

#include "core/GameBase.h"
#include "engine/tween/Tween.h"

class KVImage;
class KVText;
class Pop_QTELive;
class QTELiveRoleGroup;
struct QTELiveRoomCfgsItem;

// One piece of furniture in a room's layout, known by its sprite.
class QTELivePerEquip : public GameBase {
  COMPONENT(QTELivePerEquip, GameBase, m_Img)

 public:
  // Empty when no furniture row has the image's sprite.
  const std::string& equipID();
  void OnPauseToggle() override {}

 private:
  Ref<KVImage> m_Img;
  std::string m_EquipID;
};

// The furniture of one room, as one of the layout templates has it.
class QTELiveEquip : public GameBase {
  COMPONENT(QTELiveEquip, GameBase, m_EquipSlot)

 public:
  void Init(const Shared<QTELiveRoomCfgsItem>& row) { m_LiveRoomCfg = row; }
  const std::vector<Ref<QTELivePerEquip>>& equipSlot() const { return m_EquipSlot; }
  void OnPauseToggle() override {}

 private:
  std::vector<Ref<QTELivePerEquip>> m_EquipSlot;
  Shared<QTELiveRoomCfgsItem> m_LiveRoomCfg;
};

// A room of the hotel: guests are dropped on it, and it slides away and comes back furnished anew.
class QTELiveRoom : public GameBase {
  COMPONENT(QTELiveRoom, GameBase, m_FloorIndex, m_HighLight, m_CusPoint, m_EquipContent, m_RoomRTran, m_KVTxt_Floor)

 public:
  void Init(const Ref<Pop_QTELive>& pop);
  void ReSetRoom(const std::string& liveRoomID);
  bool CheckIsInRoomArea(Vector2 screenPos) const;
  void OnSelectRoom();
  void OnDeselectRoom();
  void CheckIn(const Ref<QTELiveRoleGroup>& ins);
  void NewRoomReplace();

  bool haveCus() const { return static_cast<bool>(m_CusIns); }
  bool haveEquip() const { return static_cast<bool>(m_EquipIns); }
  bool isReserve() const { return m_IsReserve; }
  int floorIndex() const { return m_FloorIndex; }
  const Ref<QTELiveEquip>& equipIns() const { return m_EquipIns; }
  void Reserve() { m_IsReserve = true; }
  void CancelReserve() { m_IsReserve = false; }

  void OnDestroyed() override;
  void OnPauseToggle() override {}

 private:
  void KillTweens();

  int m_FloorIndex = 1;
  Ref<Node> m_HighLight, m_CusPoint, m_EquipContent, m_RoomRTran;
  Ref<KVText> m_KVTxt_Floor;
  Ref<QTELiveEquip> m_EquipIns;
  Ref<QTELiveRoleGroup> m_CusIns;
  bool m_IsReserve = false;
  float m_StartAnchoreX = 0;
  Ref<Pop_QTELive> m_Pop;
  std::vector<Tween> m_TweenerL;
};
