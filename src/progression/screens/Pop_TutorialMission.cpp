/*
 * Shows the current tutorial mission and offers either its awards or a jump to where it is done.
 * OnOpen finds the mission in the player's record, and UpdateData draws it and sets _CanClaim, on
 * which the click then depends.
 */
#include "progression/screens/Pop_TutorialMission.h"

#include "core/ExtendMethods.h"
#include "core/Log.h"
#include "core/Tools.h"
#include "data/observers/GameObserverMgr.h"
#include "progression/model/TutorialMissionCfgs.h"
#include "progression/model/TutorialMissionUserData.h"
#include "progression/observers/BaseActionConditionObsever.h"
#include "progression/observers/TMObserver.h"
#include "tutorials/model/Tutorials.h"
#include "ui/Widgets.h"
#include "ui/audio/MAudioMgr.h"
#include "ui/jumps/JumpHelper.h"
#include "ui/screens/PopMgr.h"
#include "ui/widgets/GoodsItemsGroup.h"
#include "ui/widgets/SldTemplete.h"

REGISTER(Pop_TutorialMission)

Ref<Pop_TutorialMission> Pop_TutorialMission::Open() { return PopMgr::Instance()->Open<Pop_TutorialMission>(); }

void Pop_TutorialMission::SetID(std::string missionId) {
  _ReadID = std::move(missionId);
  UpdateData();
}

void Pop_TutorialMission::OnOpen(const OpenData& data) {
  Base::OnOpen(data);
  _MissionOrder = GameDataMgr::_TutorialMissionUserData()->CurrentMissionOrder;
  _MissionCfg = GameDataMgr::TutorialMissionCfgs()->GetMissionByOrder(_MissionOrder);
  if (_MissionCfg) {
    _ReadID = _MissionCfg->ID;
  } else {
    Log::e(fmt::format("No Confg :missionOrder={0}", _MissionOrder));
  }
  Tutorials::HideHandTipClick();
}

void Pop_TutorialMission::UpdateData() {
  if (!_MissionCfg) return;
  const std::string goal = BaseActionConditionObsever::ConvertToString(*_MissionCfg, _MissionCfg->NameID);
  const std::string number = Tools::IsDev() ? fmt::format("{0}. ", _MissionOrder) : "";
  _Name->SetText(number + MString::Format(_ToLanguage("Pop_Mission_1009_F1"), goal));

  const int64_t progress = GameDataMgr::_TutorialMissionUserData()->ActionProgress;
  const int64_t target = _MissionCfg->GetTarget();
  // The bar is capped at the target, so 7 of 5 is drawn as 5 of 5, while the claim below compares
  // the uncapped progress.
  _SldTemplete->SetProgressValue(static_cast<float>(std::min(progress, target)), static_cast<float>(target));
  _GoodsAward->SetAwards(_MissionCfg->Awards);

  _CanClaim = progress >= target;
  _ButtonGet->SetActive(_CanClaim);
  _ButtonGo->SetActive(!_CanClaim);
}

void Pop_TutorialMission::OnClickButton() {
  MAudioMgr::Instance()->PlaySound(kClickSound);
  if (_CanClaim) return Claim();
  // The popup closes before the jump, so it does not stay over the destination. Without a mission
  // the click just closes it.
  Close();
  if (!_MissionCfg) return;
  GameObserverMgr::Instance()->Get<TMObserver>()->GetActionType();  // Reports a mission that can never be finished.
  JumpHelper::Jump(*_MissionCfg, true);
}

void Pop_TutorialMission::Claim() {
  const auto record = GameDataMgr::_TutorialMissionUserData();
  // A failed claim leaves the popup open to be tried again. After a successful one the record is
  // asked whether a mission remains, and opening again makes OnOpen read it afresh.
  if (!GetTutorialMissionAwards(_ReadID).ClaimAwards()) {
    Log::i("领取奖励失败:" + _ReadID + ":" + (record->HasDone() ? "True" : "False"));
  } else if (record->HasMission()) {
    Open();
  } else {
    Close();
  }
}
