// The developer pages of the scene views: the hall, the world map, the street, the bus station and the tourney.
#include <fmt/format.h>

#include "core/EngineExtensions.h"
#include "core/ExtendMethods.h"
#include "core/TimeHelper.h"
#include "data/GameDataMgr.h"
#include "data/GameSettings.h"
#include "data/RunTimeDataMapMgr.h"
#include "data/daily/DailyUserData.h"
#include "data/observers/GameObserverMgr.h"
#include "devtools/DevelopeButtonRegister.h"
#include "devtools/screens/Pop_DevRECOMM.h"
#include "hall/crowd/customers/CustomerBehaviour_GoToHallDesk.h"
#include "hall/model/AffectUserData.h"
#include "hall/model/FlyerObserver.h"
#include "hall/model/HallTuning.h"
#include "hall/model/TravelHallDailyUserDataArgs.h"
#include "hall/model/ViewHallUserData.h"
#include "hall/scene/street/Slot_ViewMain_SpawnCharacter.h"
#include "minigames/bustour/model/BusTourGroupUserData.h"
#include "minigames/explore/model/ExploreMapCfg.h"
#include "minigames/explore/scene/ExploreGrid.h"
#include "minigames/explore/scene/ExploreGridController.h"
#include "minigames/explore/screens/ExploreOpenArgs.h"
#include "minigames/explore/screens/Window_ExploreGame.h"
#include "minigames/openup/screens/Window_OpenUpGame.h"
#include "progression/model/MailBoxUserData.h"
#include "progression/model/MailboxCfgs.h"
#include "progression/model/SpecialMissionDailyUserDataArgs.h"
#include "tourguides/model/TGCfgs.h"
#include "tourguides/model/TGUserData.h"
#include "tourney/board/TourneyGridCtrl.h"
#include "tourney/match/TourneyEliminatePlayer.h"
#include "tourney/match/TourneyProcedureCtrl.h"
#include "tourney/match/TourneyProcedures.h"
#include "tourney/model/TourneySkillCfgs.h"
#include "tourney/model/TourneyUserData.h"
#include "tourney/screens/Pop_TourneyStationCard.h"
#include "tourney/screens/Window_Tourney.h"
#include "ui/UIMgr.h"
#include "ui/scene/BaseSceneNode.h"
#include "ui/scene/ScenesNavigation.h"
#include "ui/screens/WindowMgr.h"
#include "worldmap/hud/Window_WordMap.h"
#include "worldmap/model/TAStoreCfgs.h"
#include "worldmap/scene/WorldMapScene.h"

namespace {

// Lets a tester bend the rules of the running scenes: odds, cooldowns, map zooms, passengers and
// match results. Overrides live in static fields or in GameSettings, and their labels show the
// value in force beside the typed one or in place of it. Other buttons look up the open window at
// the press and give up quietly when it is missing. Changes to saved progress go through the user
// data, and a tourney result is saved there before the match window moves on to its settlement.
class DevelopeButtonRegister_HallScene : public DevelopeButtonRegister {
 public:
  std::string foldRoot() const override { return "场景/大厅"; }
  void Init() override {
    AddLabel("顾客景点推荐概率",
             [] { return fmt::format("顾客景点推荐概率:{0}%", GameDataMgr::GameSettings()->GetSignQuesProb()); });
    // The sign is added for positive steps alone, as a negative number brings its own: 10 gives
    // "+10" and -10 gives "-10". Each step adds to the extra part of the odds, while the label
    // above shows the total.
    for (const int64_t step : {1, 10, -1, -10}) {
      AddDelegateButton(fmt::format("顾客景点推荐概率{0}{1}", step > 0 ? "+" : "", step), [step] {
        const auto settings = GameDataMgr::GameSettings();
        settings->SetExtraSignQuesProb(settings->m_ExtraSignQuesProb + step);
      });
    }
    // The cooldown is kept as the time of the next recommendation, so setting that to the current
    // server time makes it due now. The two mission buttons below use the same approach.
    AddDelegateButton("本次顾客景点推荐CD置0",
                      [] { RunTimeDataMapMgr::Instance()->SetNextRECOMMTime(TimeHelper::GetServerTime()); });
    AddDelegateButton("顾客景点推荐调试", [] { Pop_DevRECOMM::Open(); });
    AddDelegateButton("生成委托任务", [] { Missions()->SetNextEntrustTime(TimeHelper::GetServerTime()); });
    AddDelegateButton("生成预约任务", [] { Missions()->SetNextExpatriatesTime(TimeHelper::GetServerTime()); });
    AddDelegateButton("生成垃圾", [] { GameDataMgr::_ViewHallUserData()->AddGarbage(1); });
    // Fetches the tuning at each call, so the labels follow the current configuration and not a
    // copy taken in Init.
    const auto settings = [] { return Tuning<HallTuning>(); };
    AddOverride("非经签顾客生成间隔倍率", "输入非经签顾客生成间隔倍率",
                Slot_ViewMain_SpawnCharacter::devNotInSceneNatureSignCusComeTimeScale,
                [settings] { return ToFloat(settings()->NotInSceneNatureSignCusComeTimeScale); });
    AddOverride("非经签顾客签单速度倍率", "输入非经签顾客签单速度倍率",
                CustomerBehaviour_GoToHallDesk::devNotInSceneCusSignTimeScale,
                [settings] { return ToFloat(settings()->NotInSceneCusSignTimeScale); });
    AddDelegateButton("大厅双倍置0",
                      [] { GameDataMgr::_DailyUserData()->Get<TravelHallDailyUserDataArgs>()->ClearDoubleKeepTime(); });
    AddLabel("签单顾客间隔",
             [] { return fmt::format("签单顾客间隔:{0}s", GameDataMgr::_AffectUserData()->GetActualSignCusIntv()); });
    AddLabel("基础签单顾客间隔",
             [] { return fmt::format("基础签单顾客间隔:{0}s", GameDataMgr::_AffectUserData()->GetBaseSignCusIntv()); });
    AddInput("输入基础签单顾客间隔",
             [](const std::string& text) { AffectUserData::devNatureSignCusComeCD = ToFloat(text, 0); });
    // Goes back through the named constant, not a number written here, so AffectUserData alone
    // decides what counts as no override.
    AddDelegateButton("关闭调试", [] { AffectUserData::devNatureSignCusComeCD = AffectUserData::kNoOverride; });
  }

 private:
  static Shared<SpecialMissionDailyUserDataArgs> Missions() {
    return GameDataMgr::_DailyUserData()->Get<SpecialMissionDailyUserDataArgs>();
  }

  // A factor that the panel may override: its title, the factor in force, the field and the button that ends it.
  void AddOverride(const std::string& title, const std::string& input, float& override,
                   std::function<float()> setting) const {
    // A label of its own prints the bare title, since the one after it prints only the number. The
    // suffix keeps the two names apart.
    AddLabel(title + "Lable", [title] { return title; });
    // Any value below 0 means no override, and the configured factor is shown. An override of 0 is
    // in force like any other, so 0 cannot be used to switch it off. The reference is captured as
    // such and outlives this call only because the callers pass static fields; a local variable
    // would be left dangling.
    AddLabel(title, [&override, setting] { return fmt::format("{0}", override < 0 ? setting() : override); });
    // Typing a negative number has the same effect as the button that ends the override.
    AddInput(input, [&override](const std::string& text) { override = ToFloat(text, 0); });
    AddDelegateButton("关闭调试", [&override] { override = -1; });
  }
};
REGISTER_DEV_PAGE(DevelopeButtonRegister_HallScene, 100)

// Ends an open-up game that has not been decided yet.
void DecideOpenUpGame(Window_OpenUpGame::EOpenUpGameStatus outcome) {
  const auto window = WindowMgr::Instance()->FindActive<Window_OpenUpGame>();
  // Relies on the order of the enum: everything up to RoundTalk counts as undecided. A status
  // inserted there changes which games these buttons can still end.
  if (window && window->curStatus <= Window_OpenUpGame::EOpenUpGameStatus::RoundTalk) window->ChangeSatus(outcome);
}

class DevelopeButtonRegister_WordMap : public DevelopeButtonRegister {
  // The test map, from the world map, with the first store and the first recruited guide.
  static void OpenTestExplore() {
    constexpr const char* kTestMap = "ExploreMap0";
    const Ref<BaseSceneNode> focused = ScenesNavigation::currentFocusNode();
    // Without a focused scene there is no view type to ask for, so this check has to come before
    // the next one.
    if (!focused) return UIMgr::ShowMessageCenter("请稍等");
    if (focused->viewType() != EGameView::View_WordMap) return UIMgr::ShowMessageCenter("请先打开世界地图");
    // A missing map configuration is reported here with its ID, before any window is opened for
    // it.
    if (!GameDataMgr::ExploreMapCfg()->GetConfig(kTestMap)) {
      return UIMgr::ShowMessageCenter(std::string("请配置ID为:") + kTestMap + " 的探索地图配置");
    }
    const auto stores = GameDataMgr::TAStoreCfgs()->DesList();
    // Remains empty when no guide is recruited, and the game is then opened without one. The loop
    // stops at the first recruited guide in table order.
    std::string guideId;
    for (const auto& guide : GameDataMgr::TGCfgs()->DesList()) {
      if (GameDataMgr::_TGUserData()->TGIsRecruit(guide->ID)) {
        guideId = guide->ID;
        break;
      }
    }
    // An empty store table gives an empty store ID, which avoids calling front() on an empty list.
    Window_ExploreGame::Open(Window_ExploreGameOpenArgs{stores.empty() ? "" : stores.front()->ID, guideId, {kTestMap}});
    // The map closes only after the explore game has been opened, so every early return above
    // leaves it on screen.
    if (const auto map = WindowMgr::Instance()->FindActive<Window_WordMap>()) map->Close();
  }

 public:
  std::string foldRoot() const override { return "场景/世界地图"; }
  void Init() override {
    AddDelegateButton("谈判小游戏胜利", [] { DecideOpenUpGame(Window_OpenUpGame::EOpenUpGameStatus::Win); });
    AddDelegateButton("谈判小游戏失败", [] { DecideOpenUpGame(Window_OpenUpGame::EOpenUpGameStatus::Lose); });
    AddDelegateButton("探索小游戏调试关卡", &OpenTestExplore);
    AddDelegateButton("探索小游戏清除所有云", [] {
      const auto window = WindowMgr::Instance()->FindActive<Window_ExploreGame>();
      if (!window || !window->exploreGridController()) return;
      for (const auto& cell : window->exploreGridController()->cells()) {
        // Cells may have no fragment, and those already Invalid are passed over so that their
        // status is not set a second time.
        if (cell->m_Frag && cell->m_Frag->curFragStatus() != EFragStatus::Invalid) {
          cell->m_Frag->SetFragStatus(EFragStatus::Invalid);
        }
      }
    });
    // Read when the map next applies its zooms; the two focus zooms apply at once while the map is open.
    struct Zoom {
      const char* title;
      // A getter, because the value in force is decided inside GameSettings and may differ from
      // the override stored next.
      float (GameSettings::*inForce)() const;
      // The raw field behind the override, written by the input and shown by the debug label.
      float GameSettings::*override;
      // Set for the focus zooms, whose input also pushes the new value to the maps in the scene.
      bool reapply = false;
    };
    // One row yields two labels and one input. A new zoom needs its row here, a getter and a field
    // in GameSettings.
    const Zoom zooms[] = {
        {"默认比例", &GameSettings::wmDefaultScale, &GameSettings::m_DevWMDefaultScale},
        {"最大比例", &GameSettings::wmMaxScale, &GameSettings::m_DevWMMaxScale},
        {"最小比例", &GameSettings::wmMinScale, &GameSettings::m_DevWMMinScale},
        {"显示分店详情比例", &GameSettings::wmTAStoreShowDetailScale, &GameSettings::m_DevWMTAStoreShowDetailScale},
        {"显示服务商比例", &GameSettings::wmShowServiceScale, &GameSettings::m_DevWMShowServiceScale},
        {"聚焦服务商比例", &GameSettings::wmFocusServiceScale, &GameSettings::m_DevWMFocusServiceScale, true},
        {"聚焦分店比例", &GameSettings::wmFocusTAStoreScale, &GameSettings::m_DevWMFocusTAStoreScale, true},
    };
    const std::string folder = "世界地图比例调整/";
    // The array dies when Init returns, so the lambdas below copy the title and the member
    // pointers they need and keep no reference to a row.
    for (const Zoom& zoom : zooms) {
      const std::string title = zoom.title;
      // A member pointer holds no object, so the settings are fetched at each call. The unary star
      // binds before .*, which makes this a call of the getter on the settings themselves.
      AddLabel(folder + title, [title, inForce = zoom.inForce] {
        return fmt::format("{0}:{1}", title, (*GameDataMgr::GameSettings().*inForce)());
      });
      AddLabel(folder + "调试" + title, [title, override = zoom.override] {
        return fmt::format("调试{0}:{1}", title, *GameDataMgr::GameSettings().*override);
      });
      AddInput(folder + "设置" + title, [override = zoom.override, reapply = zoom.reapply](const std::string& text) {
        *GameDataMgr::GameSettings().*override = ToFloat(text, 0);
        // The other zooms stop here with their value stored, ready for the next time the map reads
        // it.
        if (!reapply) return;
        // Searches the whole scene tree, so with the map closed the loop finds nothing and the
        // value simply waits. The slot type picks out the slots that are the map itself.
        for (const Ref<Slot_ViewWordMap_Map>& map : Node::SceneRoot().GetComponentsInChildren<Slot_ViewWordMap_Map>())
          if (map->slotType() == ESlotViewWordMap::Map) map->SetWordMapScaleConstrain();
      });
    }
    AddLabel(folder + "调试开关状态", [] {
      return std::string("调试开关状态:") + (GameDataMgr::GameSettings()->m_IsDevWMConstrain ? "开" : "关");
    });
    // Flips the switch and leaves the typed overrides untouched, so they are still there when it
    // is turned on again.
    AddDelegateButton(folder + "调试开关", [] {
      const auto settings = GameDataMgr::GameSettings();
      settings->m_IsDevWMConstrain = !settings->m_IsDevWMConstrain;
    });
  }
};
REGISTER_DEV_PAGE(DevelopeButtonRegister_WordMap, 110)

class DevelopeButtonRegister_Outside : public DevelopeButtonRegister {
 public:
  std::string foldRoot() const override { return "场景/店外"; }
  void Init() override {
    AddDelegateButton("随机发送一封邮件", [] {
      const auto rows = GameDataMgr::MailboxCfgs()->GetListCopy();
      if (!rows.empty())
        GameDataMgr::_MailBoxUserData()->SendMail(rows.at(Random::Range(0, static_cast<int>(rows.size())))->ID);
    });
    // Shows this page's own note of which button was pressed last; the cooldown really in use is
    // on the next label.
    AddLabel("调试传单CD开关", [this] { return std::string("调试传单CD开关:") + (isDevFlyerCD ? "开" : "关"); });
    AddLabel("当前传单CD", [] {
      const auto flyers = GameObserverMgr::Instance()->Get<FlyerObserver>();
      return fmt::format("当前传单CD:{0}", flyers ? flyers->FlyerCD() : 0);
    });
    // The number of seconds is copied into each lambda, so a button keeps its own value after the
    // loop has moved on.
    for (const int64_t seconds : {30, 40, 50, 60}) {
      AddDelegateButton(fmt::format("传单CD:{0}s", seconds), [this, seconds] {
        if (const auto flyers = GameObserverMgr::Instance()->Get<FlyerObserver>()) flyers->ForceChangeFlyerCD(seconds);
        isDevFlyerCD = true;
      });
    }
    // Has the observer restore its configured cooldown, so no default is repeated here that could
    // drift from the configuration.
    AddDelegateButton("默认传单CD", [this] {
      if (const auto flyers = GameObserverMgr::Instance()->Get<FlyerObserver>()) flyers->RecoverCfgPowerCD();
      isDevFlyerCD = false;
    });
    AddDelegateButton("清空上车顾客", [] { GameDataMgr::_BusTourGroupUserData()->SetInBusCusNum(0); });
    // The limit is read at the press, so the bus is filled to whatever the current vehicle allows.
    AddDelegateButton("上车顾客已满", [] {
      GameDataMgr::_BusTourGroupUserData()->SetInBusCusNum(GameDataMgr::_AffectUserData()->vehicleCusNumLimit());
    });
    AddDelegateButton("一个顾客上车", [] { GameDataMgr::_BusTourGroupUserData()->AddInBusCusNum(1); });
  }

 private:
  bool isDevFlyerCD = false;
};
REGISTER_DEV_PAGE(DevelopeButtonRegister_Outside, 120)

class DevelopeButtonRegister_Tourney : public DevelopeButtonRegister {
 public:
  std::string foldRoot() const override { return "场景/大奖赛"; }
  void Init() override {
    for (const auto& skill :
         GameDataMgr::TourneySkillCfgs()->GetAllReleaseTypeSkillCfg(ETourneySkillReleaseType::Ele)) {
      // Names are translated while Init runs and become part of the button titles, so a later
      // language change does not reach them until the page is built again.
      const std::string name = _ToLanguage(skill->NameID);
      // The lambda takes a copy of the ID, not the loop's row, and the flag chooses the player's
      // side or the enemy's.
      AddDelegateButton("技能棋子/我方-" + name, [id = skill->ID] { PutSkillOnAPiece(id, true); });
      AddDelegateButton("技能棋子/敌方-" + name, [id = skill->ID] { PutSkillOnAPiece(id, false); });
    }
    // An empty ID means that no station skill is forced. The buttons below set the same static, so
    // the last one pressed counts.
    AddDelegateButton("站点技能不调试", [] { Pop_TourneyStationCard::m_SkillID.clear(); });
    for (const auto& skill :
         GameDataMgr::TourneySkillCfgs()->GetAllReleaseTypeSkillCfg(ETourneySkillReleaseType::StationCard)) {
      AddDelegateButton("站点技能/" + _ToLanguage(skill->NameID),
                        [id = skill->ID] { Pop_TourneyStationCard::m_SkillID = id; });
    }
    AddDelegateButton("当前比赛胜利", [] { SetResult(ETourneyRoundResult::Won); });
    AddDelegateButton("当前比赛失败", [] { SetResult(ETourneyRoundResult::Lost); });
    const char* const cups[] = {"铜帽子冠军", "银帽子冠军", "金帽子冠军", "白金帽子冠军", "钻石帽子冠军"};
    for (int i = 0; i < 5; ++i) {
      AddDelegateButton(cups[i], [i] {
        const auto tourney = GameDataMgr::_TourneyUserData();
        // The index starts at 0 and the IDs at 1: the first cup is Tourney_1001 and the fifth
        // Tourney_1005. A cup without data is skipped.
        if (const auto cup = tourney->GetTourneyData(fmt::format("Tourney_100{0}", i + 1))) cup->SetBestRound(5);
        tourney->SaveData();
      });
    }
  }

 private:
  // In the open match, a random plain piece of that side's board carries the skill from now on.
  static void PutSkillOnAPiece(const std::string& skillId, bool self) {
    const auto window = WindowMgr::Instance()->FindActive<Window_Tourney>();
    // Each step passes a null on, so a closed window, a missing match and a missing side all end
    // at the one check below.
    const auto match = window ? window->procedureCtrl() : nullptr;
    const auto side = match ? (self ? match->self() : match->enemy()) : nullptr;
    if (!side || !side->gridCtrl()) return;
    // Pieces that already carry a skill are left out, so pressing again marks another piece and
    // does not replace an earlier skill.
    const auto plain = side->gridCtrl()->GetAllNotSkillHaveEleGrid();
    if (plain.empty()) return;
    const auto cell = plain.at(Random::Range(0, static_cast<int>(plain.size())));
    if (!cell->eleCell) return;
    cell->eleCell->SetSkillID(skillId);
    // The skill is set on the data first; without the refresh the piece would go on showing its
    // old look.
    cell->eleCell->RefreshUI();
  }

  // Without a round under way nothing changes; without the match window no settlement follows.
  static void SetResult(ETourneyRoundResult result) {
    const auto& run = GameDataMgr::_TourneyUserData()->inRaceData();
    const auto round = run ? run->GetCurCompeteData() : nullptr;
    if (!round) return;
    // The result is recorded and saved before the settlement starts, so the settlement can read it
    // and it is kept even if no window is found.
    round->SetResult(result);
    GameDataMgr::_TourneyUserData()->SaveData();
    const Ref<Window_Tourney> match = WindowMgr::Instance()->Find<Window_Tourney>();
    if (match && match->procedureCtrl()) match->procedureCtrl()->StartProcedure<TourneyProcedure_Settlement>();
  }
};
REGISTER_DEV_PAGE(DevelopeButtonRegister_Tourney, 140)

}  // namespace
