/*
 * Queues newspaper pages whose goals have been reached and opens them one at a time when the
 * screen suits. Pages join the wait list through the hook below or, at set-up, from the saved
 * data, and a repeating timer tries to show them. A page leaves the list through MarkShown, which
 * also saves it as shown, or when Clear empties the list.
 */
#include "progression/observers/NewsTabloidObserver.h"

#include "core/Collections.h"
#include "core/DelayCallAction.h"
#include "core/TimerMgr.h"
#include "data/observers/GameObserverMgr.h"
#include "progression/observers/ProgressBindings.h"
#include "progression/screens/Pop_News.h"
#include "tutorials/model/Tutorials.h"
#include "ui/UIMgr.h"
#include "ui/scene/ScenesNavigation.h"

REGISTER_OBSERVER(NewsTabloidObserver, 40)

namespace {
// The observer is looked up at each call, so a goal reached while none is registered queues
// nothing here.
const bool kNewsHooked = (
    NewsTabloidUserDataArgs::onFullShowReached =
        [](const std::string& cfgId) {
          const auto observer = GameObserverMgr::Instance()->Get<NewsTabloidObserver>();
          Shared<NewsTabloidUserDataArgs> saved;
          if (observer && GameDataMgr::_NewsTabloidUserData()->Find(cfgId, saved))
            observer->AddNewsTabloidToShowCheck(saved);
        },
    true);
}  // namespace

namespace {

// An empty NeedInTargetView accepts every view, and NeedNotAnyPop of 0 accepts open pop-ups. With
// no focused node the view counts as View_Main.
bool SuitsTheMoment(const NewsTabloidCfgsItem& row) {
  const Ref<BaseSceneNode> focus = ScenesNavigation::currentFocusNode();
  const EGameView view = focus ? focus->viewType() : EGameView::View_Main;
  if (!row.NeedInTargetView.empty() && row.NeedInTargetView != EnumName(view)) return false;
  return row.NeedNotAnyPop == 0 || !UIMgr::Instance()->HaveAnyPop();
}

}  // namespace

// A goal may be reached as soon as it is watched, and its page then needs to find this observer in the registry.
NewsTabloidObserver::NewsTabloidObserver() {
  DelayCallAction::Instance()->DelayAction(0, Bind(this, &NewsTabloidObserver::SetUp));
}

void NewsTabloidObserver::SetUp() {
  for (const auto& row : GameDataMgr::NewsTabloidCfgs()->datas) {
    Shared<NewsTabloidUserDataArgs> news;
    if (row->ActionType.empty() || !GameDataMgr::_NewsTabloidUserData()->Find(row->ID, news)) continue;
    // Pages already released need no binding; the scan after this loop queues them.
    if (!news->m_IsShow && !news->m_IsFullShowActionCond)
      InitNewsTabloidHook(MakeShared<NewsTabloidObseverSimple>(row->ID));
  }
  CheckHaveNewsTabloidNeedShow();
  TimerMgr::Instance()->AddTimerRepeat(timerKey, checkIntv,
                                       Bind(this, &NewsTabloidObserver::CheckHaveNewsTabloidCanShow));
}

void NewsTabloidObserver::InitNewsTabloidHook(const Shared<NewsTabloidObseverSimple>& binding) {
  binding->Init();
  _ActiveNewsTabloidObsever.push_back(binding);
}

void NewsTabloidObserver::Clear() {
  // The member is emptied before the first DisInit, so nothing that DisInit sets off can disturb
  // the vector being walked.
  for (const auto& binding : std::exchange(_ActiveNewsTabloidObsever, {})) binding->DisInit();
  _WaiteShowNewsTabloidDataL.clear();
  TimerMgr::Instance()->Destroy(timerKey);
}

void NewsTabloidObserver::AddNewsTabloidToShowCheck(const Shared<NewsTabloidUserDataArgs>& news) {
  // The hook and the saved-data scan can both offer the same page, hence the check for duplicates.
  if (!IsCleared() && news && !Contains(_WaiteShowNewsTabloidDataL, news)) _WaiteShowNewsTabloidDataL.push_back(news);
}

void NewsTabloidObserver::CheckHaveNewsTabloidNeedShow() {
  for (const auto& news : GameDataMgr::_NewsTabloidUserData()->GetFullActionCondNotShowDataL())
    AddNewsTabloidToShowCheck(news);
}

void NewsTabloidObserver::CheckHaveNewsTabloidCanShow() {
  if (Tutorials::IsGuiding()) return;
  // MarkShown erases from the wait list, so the loop runs over the result of _ToList and not over
  // the member.
  for (const auto& news : _ToList(_WaiteShowNewsTabloidDataL)) {
    const auto row = GameDataMgr::NewsTabloidCfgs()->GetConfig(news->m_CfgID);
    if (!row) {
      // A page whose row no longer exists can't be opened; marking it keeps it from waiting
      // forever, and the loop goes on.
      MarkShown(news);
    } else if (SuitsTheMoment(*row)) {
      // Marked before opening, then the check ends: if A needs another view while B and C suit, B
      // opens now, C at a later tick, and A keeps waiting.
      MarkShown(news);
      Pop_News::Open(Common_StringArgs{news->m_CfgID});
      return;
    }
  }
}

void NewsTabloidObserver::MarkShown(const Shared<NewsTabloidUserDataArgs>& news) {
  std::erase(_WaiteShowNewsTabloidDataL, news);
  news->SetIsShow(true);
  GameDataMgr::_NewsTabloidUserData()->SaveData();
}
