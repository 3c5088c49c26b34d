#pragma once

#include "hall/model/SlotTypes.h"
#include "ui/scene/BaseSceneNode.h"
#include "ui/views/ViewBase.h"

class Animator;
class FreeSceneDrag;
class SceneSelectable;

// The street in front of the agency.
class View_Main : public ViewBase {
  COMPONENT(View_Main, ViewBase, m_CharacterContent, m_StationBoard, m_CampingStartingBoard, m_DoubleFlagL,
            m_DoubleFlagR, m_NavGraphName)

 public:
  void Init() override;
  void OnOpen() override;
  void OnEnabled() override;
  void OnDisabled() override;

  // The parent of everybody in the street.
  const Ref<Node>& characterContent() const { return m_CharacterContent; }
  void RefreshNav();
  void OnStationBoardClick();
  void OnCampingStartingBoardClick();

 private:
  void InitAllSlot();
  Routine ViewMainPerCheck();
  // Lets the window step fewer frames while the street is on show alone and nothing is touched.
  Routine StreetPace();

  Ref<Node> m_CharacterContent;
  Ref<SceneSelectable> m_StationBoard, m_CampingStartingBoard;
  Ref<Animator> m_DoubleFlagL, m_DoubleFlagR;
  std::string m_NavGraphName;
};

// The camera's stop in the street, from which the player can pan along it.
class SceneNode_Main : public BaseSceneNode {
  COMPONENT(SceneNode_Main, BaseSceneNode, freeSceneDrag)

 public:
  EGameView viewType() const override { return EGameView::View_Main; }
  void OnFocus() override;
  void LoseFocust() override;

  Ref<FreeSceneDrag> freeSceneDrag;
};
