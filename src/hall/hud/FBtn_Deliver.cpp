/*
 * Refreshes a progress ring once a second while enabled, and also when a delivery changes its
 * status. The observer's list decides whether the button shows; the earliest arrival that is still
 * to come decides what the ring shows. The seconds left come from the user data and the total from
 * the facility's level.
 */
#include "hall/hud/FBtn_Deliver.h"

#include "core/MEventCentre.h"
#include "data/GameDataMgr.h"
#include "data/observers/GameObserverMgr.h"
#include "hall/model/HallEvents.h"
#include "hall/model/ViewEquipCfgs.h"
#include "hall/model/ViewEquipUserData.h"
#include "hall/observers/ViewEquipDeliverObServer.h"
#include "hall/screens/Pop_Deliver.h"
#include "ui/Widgets.h"

REGISTER(FBtn_Deliver)

namespace {

// Of those that are not due yet; the later one in the list on a tie.
Shared<ViewEquipUserDataArgs> NextToArrive(const std::vector<std::string>& facilityIds) {
  Shared<ViewEquipUserDataArgs> nearest;
  for (const std::string& id : facilityIds) {
    const auto entry = GameDataMgr::_ViewEquipUserData()->GetEquipData(id);
    if (!entry || entry->DeliverSecondsLeft() == 0) continue;
    if (!nearest || entry->deliverEndTime() <= nearest->deliverEndTime()) nearest = entry;
  }
  return nearest;
}

}  // namespace

void FBtn_Deliver::OnClickButton() { Pop_Deliver::Open(); }

// It listens for its whole life, because it has to show itself again.
void FBtn_Deliver::OnCreated() {
  Base::OnCreated();
  MEventCentre::AddListener(this, MEventType::OnViewEquipDeliverStatusChangedArgs,
                            Bind(this, &FBtn_Deliver::OnHallEquipDeliverStatusChangedArgs));
}

void FBtn_Deliver::OnEnabled() {
  Base::OnEnabled();
  // Started before RefreshUI, which may hide the button again and so leave it to OnDisabled to
  // stop the routine.
  StartRoutine("RefreshProgress", RefreshProgress());
  RefreshUI();
}

void FBtn_Deliver::OnDisabled() {
  Base::OnDisabled();
  StopRoutine("RefreshProgress");
  m_Glide.Kill();
  // Forgetting the facility makes the next refresh set the ring outright instead of starting from
  // an old amount.
  m_SyncDeliverTimeID.clear();
}

void FBtn_Deliver::OnDestroyed() {
  Base::OnDestroyed();
  MEventCentre::RemoveListener(this);
}

Routine FBtn_Deliver::RefreshProgress() {
  while (true) {
    co_await WaitSeconds(1);
    RefreshUI();
  }
}

void FBtn_Deliver::RefreshUI() {
  const auto watcher = GameObserverMgr::Instance()->Get<ViewEquipDeliverObServer>();
  // Facilities that have arrived but are still listed keep the button visible, though NextToArrive
  // then finds nothing and the ring is not updated.
  SetActive(watcher && !watcher->equipIDL.empty());
  const auto entry = watcher ? NextToArrive(watcher->equipIDL) : nullptr;
  if (!entry) return;
  const auto level = GameDataMgr::ViewEquipCfgs()->GetConfig(entry->id())->GetTargetLvCfg(entry->lv());
  // A duration of 0 would be a division by zero below.
  if (!level || level->DeliverSecond <= 0) return;

  const auto left = static_cast<float>(entry->DeliverSecondsLeft()), total = static_cast<float>(level->DeliverSecond);
  // A facility that was not shown before sets the ring at once: with 45 of 60 seconds left it
  // starts at 0.25.
  if (std::exchange(m_SyncDeliverTimeID, entry->id()) != entry->id()) m_KVImg_Progress->fillAmount = 1 - left / total;

  const Action<float> fill = Bind(this, [this](float amount) { m_KVImg_Progress->fillAmount = Clamp01(amount); });
  m_Glide.Kill();
  m_Glide = Tween::Number(m_KVImg_Progress->fillAmount, 1 - (left + 1) / total, 1, fill).SetEase(Ease::Linear);
}
