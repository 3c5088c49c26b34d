/*
 * Opens a banner at once if none is listed and queues it otherwise. A banner's Close hides and
 * recycles it, and Recycle then opens the first in the queue.
 */
#include "ui/screens/NotificationMgr.h"

#include "ui/UIMgr.h"

REGISTER(NotificationBase)
REGISTER(NotificationMgr)

void NotificationBase::Close() { NotificationMgr::Instance()->CloseAndRecycle(eNotificationName); }

void NotificationMgr::Clear() {
  waitShowNotification.clear();
  notificationDic.DestroyAll();
}

void NotificationMgr::Open(ENotificationName kind, const OpenData& data, const BundleName& abName) {
  if (!notificationDic.IsEmpty()) return waitShowNotification.push_back({kind, data});
  const Ref<Node> layer = UIMgr::Instance()->UINotificationForItemContent;
  const auto banner = notificationDic.Create(EnumName(kind), abName.text, layer).As<NotificationBase>();
  if (!banner) return;
  banner->eNotificationName = kind;
  // Listed before Init and Show, so a banner opened from within them waits.
  notificationDic.Add(EnumName(kind), banner);
  banner->Init(data);
  LiveScreens::Show(banner, data);
}

void NotificationMgr::Recycle(ENotificationName kind) {
  // The next one opens only if a banner really went and none is listed.
  if (!notificationDic.Recycle(EnumName(kind)) || waitShowNotification.empty() || !notificationDic.IsEmpty()) return;
  const NotificationArgs next = waitShowNotification.front();
  waitShowNotification.pop_front();
  Open(next.notificationName, next.data);
}

void NotificationMgr::CloseAndRecycle(ENotificationName kind) {
  Close(kind);
  Recycle(kind);
}
