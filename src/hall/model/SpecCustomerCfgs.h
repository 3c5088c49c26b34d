#pragma once

#include "data/BaseCfgs.h"
#include "data/conditions/Condition.h"

ENUM(ESpCusType, Buff, Debuff)
ENUM(ESpecCusBehavType, Behav1, Behav2, Behav3, Behav4, Behav5, Behav6, Behav7, Behav8)
ENUM(ESpcuStatus, Entrance, InWork, Leave)

// One parameter of a special customer's behaviour, which reads them by position.
struct SpecCusAffArgsItem {
  std::string FID;
  std::string Value;
  FIELDS(FID, Value)
};

// A visitor with a behaviour of its own: it brings an offer (Buff) or trouble (Debuff).
struct SpecCustomerCfgsItem {
  std::string ID;
  int64_t ComeWeight = 0;
  std::string RoleID;
  std::vector<std::string> FeaturesDes;
  std::string CusType;  // an ESpCusType
  std::vector<std::string> AffectDesIds;
  std::vector<std::string> DealDesIds;
  std::string AgreeLeaveTalkId;
  std::string CancelLeaveTalkId;
  int64_t DailyLimit = 0;  // drawn while today's count is at most this, so it can come once more than this
  std::string EntranceMoveSpeed;
  std::string InWorkMoveSpeed;
  std::string LeaveMoveSpeed;
  std::string SpecCusBehavType;  // an ESpecCusBehavType
  std::vector<Condition> ComeCond;
  std::vector<SpecCusAffArgsItem> SpecCusAffArgs;
  FIELDS(ID, ComeWeight, RoleID, FeaturesDes, CusType, AffectDesIds, DealDesIds, AgreeLeaveTalkId, CancelLeaveTalkId,
         DailyLimit, EntranceMoveSpeed, InWorkMoveSpeed, LeaveMoveSpeed, SpecCusBehavType, ComeCond, SpecCusAffArgs)

  int GetWeight() const { return static_cast<int>(ComeWeight); }
};

class SpecCustomerCfgs : public BaseCfgs<SpecCustomerCfgsItem> {
 public:
  // Draws the next visitor of a kind, or none. `moreExceptID` is passed over unless it is the only one that can come.
  Shared<SpecCustomerCfgsItem> RandomGetAMeetCondCus(ESpCusType spCusType, const std::string& moreExceptID) const;
};

DECLARE_TABLE(SpecCustomerCfgs)
