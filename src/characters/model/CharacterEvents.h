/*
 * Defines the keys under which character events are raised, pairing each number and name with the
 * type of data that goes with it. The keys declared with an empty EventOf<> carry no data, so a
 * listener has to read the current state for itself.
 */
#pragma once

#include "core/MEventType.h"

class ICanBeingHit;

struct OnBeingHitPoolChangeArgs {
  // The default 0 stands for neither, so the sender has to set it.
  int m_CageType = 0;  // 1: the target joined the pool; -1: it left.
  Ref<ICanBeingHit> m_Target;
};

// The events of the characters in the scenes.
namespace MEventType {
inline constexpr EventOf<OnCommonStringArgs> OnCusHallConsumeEndArgs{6040, "OnCusHallConsumeEndArgs"};
inline constexpr EventOf<OnCommonStringArgs> OnRecommendSpotArgs{6090, "OnRecommendSpotArgs"};
// The name inside the angle brackets still means the struct above; from here on, inside this
// namespace, it means the event.
inline constexpr EventOf<OnBeingHitPoolChangeArgs> OnBeingHitPoolChangeArgs{20040, "OnBeingHitPoolChangeArgs"};
inline constexpr EventOf<OnGeneralArgs> OnSpcuCusInSceneArgs{20060, "OnSpcuCusInSceneArgs"};
inline constexpr EventOf<> OnExpelDebuffSpcuCountChanged_NoArgs{20070, "OnExpelDebuffSpcuCountChanged_NoArgs"};
inline constexpr EventOf<> OnAgreeBuffSpcuCountChanged_NoArgs{20080, "OnAgreeBuffSpcuCountChanged_NoArgs"};
inline constexpr EventOf<> OnBehav6Exclusion_NoArgs{20100, "OnBehav6Exclusion_NoArgs"};
inline constexpr EventOf<> OnBehav7Exclusion_NoArgs{20110, "OnBehav7Exclusion_NoArgs"};
inline constexpr EventOf<OnCommonStringArgs> OnReceptionACusArgs{20130, "OnReceptionACusArgs"};
inline constexpr EventOf<> OnCowRecruitCustomer{20140, "OnCowRecruitCustomer"};
inline constexpr EventOf<OnGeneralArgs> OnBehav6RecruitCustomer{20150, "OnBehav6RecruitCustomer"};
}  // namespace MEventType
