/*
 * Runs the wait of a customer with an offer: a tap opens the offer, and running out of time
 * refuses it. WaitAt sets the clock and the walk, arrival shows the bubble and starts the
 * countdown, and the update drains it. One flag stands for both the bubble and the running clock,
 * so the two are switched together. Derived states supply the offer and the refusal.
 */
#include "hall/crowd/customers/CustomerBehaviour_MissionOffer.h"

#include "core/EngineExtensions.h"
#include "core/GameAccel.h"
#include "core/Log.h"
#include "data/GameDataMgr.h"
#include "data/GameSettings.h"
#include "data/daily/DailyUserData.h"
#include "progression/model/ProgressionTuning.h"
#include "ui/UIMgr.h"

REGISTER(CustomerBehaviour_MissionOffer)

const Shared<SpecialMissionDailyUserDataArgs>& CustomerBehaviour_MissionOffer::Missions() {
  return GameDataMgr::_DailyUserData()->Get<SpecialMissionDailyUserDataArgs>();
}

void CustomerBehaviour_MissionOffer::WaitAt(const Ref<Node>& point) {
  // The clock is filled here but runs only from arrival, so the walk costs no waiting time.
  m_WaiteDur = m_KeepWaiteDur = ToFloat(Tuning<ProgressionTuning>()->SpMissionWaiteDur);
  m_Customer->AddDestination(point->Position(), Bind(this, [this] {
                               OnArrived();
                               ShowExclamationBubble();
                             }));
}

ProgressionService::OfferAnswers CustomerBehaviour_MissionOffer::Answers(Action<> onAccept, Action<> onRefuse,
                                                                         Action<> onComplete) {
  return {std::move(onAccept), std::move(onRefuse), Bind(this, [this] { ShowExclamationBubble(); }),
          std::move(onComplete)};
}

void CustomerBehaviour_MissionOffer::ShowExclamationBubble() {
  m_IsStartWaiteTimer = true;
  m_Customer->AddTapArea(Bind(this, &Self::OnClickBubble));
  m_Customer->bubblesNode()->ShowExclamation_Bubble(Bind(this, &Self::OnClickBubble), m_WaiteMat);
}

// A refusal's last words stay up on the way out.
void CustomerBehaviour_MissionOffer::HideExclamationBubble() {
  // After a tap or a timeout the flag is already down, so the later call from OnExit stops here
  // and leaves a Grumble bubble alone.
  if (!std::exchange(m_IsStartWaiteTimer, false)) return;
  m_Customer->RemoveTapArea();
  m_Customer->HideCusBubble();
}

void CustomerBehaviour_MissionOffer::OnClickBubble() {
  // Stops the clock first, so the wait cannot run out while the offer is open.
  HideExclamationBubble();
  OpenOffer();
}

void CustomerBehaviour_MissionOffer::UpdateWaiteTime() {
  if (!m_IsStartWaiteTimer) return;
  // The share of time left: 4 of 10 seconds gives 0.4. The test avoids a division by zero.
  m_WaiteMat->fillAmount = m_WaiteDur > 0 ? m_KeepWaiteDur / m_WaiteDur : 0;
  if (m_KeepWaiteDur <= 0) return;
  // Acceleration shortens the wait: at a factor of 2, 10 seconds pass in 5.
  m_KeepWaiteDur -= Time::DeltaTime() * GameAccel::GetFinalAccel(m_Customer->curView);
  if (m_KeepWaiteDur > 0) return;
  HideExclamationBubble();
  OnRefuse();
}

void CustomerBehaviour_MissionOffer::RefuseForWantOfRoom() {
  OnRefuse();
  UIMgr::ShowMessageCenter("Pop_SpMissionGet_1006");
}

void CustomerBehaviour_MissionOffer::Grumble(const std::string& missionId, const std::vector<std::string>& lines,
                                             const std::string& missionKind) {
  if (lines.empty()) {
    return Log::i("CustomerBehaviour_" + std::string(EnumName(cusFSMID())),
                  "id为:" + missionId + "的" + missionKind + "未配置拒绝闲聊");
  }
  m_Customer->bubblesNode()->ShowNormalChatBubble(RandomLine(lines),
                                                  ToFloat(Tuning<ProgressionTuning>()->SpMissionDenChatDur));
}
