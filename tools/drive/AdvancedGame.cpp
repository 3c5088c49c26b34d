#include "drive/AdvancedGame.h"

#include "core/TimeHelper.h"
#include "data/goods/Bag.h"
#include "data/goods/InBagItemCfgs.h"
#include "drive/Driver.h"
#include "drive/NewGame.h"
#include "hall/model/AssistantUserData.h"
#include "hall/model/TALvUserData.h"
#include "hall/model/ViewEquipUserData.h"
#include "ui/screens/PopMgr.h"

namespace {

constexpr int64_t kAgencyLevel = 6;
constexpr int64_t kMoney = 5'000'000, kOtherGoods = 500;
constexpr double kSettleSeconds = 2;

// Level by level, because each brings its own effects.
void BuildFacilities(int64_t level) {
  const auto facilities = GameDataMgr::_ViewEquipUserData();
  for (const auto& row : GameDataMgr::ViewEquipCfgs()->datas) {
    if (row->IsShowEquip != 1) continue;
    for (int64_t next = facilities->GetTargetEquipLv(row->ID) + 1; next <= std::min(level, row->GetMaxLv()); ++next) {
      facilities->UpLvEquip(row->ID, next, true);
    }
    facilities->SetEquipDeliverTime(row->ID, TimeHelper::GetServerTime());
  }
}

void HireStaff(int64_t level) {
  const auto staff = GameDataMgr::_AssistantUserData();
  for (const auto& row : GameDataMgr::AssistantCfgs()->datas) {
    for (int64_t next = 1; next <= std::min(level, row->GetMaxLv()); ++next) staff->UpLvAssistant(row->ID, next);
    staff->SetSeniorityEndTime(row->ID, TimeHelper::GetServerTime());
  }
}

void FillBag() {
  for (const auto& row : GameDataMgr::InBagItemCfgs()->datas) {
    const auto goods = Bag::GetGoods(row->ID);
    const int64_t plenty = row->ID == GoodsID::ID_Money ? kMoney : kOtherGoods;
    const int64_t wanted = std::min({plenty, goods->MaxCount(), goods->TotalStoreCount()});
    if (wanted > goods->Count()) goods->Add(wanted - goods->Count());
  }
}

}  // namespace

void StartAdvancedGame(Driver& driver, int64_t level) {
  StartNewGame(driver);
  GameDataMgr::_TALvUserData()->SetLv(kAgencyLevel);
  BuildFacilities(level);
  HireStaff(level);
  FillBag();
  do {
    PopMgr::Instance()->CloseAll();
    driver.Wait(kSettleSeconds);
  } while (PopMgr::Instance()->GetNowActivePopAmount() > 0);
}
