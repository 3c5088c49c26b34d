/*
 * Declares the schedule popup and the cell it repeats for each round. The popup owns the list of
 * rounds and the timing, while a cell holds one round with its config and turns them into texts,
 * colours and an animation. Routines on both sides run over several frames, so the flags and
 * pending names here carry state from one step to the next.
 */
#pragma once

#include "engine/tween/Tween.h"
#include "tourney/model/TourneyInRaceUserDataArgs.h"
#include "ui/screens/PopBase.h"
#include "ui/screens/SolBase.h"

class Animator;
class CustomImageText;
class GoodsTemplete;
struct TourneyCfgsItem;
struct TourneyRoundCfgs;

// A round on the schedule: its name, award, venue and how it stands.
class Sol_TourneyScheduleCell : public SolBase {
  COMPONENT(Sol_TourneyScheduleCell, SolBase, m_KVTxt_RoundName, m_Sol_Award, m_Tran_AwardGot, m_Tran_Final,
            m_Tran_Normal, m_KVImg_FinalStatus, m_KVImg_Status, m_KVTxt_Venue, m_KVTxt_VenueHolder, m_Anim,
            m_NormalColor, m_NextColor, m_WinColor)

 public:
  void Init(const Shared<TourneyCfgsItem>& tourney, const TourneyInRaceUserDataArgs::Round& data);
  void Refresh(ETourneyRoundStatus status, ETourneyRoundResult result, bool isNextRound);
  void RefreshTAStoreInfo(const std::string& venueId);
  void PlayTAStoreNameIn(const std::string& venueId);
  // Lasts for one play: the cell empties the name once it has been used.
  void SetStatusAnimName(const std::string& animName) { m_StatusAnim = animName; }
  void OnDestroyed() override;

  Shared<TourneyCfgsItem> tourneyCfg;
  Shared<TourneyRoundCfgs> roundCfg;
  TourneyInRaceUserDataArgs::Round roundData;
  bool isFinalRound = false;
  bool isNextRound = false;
  Color m_NormalColor, m_NextColor, m_WinColor;

 private:
  Routine IPlayStatus();
  bool ResolveVenue(const std::string& venueId);

  Ref<KVText> m_KVTxt_RoundName;
  Ref<GoodsTemplete> m_Sol_Award;
  Ref<Node> m_Tran_AwardGot, m_Tran_Final, m_Tran_Normal;
  Ref<KVImage> m_KVImg_FinalStatus, m_KVImg_Status;
  Ref<KVText> m_KVTxt_Venue, m_KVTxt_VenueHolder;
  OptionalRef<Animator> m_Anim;
  // The name waiting to be played and the one handled last; a play starts only when they differ.
  std::string m_StatusAnim, m_LastStatusAnim;
  // Kept so that OnDestroyed can stop moves that are still running.
  std::vector<Tween> m_Moves;
};

// The run's schedule: a reveal of the rivals when it is new, then the countdown to the next round.
class Pop_TourneySchedule : public PopBase {
  COMPONENT(Pop_TourneySchedule, PopBase, m_KVImg_Cup, m_KVTxt_Name, m_Sol_Cell, m_KVImg_Fill, m_Tran_DrawTip,
            m_UIBtn_Close, m_UIBtn_AdStart, m_ImgTxt_Countdown)

 public:
  static Ref<Pop_TourneySchedule> Open(const OpenData& data = {});

  void Init(const OpenData& data) override;
  void OnOpen(const OpenData& data) override;
  void RefreshUI(const OpenData& data = {}) override;
  // OnOpen sets this back to true, so call it after the popup has opened. With false, the popup
  // stays open when the reveal ends.
  void SetRandomScheduleEndClose(bool status) { m_RandomScheduleEndClose = status; }
  // Turns true only at the end of a reveal; for a schedule drawn earlier it stays false.
  bool isRandomScheduleEnd = false;

  // The fill of a schedule's progress bar: from the first win to the last, never NaN.
  static float ScheduleFill(int won, int rounds);

 private:
  Routine IStartCD();
  Routine IRandomRoundCompeteInfo();
  void OnAdStart();
  void AfterAd();
  void GoOn();

  Ref<KVImage> m_KVImg_Cup;
  Ref<KVText> m_KVTxt_Name;
  Ref<Sol_TourneyScheduleCell> m_Sol_Cell;
  Ref<KVImage> m_KVImg_Fill;
  Ref<Node> m_Tran_DrawTip;
  Ref<UIButton> m_UIBtn_Close, m_UIBtn_AdStart;
  Ref<CustomImageText> m_ImgTxt_Countdown;

  Shared<TourneyInRaceUserDataArgs> m_InRaceUserData;
  std::vector<TourneyInRaceUserDataArgs::Round> m_AllInRaceRoundDataL;
  Shared<TourneyCfgsItem> m_TourneyCfg;
  // Null when there is no run or no round left to play, in which case no countdown is shown.
  TourneyInRaceUserDataArgs::Round m_NextCompeteData;
  // True from the drawing of a new schedule until its reveal has ended.
  bool m_IsPlaneSchedule = false;
  bool m_RandomScheduleEndClose = true;
  // May hold more cells than there are rounds; the surplus is hidden.
  std::vector<Ref<Sol_TourneyScheduleCell>> m_Cells;
};
