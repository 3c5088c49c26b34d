/*
 * Offers a special mission, either a job with a duration or an entrust that asks for goods, and
 * reports the answer through stored callbacks. The service hook opens the popup and sets the
 * callbacks, OnOpen copies the offer, and RefreshUI works out which kind it is. An entrust whose
 * goods are already in the bag gets the complete button in place of the accept button.
 */
#include "progression/screens/Pop_SpMissionGet.h"

#include "core/ExtendMethods.h"
#include "core/Tools.h"
#include "data/GameSettings.h"
#include "data/daily/DailyUserData.h"
#include "data/goods/InBagItemUserData.h"
#include "hall/model/AffectUserData.h"
#include "progression/model/ProgressionService.h"
#include "progression/model/ProgressionTuning.h"
#include "progression/model/SpecialMissionCfgs.h"
#include "progression/model/SpecialMissionDailyUserDataArgs.h"
#include "ui/Widgets.h"
#include "ui/screens/PopMgr.h"
#include "ui/widgets/GoodsItemsGroup.h"
#include "ui/widgets/GoodsTemplete.h"
#include "worldmap/model/ServiceSkillTypeCfgs.h"
#include "worldmap/model/WorldMapService.h"

REGISTER(Pop_SpMissionGet)

namespace {

// The street and the hall make their offers through the progression's service.
void OfferSpecialMission(const Pop_SpMissionGetOpenArgs& offer, ProgressionService::OfferAnswers answers) {
  // The shared setters return this popup's own type, not the base, which is why
  // SetCompleteButtonClick can still follow them.
  Pop_SpMissionGet::Open(offer)
      ->SetAcceptButtonClick([onAccept = std::move(answers.onAccept)](Ref<Pop_SpMissionGet>) { onAccept(); })
      ->SetRefuseButtonClick([onRefuse = std::move(answers.onRefuse)](Ref<Pop_SpMissionGet>) { onRefuse(); })
      ->SetCloseButtonClick([onClose = std::move(answers.onClose)](Ref<Pop_SpMissionGet>) { onClose(); })
      ->SetCompleteButtonClick([onComplete = std::move(answers.onComplete)](Ref<Pop_SpMissionGet>) { onComplete(); });
}
const bool kOfferHooked = (ProgressionService::offerSpecialMission = &OfferSpecialMission, true);

}  // namespace

// The awards come by value, so the bonus is added to a copy and the caller's list stays as it was.
void ShowSpecialMissionAwards(GoodsItemsGroup& row, std::vector<GoodsItem> awards, bool isEntrust) {
  const int64_t bonus = isEntrust ? GameDataMgr::_AffectUserData()->entrustedGoodFeelingExtraNum() : 0;
  if (bonus > 0) awards.emplace_back(GoodsID::ID_Goodfeeling, bonus);
  row.SetAwards(awards);
  if (bonus > 0) {
    // The bonus was appended last, so its slot is taken to be the last one; this relies on
    // SetAwards keeping the order.
    GoodsTemplete& slot = *row._Rendering.back();
    WorldMapService::MarkSkillBonus(slot, EServiceSkillType::EntrustedGoodFeelingExtra);
    // The slot was filled before it got its mark, so it has to be refreshed.
    slot.RefreshUI();
  }
}

Ref<Pop_SpMissionGet> Pop_SpMissionGet::Open(const OpenData& data) {
  return PopMgr::Instance()->Open<Pop_SpMissionGet>(data);
}

void Pop_SpMissionGet::Init(const OpenData& data) {
  Base::Init(data);
  // Going through BindAnswer makes completing count as an answer, so that OnClosed does not report
  // a close on top of it.
  BindAnswer(m_UIBtn_Complete, Bind(this, [this] { m_OnComplete(); }));
}

void Pop_SpMissionGet::OnOpen(const OpenData& data) {
  Base::OnOpen(data);
  if (const auto offer = data.As<Pop_SpMissionGetOpenArgs>()) m_Offer = *offer;
}

void Pop_SpMissionGet::RefreshUI(const OpenData&) {
  const auto mission = GameDataMgr::SpecialMissionCfgs()->GetConfig(m_Offer.m_MissionCfgId);
  // The duration tells the two kinds apart: 600 makes a job with a timer, 0 an entrust. Without a
  // mission both flags are false, which hides the timer, the count, and the accept and complete
  // buttons.
  const bool isJob = mission && mission->Duration > 0;
  const bool isEntrust = mission && !isJob;
  if (mission) ShowRequest(m_Offer.m_RoleId, mission->NameID, mission->DesID);

  m_Tran_Timer->SetActive(isJob);
  if (isJob) m_KVTxt_Timer->SetText(Tools::FormatTime1(mission->Duration, true));
  m_Tran_Consume->SetActive(!m_Offer.m_ConsumeL.empty());
  m_Costs->SetConsume(m_Offer.m_ConsumeL);
  m_Tran_Award->SetActive(!m_Offer.m_AwardL.empty());
  ShowSpecialMissionAwards(*m_Awards, m_Offer.m_AwardL, isEntrust);

  const auto accepted = GameDataMgr::_DailyUserData()->Get<SpecialMissionDailyUserDataArgs>()->excuteEntrustL().size();
  m_KVTxt_Count->SetActive(isEntrust);
  m_KVTxt_Count->SetText(
      MString::Format(_ToLanguage("Pop_SpMissionGet_1007_F2"), accepted, Tuning<ProgressionTuning>()->EntrustLimit));

  // isEntrust implies that there is a mission, so it must be tested before mission is used.
  const bool canComplete = isEntrust && GameDataMgr::_InBagItemUserData()->CheckConsum(mission->Consume);
  m_UIBtn_Complete->SetActive(canComplete);
  m_UIBtn_Get->SetActive(mission && !canComplete);
}
