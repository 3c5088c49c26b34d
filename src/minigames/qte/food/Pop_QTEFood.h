/*
 * Declares the packing popup with the two pieces it handles, a tappable food on a belt and a
 * customer in the queue. A food keeps a reference back to the popup and the row it stands for; the
 * popup takes the whole item in SelectFood. A customer reports its arrival through a callback
 * whose signature OnCusArriveInIndexPos matches. Members ending in _1 and _2 belong to one belt
 * each and go together.
 */
#pragma once

#include "minigames/qte/screens/QTEGamePop.h"
#include "ui/screens/SolBase.h"

class Animator;
class DisplayTargetChildSwitchTool;
class Pop_QTEFood;
class QTEFoodPack;
class UICharacter;
struct QTEFoodCfgsItem;
struct QTEFoodPacCfgsItem;

using EFoodGameStatus = EQTEGameStatus;
// A customer is in one of these states at a time. The two chat texts have a widget each but share
// this one status and one m_StatusDur.
ENUM(EQTEFoodRoleStatus, None, Chat, FalseChat)

// A food riding one of the belts; a tap puts it in the pack, or is a mistake.
class Sol_FoodScrollItem : public SolBase {
  COMPONENT(Sol_FoodScrollItem, SolBase, m_KVImg_Food, m_Btn)

 public:
  void Init(const Ref<Pop_QTEFood>& popFood, const Shared<QTEFoodCfgsItem>& food);
  void RefreshUI();
  // Returns a reference into the item, so copy the Shared to keep the row beyond the item's life.
  const Shared<QTEFoodCfgsItem>& food() const { return m_QTEFoodCfgsItem; }

 private:
  void OnClick();

  Ref<KVImage> m_KVImg_Food;
  Ref<UIButton> m_Btn;
  bool m_IsUse = false;
  Ref<Pop_QTEFood> m_PopFood;
  Shared<QTEFoodCfgsItem> m_QTEFoodCfgsItem;
};

// A customer in the queue before the counter.
class Sol_QTEFoodRole : public SolBase {
  COMPONENT(Sol_QTEFoodRole, SolBase, m_Tran_Bubble, m_KVTxt_Chat, m_KVTxt_FalseChat, m_Role, m_Display)

 public:
  void Init();
  // The callback receives the customer itself, so one handler can serve the whole queue.
  void SetQueueIndex(int index, Action<Ref<Sol_QTEFoodRole>> onArriveIndexPos, bool isImmediately);
  void LeaveScene();
  void StartChat(const std::string& msg, float seconds);
  void StartFalseChat(const std::string& msg, float seconds);
  void ChangeStatus(EQTEFoodRoleStatus status);
  EQTEFoodRoleStatus staus() const { return m_Staus; }
  int queueIndex() const { return m_QueueIndex; }

  void FrameTick() override;
  void OnDestroyed() override;

 private:
  void Walk(float toX, Action<> onArrive);
  void SetMoveSpeed(float speed);

  Ref<Node> m_Tran_Bubble;
  Ref<KVText> m_KVTxt_Chat, m_KVTxt_FalseChat;
  Ref<UICharacter> m_Role;
  Ref<DisplayTargetChildSwitchTool> m_Display;
  float m_StatusDur = 0;
  EQTEFoodRoleStatus m_Staus = EQTEFoodRoleStatus::None;
  std::vector<Tween> m_TweenerL;
  int m_QueueIndex = 0;
  Action<Ref<Sol_QTEFoodRole>> m_OnArriveIndexPos;
};

// The packing game: customers order a pack, two belts carry foods past the counter, and the player taps the foods
// the pack needs. A full pack pays, a wrong food costs.
class Pop_QTEFood : public QTETimedGamePop {
  // The members listed here are filled from the template. Those left out, from m_MoveSpeed down,
  // are the state of a run and start from their initialisers.
  COMPONENT(Pop_QTEFood, QTETimedGamePop, m_Tran_CharacterContent, m_Sol_QTEFoodRole, m_RTran_ResultFoodContent,
            m_Sol_FoodScrollItem, m_KVImg_DeskScorll_1, m_KVImg_DeskScorll_2, m_Tran_FoodScrollContent_1,
            m_Tran_FoodScrollContent_2, m_Tran_FoodScrollSpawnPoint_1, m_Tran_FoodScrollSpawnPoint_2,
            m_Tran_FoodContent, m_KVImg_TargetFoodDialog, m_Tran_TargetFoodPackItemContent, m_KVImg_Succ,
            m_FoodContentAnim, m_CusLeaveDelay, m_SuccColor, m_NormalColor)
  METHODS(FlyCollectFX)

 public:
  // Takes a Pop_QTEFoodOpenArgs.
  static Ref<Pop_QTEFood> Open(const OpenData& data = {});

  void OnOpen(const OpenData& data) override;
  void RefreshUI(const OpenData& data = {}) override;
  void LateFrameTick() override;

  // food() on the item gives the row, and its ID is what QTEFoodPack::FindAHideFoodSlot compares
  // with the slots.
  void SelectFood(const Ref<Sol_FoodScrollItem>& food);
  void OnCusArriveInIndexPos(const Ref<Sol_QTEFoodRole>& customer);
  // Called by the order's animation as the pack is handed over.
  void FlyCollectFX();
  // Worked out afresh on each call, so a change of m_TimeFactor counts at once: a base of 100 with
  // a factor of 1.5 gives 150. It is 0 until m_MoveSpeed is set.
  float moveSpeed() const { return m_MoveSpeed * m_TimeFactor; }

 protected:
  void PlayTick(float detailTime) override;
  bool TakeFirstOpen() override;

 private:
  void InitBaseData();
  void RefreshWaiteStartUI();
  void RefreshStartUI();
  void RefreshResultUI();
  void RefreshTargetFoodPacInfo();
  void SpawnAFoodPackAndFoodPool();
  void MoveCurFoodInScene();
  void MoveCurFoodLeaveScene();
  Routine DelayMoveCusLeave();
  void AddFoodToTopScroll();
  void AddFoodToDownScroll();
  void ScorllFood(float detailTime);
  void RemoveFood();
  // The belt is given by its nodes, so content and startPoint must come from the same belt, such
  // as m_Tran_FoodScrollContent_1 with m_Tran_FoodScrollSpawnPoint_1.
  void SpawnAFoodInScroll(Vector3 scale, const Ref<Node>& content, const Ref<Node>& startPoint);
  void OnSelectSucc(const Ref<KVImage>& img);
  void OnSelectLose();
  Ref<Sol_QTEFoodRole> SpawnCustomer();
  bool IsUsablePack(const QTEFoodPacCfgsItem& pack) const;

  Ref<Node> m_Tran_CharacterContent;
  Ref<Sol_QTEFoodRole> m_Sol_QTEFoodRole;
  Ref<Node> m_RTran_ResultFoodContent;
  Ref<Sol_FoodScrollItem> m_Sol_FoodScrollItem;
  Ref<KVImage> m_KVImg_DeskScorll_1, m_KVImg_DeskScorll_2;
  Ref<Node> m_Tran_FoodScrollContent_1, m_Tran_FoodScrollContent_2;
  Ref<Node> m_Tran_FoodScrollSpawnPoint_1, m_Tran_FoodScrollSpawnPoint_2;
  Ref<Node> m_Tran_FoodContent;
  Ref<KVImage> m_KVImg_TargetFoodDialog;
  Ref<Node> m_Tran_TargetFoodPackItemContent;
  Ref<KVImage> m_KVImg_Succ;
  Ref<Animator> m_FoodContentAnim;
  // Only a default, since the member is also in the COMPONENT list and the template can replace
  // it.
  float m_CusLeaveDelay = 0.4f;
  Color m_SuccColor, m_NormalColor;

  float m_MoveSpeed = 0;
  float m_SpawnFoodIntv = 0;
  // One timer for each belt, so that they can be fed independently; m_SpawnFoodIntv is a single
  // value beside them.
  float m_ScrollSpawnTimer_1 = 0, m_ScrollSpawnTimer_2 = 0;
  int m_SpawnIndex = 0;
  int64_t m_FoodPoolSize = 0;
  std::vector<std::string> m_FoodPackIDL;
  std::vector<Shared<QTEFoodPacCfgsItem>> m_FoodPackPoolL;
  std::vector<Shared<QTEFoodCfgsItem>> m_QTEFoodCfgsItemL;
  std::vector<Ref<Sol_FoodScrollItem>> m_FoodScrollItemL;
  std::vector<Ref<Sol_FoodScrollItem>> m_WaiteRemoveL;
  // Two separate boxes, each with its own slots, so showing a slot in one leaves the other as it
  // was.
  Ref<QTEFoodPack> m_TargetQTEFoodPack, m_CurQTEFoodPack;
  std::vector<Ref<Sol_QTEFoodRole>> m_WaiteQTEFoodRoleL;
  std::vector<Tween> m_TweenerL;
  bool m_IsPackDone = false;
};
