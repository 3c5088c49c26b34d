#pragma once

#include "core/GameBase.h"
#include "engine/render/Sprite.h"
#include "engine/tween/Tween.h"

class Animator;
class DisplayTargetChildSwitchTool;
class KVImage;
class KVText;
class Pop_QTEShop;
class QTEShopCus;
class QTEShopItem;
class QTEShopPlayer;
class UICharacter;
struct QTEShopItemCfgsItem;

ENUM(EQTEShopRoleStatus, None, Chat, RequestDialog, ProgressDialog)

// An area of the shop that reacts when the guide walks into it.
class IQTEShopAreaEvent {
 public:
  virtual Ref<Node> playerInEventArea() const = 0;
  virtual void PlayerInArea(const Ref<QTEShopPlayer>& player) = 0;

 protected:
  ~IQTEShopAreaEvent() = default;
};

// Where an item stands on a shelf arrangement, and the way out for those who bought it.
struct CabinePointInfo {
  Ref<Node> m_Tran;
  std::vector<Ref<Node>> m_LeavePathTran;
  FIELDS(m_Tran, m_LeavePathTran)
};

// The places of a shelf arrangement template.
class QTEShopCabinePoint : public GameBase {
  COMPONENT(QTEShopCabinePoint, GameBase, m_CabinePointInfoL)

 public:
  const std::vector<CabinePointInfo>& cabinePointInfoL() const { return m_CabinePointInfoL; }
  void OnPauseToggle() override {}

 private:
  std::vector<CabinePointInfo> m_CabinePointInfoL;
};

// The tour guide, steered by the joystick. It slides along walls and shelves rather than stopping dead.
class QTEShopPlayer : public GameBase {
  COMPONENT(QTEShopPlayer, GameBase, m_ConstraintRTran, m_UICharacter)

 public:
  void Init(const Ref<Pop_QTEShop>& pop, const std::string& roleId, float moveSpeed);
  void Move(Vector2 dir, float deltaTime);
  // How far of `d` the guide may go, in tenths, before it would leave the floor or enter an obstacle.
  Vector2 CaluteCanMoveDir(Vector2 d) const;
  void SetFollowCus(const Ref<QTEShopCus>& qteShopCus);
  void BringShopCus();
  void PlayWalkAnim();
  void PlayIdleAnim();
  const Ref<QTEShopCus>& shopCus() const { return m_ShopCus; }
  void OnPauseToggle() override {}

 private:
  bool IsFree(Vector2 localOffset) const;

  Ref<Node> m_ConstraintRTran;
  Ref<UICharacter> m_UICharacter;
  float m_MoveSpeed = 0;
  Ref<QTEShopCus> m_ShopCus;
  Ref<Pop_QTEShop> m_Pop_QTEShop;
};

// A shopper: waits with its wish, follows the guide, buys at its shelf and walks out.
class QTEShopCus : public GameBase {
  COMPONENT(QTEShopCus, GameBase, m_SelectAnim, m_UICharact, m_ChatTxt, m_RequestIcon, m_ShopProgress, m_DisplaySwitch)

 public:
  void Init(const Ref<Pop_QTEShop>& popQteShop, const std::string& roleId, const std::string& shopItemId,
            float moveSpeed);
  void SetCurFollowTargetRTran(const Ref<Node>& target) { m_CurFollowTargetRTran = target; }
  void SetQteShopItem(const Ref<QTEShopItem>& shopItem) { m_QteShopItem = shopItem; }
  void UpdateFollowTarget(float detail);
  void TweenMove(std::vector<Vector3> pathL, Action<> onArrive);
  void CusLeave();
  void StartChat(const std::string& msg, float seconds);
  void StartRequestIcon(const Sprite& sprite, float seconds);
  void ShowProgress(float seconds);
  void Hide();
  void ChangeStatus(EQTEShopRoleStatus status);
  void PlayWalkAnim();
  void PlayIdleAnim();
  const std::string& shopItemId() const { return m_ShopItemId; }

  void FrameTick() override;
  void OnEnabled() override;
  void OnDisabled() override;
  void OnPauseToggle() override {}

 private:
  void StopWalks();
  void Face(bool right);

  Ref<Animator> m_SelectAnim;
  Ref<UICharacter> m_UICharact;
  Ref<KVText> m_ChatTxt;
  Ref<KVImage> m_RequestIcon, m_ShopProgress;
  Ref<DisplayTargetChildSwitchTool> m_DisplaySwitch;
  float m_MoveSpeed = 0, m_StatusDur = 0, m_ProgressDur = 0;
  std::string m_ShopItemId;
  EQTEShopRoleStatus m_Staus = EQTEShopRoleStatus::None;
  Ref<Node> m_CurFollowTargetRTran;
  Ref<Pop_QTEShop> m_Pop_QteShop;
  Ref<QTEShopItem> m_QteShopItem;
  std::vector<Tween> m_TweenerL;
  bool isStartFllow = false;
};

// A place where a shopper waits to be picked up.
class QTEShopCusSpawnPoint : public GameBase, public IQTEShopAreaEvent {
  COMPONENT(QTEShopCusSpawnPoint, GameBase, m_PlayerInEventArea)

 public:
  void Init(const Ref<Pop_QTEShop>& pop) { m_Pop = pop; }
  void SetQTEShopCus(const Ref<QTEShopCus>& qteShopCus);
  void FromEntryToTheWaitePoint(const Ref<QTEShopCus>& qteShopCus, std::vector<Vector3> pathL);
  void TryShowCusRequest();
  void RemoveQTEShopCus(const Ref<QTEShopCus>& qteShopCus);
  const Ref<QTEShopCus>& qteShopCus() const { return m_QteShopCus; }
  Ref<Node> playerInEventArea() const override { return m_PlayerInEventArea; }
  void PlayerInArea(const Ref<QTEShopPlayer>& player) override;
  void OnPauseToggle() override {}

 private:
  Ref<Node> m_PlayerInEventArea;
  bool m_CusIsCome = false;
  Ref<QTEShopCus> m_QteShopCus;
  Ref<Pop_QTEShop> m_Pop;
};

// An item on a shelf: the shopper who wants it is handed over when the guide walks into its area.
class QTEShopItem : public GameBase, public IQTEShopAreaEvent {
  COMPONENT(QTEShopItem, GameBase, m_KVImg_ShopItemIcon, m_RTranCusPoint, m_PlayerEventArea, m_ObstacleArea,
            m_CarpetPoint)

 public:
  void Init(const std::string& shopItemId, const CabinePointInfo& pointInfo, const Ref<Pop_QTEShop>& pop);
  void RefreshUI();
  // False while another shopper is on the way here, or when the shopper wants something else.
  bool SetCus(const Ref<QTEShopCus>& cus, Action<Ref<QTEShopCus>> onShopOver);
  void OnArrive();
  void OnShopOver();
  Ref<Node> playerInEventArea() const override { return m_PlayerEventArea; }
  void PlayerInArea(const Ref<QTEShopPlayer>& player) override;
  const Ref<Node>& carpetPoint() const { return m_CarpetPoint; }
  const CabinePointInfo& pointInfo() const { return m_PointInfo; }
  void OnDisabled() override;
  void OnPauseToggle() override {}

  Shared<QTEShopItemCfgsItem> shopItemCfg;

 private:
  Ref<KVImage> m_KVImg_ShopItemIcon;
  Ref<Node> m_RTranCusPoint, m_PlayerEventArea, m_ObstacleArea, m_CarpetPoint;
  Ref<Pop_QTEShop> m_Pop;
  Ref<QTEShopCus> m_Cus;
  CabinePointInfo m_PointInfo;
  Action<Ref<QTEShopCus>> m_OnShopOver;
};

// Marks what takes part in the shop's depth order: lower on the screen is drawn in front.
class QTE_ShopSceneOrder : public GameBase {
  COMPONENT(QTE_ShopSceneOrder, GameBase)

 public:
  Ref<Node> tran() const { return node(); }
  void OnEnabled() override;
  void OnDisabled() override;
  void OnPauseToggle() override {}

 private:
  Ref<Pop_QTEShop> m_PopQteShop;
};
