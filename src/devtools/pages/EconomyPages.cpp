// The developer pages of the staff and customers, the common goods, the daily data and the facilities.
#include <fmt/format.h>

#include "core/EngineExtensions.h"
#include "core/MEventCentre.h"
#include "core/MathTools.h"
#include "data/GameDataMgr.h"
#include "data/daily/DailyUserData.h"
#include "data/goods/Bag.h"
#include "data/goods/Purse.h"
#include "data/observers/GameObserverMgr.h"
#include "devtools/DevBag.h"
#include "devtools/DevelopeButtonRegister.h"
#include "devtools/screens/Pop_DevAddEquip.h"
#include "devtools/screens/Pop_DevAddGoods.h"
#include "devtools/screens/Pop_DevStaff.h"
#include "hall/crowd/special/SpecialCustomerObserver.h"
#include "hall/model/AffectUserData.h"
#include "hall/model/HallEvents.h"
#include "hall/model/TALvUserData.h"
#include "hall/model/TravelAgencyLvCfgs.h"
#include "hall/screens/Pop_CusMap.h"
#include "progression/model/DailyMissionUserDataArgs.h"
#include "tourguides/model/DailyDispatchUserDataArgs.h"
#include "ui/UIMgr.h"
#include "ui/screens/OpenData.h"

namespace {

class DevelopeButtonRegister_Character : public DevelopeButtonRegister {
 public:
  // The folder on the root page under which all of this page's entries are placed.
  std::string foldRoot() const override { return "角色"; }
  void Init() override {
    // Init only registers the buttons. The lambdas run later, at each press, and look up what they
    // need then.
    AddDelegateButton("打开店员强制添加界面", [] { Pop_DevAddAssistant::Open(); });
    AddDelegateButton("强制生成网红", [] { Visitors()->TrySpawnBuffSpCus("SpeCus_1"); });
    // SpeCus_2 is the one id on this page that goes through the debuff call; the others use the
    // buff call.
    AddDelegateButton("强制生成黄牛", [] { Visitors()->TrySpawnDebuffSpCus("SpeCus_2"); });
    AddDelegateButton("强制生成赞助", [] { Visitors()->TrySpawnBuffSpCus("SpeCus_3"); });
    AddDelegateButton("强制生成导游大师", [] { Visitors()->TrySpawnBuffSpCus("SpeCus_4"); });
    AddDelegateButton("强制生成卡牌大师", [] { Visitors()->TrySpawnBuffSpCus("SpeCus_6"); });
    AddDelegateButton("强制生成猎头", [] { Visitors()->TrySpawnBuffSpCus("SpeCus_7"); });
    AddDelegateButton("强制生成五毛党", [] { Visitors()->TrySpawnBuffSpCus("SpeCus_8"); });
    AddDelegateButton("强制生成顾客", [] { Pop_CusMap::Open(Pop_CusMap::DevMode{}); });
    AddDelegateButton("好感度调试", [] { Pop_DevAddCusGoodFeelling::Open(); });
  }

 private:
  // Fetches the observer anew for each press, so no button holds on to one between presses.
  static Shared<SpecialCustomerObserver> Visitors() {
    return GameObserverMgr::Instance()->Get<SpecialCustomerObserver>();
  }
};
// Pages are made in ascending order of place, so this one comes before those at 50, 60 and 70
// below.
REGISTER_DEV_PAGE(DevelopeButtonRegister_Character, 30)

class DevelopeButtonRegister_CommonItem : public DevelopeButtonRegister {
 public:
  std::string foldRoot() const override { return "公共资源"; }
  void Init() override {
    AddDelegateButton("打开道具物品添加界面", [] { Pop_DevAddGoods::Open(); });
    // Shows the amount as it was parsed, which makes a mistyped input visible. The label and the
    // input share a name, but DevGUI keys its items by address, so each has its own node.
    // Capturing this works because CreateAll keeps the page for the life of the process.
    AddLabel("好评增加值", [this] { return fmt::format("好评增加值{0}", m_AddPraise); });
    // Runs at every change of the text, not at a confirmation, so the amount follows the typing:
    // "25" sets 2 and then 25 if typed over two passes.
    AddInput("好评增加值", [this](const std::string& text) { m_AddPraise = ToLong(text, 0); });
    AddDelegateButton("增加好评", [this] {
      const auto affect = GameDataMgr::_AffectUserData();
      // Adds to the score as it stands at the press: a score of 40 and an amount of 5 give 45.
      // Pressing again adds the amount once more.
      affect->SetMainTAScore(affect->mainTAScore() + m_AddPraise);
    });
    AddDelegateButton("清除好评", [] { GameDataMgr::_AffectUserData()->SetMainTAScore(0); });
    AddDelegateButton("加旅行社等级", [] { StepAgencyLevel(1); });
    AddDelegateButton("减旅行社等级", [] { StepAgencyLevel(-1); });
    // Flips a static flag that the popup button below also tests, so this has to be pressed before
    // that one works.
    AddDelegateButton("旅行社升级弹框调试开关", [] { AffectUserData::isDevTravelLV = !AffectUserData::isDevTravelLV; });
    // Read again in each pass, so the label follows the switch without being told.
    AddLabel("旅行社升级弹框调试",
             [] { return fmt::format("旅行社升级弹框调试{0}", AffectUserData::isDevTravelLV ? "True" : "False"); });
    AddDelegateButton("打开升级弹框", [] {
      // With the switch off, the press ends in this message and no event is sent.
      if (!AffectUserData::isDevTravelLV) return UIMgr::ShowMessageCenter("需要打开升级调试开关", 1);
      // Changes no score itself: it sends the event that goes with a score change, carrying the
      // current score and the largest int64 as its second value.
      MEventCentre::Broadcast(MEventType::OnMainTAScoreChangedArgs,
                              OnMainTAScoreChangedArgs{GameDataMgr::_AffectUserData()->mainTAScore(), INT64_MAX});
    });
    // Grants go through Purse, while clearing the money below goes through DevBag, which sets it
    // to 0 whatever it was.
    AddDelegateButton("添加钱100000", [] { Purse::Grant(GoodsID::ID_Money, 100000); });
    AddDelegateButton("添加钻石100000", [] { Purse::Grant(GoodsID::ID_Diamond, 100000); });
    AddDelegateButton("钱+1", [] { Purse::Grant(GoodsID::ID_Money, 1); });
    AddDelegateButton("清除钱", [] { DevBag::EmptyMoney(); });
  }

 private:
  static void StepAgencyLevel(int64_t step) {
    const auto agency = GameDataMgr::_TALvUserData();
    const int64_t target = agency->lv() + step;
    // Moves only to a level that has a config. From level 3, a step of 1 asks for the config of
    // level 4; if there is none, the level stays at 3. The same check stops steps below the lowest
    // configured level.
    if (GameDataMgr::TravelAgencyLvCfgs()->GetCfgByLevel(target)) agency->SetLv(target);
  }

  // Used by the add button until something is typed, so a first press adds 1. It lives in the page
  // object and is not saved.
  int64_t m_AddPraise = 1;
};
REGISTER_DEV_PAGE(DevelopeButtonRegister_CommonItem, 50)

class DevelopeButtonRegister_Daily : public DevelopeButtonRegister {
 public:
  std::string foldRoot() const override { return "每日刷新内容"; }
  void Init() override {
    // Calls the record's own day-change handler by hand, so the reset follows the same code as
    // OnPassDay. The template argument picks which daily record is reset, and each button touches
    // one.
    AddDelegateButton("重置每日任务",
                      [] { GameDataMgr::_DailyUserData()->Get<DailyMissionUserDataArgs>()->OnPassDay(); });
    AddDelegateButton("重置每日-求助数据",
                      [] { GameDataMgr::_DailyUserData()->Get<DailyDispatchUserDataArgs>()->OnPassDay(); });
  }
};
REGISTER_DEV_PAGE(DevelopeButtonRegister_Daily, 60)

class DevelopeButtonRegister_Equip : public DevelopeButtonRegister {
 public:
  std::string foldRoot() const override { return "设施"; }
  void Init() override {
    // Both buttons open the same popup; the string tells it which place's facilities to work on.
    AddDelegateButton("旅行社大厅设施界面", [] { Pop_DevAddEquip::Open(Common_StringArgs{"TravelHall"}); });
    AddDelegateButton("店外设施界面", [] { Pop_DevAddEquip::Open(Common_StringArgs{"Outside"}); });
  }
};
REGISTER_DEV_PAGE(DevelopeButtonRegister_Equip, 70)

}  // namespace
