#pragma once

#include "characters/nodes/CustomerArgs.h"

// What the two ways out share: a visit brings one entrust offer at most.
struct LeavingData : BaseCusBehavData {
  using BaseCusBehavData::BaseCusBehavData;
  void SetIsTryEntrustMission(bool status) { m_IsTryEntrustMission = status; }

  bool m_IsTryEntrustMission = false;
};

struct ExitTravelHallData : LeavingData {
  explicit ExitTravelHallData(const Ref<CustomerArgs>& args) : LeavingData(args, ECustomerFSMID::ExitTravelHall) {}
};

struct GoToStationData : LeavingData {
  explicit GoToStationData(const Ref<CustomerArgs>& args) : LeavingData(args, ECustomerFSMID::GoToStation) {}
};

// Where the customer goes on after the offer.
struct EntrustMissionData : BaseCusBehavData {
  EntrustMissionData(const Ref<CustomerArgs>& args, ECustomerFSMID endBehav, const Shared<BaseCusBehavData>& endData)
      : BaseCusBehavData(args, ECustomerFSMID::EntrustMission),
        m_BehavEndBehav(endBehav),
        m_BehavEndBehavData(endData) {}

  ECustomerFSMID m_BehavEndBehav;
  Shared<BaseCusBehavData> m_BehavEndBehavData;
};

struct TraveHallConsumeData : BaseCusBehavData {
  explicit TraveHallConsumeData(const Ref<CustomerArgs>& args)
      : BaseCusBehavData(args, ECustomerFSMID::TraveHallConsume) {}
  // For somebody who comes only to shop.
  static Shared<TraveHallConsumeData> WithRandomCount(const Ref<CustomerArgs>& args) {
    constexpr int kMostShops = 3;
    const auto data = MakeShared<TraveHallConsumeData>(args);
    data->SetConsumePointNum(Random::Range(1, kMostShops + 1));
    return data;
  }
  void SetConsumePointNum(int count) { consumePointNum = count; }

  int consumePointNum = 0;  // How many shops to visit.
};
