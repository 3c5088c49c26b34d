#pragma once

#include "core/Singleton.h"
#include "data/observers/BaseObserver.h"

// Every observer, as (class, property), in the order in which they are made, started and cleared.
#define GAME_OBSERVERS(X)                               \
  X(DMObserver, DMObserver)                             \
  X(ACHVObserver, ACHVObserver)                         \
  X(MailObserver, MailObserver)                         \
  X(NewsTabloidObserver, NewsTabloidObserver)           \
  X(StoryChatObserver, StoryChatObserver)               \
  X(LocalNotificationObserver, LocalNotification)       \
  X(FlyerObserver, FlyerObserver)                       \
  X(HallSpeedPowerObserver, HallSpeedPowerObserver)     \
  X(AssistantObserver, AssistantObserver)               \
  X(ViewEquipDeliverObServer, ViewEquipDeliverObServer) \
  X(TMObserver, TMObserver)                             \
  X(SpecialMissionObserver, SpecialMissionObserver)     \
  X(ADLotteryObserver, ADLotteryObserver)               \
  X(SpecialCustomerObserver, SpecialCustomerObserver)   \
  X(TGObserver, TGObserver)                             \
  X(TravelLvObserver, TravelLvObserver)                 \
  X(TAStoreObServer, TAStoreObServer)                   \
  X(CusObserver, CusObserver)                           \
  X(OnlineObserver, OnlineObserver)                     \
  X(TourneyObserver, TourneyObserver)                   \
  X(RedDotObserver, RedDotObserver)                     \
  X(HallAdDoubleSpeedObserver, HallAdDoubleSpeedObserver)

#define DECLARE_OBSERVER(Class, Property) class Class;
GAME_OBSERVERS(DECLARE_OBSERVER)
#undef DECLARE_OBSERVER

// Owns one of each observer for a run of the game: `GameObserverMgr::Instance()->MailObserver->...`.
// A property is empty before the first Init, and is set only once its observer's constructor has returned.
class GameObserverMgr : public Singleton<GameObserverMgr> {
 public:
  // Makes an observer and stores it in its property.
  using Factory = Shared<BaseObserver> (*)(GameObserverMgr&);
  static bool Register(const std::string& property, Factory create);

  void Init();
  void Start();
  // The properties keep the cleared observers until the next Init.
  void Clear();

#define OBSERVER_PROPERTY(Class, Property) Shared<::Class> Property;
  GAME_OBSERVERS(OBSERVER_PROPERTY)
#undef OBSERVER_PROPERTY

 private:
  std::vector<Shared<BaseObserver>> m_Running;
};

#define REGISTER_OBSERVER(Name) REGISTER_OBSERVER_AS(Name, Name)

// For an observer whose property is not named after its class.
#define REGISTER_OBSERVER_AS(Class, Property)                          \
  static const bool g_##Class##Registered = GameObserverMgr::Register( \
      #Property, [](GameObserverMgr& mgr) -> Shared<BaseObserver> { return mgr.Property = MakeShared<::Class>(); });
