#pragma once

#include "data/BaseUserData.h"

// The hall's running state: online orders, speed power and garbage.
class ViewHallUserData : public BaseUserData {
 public:
  void OnLoadFailAndNew() override;
  void AfterLoaded() override;
  void KeepTimesBehind(int64_t now) override;

  // Online orders earn money by the clock. Nothing counts them up: the amount is worked out when it is asked for.
  int64_t storeOnlineOrder() const { return m_StoreOnlineOrder; }
  int64_t storeOnlineOrderTimeStamps() const { return m_StoreOnlineOrderTimeStamps; }
  int64_t lastGetOnlineOrderTimeStamps() const { return m_LastGetOnlineOrderTimeStamps; }
  // Starts the clock if this is the first time it is asked for since there has been a rate.
  int64_t GetLastGetOnlineOrderTimeStamps();
  int64_t GetOnlineOrderPassTime();
  int64_t CalculateNowOnlineOrderAmount();
  int64_t CalculateNowOnlineOrderAmount(bool& isFull);
  // Puts the amount earned so far aside, so that what follows counts from now.
  void OnlineOrderToStore();
  // Takes the money; false, with nothing changed, when the bag refuses it.
  bool GetNowOnlineOrder(int64_t& getNum, bool isDouble);

  float curSpeedPower() const { return m_CurSpeedPower; }
  int64_t lastSpeedPowerTime() const { return m_LastSpeedPowerTime; }
  void SetSpeedPower(float power);
  void SetLastSpeedPowerTime(int64_t time);

  int64_t garbageNum() const { return m_GarbageNum; }
  int64_t lastSpawnGarbageTime() const { return m_LastSpawnGarbageTime; }
  void AddGarbage(int64_t num);
  void CleanGarbage(int num);

  // Seconds that each shop takes to serve one customer.
  float GetConsumDrinkDur() const;
  float GetConsumFoodDur() const;
  float GetConsumEquipDur() const;

 private:
  int64_t m_StoreOnlineOrder = 0;
  int64_t m_StoreOnlineOrderTimeStamps = 0;
  int64_t m_LastGetOnlineOrderTimeStamps = 0;
  float m_CurSpeedPower = 0;
  int64_t m_LastSpeedPowerTime = 0;
  int64_t m_GarbageNum = 0;
  int64_t m_LastSpawnGarbageTime = 0;
  DERIVED_FIELDS(BaseUserData, m_StoreOnlineOrder, m_StoreOnlineOrderTimeStamps, m_LastGetOnlineOrderTimeStamps,
                 m_CurSpeedPower, m_LastSpeedPowerTime, m_GarbageNum, m_LastSpawnGarbageTime)
};

DECLARE_RECORD(ViewHallUserData)
