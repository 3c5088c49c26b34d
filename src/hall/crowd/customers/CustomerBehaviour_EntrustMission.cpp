/*
 * Makes a stop on a customer's way out: it takes a waiting point, offers a mission that costs
 * goods and brings awards, and then resumes the behaviour stored in its EntrustMissionData. When
 * the first tutorial is not complete, or no mission or point is to be had, it goes on at once. The
 * answers lead to SwitchToTargetBehav, which frees the point and sets the next state.
 */
#include "hall/crowd/customers/CustomerBehaviour_EntrustMission.h"

#include "core/Log.h"
#include "data/GameDataMgr.h"
#include "data/GameSettings.h"
#include "hall/model/CustomerCfgs.h"
#include "hall/model/HallRules.h"
#include "platform/analytics/MStatistics.h"
#include "progression/model/ProgressionTuning.h"
#include "progression/model/SpecialMissionCfgs.h"
#include "progression/model/SpecialMissionDailyUserDataArgs.h"
#include "progression/model/SpecialMissionOffers.h"

REGISTER(CustomerBehaviour_EntrustMission)

namespace {

// What the analytics call an entrust that the player never looked at.
constexpr const char* kUnseenEntrust = "Sp_9999";

}  // namespace

void CustomerBehaviour_EntrustMission::OnEnter() {
  // Cleared first, because SwitchToTargetBehav empties whatever point it finds here, and one from
  // an earlier entry could by now hold somebody else.
  m_EntrustPointInfo = nullptr;
  // Has to come before the early way out below, since SwitchToTargetBehav reads m_BehavData.
  TakeBehavData();
  m_CfgItem = GameDataMgr::SpecialMissionCfgs()->RandomGetAFullCondEntrustMission();
  const auto points = Slot_ViewHall_OtherPoints::Find();
  if (IsFirstTutorialComplete() && m_CfgItem && points)
    m_EntrustPointInfo = points->entrust()->TryGetEmptyEntrustPoint();
  if (!m_EntrustPointInfo) return SwitchToTargetBehav();
  m_EntrustPointInfo->SetCus(m_Customer);
  WaitAt(m_EntrustPointInfo->m_Point);
}

void CustomerBehaviour_EntrustMission::TakeBehavData() {
  const Shared<CustomerArgs>& args = m_Customer->customerArgs;
  m_BehavData = args->GetFirstBehavData<EntrustMissionData>();
  if (m_BehavData) return;
  Log::e("委托任务的行为数据为空,该数据应在此行为之前生成好.此处作为容错处理,尝试重新生成该数据.");
  m_BehavData =
      MakeShared<EntrustMissionData>(args, ECustomerFSMID::ExitTravelHall, MakeShared<ExitTravelHallData>(args));
  args->AddBehavDataInFirst(m_BehavData);
}

void CustomerBehaviour_EntrustMission::OnArrived() {
  m_Customer->emojiBubbleNode()->HideBubble();
  Missions()->AddTodayEntrustNum(1);
}

void CustomerBehaviour_EntrustMission::OpenOffer() {
  const Shared<CustomerArgs>& args = m_Customer->customerArgs;
  if (args->m_CusType != ECusType::NormalCus) {
    Log::e("当前逻辑只有普通顾客才能产生委托任务,但是当前个顾客不是普通顾客");
    return SwitchToTargetBehav();
  }
  const auto regular = GameDataMgr::CustomerCfgs()->GetConfig(args->m_CusCfgId);
  if (!m_EntrustUserInfo) {
    m_EntrustUserInfo = MakeShared<EntrustUserInfo>(regular->ID, m_CfgItem->ID, ToGoodsAmounts(m_CfgItem->Consume),
                                                    ToGoodsAmounts(m_CfgItem->Awards));
  }
  std::vector<GoodsItem> awards = ToGoodsList(m_EntrustUserInfo->m_AwardD);
  // The goodwill joins the list shown in the offer, not m_AwardD itself, and is left out when it
  // is not positive.
  if (regular->EntrustLikeability > 0) awards.emplace_back(GoodsID::ID_Goodfeeling, regular->EntrustLikeability);
  const Pop_SpMissionGetOpenArgs offer{regular->RoleID, m_EntrustUserInfo->m_MissionId, m_CfgItem->ID, awards,
                                       ToGoodsList(m_EntrustUserInfo->m_ConsumeD)};
  ProgressionService::OfferSpecialMission(
      offer, Answers(Bind(this, &Self::OnAccept), Bind(this, &Self::OnRefuse), Bind(this, [this] { OnComplete(); })));
}

void CustomerBehaviour_EntrustMission::OnAccept() {
  const int waiting = SpecialMissionOffers::Waiting(SpecialMissionOffers::kEntrust);  // Includes this customer.
  // Customers still waiting reserve room too. With a limit of 3, two running missions and this
  // customer make 3 and fit; a second waiting customer makes 4, and the mission is not taken on.
  if (std::ssize(Missions()->excuteEntrustL()) + waiting > Tuning<ProgressionTuning>()->EntrustLimit)
    return RefuseForWantOfRoom();
  MStatistics::OnEntrust_Receive(m_EntrustUserInfo->m_MissionCfgId, true);
  Missions()->AddEntrustMission(m_EntrustUserInfo);
  m_Customer->emojiBubbleNode()->ShowGoodBubble();
  SwitchToTargetBehav();
}

void CustomerBehaviour_EntrustMission::OnComplete() {
  MStatistics::OnEntrust_Receive(m_EntrustUserInfo->m_MissionCfgId, true);
  Missions()->CompleteEntrust(m_EntrustUserInfo);
  SwitchToTargetBehav();
}

void CustomerBehaviour_EntrustMission::OnRefuse() {
  MStatistics::OnEntrust_Receive(m_EntrustUserInfo ? m_EntrustUserInfo->m_MissionCfgId : kUnseenEntrust, false);
  m_Customer->emojiBubbleNode()->ShowAngryBubble();
  SwitchToTargetBehav();
}

void CustomerBehaviour_EntrustMission::SwitchToTargetBehav() {
  if (m_EntrustPointInfo) m_EntrustPointInfo->SetCus(nullptr);
  // Put in front before the state changes, so that the next behaviour has its data when it starts.
  m_Customer->customerArgs->AddBehavDataInFirst(m_BehavData->m_BehavEndBehavData);
  SetState(m_BehavData->m_BehavEndBehav);
}

void CustomerBehaviour_EntrustMission::OnExit() {
  Base::OnExit();
  // Done here and not in the answers, so that a customer who is sent away without one is counted
  // off as well.
  SpecialMissionOffers::Answered(SpecialMissionOffers::kEntrust);
}
