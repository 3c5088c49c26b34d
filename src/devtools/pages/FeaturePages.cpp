// The developer pages of the special missions, story chats, timed games, routes and tutorial missions.
#include <fmt/format.h>

#include "core/EngineExtensions.h"
#include "core/ExtendMethods.h"
#include "data/GameDataMgr.h"
#include "data/daily/DailyUserData.h"
#include "devtools/DevelopeButtonRegister.h"
#include "devtools/screens/Pop_DevReplays.h"
#include "devtools/screens/Pop_DevWorldMap.h"
#include "progression/model/SpecialMissionCfgs.h"
#include "progression/model/SpecialMissionDailyUserDataArgs.h"
#include "progression/model/SpecialMissionInfo.h"
#include "progression/model/StoryChatCfgs.h"
#include "progression/model/TutorialMissionCfgs.h"
#include "progression/model/TutorialMissionUserData.h"
#include "progression/observers/GameObserverMgr.h"
#include "progression/observers/ProgressBindings.h"
#include "progression/observers/TMObserver.h"
#include "progression/screens/Pop_Story.h"

namespace {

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
  static void AddEntrust() {
    const auto rows = GameDataMgr::SpecialMissionCfgs()->GetListCopy();
    if (rows.empty()) return;
    const auto& row = rows.at(Random::Range(0, static_cast<int>(rows.size())));
    const auto sum = [](const std::vector<GoodsItem>& goods) {
      GoodsAmounts amounts;
      for (const GoodsItem& each : goods) amounts[each.GetGoodsID()] += each.Count();
      return amounts;
    };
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
      const auto rows = GameDataMgr::StoryChatCfgs()->GetStoryChatCfgsByTag({EStoryChatCfgTag::StoryChat});
      if (!rows.empty()) Pop_Story::PlayAndPayOut(rows.at(Random::Range(0, static_cast<int>(rows.size())))->ID);
    });
    AddDelegateButton("剧情对话", [] { Pop_DevStoryChat::Open(); });
    AddDelegateButton("NPC事件", [] { Pop_DevNPCEvent::Open(); });
  }
};
REGISTER_DEV_PAGE(DevelopeButtonRegister_StoryChat, 160)

// The timed games cannot be started from outside yet, so these entries do nothing.
class DevelopeButtonRegister_TGSmallGame : public DevelopeButtonRegister {
 public:
  std::string foldRoot() const override { return "导游小游戏"; }
  void Init() override {
    for (const char* name : {"强制开始QTE-行", "强制开始QTE-食", "强制开始QTE-住", "强制开始QTE-购"})
      AddDelegateButton(name, [] {});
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
      return row ? fmt::format("{0}:{1}", order, _ToLanguage(row->NameID)) : std::string();
    });
    AddDelegateButton("完成并要领取", [] {
      if (const auto observed = Missions()->CurrentObserve()) observed->SetProgress(100000);
    });
    AddDelegateButton("上一个任务", [] {
      GameDataMgr::_TutorialMissionUserData()->PrevMission();
      Missions()->ObserveCurrentMission();
    });
    AddDelegateButton("下一个任务", [] {
      GameDataMgr::_TutorialMissionUserData()->NextMission();
      Missions()->ObserveCurrentMission();
    });
    AddInput("指定任务", [this](const std::string& text) { targetOrder = ToInt(text, 0); });
    AddDelegateButton("确定", [this] {
      GameDataMgr::_TutorialMissionUserData()->SetMission(targetOrder);
      Missions()->ObserveCurrentMission();
    });
  }

 private:
  static Shared<TMObserver> Missions() { return GameObserverMgr::Instance()->Get<TMObserver>(); }
  int targetOrder = 0;
};
REGISTER_DEV_PAGE(DevelopeButtonRegister_TutorialMission, 190)

}  // namespace
