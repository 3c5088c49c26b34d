// The developer pages of the root, the ads, the cloud and the tutorial shortcuts.
#include <fmt/format.h>

#include "core/GameAccel.h"
#include "core/Log.h"
#include "core/TimerMgr.h"
#include "core/Tools.h"
#include "data/GameDataMgr.h"
#include "data/observers/GameObserverMgr.h"
#include "data/shop/StoreUserData.h"
#include "devtools/DevelopeButtonRegister.h"
#include "engine/render/raster/RasterCache.h"
#include "engine/render/text/Font.h"
#include "hall/crowd/special/SpecialCustomerObserver.h"
#include "hall/scene/hall/Slot_ViewHall_Entry.h"
#include "hall/scene/street/Slot_ViewMain_SpawnCharacter.h"
#include "phone/LogViewer.h"
#include "phone/Pop_RateUs.h"
#include "phone/Pop_ReportCrash.h"
#include "platform/cloud/screens/CloudSavePopups.h"
#include "progression/observers/OnlineObserver.h"
#include "progression/observers/SpecialMissionObserver.h"
#include "store/model/AdsPlayMgr.h"
#include "tutorials/GuideManager.h"
#include "ui/GameRun.h"
#include "ui/UIMgr.h"
#include "ui/screens/PopMgr.h"

namespace {

// Groups shortcuts that reach across the whole app: ads, crash tests, memory, cloud popups and
// skipping tutorials. Handlers look up observers and scene nodes at the press, and the optional
// ones are checked first because they may not exist yet. The switch for the floating log button is
// the one setting here kept in the preferences, so building its page also applies the stored
// value.
class DevelopeButtonRegister_AD : public DevelopeButtonRegister {
 public:
  std::string foldRoot() const override { return "广告"; }
  void Init() override {
    AddDelegateButtonWithLabel(
        "免广告", [] { return fmt::format("免广告状态 ({0})", AdsPlayMgr::Instance()->AdFree ? "True" : "False"); },
        [] { AdsPlayMgr::Instance()->AdFree = !AdsPlayMgr::Instance()->AdFree; });
    AddDelegateButton("安卓崩溃测试", [] { Tools::TestCrash(); });
    AddDelegateButton("资源卸载测试", [] {
      // Both calls return a number of bytes and give up what is not needed at the moment: unused
      // rasters and the emoji of the fonts.
      const size_t freed = RasterCache::Shared().ForgetUnused() + Font::ForgetEmoji();
      // Shifting by 10 turns bytes into whole KB and drops the rest, so 1536 bytes read as 1 KB.
      // The kept figure covers the raster cache alone, while the freed one includes the emoji.
      Log::i(fmt::format("资源卸载: {} KB freed, {} KB kept", freed >> 10, RasterCache::Shared().Bytes() >> 10));
    });
  }
};
REGISTER_DEV_PAGE(DevelopeButtonRegister_AD, 10)

class DevelopeButtonRegister_ADStatistic : public DevelopeButtonRegister {
 public:
  std::string foldRoot() const override { return ""; }
  void Init() override {
    AddLabel("激励广告请求次数",
             [] { return fmt::format("激励广告请求次数:[{0}]", AdsPlayMgr::Reward()->adsRewardRequestCount()); });
    // The cast drops the fraction, so 59.9 seconds still count as 59.
    AddLabel("本次游戏时长",
             [] { return "本次游戏时长:" + TimerMgr::FormatTime(static_cast<int>(Time::UnscaledNow())); });
    AddLabel("总游戏时长", [] {
      const auto online = GameObserverMgr::Instance()->Get<OnlineObserver>();
      // Until the observer exists the total is shown as zero, so the label can be asked for at any
      // time.
      return "总游戏时长:" + TimerMgr::FormatTime(online ? static_cast<int>(online->gameTotalTime()) : 0);
    });
    AddDelegateButton("联系我们", [] { PopMgr::Instance()->Open<Pop_RateUs>(); });
  }
};
REGISTER_DEV_PAGE(DevelopeButtonRegister_ADStatistic, 20)

class DevelopeButtonRegister_Cloud : public DevelopeButtonRegister {
 public:
  std::string foldRoot() const override { return "云存档"; }
  void Init() override {
    AddDelegateButton("重启测试", [] { GameRun::ReStart(); });
    AddDelegateButton("打开上传存档弹框", [] { Pop_CloudUpData::Open(); });
    AddDelegateButton("打开登录弹框", [] { Pop_Login::Open(); });
  }
};
REGISTER_DEV_PAGE(DevelopeButtonRegister_Cloud, 40)

class DevelopeButtonRegister_Global : public DevelopeButtonRegister {
  // Ends the running tutorial and gives back what tutorials hold; a view that is not open is left alone.
  static void SkipTutorial() {
    // The hall's time scale goes back to 1 first, so a speed set by a tutorial does not stay
    // behind once it is gone.
    GameAccel::SetTravelHallTimeScale(1);
    // The timer and the repeat check are started here because the skipped tutorial steps can no
    // longer do it.
    if (const auto visitors = GameObserverMgr::Instance()->Get<SpecialCustomerObserver>()) visitors->StartSpCusTimer();
    if (const auto missions = GameObserverMgr::Instance()->Get<SpecialMissionObserver>())
      missions->TryStartRepeatCheck();
    // The entry and the spawner are released separately, since either can be in the scene without
    // the other. Left paused, they would have nothing in the tutorial to resume them.
    if (const Ref<Slot_ViewHall_Entry> entry = Scene::FindComponent<Slot_ViewHall_Entry>()) entry->SetPause(false);
    if (const Ref<Slot_ViewMain_SpawnCharacter> spawner = Scene::FindComponent<Slot_ViewMain_SpawnCharacter>())
      spawner->SetPause(false);
    // The guide is passed last, when everything above is already running again. Without a guide
    // manager the releases have still taken place.
    if (const Ref<GuideManager> guides = GuideManager::Instance()) guides->PassGuide();
  }

 public:
  std::string foldRoot() const override { return ""; }
  void Init() override {
    AddDelegateButton("强制跳过引导", &SkipTutorial);
    AddDelegateButton("崩溃测试", [] { Tools::TestCrash(); });
    AddDelegateButton("CrashLog 上传", [] { Pop_ReportCrash::Open(); });
    AddDelegateButton("刷新商城兑换物品", [] {
      // The returned data is dropped; the calls are made for what they do to the stored exchange
      // goods, once for each of the two lists.
      GameDataMgr::_StoreUserData()->GetStoreExcData("DailyCash", true);
      GameDataMgr::_StoreUserData()->GetStoreExcData("TourGuid", true);
    });
    AddDelegateButton("隐藏显示UI", [] {
      // Asks the node for its state and keeps no flag, so the button stays right even if other
      // code has hidden the content.
      if (const Ref<UIMgr> ui = UIMgr::Instance()) ui->m_WindowContent->SetActive(!ui->m_WindowContent->ActiveSelf());
    });
    // The title is itself a function here, so the button shows the stored state without a separate
    // label.
    AddDelegateButton(
        [] { return fmt::format("LogViewer悬浮球{0}", Preferences::GetInt("IsShowLogPopup") != 0 ? "True" : "False"); },
        [] {
          // A preference of 0 turns into 1 and shows the button; 1 turns into 0 and hides it. The
          // same bool is stored and applied, which keeps the preference and the screen in step.
          const bool show = Preferences::GetInt("IsShowLogPopup") < 1;
          Preferences::SetInt("IsShowLogPopup", show ? 1 : 0);
          LogViewer::SetFloatingButton(show);
        });
    // The floating button outlasts a restart, as its preference does.
    LogViewer::SetFloatingButton(Preferences::GetInt("IsShowLogPopup") > 0);
  }
};
REGISTER_DEV_PAGE(DevelopeButtonRegister_Global, 80)

}  // namespace
