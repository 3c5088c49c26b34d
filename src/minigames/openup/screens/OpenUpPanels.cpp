/*
 * Draws the panels of the open-up game and passes the player's taps on to its window. The window
 * keeps the status, the rounds, the line-up slots and the guides to choose from; the panels read
 * these shared records and ask the window for changes. A group must get its window through Init
 * before it draws, since its cells are built from the window's lists. The methods named after a
 * status or round status then play what belongs to that moment, for the cell or side that the
 * current round concerns.
 */
#include "minigames/openup/screens/OpenUpPanels.h"

#include "characters/UICharacter.h"
#include "core/ExtendMethods.h"
#include "core/Log.h"
#include "core/MString.h"
#include "core/TimeHelper.h"
#include "core/Tools.h"
#include "data/GameDataMgr.h"
#include "data/GameSettings.h"
#include "engine/animation/Animator.h"
#include "hall/model/RoleCfgs.h"
#include "minigames/openup/model/OpenUpRules.h"
#include "minigames/openup/model/OpenUpTuning.h"
#include "minigames/openup/screens/Window_OpenUpGame.h"
#include "store/model/AdsPlayMgr.h"
#include "tourguides/model/TGRarityCfgs.h"
#include "tourguides/model/TGUserData.h"
#include "tourguides/model/TourGuideJumpTypes.h"
#include "ui/AnimatorEventCT.h"
#include "ui/Widgets.h"
#include "ui/jumps/JumpHelper.h"
#include "ui/screens/PopMgr.h"
#include "ui/screens/WindowMgr.h"
#include "ui/widgets/GrayCT.h"
#include "ui/widgets/WidgetHelpers.h"
#include "worldmap/model/RouteUserData.h"
#include "worldmap/model/SpawnAreaCfgs.h"
#include "worldmap/model/TAStoreCfgs.h"
#include "worldmap/model/WorldMapService.h"

REGISTER(Sol_OpenUpCompeteCell)
REGISTER(Group_Round)
REGISTER(Sol_OpenUpGameTGIcon)
REGISTER(Group_Guides)
REGISTER(Sol_OpenUpTGCell)
REGISTER(Group_Select)
REGISTER(Group_SceneGuide)
REGISTER(Group_OpenUpScene)
REGISTER(Group_OpenUpLose)
REGISTER(Group_OpenUpWin)

namespace {

using Status = Window_OpenUpGame::EOpenUpGameStatus;
using RoundStatus = Window_OpenUpGame::ERoundStatus;

// The order matters: loops over this array use the same index for arrays of icons and number
// texts, which must list the properties in this order too.
constexpr ETGPropertyType kProperties[] = {ETGPropertyType::Property1, ETGPropertyType::Property2,
                                           ETGPropertyType::Property3};

// Plays a state, and calls back at its end.
void PlayThen(const Ref<Animator>& animator, const std::string& state, Action<> atEnd) {
  // Without an animator the callback is dropped along with the animation.
  if (!animator) return;
  if (!atEnd) return animator->Play(state);
  if (const auto event = AnimatorEventCT::NewCT(animator, state)) {
    event->SetAnimEvent(std::move(atEnd))->Play();
  } else {
    animator->Play(state);
    // When no end event could be made, the callback runs at once, so that what should follow the
    // animation still happens.
    atEnd();
  }
}

// A list redraw: the template hides, the cells of the last draw go, and one new cell is made for each entry.
template <class Cell, class Entry, class Bind>
void RedrawCells(const Ref<Cell>& pattern, std::vector<Ref<Cell>>& cells, const Ref<Node>& parent,
                 const std::vector<Entry>& entries, Bind bind) {
  // The template stays in the scene as the source for later draws, so it is hidden rather than
  // removed.
  pattern->SetActive(false);
  for (const auto& cell : cells) Discard(cell ? cell->node() : nullptr);
  cells.clear();
  for (const auto& entry : entries) {
    const Ref<Cell> cell = Instantiate(pattern, parent);
    // The copy comes from a hidden template. It is switched on before binding, because binding may
    // already play an animation, as it does for the slot cells.
    cell->SetActive(true);
    bind(cell, entry);
    cells.push_back(cell);
  }
}

void ShowGuideLooks(const Ref<KVImage>& background, const Ref<KVImage>& border, const Ref<KVImage>& portrait,
                    const Shared<TGRarityCfgsItem>& rarity, const Shared<RoleCfgsItem>& role) {
  // A missing rarity or role leaves the images as they are, which in a new cell means the
  // template's look.
  if (rarity) {
    ScreenPart::LoadSpriteAsync(background, "ui", rarity->TGHeadBgRes);
    ScreenPart::LoadSpriteAsync(border, "ui", rarity->TGBorderRes);
    border->color = Tools::GetColorHex(rarity->Color);
  }
  if (role) ScreenPart::LoadSpriteAsync(portrait, "character", role->IconRes);
}

std::string LevelText(int64_t level) { return MString::Format(_ToLanguage("Common_1012_F1"), std::to_string(level)); }

}  // namespace

// The rounds.

void Group_Round::Init(const Ref<Window_OpenUpGame>& window) {
  // Set before the redraw, which reads the rounds from the window.
  m_Window = window;
  RefreshPrepareCompeteCell();
}

void Group_Round::RefreshPrepareCompeteCell() {
  RedrawCells(m_Sol_OpenUpCompeteCell, m_CompeteCellL, m_Tran_Content, m_Window->competeData,
              [this](const Ref<Sol_OpenUpCompeteCell>& cell, const Shared<CompeteDataArgs>& round) {
                cell->Init(this, round);
              });
}

Ref<Sol_OpenUpCompeteCell> Group_Round::CurrentCell() const {
  for (const auto& cell : m_CompeteCellL) {
    // Matches by round number, which counts from 1, not by list position: round 1 is normally the
    // cell at index 0. Without a match the callers do nothing.
    if (cell && cell->competeArgs->m_RoundIndex == m_Window->roundIndex) return cell;
  }
  return nullptr;
}

void Group_Round::OnRoundStatusEnterRoundPrepare() {
  if (const auto cell = CurrentCell()) cell->OnRoundPrepare();
}

void Group_Round::OnRoundStatusEnterRoundEnd() {
  if (const auto cell = CurrentCell()) cell->OnRoundEnd();
}

void Sol_OpenUpCompeteCell::Init(const Ref<Group_Round>& group, const Shared<CompeteDataArgs>& round) {
  groupRound = group;
  // The cell shares the window's record instead of copying it, so a result written there is what
  // OnRoundEnd reads, with no redraw in between.
  competeArgs = round;
  RefreshUI();
}

void Sol_OpenUpCompeteCell::RefreshUI() {
  m_KVTxt_Round->SetText(
      MString::Format(_ToLanguage("Window_OpenUpGame_1008_F1"), std::to_string(competeArgs->m_RoundIndex)));
  // Goes by the configured text, not by m_CompeteType. A property that was drawn thus shows as the
  // question mark until OnRoundPrepare reveals it.
  ShowProperty(ParseEnum<ETGPropertyType>(competeArgs->m_CfgCompeteType));
  m_KVTxt_Name->SetText(TAStoreCfgs::ConvertETGCompeteTypeToStr(competeArgs->m_CfgCompeteType));
  // The rival of the round, so that both line-ups show before the start.
  if (competeArgs->m_OtherRoleCfg)
    LoadSpriteAsync(m_KVImg_Rival, "character", competeArgs->m_OtherRoleCfg->HeadIconRes);
}

void Sol_OpenUpCompeteCell::ShowProperty(std::optional<ETGPropertyType> type) {
  // An empty type equals none of the three properties, so the question mark is then the only one
  // of the four left on.
  m_Tran_Ques->SetActive(!type);
  m_KVImg_Property1->SetActive(type == ETGPropertyType::Property1);
  m_KVImg_Property2->SetActive(type == ETGPropertyType::Property2);
  m_KVImg_Property3->SetActive(type == ETGPropertyType::Property3);
}

void Sol_OpenUpCompeteCell::OnRoundPrepare() {
  m_CellAnim->Play("RoundCell_Animation_CurrentTurn");
  // A fixed property has been visible since RefreshUI, so there is nothing to reveal.
  if (competeArgs->IsFixedCompeteType()) return;
  // The animation decides nothing: the property was settled when the round was made, and it is
  // only shown at the end.
  PlayThen(m_CompeteTypeRandomAnim, "Ques_Animation_Start", Bind(this, [this] {
             ShowProperty(competeArgs->m_CompeteType);
             m_KVTxt_Name->SetText(TAStoreCfgs::ConvertETGCompeteTypeToStr(EnumName(competeArgs->m_CompeteType)));
           }));
}

void Sol_OpenUpCompeteCell::OnRoundEnd() {
  // Whatever isn't a loss plays the win, even a round not played yet, so the status has to be set
  // before this is called.
  m_CellAnim->Play(competeArgs->m_CompeteStatus == OpenUpRules::kLost ? "RoundCell_Animation_Lose"
                                                                      : "RoundCell_Animation_Win");
}

// The line-up.

void Group_Guides::Init(const Ref<Window_OpenUpGame>& window) {
  m_Window = window;
  // Hidden until OnStatusEnterRoundTalk, since competing and auto play have no use during the
  // choice of guides.
  m_Tran_Buttons->SetActive(false);
  ShowAutoLook();
  RefreshSelectTGIcon();
}

void Group_Guides::OnEnabled() {
  Base::OnEnabled();
  // The window is looked up at the tap, not here, so this binding doesn't depend on Init having
  // run.
  SetOnClick(m_UIBtn_GuideButtons, Bind(this, [this] { m_Window->TryCompete(); }), "SoundEffect_Click");
  SetOnClick(m_UIBtn_Auto, Bind(this, &Group_Guides::ToggleAuto), "SoundEffect_Click");
}

void Group_Guides::RefreshSelectTGIcon() {
  RedrawCells(
      m_Sol_OpenUpGameTGIcon, m_TGIconCellL, m_Tran_TGIconContent, m_Window->selectTGL,
      [this](const Ref<Sol_OpenUpGameTGIcon>& cell, const Shared<SelectTGDataArgs>& slot) { cell->Init(this, slot); });
}

void Group_Guides::OnSelectTGPrepareCompete() {
  for (const auto& cell : m_TGIconCellL) {
    // Slots that have played keep their used look; the others show whether they are chosen for
    // this round.
    if (!cell || cell->slot->m_IsCompete) continue;
    cell->PlayAnim(cell->slot->m_IsSelect ? "GuideCell_Selected_Animation" : "OpenUpGame_GuideCell_Animation");
  }
}

void Group_Guides::OnStatusEnterRoundTalk() {
  m_Tran_Buttons->SetActive(true);
  ShowAutoLook();
}

void Group_Guides::OnRoundStatusEnterRoundEnd() {
  for (const auto& cell : m_TGIconCellL) {
    // Only a slot that was both chosen and played is marked as used.
    if (!cell || !cell->slot->m_IsCompete || !cell->slot->m_IsSelect) continue;
    // Slots from earlier rounds pass the test above again. After round 2 the guide of round 1 is
    // already in this state, so only the new one animates.
    if (!cell->m_Anim->IsInState("GuideCell_Used_Animation")) cell->PlayAnim("GuideCell_Used_Animation");
  }
}

void Group_Guides::ToggleAuto() {
  m_Window->ChangeAutoStatus(!m_Window->isAuto);
  // The look is read back from the window, so it shows the mode that is really set.
  ShowAutoLook();
}

void Group_Guides::ShowAutoLook() {
  if (const auto animator = m_UIBtn_Auto->GetComponent<Animator>()) animator->SetBool("IsAuto", m_Window->isAuto);
  m_Tran_StartInvalid->SetActive(m_Window->isAuto);
}

void Sol_OpenUpGameTGIcon::Init(const Ref<Group_Guides>& group, const Shared<SelectTGDataArgs>& slot_) {
  m_GroupGuides = group;
  slot = slot_;
  SetOnClick(m_SelectBtn, Bind(this, &Sol_OpenUpGameTGIcon::OnClick), "SoundEffect_Click");
  RefreshUI();
}

void Sol_OpenUpGameTGIcon::RefreshUI() {
  const bool hasGuide = !slot->IsEmpty();
  m_Tran_Empty->SetActive(!hasGuide);
  m_KVImg_Icon->SetActive(hasGuide);
  m_KVImg_Bg->SetActive(hasGuide);
  m_KVImg_Border->SetActive(hasGuide);
  if (hasGuide) ShowGuideLooks(m_KVImg_Bg, m_KVImg_Border, m_KVImg_Icon, slot->m_TGRarityCfgsItem, slot->m_RoleCfg);
  // A redraw puts the cell back to its idle look; OnSelectTGPrepareCompete brings the selected
  // look back.
  PlayAnim("OpenUpGame_GuideCell_Animation");
}

void Sol_OpenUpGameTGIcon::PlayAnim(const std::string& state) { m_Anim->Play(state); }

void Sol_OpenUpGameTGIcon::OnClick() {
  const auto window = m_GroupGuides->m_Window;
  // The same tap has two meanings. While a round is being prepared it sends this guide into the
  // round; before the start it takes the guide out of the line-up.
  if (window->curStatus == Status::RoundTalk && window->curRoundStatus == RoundStatus::RoundPrepare) {
    // A guide plays one round at most, so a used slot ignores the tap.
    if (!slot->m_IsCompete) window->SetNowRoundTG(slot);
  } else if (window->curStatus == Status::Prepare && !slot->IsEmpty()) {
    window->OnPrepareDeselect(slot->m_TGCfg->ID);
  }
}

// The guides to choose from.

void Group_Select::Init(const Ref<Window_OpenUpGame>& window) {
  m_Window = window;
  // Sorting starts with the property of round 1. Without such a round m_SortType keeps the value
  // it has.
  if (const auto first = m_Window->GetTargetRoundCompeteData(1)) m_SortType = first->m_CompeteType;
  // The panel only remembers the sort property; the list and its order belong to the window.
  m_Window->OrderByWaiteSelectTG(m_SortType);
}

void Group_Select::OnEnabled() {
  Base::OnEnabled();
  SetOnClick(m_UIBtn_Sort, Bind(this, &Group_Select::NextSort), "SoundEffect_Click");
  SetOnClick(m_UIBtn_Start, Bind(this, [this] { m_Window->TryStart(); }), "SoundEffect_Click");
  SetOnClick(m_UIBtn_Exit, Bind(this, [this] { m_Window->ChangeSatus(Status::End); }), "SoundEffect_Click");
}

void Group_Select::RefreshPrepareWaiteSelectTGCell() {
  // Any slot still empty blocks the start.
  const bool slotsToFill = static_cast<bool>(m_Window->GetAEmptySelectTGData());
  m_Tran_CantStart->SetActive(slotsToFill);
  // Grey while a slot is empty; a tap still says what is missing.
  UIGrayCT::Apply(m_UIBtn_Start->node(), slotsToFill);
  // The cells are made next to their template, under the same parent.
  RedrawCells(m_Sol_OpenUpTGCell, m_WaiteSelectTGCellL, m_Sol_OpenUpTGCell->node()->Parent(), m_Window->waiteSelectTGL,
              [this](const Ref<Sol_OpenUpTGCell>& cell, const Shared<WaiteSelectTGDataArgs>& guide) {
                cell->Init(this, guide);
              });
  m_ImgTxt_SortTip->SetText(
      MString::Format(_ToLanguage("Window_OpenUpGame_1001_F1"), TGCfgs::GetTGPropertyTypeIconRes(m_SortType)));
}

void Group_Select::NextSort() {
  // The order is a fixed ring, 1 to 3 to 2 and back to 1. Starting at Property2, three taps give
  // Property1, Property3 and Property2 again. A property added to the enum needs a case here, or
  // the sort stays on it.
  switch (m_SortType) {
    case ETGPropertyType::Property1:
      m_SortType = ETGPropertyType::Property3;
      break;
    case ETGPropertyType::Property3:
      m_SortType = ETGPropertyType::Property2;
      break;
    case ETGPropertyType::Property2:
      m_SortType = ETGPropertyType::Property1;
      break;
  }
  m_Window->OrderByWaiteSelectTG(m_SortType);
}

void Sol_OpenUpTGCell::Init(const Ref<Group_Select>& group, const Shared<WaiteSelectTGDataArgs>& guide) {
  m_GroupSelect = group;
  tgArgs = guide;
  SetOnClick(m_SelectBtn, Bind(this, &Sol_OpenUpTGCell::OnClick), "SoundEffect_Click");
  RefreshUI();
}

void Sol_OpenUpTGCell::RefreshUI() {
  ShowGuideLooks(m_KVImg_Bg, m_KVImg_Border, m_KVImg_Icon, tgArgs->m_TGRarityCfgsItem, tgArgs->m_RoleCfg);
  const Ref<KVImage> icons[] = {m_KVImg_Property1, m_KVImg_Property2, m_KVImg_Property3};
  const Ref<KVText> numbers[] = {m_KVTxt_Property1, m_KVTxt_Property2, m_KVTxt_Property3};
  for (size_t i = 0; i < std::size(kProperties); ++i) {
    LoadSpriteAsync(icons[i], "ui", TGCfgs::GetTGPropertyTypeIconRes(kProperties[i]));
    // GetProperty gives 0 when the guide has no row for its level, while the level text below
    // still shows, as it comes from the user's record.
    numbers[i]->SetText(std::to_string(tgArgs->GetProperty(kProperties[i])));
  }
  m_KVTxt_Name->SetText(tgArgs->m_RoleCfg ? _ToLanguage(tgArgs->m_RoleCfg->NameID) : "");
  m_KVTxt_Lv->SetText(LevelText(tgArgs->m_TGUserData->lv()));
  m_Tran_Selected->SetActive(tgArgs->m_IsSelect);
}

void Sol_OpenUpTGCell::OnClick() {
  const auto window = m_GroupSelect->m_Window;
  // Choosing is only possible before the start. The guide's row is tested because its ID is read
  // below.
  if (window->curStatus != Status::Prepare || !tgArgs->m_TGCfg) return;
  // The window's slots decide whether the tap adds or removes the guide, not the m_IsSelect flag
  // that this cell draws.
  if (window->GetSelectTGDataByTgCfgId(tgArgs->m_TGCfg->ID)) {
    window->OnPrepareDeselect(tgArgs->m_TGCfg->ID);
  } else {
    window->OnPrepareSelectTG(tgArgs->m_TGCfg->ID);
  }
}

// The duel.

void Group_OpenUpScene::Init(const Ref<Window_OpenUpGame>& window) {
  m_Window = window;
  m_Group_LSceneGuide->Init(this);
  m_Group_RSceneGuide->Init(this);
}

void Group_OpenUpScene::RefreshEnterRoundTalkUI() {
  m_JudgeAnim->Play("Judge_Animation_Idle");
  m_KVTxt_SpotName->SetText(m_Window->placeCfg ? _ToLanguage(m_Window->placeCfg->NameID) : "");
  // Both sides start blank: the rival appears when a round is prepared, the player's guide once
  // one is set.
  m_Group_LSceneGuide->OnVoid();
  m_Group_RSceneGuide->OnVoid();
}

void Group_OpenUpScene::OnRoundStatusEnterRoundPrepare() {
  // Only the right side, the rival's, is filled here; the left one waits for OnSetOwnTG.
  if (const auto round = m_Window->CurrentRound()) m_Group_RSceneGuide->OnRoundPrepare(*round);
}

void Group_OpenUpScene::OnSetOwnTG() {
  if (const auto round = m_Window->CurrentRound()) m_Group_LSceneGuide->OnSetOwnTG(*round);
}

void Group_OpenUpScene::OnRoundStatusEnterRoundTalk() {
  const auto round = m_Window->CurrentRound();
  if (!round) return;
  m_Group_LSceneGuide->OnRoundTalk(*round);
  m_Group_RSceneGuide->OnRoundTalk(*round);
}

void Group_OpenUpScene::OnRoundStatusEnterRoundEnd() {
  const auto round = m_Window->CurrentRound();
  if (!round) return;
  const bool ownWon = round->m_CompeteStatus == OpenUpRules::kWon;
  // The two sides get opposite values, so exactly one of them leaves as the winner.
  m_Group_LSceneGuide->OnRoundEnd(ownWon);
  m_Group_RSceneGuide->OnRoundEnd(!ownWon);
  m_JudgeAnim->Play("Judge_Animation_Result");
  // The judge points at the winner: at the player's side unless the round was lost.
  const Vector3 scale = m_Tran_Judge->LocalScale();
  // A negative x mirrors the judge. It is written after each round, so a win after a loss turns
  // him back from -1 to 1.
  m_Tran_Judge->SetLocalScale(Vector3(round->m_CompeteStatus == OpenUpRules::kLost ? -1 : 1, scale.y, scale.z));
}

void Group_OpenUpScene::OnRoundStatusEnterNone() { m_JudgeAnim->Play("Judge_Animation_Idle"); }

void Group_SceneGuide::Init(const Ref<Group_OpenUpScene>& scene) { m_GroupOpenUpScene = scene; }

void Group_SceneGuide::OnVoid() {
  m_SceneGuideAnim->Play("SceneGuide_Animation_Void");
  m_KVTxt_Name->SetText("");
  m_KVTxt_Lv->SetText("");
}

void Group_SceneGuide::OnRoundPrepare(const CompeteDataArgs& round) {
  ShowGuide(round.m_OtherTgCfg, round.m_OtherTGLevelItem, round.m_OtherRoleCfg);
  PlayThen("SceneGuide_Animation_Start", "SceneGuide_Animation_Idle");
}

void Group_SceneGuide::OnSetOwnTG(const CompeteDataArgs& round) {
  try {
    ShowGuide(round.m_OwnTgCfg, round.m_OwnTGLevelItem, round.m_OwnRoleCfg);
    const Ref<KVText> numbers[] = {m_KVTxt_Property1, m_KVTxt_Property2, m_KVTxt_Property3};
    for (size_t i = 0; i < std::size(kProperties); ++i) {
      numbers[i]->SetText(std::to_string(round.m_OwnTGLevelItem->GetProperty(kProperties[i])));
    }
    // The numbers are filled before the animation, which ends in the state with the info, where
    // the rival's ends in the idle one. It is inside the try block, so an exception above also
    // skips it.
    PlayThen("SceneGuide_Animation_Start", "SceneGuide_Animation_ShowInfo");
  } catch (const std::exception& error) {
    // An exception is logged and stops here, so the caller carries on with whatever was already
    // shown.
    Log::e(error.what());
  }
}

void Group_SceneGuide::ShowGuide(const Shared<TGCfgsItem>& guide, const Shared<TGLevelItem>& level,
                                 const Shared<RoleCfgsItem>& role) {
  // Only the rarity may be missing, and the name then keeps its colour. Guide, level and role are
  // used without a test, so callers must supply them.
  const auto rarity = GameDataMgr::TGRarityCfgs()->GetConfig(guide->RarityID);
  if (rarity) m_KVTxt_Name->color = Tools::GetColorHex(rarity->Color);
  m_KVTxt_Name->SetText(_ToLanguage(role->NameID));
  m_KVTxt_Lv->SetText(LevelText(level->Level));
  m_UICharacter->SetRoleId(role->ID);
}

void Group_SceneGuide::OnRoundTalk(const CompeteDataArgs& round) {
  // The same class serves both sides; m_IsOwn picks whose level is read.
  const auto& level = m_IsOwn ? round.m_OwnTGLevelItem : round.m_OtherTGLevelItem;
  const int64_t value = level ? level->GetProperty(round.m_CompeteType) : 0;
  const auto settings = Tuning<OpenUpTuning>();
  const TextList* chats[] = {&settings->OpenUpGameChats1, &settings->OpenUpGameChats2, &settings->OpenUpGameChats3};
  // The property's number is used as an index, so the enum has to run 0, 1, 2 in the order of the
  // array above.
  const TextList& pool = *chats[static_cast<int>(round.m_CompeteType)];
  RandomSource pick(static_cast<uint64_t>(GetRandomSeed()));
  // An empty pool is tested first, as it has no index to pick. With 4 lines the index is 0 to 3.
  m_KVTxt_Dialog->SetText(pool.empty() ? "" : _ToLanguage(pool.at(pick.Range(0, static_cast<int>(pool.size())))));
  m_ImgTxt_LSortTip->SetText(MString::Format(
      _ToLanguage("Common_1004"), TGCfgs::GetTGPropertyTypeIconRes(round.m_CompeteType), std::to_string(value)));
  m_SceneGuideAnim->Play("SceneGuide_Animation_DialogStart");
}

void Group_SceneGuide::OnRoundEnd(bool isWinner) {
  // The texts are cleared before the exit animation, so the name and level don't stay on screen
  // with it.
  m_KVTxt_Lv->SetText("");
  m_KVTxt_Name->SetText("");
  m_SceneGuideAnim->Play(isWinner ? "SceneGuide_Animation_DialogWinExit" : "SceneGuide_Animation_DialogExit");
}

// Inside the class this name hides the free function, so the call below needs the leading colons.
// The next state is captured by value because it is used only when the first one ends.
void Group_SceneGuide::PlayThen(const std::string& state, const std::string& next) {
  ::PlayThen(m_SceneGuideAnim, state, Bind(this, [this, next] { m_SceneGuideAnim->Play(next); }));
}

// The loss.

void Group_OpenUpLose::Init(const Ref<Window_OpenUpGame>& window) { m_Window = window; }

void Group_OpenUpLose::OnEnabled() {
  Base::OnEnabled();
  SetOnClick(m_UIBtn_ContinueBtn, Bind(this, &Group_OpenUpLose::Continue), "SoundEffect_Click");
  SetOnClick(m_UIBtn_JumpToTG, Bind(this, &Group_OpenUpLose::JumpToTG), "SoundEffect_Click");
  SetOnClick(m_UIBtn_Restart, Bind(this, &Group_OpenUpLose::Restart), "SoundEffect_Click");
}

void Group_OpenUpLose::OnStatusEnterRoundLose() {
  // The buttons ignore taps while this is false. It is reset before the animation starts, and
  // OnLoseAnimEnd runs at its end.
  m_CanClickBtn = false;
  const auto route = GameDataMgr::_RouteUserData()->GetRouteData(m_Window->m_RouteCfgId);
  // Clamped so that a wait already over shows as 0: a next time of 100 at server time 130 gives 0,
  // not -30. A route without data gives 0 too.
  const int64_t left = route ? std::max<int64_t>(route->nextOpenUpTime() - TimeHelper::GetServerTime(), 0) : 0;
  m_KVTxt_CD->SetText(MString::Format(_ToLanguage("Window_OpenUpGame_1012_F1"), Tools::FormatTime1(left)));
  PlayThen(m_Anim, "Lose_Animation_Start", Bind(this, &Group_OpenUpLose::OnLoseAnimEnd));
}

void Group_OpenUpLose::Continue() {
  if (m_CanClickBtn) m_Window->ChangeSatus(Status::End);
}

void Group_OpenUpLose::JumpToTG() {
  if (!m_CanClickBtn) return;
  // The game is ended before the jump, while m_Window is still at hand.
  m_Window->ChangeSatus(Status::End);
  JumpHelper::Jump(DefaultJump(EJumpType::JumpToUpgradeGuide));
}

void Group_OpenUpLose::Restart() {
  if (!m_CanClickBtn) return;
  // The id and the window are copied because the callback runs after the ad, when this panel may
  // no longer exist. For the same reason it captures neither the panel nor its fields.
  const std::string routeId = m_Window->m_RouteCfgId;
  const Ref<Window_OpenUpGame> window = m_Window;
  AdsPlayMgr::Reward()->Play(
      [window, routeId] {
        // The window may have gone during the ad, so it is tested; the restart below needs only
        // the id.
        if (window) window->ChangeSatus(Status::End);
        if (const auto route = GameDataMgr::_RouteUserData()->GetRouteData(routeId)) {
          // Setting the next time to now ends the wait before the game is opened again. Without
          // route data this step is skipped and the game still opens.
          route->SetNextOpenUpTime(TimeHelper::GetServerTime());
        }
        WorldMapService::CloseWindow();
        Window_OpenUpGame::Open(routeId);
        PopMgr::Instance()->CloseAll({});
      },
      EADReson::广告重新开启竞标);
}
