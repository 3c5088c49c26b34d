#pragma once

#include "hall/crowd/customers/CustomerBehaviour_NormalCusBase.h"
#include "worldmap/model/WorldMapEvents.h"

class AssistantBehaviour_WorkSignDesk;
class Slot_ViewHall_Desk;
struct OnRouteStatusChangedArgs;
struct RouteLVItem;

ENUM(ECusGoToHallDeskSignStatus, None, OnTheWay, WaiteRecommend, WaiteSign, PreparSign, NotSignSpot, Sign, End)
ENUM(EUseHallDeskEndActionType, ExitTravelHall, ThinkConsume)

// A customer who waits at the counter for a desk, sits down there and asks for a route. When the agency offers it, a
// tap or the salesman starts the signing and the customer pays; otherwise it leaves. Nothing sends it away unserved.
class CustomerBehaviour_GoToHallDesk : public CustomerBehaviour_NormalCusBase {
  REFLECTED(CustomerBehaviour_GoToHallDesk, CustomerBehaviour_NormalCusBase)

 public:
  using Status = ECusGoToHallDeskSignStatus;
  using Salesman = Ref<AssistantBehaviour_WorkSignDesk>;

  ECustomerFSMID cusFSMID() const override { return ECustomerFSMID::GoToHallDesk; }

  // A salesman turns to this customer.
  void TryPreparDealSign(const Salesman& workSignDesk);
  void TryDealSign(const Salesman& workSignDesk);
  // Seconds that the salesman takes off the signing.
  void SubSignDur(float value) { m_SubSignDur += value; }
  void SetSubSignDur(float value) { m_SubSignDur = value; }
  void ChangeGoSignStatus(ECusGoToHallDeskSignStatus status) { goSignStatus = status; }
  void LeaveTheEquipGoToTarget(Vector3 target, CustomerCallback onLeave, CustomerCallback onArrive);

  // The outcomes of the recommendation quiz; `isSelect` is false when the time ran out with nothing chosen.
  void OnSelectCorrect();
  void OnSelectFault(bool isSelect);

  ECusGoToHallDeskSignStatus goSignStatus = ECusGoToHallDeskSignStatus::None;
  // The developer panel's signing speed while neither street nor hall is shown; -1 for none.
  static inline float devNotInSceneCusSignTimeScale = -1;

 private:
  void OnEnter() override;
  void OnUpdate() override;
  void OnExit() override;
  Ref<Slot_ViewHall_Desk> Desk() const;
  void SetSignResult(const std::string& result);

  // To the seat and away from it.
  void PatchASignDeskCall(const Ref<IUsableSlot>& slot);
  void OnUseEquipStart(const Ref<IUsableSlot>& slot);
  void PlaceCusInSit();
  void OnSeated();
  void Hop(Vector3 from, Vector3 to, Action<> onLanded);
  void LeaveUnsigned();
  void OnUseEquipEnd(const Ref<IUsableSlot>& slot);
  void OnStoodUp();
  void ThinkNextBehaviour();

  // The wish.
  void StartCheckRouteIsSign();
  void OnRouteStatusChanged(const OnRouteStatusChangedArgs& args);
  Sprite SpotIcon() const;
  bool TryAskQuestion();
  void StartDealQuestion();
  void CloseQuestion();
  void OnNoSignBubbleClick();
  void UpdatePreparation();
  void OnPrepareDealOver();

  // Signing and paying.
  void StartDealLikeSpot(Salesman workSignDesk);
  Salesman FindWaitingSalesman() const;
  Shared<RouteLVItem> FindRouteLevel() const;
  bool StartSigning();
  void UpdateSigning();
  void StartPay(const RouteLVItem& level);
  void TrySignSucChat(const RouteLVItem& level);
  void OnPayEnd();

  std::string m_SignRouteID;
  bool m_IsInSit = false, m_IsGiveUpUse = false, m_IsQuestionOpen = false;
  Action<> m_OnGiveUpUseEnd;
  EUseHallDeskEndActionType m_NextAction = EUseHallDeskEndActionType::ExitTravelHall;

  Salesman m_DealAss;
  bool m_IsPrepareDeal = false;
  float m_RemainPrepareDur = 0;
  ECusGoToHallDeskSignStatus m_PreparePrevStatus = ECusGoToHallDeskSignStatus::None;
  Ref<SpriteRenderer> m_PrepareProgressMat;

  bool m_CanSignTimer = false;
  float m_DealTime = 0, m_NowTime = 0;
  // The salesman's reduction, the part of it that the bar has eased in, and the amount its background shows.
  float m_SubSignDur = 0, m_SubValue = 0, m_TargetSubValue = 0;
  float m_ADDoubleGiftSignSpeedBuffer = 1;
  Ref<SpriteRenderer> m_DealFrontMat, m_DealBgMat;
};
