/*
 * Declares payload types and the numbered event constants that go with them; an EventOf with empty
 * brackets names no payload.
 */
#pragma once

#include "core/MEventType.h"

struct OnBagGoodsItemCountChangedArgs {
  std::string id;
  int64_t pre = 0, now = 0;
};

struct OnDataVerifyFailedArgs {};

// The events of records shared by the features.
namespace MEventType {
// The template argument still means the global struct; after this line the bare name means the
// constant inside this namespace, and the struct needs a leading ::.
inline constexpr EventOf<OnDataVerifyFailedArgs> OnDataVerifyFailedArgs{1000, "OnDataVerifyFailedArgs"};
inline constexpr EventOf<OnBagGoodsItemCountChangedArgs> OnBagGoodsItemCountChangedArgs{
    5000, "OnBagGoodsItemCountChangedArgs"};
inline constexpr EventOf<OnCommonStringArgs> OnSystemUnlockArgs{22000, "OnSystemUnlockArgs"};
inline constexpr EventOf<> OnStoreReSetExcNoArgs{31000, "OnStoreReSetExcNoArgs"};
inline constexpr EventOf<> OnLookAdNoArgs{32000, "OnLookAdNoArgs"};
}  // namespace MEventType
