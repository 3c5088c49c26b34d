/*
 * Picks a mission when the customer enters the state, walks them to the expatriates point, and
 * offers the mission's mini-game in a popup. Accepting leads from OnAccept through StartGame to
 * OnQTEEnd, and refusing from OnRefuseClick to OnRefuse; both ways finish in LeaveByExit. The
 * member `mission` is shared by these steps and may be null, so OpenOffer leaves early before a
 * step that dereferences it can be reached.
 */
#include "hall/crowd/customers/CustomerBehaviour_QTEMission.h"

#include "data/GameDataMgr.h"
#include "data/goods/AwardHelper.h"
#include "hall/scene/hall/Slot_ViewHall_OtherPoints.h"
#include "minigames/qte/model/QTEMissionCfgs.h"
#include "minigames/qte/model/QTEService.h"
#include "platform/analytics/MStatistics.h"
#include "progression/model/ActionCondDataHelper.h"
#include "progression/model/SpecialMissionDailyUserDataArgs.h"
#include "progression/model/SpecialMissionOffers.h"

REGISTER(CustomerBehaviour_QTEMission)

namespace {

// What the analytics call the mission's game; empty when it has none.
std::string GameName(const QTEMissionCfgsItem& mission) {
  // The first argument list that is not empty decides: a row with both SingArgs and FoodArgs
  // filled counts as the singing game.
  if (!mission.SingArgs.empty()) return "唱歌";
  if (!mission.FoodArgs.empty()) return "分餐";
  if (!mission.LiveArgs.empty()) return "住宿";
  return mission.ShopArgs.empty() ? "" : "购物";
}

}  // namespace

void CustomerBehaviour_QTEMission::OnEnter() {
  mission = GameDataMgr::QTEMissionCfgs()->RandomGetAFullCondMission();
  WaitAt(Slot_ViewHall_OtherPoints::Find()->expatriates()->expatriatesPoint());
}

void CustomerBehaviour_QTEMission::OpenOffer() {
  // Counted before the null check, so a visit that finds no mission still adds to today's number.
  Missions()->AddTodayQTENum(1);
  if (!mission) return LeaveByExit();
  const Pop_QTEMissionGetOpenArgs offer{m_Customer->customerArgs->m_RoleId, mission->ID, {{GoodsID::ID_Contract, 0}}};
  ProgressionService::OfferTimedGame(offer, Answers(Bind(this, &Self::OnAccept), Bind(this, &Self::OnRefuseClick)));
}

void CustomerBehaviour_QTEMission::OnAccept() {
  ActionCondDataHelper::totalGetQTEMissionCount.Add(1);
  const std::string game = GameName(*mission);
  // A mission without a game ends at once as if it had been played. nullopt skips the award, but
  // the good bubble still shows.
  if (game.empty()) return OnQTEEnd(std::nullopt);
  StartGame(*mission);
  MStatistics::OnQte_Game(game, true);
}

void CustomerBehaviour_QTEMission::StartGame(const QTEMissionCfgsItem& row) {
  const Action<GoodsItem> onEnded = Bind(this, [this](GoodsItem winnings) { OnQTEEnd(winnings); });
  QTEService::StartMissionGame(row, m_Customer->customerArgs->m_RoleId, onEnded);
}

void CustomerBehaviour_QTEMission::OnQTEEnd(const std::optional<GoodsItem>& winnings) {
  if (winnings) AwardHelper::GetAward(*winnings);
  m_Customer->emojiBubbleNode()->ShowGoodBubble();
  LeaveByExit();
}

void CustomerBehaviour_QTEMission::OnRefuseClick() {
  if (const std::string game = GameName(*mission); !game.empty()) MStatistics::OnQte_Game(game, false);
  OnRefuse();
}

void CustomerBehaviour_QTEMission::OnRefuse() {
  m_Customer->emojiBubbleNode()->ShowAngryBubble();
  if (mission) Grumble(mission->ID, mission->DenChats, "QTE任务");
  LeaveByExit();
}

void CustomerBehaviour_QTEMission::OnExit() {
  Base::OnExit();
  // Runs on leaving the state whichever way it ended, so the offer is also marked as answered when
  // no mission was found.
  SpecialMissionOffers::Answered(SpecialMissionOffers::kTimedGame);
}
