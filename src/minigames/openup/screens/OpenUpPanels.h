/*
 * These panels draw the state of the open-up game, while the window holds that state and moves it
 * on. A panel is handed the window, or the group it belongs to, through Init, and the window then
 * calls the OnStatus and OnRoundStatus methods as the phases change. Cells work on shared data
 * objects of the types the window keeps in its lists, so the window changes the data first and
 * asks for a redraw afterwards. The scene panel gets its Init later than the others, when the
 * first duel is about to begin.
 */
#pragma once

// The panels of the open-up game's window: the rounds, the line-up, the guides to choose from, the duel and the loss.

#include "minigames/openup/model/OpenUpGameData.h"
#include "ui/screens/GroupBase.h"
#include "ui/screens/SolBase.h"

class Animator;
class UICharacter;
class Window_OpenUpGame;

// One round: the property it is fought on, or a question mark until its turn when the rival's is drawn.
class Sol_OpenUpCompeteCell : public SolBase {
  COMPONENT(Sol_OpenUpCompeteCell, SolBase, m_KVImg_Property1, m_KVImg_Property2, m_KVImg_Property3, m_Tran_Ques,
            m_KVImg_Rival, m_KVTxt_Round, m_KVTxt_Name, m_CellAnim, m_CompeteTypeRandomAnim)

 public:
  // The word class inside Ref declares Group_Round on the spot, because its definition only
  // follows below.
  void Init(const Ref<class Group_Round>& group, const Shared<CompeteDataArgs>& round);
  void RefreshUI();
  void OnRoundPrepare();
  void OnRoundEnd();

  // A shared handle and not a copy: the window fills in the player's guide and the duel's result
  // on its round objects after the cells were set up.
  Shared<CompeteDataArgs> competeArgs;
  Ref<class Group_Round> groupRound;

 private:
  // The type may be left empty, for a round that has no property to show.
  void ShowProperty(std::optional<ETGPropertyType> type);

  Ref<KVImage> m_KVImg_Property1, m_KVImg_Property2, m_KVImg_Property3, m_KVImg_Rival;
  Ref<Node> m_Tran_Ques;
  Ref<KVText> m_KVTxt_Round, m_KVTxt_Name;
  Ref<Animator> m_CellAnim, m_CompeteTypeRandomAnim;
};

// In each round this panel hears of RoundPrepare and RoundEnd before the scene panel does, so its
// handlers can't count on the scene being up to date.
class Group_Round : public GroupBase {
  COMPONENT(Group_Round, GroupBase, m_Tran_Content, m_Sol_OpenUpCompeteCell)

 public:
  void Init(const Ref<Window_OpenUpGame>& window);
  void RefreshPrepareCompeteCell();
  void OnRoundStatusEnterRoundPrepare();
  void OnRoundStatusEnterRoundEnd();

  Ref<Window_OpenUpGame> m_Window;
  // Positions here start at 0, while the window's round numbers start at 1.
  std::vector<Ref<Sol_OpenUpCompeteCell>> m_CompeteCellL;

 private:
  Ref<Sol_OpenUpCompeteCell> CurrentCell() const;

  Ref<Node> m_Tran_Content;
  Ref<Sol_OpenUpCompeteCell> m_Sol_OpenUpCompeteCell;
};

// One line-up slot.
class Sol_OpenUpGameTGIcon : public SolBase {
  COMPONENT(Sol_OpenUpGameTGIcon, SolBase, m_Tran_Empty, m_KVImg_Bg, m_KVImg_Border, m_KVImg_Icon, m_Tran_Used, m_Anim,
            m_SelectBtn)

 public:
  void Init(const Ref<class Group_Guides>& group, const Shared<SelectTGDataArgs>& slot);
  void RefreshUI();
  void PlayAnim(const std::string& state);

  Shared<SelectTGDataArgs> slot;
  Ref<class Group_Guides> m_GroupGuides;
  Ref<UIButton> m_SelectBtn;
  Ref<Animator> m_Anim;

 private:
  void OnClick();

  Ref<Node> m_Tran_Empty, m_Tran_Used;
  Ref<KVImage> m_KVImg_Bg, m_KVImg_Border, m_KVImg_Icon;
};

class Group_Guides : public GroupBase {
  COMPONENT(Group_Guides, GroupBase, m_Tran_TGIconContent, m_Sol_OpenUpGameTGIcon, m_UIBtn_GuideButtons, m_UIBtn_Auto,
            m_Tran_StartInvalid, m_Tran_Buttons)

 public:
  void Init(const Ref<Window_OpenUpGame>& window);
  void OnEnabled() override;
  // Runs after each change to the line-up, removals included, so a slot that showed a guide may
  // have to be drawn empty again.
  void RefreshSelectTGIcon();
  // Called once the slot is marked and the round has its guide. It can come several times in one
  // round, as the player may change the choice until the duel starts.
  void OnSelectTGPrepareCompete();
  // Comes before the scene panel's Init, so nothing in here may rely on the scene.
  void OnStatusEnterRoundTalk();
  // The last of the three panels to hear that a round is over, after the rounds and the scene.
  void OnRoundStatusEnterRoundEnd();

  Ref<Window_OpenUpGame> m_Window;
  std::vector<Ref<Sol_OpenUpGameTGIcon>> m_TGIconCellL;
  Ref<UIButton> m_UIBtn_GuideButtons, m_UIBtn_Auto;

 private:
  void ToggleAuto();
  void ShowAutoLook();

  Ref<Node> m_Tran_TGIconContent, m_Tran_StartInvalid, m_Tran_Buttons;
  Ref<Sol_OpenUpGameTGIcon> m_Sol_OpenUpGameTGIcon;
};

// One recruited guide to choose from.
class Sol_OpenUpTGCell : public SolBase {
  COMPONENT(Sol_OpenUpTGCell, SolBase, m_KVImg_Bg, m_KVImg_Border, m_KVImg_Icon, m_KVTxt_Name, m_KVTxt_Lv,
            m_KVImg_Property1, m_KVImg_Property2, m_KVImg_Property3, m_KVTxt_Property1, m_KVTxt_Property2,
            m_KVTxt_Property3, m_Tran_Selected, m_SelectBtn)

 public:
  void Init(const Ref<class Group_Select>& group, const Shared<WaiteSelectTGDataArgs>& guide);
  void RefreshUI();

  Shared<WaiteSelectTGDataArgs> tgArgs;
  Ref<class Group_Select> m_GroupSelect;
  Ref<UIButton> m_SelectBtn;

 private:
  void OnClick();

  Ref<KVImage> m_KVImg_Bg, m_KVImg_Border, m_KVImg_Icon, m_KVImg_Property1, m_KVImg_Property2, m_KVImg_Property3;
  Ref<KVText> m_KVTxt_Name, m_KVTxt_Lv, m_KVTxt_Property1, m_KVTxt_Property2, m_KVTxt_Property3;
  Ref<Node> m_Tran_Selected;
};

// The window sorts and marks its own guide list and then has this panel redraw, so the order and
// the marks shown come from there.
class Group_Select : public GroupBase {
  COMPONENT(Group_Select, GroupBase, m_Scrr_TG, m_Sol_OpenUpTGCell, m_UIBtn_Sort, m_ImgTxt_SortTip, m_UIBtn_Start,
            m_Tran_CantStart, m_UIBtn_Exit)

 public:
  void Init(const Ref<Window_OpenUpGame>& window);
  void OnEnabled() override;
  // Also follows a sort, so a cell can't assume that its position still belongs to the same guide.
  void RefreshPrepareWaiteSelectTGCell();

  Ref<Window_OpenUpGame> m_Window;
  std::vector<Ref<Sol_OpenUpTGCell>> m_WaiteSelectTGCellL;
  ETGPropertyType m_SortType = ETGPropertyType::Property1;
  Ref<UIButton> m_UIBtn_Sort, m_UIBtn_Start, m_UIBtn_Exit;

 private:
  void NextSort();

  Ref<Node> m_Scrr_TG, m_Tran_CantStart;
  Ref<Sol_OpenUpTGCell> m_Sol_OpenUpTGCell;
  Ref<CustomImageText> m_ImgTxt_SortTip;
};

// One side of the duel.
class Group_SceneGuide : public GroupBase {
  COMPONENT(Group_SceneGuide, GroupBase, m_IsOwn, m_KVTxt_Name, m_KVTxt_Lv, m_KVTxt_Property1, m_KVTxt_Property2,
            m_KVTxt_Property3, m_KVTxt_Dialog, m_ImgTxt_LSortTip, m_UICharacter, m_SceneGuideAnim)

 public:
  void Init(const Ref<class Group_OpenUpScene>& scene);
  void OnVoid();
  // The round comes in as const: this side reads it for display and leaves every change to the
  // window.
  void OnRoundPrepare(const CompeteDataArgs& round);
  void OnSetOwnTG(const CompeteDataArgs& round);
  void OnRoundTalk(const CompeteDataArgs& round);
  // Gets just its own side's result, so the caller has to work out from the round which side won.
  void OnRoundEnd(bool isWinner);

  bool m_IsOwn = false;
  Ref<class Group_OpenUpScene> m_GroupOpenUpScene;

 private:
  void ShowGuide(const Shared<TGCfgsItem>& guide, const Shared<TGLevelItem>& level, const Shared<RoleCfgsItem>& role);
  void PlayThen(const std::string& state, const std::string& next);

  Ref<KVText> m_KVTxt_Name, m_KVTxt_Lv, m_KVTxt_Property1, m_KVTxt_Property2, m_KVTxt_Property3, m_KVTxt_Dialog;
  Ref<CustomImageText> m_ImgTxt_LSortTip;
  Ref<UICharacter> m_UICharacter;
  Ref<Animator> m_SceneGuideAnim;
};

// Passes the window's round events on to the two sides of the duel. Init comes when the game
// leaves Prepare, and RefreshEnterRoundTalkUI follows from OnShowOpenUpScene.
class Group_OpenUpScene : public GroupBase {
  COMPONENT(Group_OpenUpScene, GroupBase, m_Group_LSceneGuide, m_Group_RSceneGuide, m_KVTxt_SpotName, m_Tran_Judge,
            m_JudgeAnim)

 public:
  void Init(const Ref<Window_OpenUpGame>& window);
  void RefreshEnterRoundTalkUI();
  void OnRoundStatusEnterRoundPrepare();
  // Takes no argument, as the window has stored the guide in the current round before it calls. A
  // repeated call in the same round replaces the earlier guide.
  void OnSetOwnTG();
  void OnRoundStatusEnterRoundTalk();
  void OnRoundStatusEnterRoundEnd();
  // Runs at the tally after each round, so it also comes between two rounds and doesn't mean that
  // the game is over.
  void OnRoundStatusEnterNone();

  Ref<Window_OpenUpGame> m_Window;
  Ref<Group_SceneGuide> m_Group_LSceneGuide, m_Group_RSceneGuide;

 private:
  Ref<KVText> m_KVTxt_SpotName;
  Ref<Node> m_Tran_Judge;
  Ref<Animator> m_JudgeAnim;
};

// Shown on a loss: carry on, train the guides, or try again at once for an ad.
class Group_OpenUpLose : public GroupBase {
  COMPONENT(Group_OpenUpLose, GroupBase, m_UIBtn_ContinueBtn, m_UIBtn_JumpToTG, m_UIBtn_Restart, m_KVTxt_CD, m_Anim,
            m_CanClickBtn)
  METHODS(OnLoseAnimEnd)

 public:
  void Init(const Ref<Window_OpenUpGame>& window);
  void OnEnabled() override;
  // The window activates the panel first and calls this right after.
  void OnStatusEnterRoundLose();
  void OnLoseAnimEnd() { m_CanClickBtn = true; }

  Ref<Window_OpenUpGame> m_Window;
  Ref<UIButton> m_UIBtn_ContinueBtn, m_UIBtn_JumpToTG, m_UIBtn_Restart;
  // Starts out false and is raised by OnLoseAnimEnd, which lets the buttons tell a tap during the
  // animation from one after it.
  bool m_CanClickBtn = false;

 private:
  void Continue();
  void JumpToTG();
  void Restart();

  Ref<KVText> m_KVTxt_CD;
  Ref<Animator> m_Anim;
};

// The template's win panel; the win itself is told by the found-spot popup and the award tip.
class Group_OpenUpWin : public GroupBase {
  COMPONENT(Group_OpenUpWin, GroupBase)

 public:
  // The window hides this panel straight after Init and doesn't show it on a win.
  void Init(const Ref<Window_OpenUpGame>& window) { m_Window = window; }

  Ref<Window_OpenUpGame> m_Window;
};
