/*
 * Declares the screen that holds the shared state of the shopping round and gives the actors a way
 * back into it. The guide reads the obstacle and area lists from here on every Move, shelf items
 * add and remove their own entries in them, and shoppers and wait points call back when someone
 * leaves or a place falls empty. The actors keep a Ref to this screen, so the lists here are the
 * meeting point between actors that don't know each other.
 */
#pragma once

#include "minigames/qte/screens/QTEGamePop.h"
#include "minigames/qte/shop/QTEShopActors.h"

class JoyStick;

using EShopGameStatus = EQTEGameStatus;

// The shop-guiding game: the guide walks shoppers from where they wait to the shelf they want, with the joystick or
// the arrow keys. Each shopper brought to its shelf pays; nothing costs.
class Pop_QTEShop : public QTETimedGamePop {
  COMPONENT(Pop_QTEShop, QTETimedGamePop, m_Tran_Carpet, m_KVImg_CabinetCarpet, m_Tran_TGStartPoint, m_Tran_CabinePoint,
            m_Tran_Entry1, m_Tran_Entry2, m_Tran_SceneOrder, m_JoyStick, m_Player, m_CusPrev, m_ShopItemPre,
            m_ObstacleL, m_CusWaitePointL)

 public:
  // Takes a Pop_QTEShopOpenArgs.
  static Ref<Pop_QTEShop> Open(const OpenData& data = {});

  void OnOpen(const OpenData& data) override;
  void RefreshUI(const OpenData& data = {}) override;
  void LateFrameTick() override;

  void InitData();
  void InitShopItemData();
  void InitRoleData();
  void RefreshTG();
  void RefreshShopCabine();
  void RefreshWaitePoint();
  Ref<QTEShopCus> SpawnCus();
  // A wait point calls this from PlayerInArea once its shopper has gone with the guide, passing
  // itself as the place to refill.
  void FillCus(const Ref<QTEShopCusSpawnPoint>& point);
  void AddAward();
  // Called at the start of CusLeave, before the walk out, so the shopper's node still exists and
  // moves for a while after this call.
  void RemoveCus(const Ref<QTEShopCus>& cus);
  void AddToSceneOrderPool(const Ref<QTE_ShopSceneOrder>& sceneOrder);
  void RemoveFromSceneOrderPool(const Ref<QTE_ShopSceneOrder>& sceneOrder);
  void AddToSceneObstaclePool(const Ref<Node>& obstacleRTran);
  void RemoveFromSceneObstaclePool(const Ref<Node>& obstacleRTran);
  void AddPlayerInAreaEventListener(IQTEShopAreaEvent* area);
  void RemovePlayerInAreaEventListener(IQTEShopAreaEvent* area);
  void UpdatePlayerPos(float detailTime);
  void UpdateCus(float detailTime);
  void UpdateSceneEntityOrder();
  void FlyCollectFX(Vector3 startPos) { QTEGamePop::FlyCollectFX(startPos); }

  const Ref<JoyStick>& joyStick() const { return m_JoyStick; }
  // Entries may be null; QTEShopPlayer::IsFree skips those.
  const std::vector<Ref<Node>>& obstacleL() const { return m_ObstacleL; }
  const std::vector<IQTEShopAreaEvent*>& playerInAreaEventL() const { return m_PlayerInAreaEventL; }
  const std::vector<Ref<QTEShopCus>>& shopCus() const { return m_ShopCus; }
  float moveSpeed() const;

 protected:
  void PlayTick(float detailTime) override;
  bool TakeFirstOpen() override;

 private:
  Vector2 KeyDirection();

  Ref<Node> m_Tran_Carpet;
  Ref<KVImage> m_KVImg_CabinetCarpet;
  Ref<Node> m_Tran_TGStartPoint, m_Tran_CabinePoint, m_Tran_Entry1, m_Tran_Entry2, m_Tran_SceneOrder;
  Ref<JoyStick> m_JoyStick;
  Ref<QTEShopPlayer> m_Player;
  Ref<QTEShopCus> m_CusPrev;
  Ref<QTEShopItem> m_ShopItemPre;
  std::vector<Ref<Node>> m_ObstacleL;
  std::vector<Ref<QTEShopCusSpawnPoint>> m_CusWaitePointL;

  int m_ShopItemIndex = 0;
  float m_AwardRatio = 0;
  std::string m_LeadRoleID;
  Ref<QTEShopCabinePoint> m_CabinePoint;
  Ref<Node> m_CabineIns;
  std::vector<std::string> m_QTEShopItemCfgIDL;
  std::vector<Ref<QTE_ShopSceneOrder>> m_SceneOrderEntityL;
  std::vector<Ref<QTEShopItem>> m_ShopItemL;
  std::vector<Ref<KVImage>> m_CabineCarpetL;
  // Raw pointers that own nothing: an area must take itself out before it dies, as QTEShopItem
  // does in OnDisabled. The interface's destructor is protected, so an area can't be deleted
  // through this list.
  std::vector<IQTEShopAreaEvent*> m_PlayerInAreaEventL;
  std::vector<Ref<QTEShopCus>> m_ShopCus;
  Vector2 m_KeyDir;
  float m_KeyDirLeft = 0;
};
