#pragma once

#include "data/BaseCfgs.h"
#include "data/conditions/Condition.h"
#include "data/goods/GoodsItem.h"

ENUM(ECusRelationAwardType, GoodsAward, NewStory)

// One relation level of a customer. A likability belongs to the lowest level whose end lies above it.
struct CusRelationCfgsItem {
  std::string FID;  // the customer's id
  int64_t Lv = 0;
  int64_t NeedSpotLv = 0;
  int64_t LikeabilityStart = 0;
  int64_t LikeabilityEnd = 0;
  std::string UnlockType;               // an ECusRelationAwardType, or empty for no award
  std::vector<std::string> UnlockArgs;  // goods id and count, or a story chat id
  FIELDS(FID, Lv, NeedSpotLv, LikeabilityStart, LikeabilityEnd, UnlockType, UnlockArgs)

  // The tag of the red dot that is lit while this level's award waits.
  std::string RedDotTag() const { return FID + UnlockArgs.at(0) + std::to_string(Lv); }
};

// An ordinary customer, who walks the street and signs for routes in the hall.
struct CustomerCfgsItem {
  std::string ID;
  int64_t ComeWeight = 0;
  std::vector<std::string> LikePlaceIDs;  // route ids
  std::string RoleID;
  int64_t WanderAccProb = 0;
  int64_t SignLikeability = 0;
  int64_t EntrustLikeability = 0;
  int64_t SpotRecomLikeability = 0;
  std::vector<GoodsItem> Awards;  // for the first visit
  std::vector<Shared<CusRelationCfgsItem>> CusRelationCfgs;
  std::vector<Condition> ComeCond;
  FIELDS(ID, ComeWeight, LikePlaceIDs, RoleID, WanderAccProb, SignLikeability, EntrustLikeability, SpotRecomLikeability,
         Awards, CusRelationCfgs, ComeCond)

  int GetWeight() const { return static_cast<int>(ComeWeight); }

  // None at the likability cap, which lies past the last band.
  Shared<CusRelationCfgsItem> GetCfgByLikeability(int64_t likeability) const;
  // The same, but the cap counts as the highest level.
  Shared<CusRelationCfgsItem> GetReachedRelationCfg(int64_t likeability) const;
  Shared<CusRelationCfgsItem> GetCfgByLv(int64_t lv) const;
  Shared<CusRelationCfgsItem> GetMaxLvRelationCfg() const;
  std::string RandomGetALikeRoute() const;
};

// The ordinary customers, and the draws that decide who comes next and which route is asked for.
// The routes hook themselves into the customers' table: whether a route is signed, and the route the player should
// sign next (a customer now and then asks for it).
struct CustomerRouteHooks {
  bool (*isSigned)(const std::string& routeId) = nullptr;
  std::string (*nextToSign)() = nullptr;
};

class CustomerCfgs : public BaseCfgs<CustomerCfgsItem> {
 public:
  static inline CustomerRouteHooks routes;

  // The customers whose come conditions have held at least once since the table was loaded.
  const std::vector<Shared<CustomerCfgsItem>>& GetAllMeetComeCondCus();
  Shared<CustomerCfgsItem> RandomGetAMeetComeCondCus();
  // Weighted by relation level; a customer at the likability cap is left out, and so is the one drawn last, while
  // somebody else may come: the street never shows the same face twice in a row.
  Shared<CustomerCfgsItem> RandomGetAMeetComeCondCusByRelationLv();

  // The route that the next signing customer asks for, now and then one not signed yet; empty when there is none.
  std::string GetALikeRouteID();
  std::string GetCusRelationName(int64_t lv) const;

 private:
  bool AsksForUnsignedRoute() const;
  std::string DrawSignedRoute();

  std::vector<Shared<CustomerCfgsItem>> m_MeetComeCondCusL;
  int m_SignCusCount = 0;
  std::string m_LastDrawn;
};

DECLARE_TABLE(CustomerCfgs)
