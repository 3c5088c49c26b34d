// The developer pages of the special missions, story chats, timed games, routes and tutorial missions.
#include <fmt/format.h>

#include "core/EngineExtensions.h"
#include "core/ExtendMethods.h"
#include "core/RandomPicks.h"
#include "data/GameDataMgr.h"
#include "data/daily/DailyUserData.h"
#include "data/observers/GameObserverMgr.h"
#include "devtools/DevelopeButtonRegister.h"
#include "devtools/screens/Pop_DevReplays.h"
#include "devtools/screens/Pop_DevWorldMap.h"
#include "hall/model/CustomerCfgs.h"
#include "minigames/qte/QTESmallGameStartHelper.h"
#include "minigames/qte/model/QTELiveRoomCfgs.h"
#include "minigames/qte/shop/Pop_QTEShop.h"
#include "progression/model/SpecialMissionCfgs.h"
#include "progression/model/SpecialMissionDailyUserDataArgs.h"
#include "progression/model/SpecialMissionInfo.h"
#include "progression/model/StoryChatCfgs.h"
#include "progression/model/TutorialMissionCfgs.h"
#include "progression/model/TutorialMissionUserData.h"
#include "progression/observers/ProgressBindings.h"
#include "progression/observers/TMObserver.h"
#include "progression/screens/Pop_Story.h"
#include "ui/screens/PopMgr.h"
#include "ui/widgets/JoyStick.h"

namespace {

// Registers buttons, labels and inputs that start features on demand and show or change the debug
// state around them. Init builds a page once; the lambdas it hands over run later, so what they
// show or act on is read at that moment. Most handlers go straight to the user data in GameDataMgr
// or to a start helper. The stick settings are statics of JoyStick, which an open shop game has to
// be told about. The tutorial buttons move the mission in the user data first and then have
// TMObserver observe the new one.
class DevelopeButtonRegister_BusStation : public DevelopeButtonRegister {
 public:
  std::string foldRoot() const override { return "场景/车站旅行团"; }
  void Init() override {
    AddLabel("超级VIP 100%触发",
             [] { return std::string("超级VIP 100%触发:") + (m_MustSpawnBusTGroupSpcuEle ? "True" : "False"); });
    AddDelegateButton("超级VIP 100%触发开关", [] { m_MustSpawnBusTGroupSpcuEle = !m_MustSpawnBusTGroupSpcuEle; });
  }
  static inline bool m_MustSpawnBusTGroupSpcuEle = false;
};
REGISTER_DEV_PAGE(DevelopeButtonRegister_BusStation, 130)

class DevelopeButtonRegister_SpecialMission : public DevelopeButtonRegister {
 public:
  std::string foldRoot() const override { return "特殊任务生成"; }
  void Init() override {
    AddDelegateButton("生成外派任务", [] {
      GameDataMgr::_DailyUserData()->Get<SpecialMissionDailyUserDataArgs>()->GenExpatriates(true);
    });
    AddDelegateButton("QTE任务", [] { Pop_DevQTEMission::Open(); });
    AddDelegateButton("委托任务", &AddEntrust);
  }

 private:
  // Builds one entrust mission from a random configured row and adds it to the daily data, without
  // going through the timing that would otherwise bring one.
  static void AddEntrust() {
    const auto rows = GameDataMgr::SpecialMissionCfgs()->GetListCopy();
    // An empty table has to stop here: with no rows there is no valid index, and at() would throw
    // on whatever was drawn.
    if (rows.empty()) return;
    const auto& row = rows.at(Random::Range(0, static_cast<int>(rows.size())));
    // Folds a goods list into one amount per goods ID. A good listed twice, say with 2 and then 3,
    // ends up as a single entry of 5 and does not lose its first amount.
    const auto sum = [](const std::vector<GoodsItem>& goods) {
      GoodsAmounts amounts;
      for (const GoodsItem& each : goods) amounts[each.GetGoodsID()] += each.Count();
      return amounts;
    };
    // The customer is fixed as Cus_1; the mission itself, its costs and its rewards come from the
    // drawn row.
    GameDataMgr::_DailyUserData()->Get<SpecialMissionDailyUserDataArgs>()->AddEntrustMission(
        MakeShared<EntrustUserInfo>("Cus_1", row->ID, sum(row->Consume), sum(row->Awards)));
  }
};
REGISTER_DEV_PAGE(DevelopeButtonRegister_SpecialMission, 150)

class DevelopeButtonRegister_StoryChat : public DevelopeButtonRegister {
 public:
  std::string foldRoot() const override { return "剧情对话"; }
  void Init() override {
    AddDelegateButton("随机来一段剧情对话", [] {
      // Draws among rows tagged StoryChat, so chats that carry only other tags cannot come up
      // here.
      const auto rows = GameDataMgr::StoryChatCfgs()->GetStoryChatCfgsByTag({EStoryChatCfgTag::StoryChat});
      if (!rows.empty()) Pop_Story::PlayAndPayOut(rows.at(Random::Range(0, static_cast<int>(rows.size())))->ID);
    });
    AddDelegateButton("剧情对话", [] { Pop_DevStoryChat::Open(); });
    AddDelegateButton("NPC事件", [] { Pop_DevNPCEvent::Open(); });
  }
};
REGISTER_DEV_PAGE(DevelopeButtonRegister_StoryChat, 160)

// The timed games as a bus station would start them, led by a customer who could come now, and the shop game's stick.
class DevelopeButtonRegister_TGSmallGame : public DevelopeButtonRegister {
  // Passed to all four games so that they start as from a bus tour group.
  static constexpr auto kSource = QTESmallGameStartHelper::EStartResource::BusTourGroup;
  static constexpr int64_t kBaseAward = 10;
  static constexpr int kRooms = 3;

  // Draws a new customer at each press, so repeated starts can have different leads. With nobody
  // able to come it returns an empty string, and the game is still started with that.
  static std::string LeadRole() {
    const auto customer = GameDataMgr::CustomerCfgs()->RandomGetAMeetComeCondCus();
    return customer ? customer->RoleID : std::string();
  }

  // Collects the room IDs at the press and lets _GetRandElement pick from them, with kRooms as the
  // number asked for.
  static std::vector<std::string> RandomRooms() {
    std::vector<std::string> ids;
    for (const auto& row : GameDataMgr::QTELiveRoomCfgs()->DesList()) ids.push_back(row->ID);
    return _GetRandElement(ids, kRooms);
  }

  // The open shop game's stick takes a new radius at once.
  static void ResizeShopStick() {
    // A closed shop, or one whose stick does not exist yet, is skipped. The static settings are
    // already stored by then, so nothing is lost.
    if (const auto shop = PopMgr::Instance()->FindActive<Pop_QTEShop>(); shop && shop->joyStick()) {
      shop->joyStick()->OnJoyStickRadiusChange();
    }
  }

 public:
  std::string foldRoot() const override { return "导游小游戏"; }
  void Init() override {
    AddDelegateButton("强制开始QTE-行",
                      [] { QTESmallGameStartHelper::StartSingQTE(kSource, LeadRole(), kBaseAward, {}); });
    AddDelegateButton("强制开始QTE-食",
                      [] { QTESmallGameStartHelper::StartQTEFood(kSource, kBaseAward, std::nullopt, {}); });
    AddDelegateButton("强制开始QTE-住", [] {
      QTESmallGameStartHelper::StartQTELive(kSource, LeadRole(), kBaseAward, {}, RandomRooms());
    });
    AddDelegateButton("强制开始QTE-购",
                      [] { QTESmallGameStartHelper::StartQTEShop(kSource, LeadRole(), kBaseAward, {}, std::nullopt); });
    // fmt writes a bool as true or false in lower case, unlike the pages that spell out True and
    // False by hand.
    AddLabel("QTE-购摇杆调试半径状态", [] { return fmt::format("QTE-购摇杆调试半径:{0}", JoyStick::m_IsDevRadius); });
    // Shows what maxRadius() returns, not the typed m_DevMaxRadius, so the label need not match
    // the last input.
    AddLabel("QTE-购摇杆半径", [] { return fmt::format("QTE-购摇杆半径:{0}", JoyStick::maxRadius()); });
    AddInput("摇杆半径输入", [](const std::string& text) {
      // The radius is stored before the stick is told, since the notice carries no value. It is
      // stored whether or not the debug switch is on.
      JoyStick::m_DevMaxRadius = ToFloat(text, 0);
      ResizeShopStick();
    });
    AddDelegateButton("QTE-购摇杆调试半径开关", [] {
      // Switching changes which setting applies without any new input, so the open stick is
      // notified here too.
      JoyStick::m_IsDevRadius = !JoyStick::m_IsDevRadius;
      ResizeShopStick();
    });
    AddLabel("QTE-购固定移速摇杆", [] { return fmt::format("QTE-购固定移速摇杆:{0}", JoyStick::m_IsFixedJoyStick); });
    AddDelegateButton("QTE-购固定移速摇杆开关", [] { JoyStick::m_IsFixedJoyStick = !JoyStick::m_IsFixedJoyStick; });
  }
};
REGISTER_DEV_PAGE(DevelopeButtonRegister_TGSmallGame, 170)

class DevelopeButtonRegister_TravelRoute : public DevelopeButtonRegister {
 public:
  std::string foldRoot() const override { return "旅游路线"; }
  void Init() override {
    AddDelegateButton("打开旅游路线强制添加界面", [] { Pop_DevAddTravelRoute::Open(); });
    AddDelegateButton("打开服务商强制添加界面", [] { Pop_DevAddSpotService::Open(); });
  }
};
REGISTER_DEV_PAGE(DevelopeButtonRegister_TravelRoute, 180)

class DevelopeButtonRegister_TutorialMission : public DevelopeButtonRegister {
 public:
  std::string foldRoot() const override { return "引导任务"; }
  void Init() override {
    AddLabel("当前引导ID", [] {
      const int order = GameDataMgr::_TutorialMissionUserData()->CurrentMissionOrder;
      const auto row = GameDataMgr::TutorialMissionCfgs()->GetMissionByOrder(order);
      // An order without a configured row gives an empty label, which also keeps a null row from
      // being read.
      return row ? fmt::format("{0}:{1}", order, _ToLanguage(row->NameID)) : std::string();
    });
    AddDelegateButton("完成并要领取", [] {
      // Works on the observer and not on the user data, so this button does not itself move to
      // another mission. With nothing under observation it does nothing.
      if (const auto observed = Missions()->CurrentObserve()) observed->SetProgress(100000);
    });
    AddDelegateButton("上一个任务", [] {
      // The user data must move first: ObserveCurrentMission takes no argument, and called earlier
      // it would pick up the mission being left.
      GameDataMgr::_TutorialMissionUserData()->PrevMission();
      Missions()->ObserveCurrentMission();
    });
    AddDelegateButton("下一个任务", [] {
      GameDataMgr::_TutorialMissionUserData()->NextMission();
      Missions()->ObserveCurrentMission();
    });
    // Typing only remembers the order; nothing moves until the confirm button is pressed, so
    // half-typed numbers never reach the user data.
    AddInput("指定任务", [this](const std::string& text) { targetOrder = ToInt(text, 0); });
    AddDelegateButton("确定", [this] {
      GameDataMgr::_TutorialMissionUserData()->SetMission(targetOrder);
      Missions()->ObserveCurrentMission();
    });
  }

 private:
  static Shared<TMObserver> Missions() { return GameObserverMgr::Instance()->Get<TMObserver>(); }
  // Stays 0 until something is typed, so confirming without input asks for order 0.
  int targetOrder = 0;
};
REGISTER_DEV_PAGE(DevelopeButtonRegister_TutorialMission, 190)

}  // namespace
