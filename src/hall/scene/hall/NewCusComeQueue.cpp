/*
 * Collects first-time visitors and introduces one of them in a popup at a quiet moment. Request
 * fills the queue, and a single routine empties it once the start delay is over, no tutorial is
 * guiding, the street or hall has focus and no popup is open. An attempt that finds one of these
 * unmet simply ends and leaves the queue as it was. A later request, focus change or UI change
 * without a popup then tries again.
 */
#include "hall/scene/hall/NewCusComeQueue.h"

#include "core/MEventCentre.h"
#include "hall/model/CustomerCfgs.h"
#include "hall/model/CustomerUserData.h"
#include "hall/model/SpecCustomerCfgs.h"
#include "hall/screens/Pop_NewCusCome.h"
#include "tutorials/model/Tutorials.h"
#include "ui/UIEvents.h"
#include "ui/scene/ScenesNavigation.h"
#include "ui/screens/PopMgr.h"

REGISTER(NewCusComeQueue)

namespace {

bool IsStreetOrHall(EGameView view) { return view == EGameView::View_Main || view == EGameView::View_Hall; }

bool IsPopupOpen() { return PopMgr::Instance()->GetNowActivePopAmount() > 0; }

// A normal customer stays new until unlocked and its award taken, so one with an unclaimed award
// can queue again. A special customer is new only until unlocked, and any other type never is.
bool IsNew(const NewCusComeInfo& visitor) {
  const auto album = GameDataMgr::_CustomerUserData();
  if (visitor.m_CusType == ECusType::NormalCus) {
    const auto saved = album->GetDataById(visitor.m_CfgId);
    return !saved || !saved->isUnlock() || !saved->isGetAward();
  }
  const auto saved = album->GetSpecCusDataById(visitor.m_CfgId);
  return visitor.m_CusType == ECusType::SpecCus && (!saved || !saved->isUnlock());
}

// These two add a visitor to the album, and tell whether there is anything to show.
bool UnlockCustomer(const std::string& id) {
  const auto album = GameDataMgr::_CustomerUserData();
  const auto row = GameDataMgr::CustomerCfgs()->GetConfig(id);
  if (!row) return false;
  auto saved = album->GetDataById(id);
  if (!saved) saved = album->AddNewCus(id);
  if (!saved) return false;
  if (!saved->isUnlock()) album->SetCusUnlock(id);
  // The unlock above stands even when this is false: a customer without awards enters the album
  // with no popup.
  return !saved->isGetAward() && !row->Awards.empty();
}

bool UnlockSpecialCustomer(const std::string& id) {
  const auto album = GameDataMgr::_CustomerUserData();
  if (!GameDataMgr::SpecCustomerCfgs()->GetConfig(id)) return false;
  auto saved = album->GetSpecCusDataById(id);
  if (!saved) saved = album->AddNewSpecCus(id);
  if (!saved->isUnlock()) album->SetSpecCusUnlock(id);
  return true;
}

}  // namespace

void NewCusComeQueue::OnEnabled() {
  MEventCentre::AddListener(this, MEventType::OnFocusViewArgs, Bind(this, &NewCusComeQueue::OnFocusView));
  MEventCentre::AddListener<OnUIChangedArgs>(this, MEventType::OnUIChangedArgs, Bind(this, [this](auto&) {
                                               if (!IsPopupOpen()) StartUnlessRunning();
                                             }));
  StartRoutine(FirstCheckNeedShowNewCusComeWaite());
}

void NewCusComeQueue::OnDisabled() { MEventCentre::RemoveListener(this); }

void NewCusComeQueue::Request(const NewCusComeInfo& visitor) {
  // Duplicates are matched by id alone; the customer type plays no part.
  const bool isQueued = std::ranges::count(m_NewCusComeQ, visitor.m_CfgId, &NewCusComeInfo::m_CfgId) > 0;
  if (!isQueued && !visitor.m_CfgId.empty() && IsNew(visitor)) m_NewCusComeQ.push_back(visitor);
  StartUnlessRunning();
}

void NewCusComeQueue::OnFocusView(const OnFocusViewArgs& focus) {
  if (IsStreetOrHall(focus.gameView)) StartUnlessRunning();
}

void NewCusComeQueue::StartUnlessRunning() {
  if (!m_OpenNewCusCome.IsRunning()) m_OpenNewCusCome = StartRoutine(TryOpenNewCusCome());
}

Routine NewCusComeQueue::FirstCheckNeedShowNewCusComeWaite() {
  // Requests made during the delay stay queued, because attempts end at this flag. The start after
  // the wait picks them up.
  m_CanPopNewCusCome = false;
  co_await WaitSeconds(m_ShowNewCusComePopDelay);
  m_CanPopNewCusCome = true;
  StartUnlessRunning();
}

Routine NewCusComeQueue::TryOpenNewCusCome() {
  if (!m_CanPopNewCusCome || m_NewCusComeQ.empty() || Tutorials::IsGuiding()) co_return;
  co_await NextFrame();
  const auto focused = ScenesNavigation::currentFocusNode();
  if (!focused || !IsStreetOrHall(focused->viewType()) || IsPopupOpen()) co_return;

  std::optional<NewCusComeInfo> chosen;
  // The queue is emptied before the loop, so requests that arrive during the later wait gather for
  // another attempt. With A, B and C queued, all three are processed; if C has nothing to show, B
  // is the one introduced.
  for (const NewCusComeInfo& visitor : std::exchange(m_NewCusComeQ, {})) {
    const bool isSpecial = visitor.m_CusType == ECusType::SpecCus;
    if (isSpecial ? UnlockSpecialCustomer(visitor.m_CfgId) : UnlockCustomer(visitor.m_CfgId)) chosen = visitor;
  }
  if (!chosen) co_return;
  co_await WaitWhile([] { return Tutorials::IsHandTipShowing(); });
  Pop_NewCusCome::Open(Pop_NewCusComeOpenArgs{*chosen});
}
