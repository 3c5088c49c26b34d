/*
 * Offers a timed game and passes the player's answer back to whoever asked. The service hook opens
 * the popup and stores the callbacks, OnOpen copies the offer, and RefreshUI looks up the mission
 * and fills the view.
 */
#include "progression/screens/Pop_QTEMissionGet.h"

#include "data/GameDataMgr.h"
#include "minigames/qte/model/QTEMissionCfgs.h"
#include "progression/model/ProgressionService.h"
#include "ui/Widgets.h"
#include "ui/screens/PopMgr.h"
#include "ui/widgets/GoodsItemsGroup.h"

REGISTER(Pop_QTEMissionGet)

namespace {

void OfferTimedGame(const Pop_QTEMissionGetOpenArgs& offer, ProgressionService::OfferAnswers answers) {
  // Each callback moves into its own lambda and so outlives this function. The lambdas ignore the
  // popup they are given, since the service's callbacks take no arguments.
  Pop_QTEMissionGet::Open(offer)
      ->SetAcceptButtonClick([onAccept = std::move(answers.onAccept)](Ref<Pop_QTEMissionGet>) { onAccept(); })
      ->SetRefuseButtonClick([onRefuse = std::move(answers.onRefuse)](Ref<Pop_QTEMissionGet>) { onRefuse(); })
      ->SetCloseButtonClick([onClose = std::move(answers.onClose)](Ref<Pop_QTEMissionGet>) { onClose(); });
}
const bool kTimedGameOfferHooked = (ProgressionService::offerTimedGame = &OfferTimedGame, true);

}  // namespace

Ref<Pop_QTEMissionGet> Pop_QTEMissionGet::Open(const OpenData& data) {
  return PopMgr::Instance()->Open<Pop_QTEMissionGet>(data);
}

void Pop_QTEMissionGet::OnOpen(const OpenData& data) {
  Base::OnOpen(data);
  // Kept as a copy, because refreshes read it after the opening is over.
  if (const auto offer = data.As<Pop_QTEMissionGetOpenArgs>()) m_Offer = *offer;
}

void Pop_QTEMissionGet::RefreshUI(const OpenData&) {
  // How much there is to win depends on the game, so the awards come without amounts.
  m_Tran_Award->SetActive(!m_Offer.m_AwardL.empty());
  m_Awards->SetGoodsNoCheck(m_Offer.m_AwardL);

  const auto mission = GameDataMgr::QTEMissionCfgs()->GetConfig(m_Offer.m_MissionCfgId);
  // An offer whose mission is unknown cannot be accepted, only refused or closed.
  m_UIBtn_Get->SetActive(mission != nullptr);
  if (!mission) return;
  ShowRequest(m_Offer.m_RoleId, mission->NameID, mission->DesID);
  LoadSpriteAsync(m_KVImg_Illustration, ABNames::ui, mission->IllRes);
}
