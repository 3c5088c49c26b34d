#pragma once

#include "minigames/openup/model/OpenUpGameData.h"
#include "ui/screens/WindowBase.h"

class Animator;
class Group_Guides;
class Group_OpenUpLose;
class Group_OpenUpScene;
class Group_OpenUpWin;
class Group_Round;
class Group_Select;
struct PlaceItem;
struct TravelRouteCfgsItem;

// The duel that opens up a found route: the player lines up one guide for each of the rival's, and the guides then
// compare one property a round. Whoever first wins half of the rounds takes the game; a win signs the route at once,
// a loss leaves it found until the cool-down has passed (or an ad is watched).
class Window_OpenUpGame : public WindowBase {
  COMPONENT(Window_OpenUpGame, WindowBase, m_Group_Round, m_Group_OpenUpScene, m_Group_Guides, m_Group_Select,
            m_Group_OpenUpWin, m_Group_OpenUpLose, m_KVImg_Spot, m_Tran_Turn, m_KVTxt_Turn, m_TurnAnim,
            m_WindowAnimator, m_SignNewSpotFX, curStatus, curRoundStatus, result, roundIndex, isAuto, GuideGameEnd)
  METHODS(OnShowOpenUpScene, OnPressStartAnimEnd, OnTurnRoundAnimEnd)

 public:
  NESTED_ENUM(EOpenUpGameStatus, None = 0, Prepare = 1, RoundTalk = 2, Win = 3, Lose = 4, End = 5)
  NESTED_ENUM(ERoundStatus, None = 0, NextRound = 1, RoundPrepare = 2, RoundTalk = 3, RoundEnd = 4)
  NESTED_ENUM(EOpenUpGameResult, None = 0, Win = 1, Lose = 2)

  // The callers give the route id in a Common_StringArgs.
  static Ref<Window_OpenUpGame> Open(const OpenData& data = {});
  static Ref<Window_OpenUpGame> Open(const std::string& routeId);

  void OnOpen(const OpenData& data) override;
  void RefreshUI(const OpenData& data = {}) override;
  void OnRecycled() override;
  void OnDestroyed() override;

  void ChangeSatus(EOpenUpGameStatus status);
  void ChangeRoundStatus(ERoundStatus status);
  void ChangeAutoStatus(bool auto_);

  // The line-up.
  void OnPrepareSelectTG(const std::string& guideId);
  void OnPrepareDeselect(const std::string& guideId);
  void OrderByWaiteSelectTG(ETGPropertyType type);
  void SetNowRoundTG(const Shared<SelectTGDataArgs>& slot);
  // The start and compete buttons.
  void TryStart();
  void TryCompete();

  Shared<SelectTGDataArgs> GetAEmptySelectTGData() const;
  Shared<SelectTGDataArgs> GetSelectTGDataByTgCfgId(const std::string& guideId) const;
  Shared<WaiteSelectTGDataArgs> GetWaiteSelectTGDataByTgCfgId(const std::string& guideId) const;
  Shared<CompeteDataArgs> GetTargetRoundCompeteData(int round) const;
  Shared<CompeteDataArgs> CurrentRound() const { return GetTargetRoundCompeteData(roundIndex); }

  // Animation events.
  void OnShowOpenUpScene();
  void OnPressStartAnimEnd();
  void OnTurnRoundAnimEnd();

  std::string m_RouteCfgId;
  Shared<TravelRouteCfgsItem> routeCfg;
  Shared<PlaceItem> placeCfg;
  std::vector<Shared<CompeteDataArgs>> competeData;
  std::vector<Shared<SelectTGDataArgs>> selectTGL;
  std::vector<Shared<WaiteSelectTGDataArgs>> waiteSelectTGL;
  std::vector<GoodsItem> winAwardL;
  int roundIndex = 0;
  int m_TrrigerServiceSkillLoseToWinCount = 0;
  bool isAuto = false;
  EOpenUpGameStatus curStatus = EOpenUpGameStatus::None;
  ERoundStatus curRoundStatus = ERoundStatus::None;
  EOpenUpGameResult result = EOpenUpGameResult::None;
  // Set once the game is decided, won or lost.
  bool GuideGameEnd = false;
  const std::string m_RoundTalkTimerKey = "OpenUpGameRoundTalkTimer";
  const std::string m_RoundEndTimerKey = "OpenUpGameRoundEndTimer";

  Ref<Group_Round> m_Group_Round;
  Ref<Group_OpenUpScene> m_Group_OpenUpScene;
  Ref<Group_Guides> m_Group_Guides;
  Ref<Group_Select> m_Group_Select;
  Ref<Group_OpenUpWin> m_Group_OpenUpWin;
  Ref<Group_OpenUpLose> m_Group_OpenUpLose;

 private:
  void InitData();
  void RefreshOpenUpBaseInfoUI();
  void TryAuto();
  void RefreshLineUp();

  void EnterPrepare();
  void EnterRoundTalk();
  void EnterWin();
  void EnterLose();
  void EnterEnd();

  void EnterNextRound();
  void EnterRoundPrepare();
  void EnterRoundDuel();
  void EnterRoundEnd();
  void EnterTally();

  void StopRoundTimers();

  Ref<KVImage> m_KVImg_Spot;
  Ref<Node> m_Tran_Turn;
  Ref<KVText> m_KVTxt_Turn;
  Ref<Animator> m_TurnAnim;
  Ref<Animator> m_WindowAnimator;
  Ref<Node> m_SignNewSpotFX;
};
