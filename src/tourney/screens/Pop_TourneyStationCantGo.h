#pragma once

#include "tourney/model/TourneyInRaceRoundUserDataArgs.h"
#include "ui/screens/PopBase.h"

class Animator;
class Sol_TourneyStationNotSkill;

// Tells the player that the agency cannot stop at a station before its route is signed or its service set up, and
// drives on by itself after a countdown. Its closing clip ends in Close.
class Pop_TourneyStationCantGo : public PopBase {
  COMPONENT(Pop_TourneyStationCantGo, PopBase, m_Sol_Station, m_KVTxt_Name, m_KVTxt_Content, m_KVTxt_Countdown,
            m_UIBtn_Close, m_Anim)
  METHODS(Close)

 public:
  static Ref<Pop_TourneyStationCantGo> Open(const OpenData& data = {});

  void Init(const OpenData& data) override;
  void OnOpen(const OpenData& data) override;
  void RefreshUI(const OpenData& data = {}) override;

  Shared<TourneyStationUserDataArgs> m_StationData;
  int64_t m_WaiteSecClose = 0;

 private:
  Routine IWaiteClose();
  // Starts the closing clip, once.
  void PlayClose();

  Ref<Sol_TourneyStationNotSkill> m_Sol_Station;
  Ref<KVText> m_KVTxt_Name, m_KVTxt_Content, m_KVTxt_Countdown;
  Ref<UIButton> m_UIBtn_Close;
  Ref<Animator> m_Anim;
  bool m_IsClosing = false;
};
