/*
 * Ids of facilities under delivery wait in equipIDL, filled from the saved data at construction
 * and by a hook when a delivery starts. CheckEquipIsDone moves the due ones out, reports them to
 * the user data in one call and then announces them. Its last step turns the one-second timer on
 * or off, so the timer runs only while something is waiting.
 */
#include "hall/observers/ViewEquipDeliverObServer.h"

#include "core/AssetBundleMgr.h"
#include "core/ExtendMethods.h"
#include "core/Log.h"
#include "core/TimeHelper.h"
#include "core/TimerMgr.h"
#include "data/observers/GameObserverMgr.h"
#include "hall/model/ViewEquipUserData.h"
#include "ui/screens/Notification_Normal.h"

REGISTER_OBSERVER(ViewEquipDeliverObServer, 100)

namespace {
// Set during static initialisation. The observer is looked up at each call, and a delivery that
// starts while there is none is left for the constructor's scan of the saved data.
const bool kDeliveryHooked = (
    ViewEquipUserDataArgs::onDeliveryStarted =
        [](const std::string& id) {
          if (const auto watcher = GameObserverMgr::Instance()->Get<ViewEquipDeliverObServer>())
            watcher->AddAEquipToDeliverList(id);
        },
    true);
}  // namespace

namespace {

constexpr const char* kDeliverTimer = "ViewEquipDeliverTimer";

// Only a new look that the player had to wait for is worth a banner.
bool IsNews(const ViewEquipCfgsItem& row, const HallEquipLV& level) {
  // A level without a predecessor counts as a new look. If levels 2 and 3 share a prefab, reaching
  // 3 gives no banner.
  const auto before = row.GetTargetLvCfg(level.Level - 1);
  const bool looksNew = !before || before->ItemPrefab != level.ItemPrefab;
  return level.DeliverSecond >= 1 && looksNew && !(level.Level == 1 && row.IsDefault == 1);
}

void Announce(const std::string& id) {
  const auto row = GameDataMgr::ViewEquipCfgs()->GetConfig(id);
  if (!row) return;
  const int64_t lv = GameDataMgr::_ViewEquipUserData()->GetTargetEquipLv(id);
  const auto level = row->GetTargetLvCfg(lv);
  // A missing level row passes this test on purpose of the checks below: it leaves icon and name
  // empty and so ends in the error log.
  if (level && !IsNews(*row, *level)) return;
  const Sprite icon = level ? AssetBundleMgr::Instance()->LoadSprite(ABNames::equip, level->ItemIcon) : Sprite();
  const std::string name = level ? _ToLanguage(level->NameID) : "";
  if (!icon || name.empty()) {
    return Log::e("EquipDeliverObServer", MString::Format("Id为:{0} 等级为:{1} 的设施没有Icon资源或名称为空", id, lv));
  }
  Notification_Normal::Open({icon, _ToLanguage("Notification_Normal_1001"),
                             MString::Format(_ToLanguage("Notification_Normal_1002_F1"), name)});
}

}  // namespace

ViewEquipDeliverObServer::ViewEquipDeliverObServer() { CheckEquipInDeliver(); }

void ViewEquipDeliverObServer::Clear() {
  equipIDL.clear();
  TimerMgr::Instance()->Destroy(kDeliverTimer);
  // Reset together with the timer, since CheckIsNeedRepeatCheck trusts this flag to tell whether
  // one is running.
  m_IsTimerRunning = false;
}

void ViewEquipDeliverObServer::CheckEquipInDeliver() {
  for (const auto& saved : GameDataMgr::_ViewEquipUserData()->equipDataL()) {
    if (saved->isInDeliver()) equipIDL.push_back(saved->id());
  }
  // Deliveries that fell due while the game was closed end here, at construction.
  CheckEquipIsDone();
}

void ViewEquipDeliverObServer::AddAEquipToDeliverList(const std::string& id) {
  // Adding an id after Clear would start the destroyed timer again.
  if (IsCleared()) return;
  if (!Contains(equipIDL, id)) equipIDL.push_back(id);
  CheckEquipIsDone();
}

void ViewEquipDeliverObServer::CheckEquipIsDone() {
  const auto facilities = GameDataMgr::_ViewEquipUserData();
  const int64_t now = TimeHelper::GetServerTime();
  const auto ended = _Where(equipIDL, [&](const auto& id) { return facilities->GetEquipDeliverTime(id) <= now; });
  // The due ids leave the list before anyone is told. If OnDeliverEnd starts another delivery,
  // this method is entered again through the hook and must not end the same ones twice.
  for (const std::string& id : ended) std::erase(equipIDL, id);
  if (!ended.empty()) facilities->OnDeliverEnd(ended);
  for (const std::string& id : ended) Announce(id);
  CheckIsNeedRepeatCheck();
}

void ViewEquipDeliverObServer::CheckIsNeedRepeatCheck() {
  const bool isNeeded = !equipIDL.empty();
  // The exchange stores the new state and returns the old one, so only a change goes on. The first
  // id gives false to true and adds the timer, further ticks give true to true and return, and the
  // last id leaving gives true to false and destroys it.
  if (std::exchange(m_IsTimerRunning, isNeeded) == isNeeded) return;
  if (isNeeded) {
    TimerMgr::Instance()->AddTimerRepeat(kDeliverTimer, 1, Bind(this, &ViewEquipDeliverObServer::CheckEquipIsDone));
  } else {
    TimerMgr::Instance()->Destroy(kDeliverTimer);
  }
}
