#pragma once

#include <deque>

#include "core/Singleton.h"
#include "ui/screens/LiveScreens.h"

// The kinds of banner, named as their templates.
ENUM(ENotificationName, Notification_Normal, Notification_ServiceSkill)

// A banner that drops in at the top of the screen and closes itself.
class NotificationBase : public UIBase {
  COMPONENT(NotificationBase, UIBase)

 public:
  std::string templeteName() const override { return "PopUI"; }
  void Close() override;

  ENotificationName eNotificationName{};
};

struct NotificationArgs {
  ENotificationName notificationName;
  OpenData data;
};

// Shows one banner at a time; the others wait their turn.
class NotificationMgr : public MonoSingleton<NotificationMgr>, public IMgr {
  COMPONENT(NotificationMgr, MonoSingleton<NotificationMgr>)

 public:
  void Init() override { waitShowNotification.clear(); }
  void Clear() override;

  void Open(ENotificationName kind, const OpenData& data, const BundleName& abName = "ui");
  void Close(ENotificationName kind) { notificationDic.Hide(EnumName(kind)); }
  // Also opens the next banner.
  void Recycle(ENotificationName kind);
  void CloseAndRecycle(ENotificationName kind);

  template <class T>
  Ref<T> Find(ENotificationName kind) const {
    return notificationDic.Find(EnumName(kind)).As<T>();
  }
  Template GetRes(ENotificationName kind, const std::string& abName) {
    return notificationDic.GetRes(EnumName(kind), abName);
  }

 private:
  std::deque<NotificationArgs> waitShowNotification;
  LiveScreens notificationDic{NotificationBase::StaticClass(), "通知弹窗"};
};
