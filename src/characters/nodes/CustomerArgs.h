#pragma once

#include "characters/nodes/FSMSystem.h"
#include "hall/model/CusMapInfo.h"

class CustomerArgs;

// What brought a customer to the door.
ENUM(ECusSource, None, Publicity, Tiktok)

// What one state leaves for the next, or for its own return.
struct BaseCusBehavData {
  BaseCusBehavData(const Ref<CustomerArgs>& args, ECustomerFSMID fsmID) : m_CusArgs(args), m_FsmID(fsmID) {}
  virtual ~BaseCusBehavData() = default;

  Ref<CustomerArgs> m_CusArgs;
  ECustomerFSMID m_FsmID;
};

// The factory's record of one customer, with what the states remember of this visit.
class CustomerArgs : public Object {
 public:
  // Keys of the text data.
  static constexpr const char* m_StoryCfgId = "StoryCfgId";
  static constexpr const char* m_SignResult = "SignResult";  // "1" signed, "0" will not sign, "-1" undecided
  static constexpr const char* m_SignRouteID = "SignRouteID";
  static constexpr const char* m_IsAddSpawnGarbageNeedCusCount = "IsAddSpawnGarbageNeedCusCount";
  static constexpr const char* m_IsReceptionCount = "IsReceptionCount";

  CustomerArgs(std::string cusCfgId, std::string roleId, ECusType cusType, const Ref<CustomerNode>& ins,
               ECusSource source);

  void SetBehavData(const std::string& key, std::string value) { m_BehavDataD[key] = std::move(value); }
  std::string GetBehavData(const std::string& key, const std::string& defaultValue = "") const;
  void ChangeSource(ECusSource source) { m_Source = source; }

  // Moves it to the front when it is there already.
  void AddBehavDataInFirst(const Shared<BaseCusBehavData>& data);
  // Null unless the newest entry is a T.
  template <class T>
  Shared<T> GetFirstBehavData() const {
    return m_AreadyExcuteDataL.empty() ? Shared<T>() : m_AreadyExcuteDataL.front().As<T>();
  }
  // The oldest entry of that state; null when there is none or it is no T.
  template <class T>
  Shared<T> GetBehavDataByBehavType(ECustomerFSMID fsmID) const {
    return OldestDataOf(fsmID).As<T>();
  }

  std::string m_InsId = HashText();
  // The row id in the table of its kind; for Role and QTEMission the role id.
  std::string m_CusCfgId;
  std::string m_RoleId;
  ECusSource m_Source;
  ECusType m_CusType;
  Vector3 m_TargetPos;
  Ref<CustomerNode> m_Ins;
  // How many customers the factory had made before this one: the order of its lists by view.
  uint64_t m_Made = 0;

 private:
  Shared<BaseCusBehavData> OldestDataOf(ECustomerFSMID fsmID) const;

  std::vector<Shared<BaseCusBehavData>> m_AreadyExcuteDataL;  // Newest first.
  std::map<std::string, std::string> m_BehavDataD;
};
