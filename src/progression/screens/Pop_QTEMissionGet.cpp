#include "progression/screens/Pop_QTEMissionGet.h"

#include "data/GameDataMgr.h"
#include "minigames/qte/model/QTEMissionCfgs.h"
#include "ui/Widgets.h"
#include "ui/screens/PopMgr.h"
#include "ui/widgets/GoodsItemsGroup.h"

REGISTER(Pop_QTEMissionGet)

Ref<Pop_QTEMissionGet> Pop_QTEMissionGet::Open(const OpenData& data) {
  return PopMgr::Instance()->Open<Pop_QTEMissionGet>(data);
}

void Pop_QTEMissionGet::OnOpen(const OpenData& data) {
  Base::OnOpen(data);
  if (const auto offer = data.As<Pop_QTEMissionGetOpenArgs>()) m_Offer = *offer;
}

void Pop_QTEMissionGet::RefreshUI(const OpenData&) {
  // How much there is to win depends on the game, so the awards come without amounts.
  m_Tran_Award->SetActive(!m_Offer.m_AwardL.empty());
  m_Awards->SetGoodsNoCheck(m_Offer.m_AwardL);

  const auto mission = GameDataMgr::QTEMissionCfgs()->GetConfig(m_Offer.m_MissionCfgId);
  m_UIBtn_Get->SetActive(mission != nullptr);
  if (!mission) return;
  ShowRequest(m_Offer.m_RoleId, mission->NameID, mission->DesID);
  LoadSpriteAsync(m_KVImg_Illustration, ABNames::ui, mission->IllRes);
}
