/*
 * Declares the turn and result banner, whose state is a few plain fields filled on opening and
 * whose two animation ends can each carry one callback.
 */
#pragma once

#include "ui/screens/PopBase.h"

class Animator;

// Tells whose turn begins, or at the end who has won, with the side's guide and car.
class Pop_TourneyRoundChange : public PopBase {
  COMPONENT(Pop_TourneyRoundChange, PopBase, m_SelfColor, m_EnemyColor, m_Tran_SelfBanner, m_Tran_EnemyBanner,
            m_Tran_SelfHeadBg, m_Tran_EnemyHeadBg, m_Tran_Flag, m_KVImg_Car, m_KVImg_Head, m_KVImg_Flash, m_KVTxt_Turn,
            m_Anim)
  METHODS(OnRoundChangedAnimEnd, OnInEndAnimEnd)

 public:
  using EndCall = Action<Ref<Pop_TourneyRoundChange>>;
  static Ref<Pop_TourneyRoundChange> Open(const OpenData& data = {});

  void OnOpen(const OpenData& data) override;
  void RefreshUI(const OpenData& data = {}) override;
  // Returns the popup, so both calls can be set in one chain after Open.
  Pop_TourneyRoundChange& SetOnRoundChangedAnimEndCall(EndCall call);
  Pop_TourneyRoundChange& SetOnInEndAnimEndCall(EndCall call);
  void PlayAnim(const std::string& clip, float normalizedTime);
  void OnRoundChangedAnimEnd();
  void OnInEndAnimEnd();

  bool m_IsSelfRound = true;
  bool m_IsInEnd = false;
  // Matches the lowest level that OnOpen lets through.
  int64_t m_VehicleLv = 1;
  std::string m_RoleID;
  Color m_SelfColor, m_EnemyColor;

 private:
  Ref<Node> m_Tran_SelfBanner, m_Tran_EnemyBanner, m_Tran_SelfHeadBg, m_Tran_EnemyHeadBg, m_Tran_Flag;
  Ref<KVImage> m_KVImg_Car, m_KVImg_Head, m_KVImg_Flash;
  Ref<KVText> m_KVTxt_Turn;
  Ref<Animator> m_Anim;
  // Each holds one call at most: setting it again replaces the old one, and firing it empties the
  // slot.
  EndCall m_OnRoundChangedAnimEnd, m_OnInEndAnimEnd;
};
