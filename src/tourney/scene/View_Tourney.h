#pragma once

#include "ui/views/ViewBase.h"

#include "core/GameBase.h"
#include "ui/views/EndlessSceneMove.h"

class Animator;
class Template;
class WorldText;
class SpriteRenderer;
class TourneySceneMove;

ENUM(ESlotViewTourney, Far, Middel, Clear, Station, EnemyCar, SelfCar)

class View_Tourney;

// A place of the race scene.
class Slot_ViewTourney : public Slot_Base {
  COMPONENT(Slot_ViewTourney, Slot_Base, m_SlotType)

 public:
  std::string slotTypeStr() const override { return EnumName(m_SlotType); }
  void Init() override {}

  ESlotViewTourney m_SlotType = ESlotViewTourney::Far;
  OptionalRef<View_Tourney> m_ViewTourney;
};

// One of the two cars with its guide's head and progress label. The state machine drives it to its place.
class Slot_ViewTourneyCar : public Slot_ViewTourney {
  COMPONENT(Slot_ViewTourneyCar, Slot_ViewTourney, m_CarContent, m_TGHeadSPL, m_ProgressTxtL, m_TeamTxtL, m_Anim,
            m_PosParam, m_AnimPrefix)

 public:
  void CarInBack();
  void CarInFront();
  void CarToBack();
  void CarToFront();
  void CarInCenterRun();
  void CarInCenterStop();
  void SetCar(int64_t level);
  void SetRole(const std::string& roleId);
  void SetProgress(const std::string& text);
  // The bus is the street's own, with the player's agency on its side: a rival's bears the rival's name instead.
  void SetSign(const std::string& agencyName);
  // The name plate under the bus alone.
  void SetTeam(const std::string& agencyName);

  Ref<Node> m_CarContent;
  std::vector<Ref<SpriteRenderer>> m_TGHeadSPL;
  std::vector<Ref<WorldText>> m_ProgressTxtL, m_TeamTxtL;
  Ref<Animator> m_Anim;
  OptionalRef<Animator> m_CarAnim;
  // "SelfCarRelativeEnemyPos" or "EnemyCarRelativeSelfPos", and "Tourney_SelfCar" or "Tourney_EnemyCar".
  std::string m_PosParam, m_AnimPrefix;

 private:
  void Place(bool drive, int position, const std::string& state);
  OptionalRef<Node> m_CarIns;
};

class Slot_ViewTourneySelfCar : public Slot_ViewTourneyCar {
  COMPONENT(Slot_ViewTourneySelfCar, Slot_ViewTourneyCar)
};
class Slot_ViewTourneyEnemyCar : public Slot_ViewTourneyCar {
  COMPONENT(Slot_ViewTourneyEnemyCar, Slot_ViewTourneyCar)
};

// The station that slides in, stops in the middle and leaves.
class Slot_ViewTourneyStation : public Slot_ViewTourney {
  COMPONENT(Slot_ViewTourneyStation, Slot_ViewTourney, m_StationContent, m_Anim)

 public:
  void LoadStartStation();
  void LoadEndStation();
  void LoadServiceStation(const std::string& serviceId);
  void LoadSpotStation(const std::string& routeId);
  void StationEnter();
  void StationInIdle();
  void StationOut();

  Ref<Node> m_StationContent;
  Ref<Animator> m_Anim;

  // The station object shown now.
  OptionalRef<Node> m_StationIns;

 private:
  Ref<Node> Replace(const std::string& templateName);
  void Show();
};

// One backdrop layer, two copies of it scrolling past.
class Slot_ViewTourneyTheme : public Slot_ViewTourney {
  COMPONENT(Slot_ViewTourneyTheme, Slot_ViewTourney, m_TourneySceneMove)

 public:
  void Init() override;
  void ChangeTheme(const std::string& themeId);
  // The race's own template for the layer, when it shows nothing yet.
  void ShowOwnScenery();
  // Two copies of the layer's template take the place of those shown.
  void SpawnThemeIns(const Template& layer);

  Ref<TourneySceneMove> m_TourneySceneMove;

 private:
  std::vector<Ref<Node>> m_ThemeInsTranL;
};

// The race's scroller.
class TourneySceneMove : public EndlessSceneMove {
  COMPONENT(TourneySceneMove, EndlessSceneMove)
};

// The race scene: the venue's scenery, the two cars and the stations, told what to do by the match.
class View_Tourney : public ViewBase {
  COMPONENT(View_Tourney, ViewBase)

 public:
  void OnOpen() override;
  View_Tourney& SetIsFirstStart(bool first) {
    isFirstStart = first;
    return *this;
  }

  void SetTheme();
  void SetSelfCar();
  void SetEnemyCar();
  void ChangeSceneMoveSpeed(float speed);
  void SetSelfProgress(const std::string& text);
  void SetEnemyProgress(const std::string& text);
  void StationStartWaite();
  void StationStartOut();
  void StationSpotEnter(const std::string& routeId);
  void StationServicceEnter(const std::string& serviceId);
  void StationSpotOut(const std::string& routeId);
  void StationServicceOut(const std::string& serviceId);
  void StationEndEnter();
  // The last station each side has passed: -1 for none.
  std::pair<int, int> GetDoubleSideStation() const;
  int GetSelfCarPos() const;
  int GetEnemyCarPos() const;
  void SetLauncherCarPos();
  void SetClickStartCarPos();
  Routine SetRoundChangeCarPos();
  void SetInStationStartPos();
  void SetInStationEndPos();
  void SetOutStationStartPos();
  void SetGameEndStartPos();
  void SetGameEndEndPos();

  bool isFirstStart = true;

 private:
  mutable OptionalRef<Slot_ViewTourneyCar> m_SelfCar, m_EnemyCar;
  Ref<Slot_ViewTourneyCar> SelfCar() const;
  Ref<Slot_ViewTourneyCar> EnemyCar() const;
  Ref<Slot_ViewTourneyStation> StationSlot() const;
  bool IsSelfTurn() const;
  void ByPosition(const Ref<Slot_ViewTourneyCar>& car, int position);
};

// Where the camera stands for the race. Focusing it opens the match window; leaving closes both.
class SceneNode_Tourney : public BaseSceneNode {
  COMPONENT(SceneNode_Tourney, BaseSceneNode)

 public:
  EGameView viewType() const override { return EGameView::View_Tourney; }
  void OnFocus() override;
  void LoseFocust() override;
};
