// Missions, the visitors' offers and the agency's level.
#include "core/TimeHelper.h"
#include "data/daily/DailyUserData.h"
#include "data/goods/Bag.h"
#include "drive/BagSetUp.h"
#include "drive/gallery/Gallery.h"
#include "hall/model/CustomerCfgs.h"
#include "hall/model/TALvUserData.h"
#include "minigames/qte/model/QTEMissionCfgs.h"
#include "progression/model/AchievementUserData.h"
#include "progression/model/DailyMissionUserDataArgs.h"
#include "progression/model/ExpatriatesCfgs.h"
#include "progression/model/SpecialMissionCfgs.h"
#include "progression/model/SpecialMissionDailyUserDataArgs.h"
#include "progression/screens/Pop_Mission.h"
#include "progression/screens/Pop_QTEMissionGet.h"
#include "progression/screens/Pop_SpMissionGet.h"
#include "progression/screens/Pop_TravelLvDetail.h"
#include "progression/screens/Pop_TravelLvUpLv.h"
#include "progression/screens/Pop_TutorialMission.h"
#include "worldmap/model/RouteUserData.h"
#include "worldmap/model/TAStoreCfgs.h"

namespace {

using Tab = Pop_Mission::EOpenTab;

// Taking the table's first row keeps the pictures free of a fixed customer id, but the table must
// not be empty.
Shared<CustomerCfgsItem> Regular() { return GameDataMgr::CustomerCfgs()->datas.at(0); }
std::string AgentRole() { return GameDataMgr::ExpatriatesCfgs()->datas.at(0)->RoleID; }

// Awards and cost are read from the mission's own row, so the offer follows the table and
// `missionId` has to be in it. The role decides who is shown making the offer.
void Offer(const std::string& roleId, const std::string& missionId) {
  const auto mission = GameDataMgr::SpecialMissionCfgs()->GetConfig(missionId);
  Pop_SpMissionGet::Open(Pop_SpMissionGetOpenArgs{roleId, missionId, missionId, mission->Awards, mission->Consume});
}

const GalleryEntry kTutorial("Pop_TutorialMission", [](Driver&) { Pop_TutorialMission::Open(); });

const GalleryEntry kDaily("Pop_Mission_Daily", [](Driver&) {
  const auto missions = GameDataMgr::_DailyUserData()->Get<DailyMissionUserDataArgs>()->GetMissions();
  // Progress is written straight to the missions, without playing them. The day's list needs at
  // least two.
  missions.at(0)->ProgressValue = 1;
  missions.at(1)->ProgressValue = 12;
  BagSetUp::Add(Bag::Money(), 10000);
  Pop_Mission::Open(Pop_MissionOpenArgs{Tab::DailyMission});
});

const GalleryEntry kAchievements("Pop_Mission_Achievements", [](Driver&) {
  BagSetUp::Add(Bag::Money(), 50000);
  Pop_Mission::Open(Pop_MissionOpenArgs{Tab::Achievement});
});

// The tab as a new game has it, without the records that kFavours adds.
const GalleryEntry kNoFavours("Pop_Mission_NoFavours",
                              [](Driver&) { Pop_Mission::Open(Pop_MissionOpenArgs{Tab::SpecialMission}); });

const GalleryEntry kFavours("Pop_Mission_Favours", [](Driver&) {
  const auto record = GameDataMgr::_DailyUserData()->Get<SpecialMissionDailyUserDataArgs>();
  // The order matters: an offer is generated, then accepted, and only then does the list of
  // running jobs have a first element whose end can be set.
  record->GenExpatriates(true);
  record->AcceptNowExpatriates();
  // Counted from the server's clock, so the job has the same time left whenever the gallery runs.
  record->excuteExpatriatesL().at(0)->m_EndTime = TimeHelper::GetServerTime() + 200;
  for (const char* id : {"Errand_Leaflets", "Errand_Stubs"}) {
    const auto row = GameDataMgr::SpecialMissionCfgs()->GetConfig(id);
    // The cost comes before the awards here, while the popup's arguments in Offer take the awards
    // first.
    record->AddEntrustMission(
        MakeShared<EntrustUserInfo>(Regular()->ID, id, ToGoodsAmounts(row->Consume), ToGoodsAmounts(row->Awards)));
  }
  Pop_Mission::Open(Pop_MissionOpenArgs{Tab::SpecialMission});
});

const GalleryEntry kEntrust("Pop_SpMissionGet_Entrust", [](Driver&) { Offer(Regular()->RoleID, "Errand_Leaflets"); });
const GalleryEntry kJob("Pop_SpMissionGet_Job", [](Driver&) { Offer(AgentRole(), "Errand_SchoolTrip"); });

const GalleryEntry kTimedGame("Pop_QTEMissionGet", [](Driver&) {
  const std::string missionId = GameDataMgr::QTEMissionCfgs()->datas.at(0)->ID;
  Pop_QTEMissionGet::Open(Pop_QTEMissionGetOpenArgs{AgentRole(), missionId, {GoodsItem(GoodsID::ID_Contract, 0)}});
});

const GalleryEntry kAgencyLevelUp("Pop_TravelLvUpLv", [](Driver& driver) {
  // Open takes no arguments, so the level has to be in the user data before the popup is opened.
  GameDataMgr::_TALvUserData()->SetLv(4);
  Pop_TravelLvUpLv::Open();
  driver.Wait(1);
});

const GalleryEntry kLevels("Pop_TravelLvDetail", [](Driver&) { Pop_TravelLvDetail::Open(); });

const GalleryEntry kLateLevels("Pop_TravelLvDetail_Late", [](Driver&) {
  StageAgencyLevel(6);
  // StageAgencyLevel stops signing routes once the sights are worth two fifths of the way to the
  // next mark: for marks of 100 and 200, that is 140. This loop goes on through the whole table,
  // so the sights end up worth all the routes together, not the staged score.
  for (const auto& [id, route] : GameDataMgr::TAStoreCfgs()->allTravelRouteCfgD())
    GameDataMgr::_RouteUserData()->OnSignRoute(id);
  Pop_TravelLvDetail::Open();
});

}  // namespace
