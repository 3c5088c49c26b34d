/*
 * Runs the life that every tournament skill shares, from its effects to its removal. A skill lists
 * the nodes it spawns in m_FXGoL and its tweens in m_SeqL, and OnEnd clears both lists. IFinish,
 * for skills on pieces, and IReleaseEnd, for cards, close a release by handing the skill to
 * TourneySkillCtrl::RemoveASkill, which drops it from the live list and then calls OnEnd. A piece
 * skill reads its side from its cell, while a card skill is told its side when it is built.
 */
#include "tourney/skills/TourneySkillBase.h"

#include "engine/animation/Animator.h"
#include "engine/ui/Canvas.h"
#include "tourney/board/TourneyGridCtrl.h"
#include "tourney/match/TourneyEliminatePlayer.h"
#include "tourney/match/TourneyProcedureCtrl.h"
#include "tourney/model/TourneyUserData.h"
#include "tourney/screens/Pop_TourneyStationCard.h"
#include "tourney/screens/So_TourneySkillIcon.h"
#include "tourney/screens/Window_Tourney.h"
#include "ui/widgets/WidgetHelpers.h"

namespace {

// The release banner is wide: it stays clear of the screen's edges.
constexpr float kBannerMargin = 10;

// Moves the banner sideways only, in its parent's space with x measured from the middle. On a
// screen 1080 wide, a banner of 800 may stray (1080 - 800) / 2 - 10 = 130 either way, so a local x
// of 300 becomes 130.
void KeepOnScreen(const Ref<Node>& banner) {
  const Ref<Node> screen = banner->Parent();
  if (!screen) return;
  const Vector3 local = screen->InverseTransformPoint(banner->Position());
  const float half = (screen->Size().x - banner->Size().x) / 2 - kBannerMargin;
  // A banner too wide to leave both margins free stays where it is. A negative half would put the
  // lower bound of std::clamp above the upper one, which it does not allow.
  if (half <= 0) return;
  banner->SetLocalPosition(Vector3(std::clamp(local.x, -half, half), local.y, local.z));
}

// The banner sits just above the cell its piece was cleared from, so that the blast on the cell stays in sight and the
// banner clears the talk that a tutorial shows along the bottom of the screen.
void SitAboveCell(const Ref<Node>& banner, const Ref<Node>& cell) {
  const Ref<Node> screen = banner->Parent();
  if (!screen) return;
  const float layerScale = screen->WorldScale().y;
  if (layerScale <= 0) return;
  // Half the cell's height, converted to the units of the banner's layer: a cell 100 high at world
  // scale 0.5 under a layer at 0.25 gives 100 * 0.5 / 0.25 / 2 = 100. The test above keeps the
  // division from meeting a zero scale.
  const float cellHalf = cell->Size().y * cell->WorldScale().y / layerScale / 2;
  const Vector3 local = screen->InverseTransformPoint(banner->Position());
  banner->SetLocalPosition(Vector3(local.x, local.y + cellHalf + banner->Size().y / 2, local.z));
}

}  // namespace

// --- TourneySkillBase

TourneySkillBase::TourneySkillBase(std::string skillId, const Ref<TourneySkillCtrl>& skillCtrl)
    : skillID(std::move(skillId)),
      m_SelfSkillFXContent(skillCtrl->selfSkillContent()),
      m_EnemySkillFXContent(skillCtrl->enemySkillContent()),
      m_SkillCtrl(skillCtrl),
      m_SkillCfg(GameDataMgr::TourneySkillCfgs()->GetConfig(skillID)) {}

Routine TourneySkillBase::IRelease() { co_await NextFrame(); }

void TourneySkillBase::OnEnd() {
  // An effect may be gone before the skill ends: IPlayReleaseFX destroys the marker but leaves its
  // entry in this list, hence the test.
  for (const Ref<Node>& effect : m_FXGoL) {
    if (effect) Destroy(effect);
  }
  m_FXGoL.clear();
  for (const Tween& sequence : m_SeqL) sequence.Kill();
  m_SeqL.clear();
}

Ref<TourneyProcedureCtrl> TourneySkillBase::procedureCtrl() const { return m_SkillCtrl->procedureCtrl(); }

TourneyInRaceUserDataArgs::Round TourneySkillBase::round() const {
  const auto run = GameDataMgr::_TourneyUserData()->inRaceData();
  return run ? run->GetCurCompeteData() : nullptr;
}

// Null when there is no run or no round under way, and the ownData() of both kinds of skill passes
// that null on.
Shared<TourneySideUserDataArgs> TourneySkillBase::SideData(bool self) const {
  const auto current = round();
  if (!current) return nullptr;
  return self ? current->selfData() : current->enemyData();
}

void TourneySkillBase::RaiseAboveEffects(const Ref<Node>& banner, const Ref<Node>& layer) {
  const auto layerCanvas = layer ? layer->GetComponentInParent<Canvas>() : nullptr;
  const Ref<Canvas> canvas = banner->GetOrAddComponent<Canvas>();
  canvas->overrideSorting = true;
  canvas->sortingLayer = SortingLayer::UI;
  // Above both sides' effect layers, which sit one above the boards.
  canvas->sortingOrder = (layerCanvas ? layerCanvas->sortingOrder : 1001) + 2;
}

Ref<TourneyEliminatePlayer> TourneySkillBase::Panel(bool self) const {
  return self ? procedureCtrl()->self() : procedureCtrl()->enemy();
}

// The position is a world position, while the scale is local to the chosen side's layer. The skill
// keeps the node in m_FXGoL, so a caller may drop the result, but must test it before use.
OptionalRef<Node> TourneySkillBase::SpawnFX(const std::string& name, bool selfLayer, Vector3 position, float scale) {
  if (name.empty()) return nullptr;
  const Ref<Node> effect = InstantiateFrom("ui", name, FXContent(selfLayer));
  if (!effect) return nullptr;
  effect->SetName(name);
  effect->SetLocalScale(scale);
  effect->SetPosition(position);
  effect->SetActive(true);
  m_FXGoL.push_back(effect);
  return effect;
}

void TourneySkillBase::FitToCell(const Ref<Node>& effect, const Ref<Node>& cell) {
  // Changing the anchors and the size can shift the node, so its place is noted first and put back
  // last. With both anchors in the middle, the size set is the real size and not an addition to
  // the parent's.
  const Vector3 at = effect->Position();
  effect->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
  const Vector2 layerScale = effect->Parent() ? effect->Parent()->WorldScale() : Vector2(1);
  effect->SetSize(cell->Size() * cell->WorldScale() / layerScale);
  effect->SetPosition(at);
}

// A sequence stays listed until OnEnd, so Kill also reaches one that has played out by then.
Tween TourneySkillBase::Track(Tween sequence) {
  m_SeqL.push_back(sequence);
  return sequence;
}

Routine TourneySkillBase::WaitUntilZero(Shared<int> counter) {
  // The lambda shares ownership of the counter, so the count outlives the caller that made it. A
  // count that starts at zero, or drops below it, ends the wait too.
  co_await WaitUntil([counter] { return *counter <= 0; });
}

// --- TourneySkillEleBase

TourneySkillEleBase::TourneySkillEleBase(std::string skillId, const Ref<TourneySkillCtrl>& skillCtrl,
                                         Ref<Sol_TourneyGrid> grid)
    : TourneySkillBase(std::move(skillId), skillCtrl), m_Grid(std::move(grid)), m_ReleaseFX(m_SkillCfg->ReleaseRes) {}

bool TourneySkillEleBase::isSelf() const { return m_Grid->isSelfGrid(); }

void TourneySkillEleBase::SpawnSkillEneity() {
  if (m_SkillIcon) Destroy(m_SkillIcon->node());
  m_SkillIcon = nullptr;
  const auto marker = SpawnFX(m_SkillCfg->PrefabRes, isSelf(), m_Grid->node()->Position());
  if (!marker) return;
  FitToCell(marker.Get(), m_Grid->node());
  // A template without this component still shows and stays until the skill ends, but
  // IPlayReleaseFX then has no icon by which to take it away early.
  if (const auto icon = marker->GetComponent<So_TourneySkillIcon>()) {
    icon->Init(skillID);
    m_SkillIcon = icon;
  }
}

Routine TourneySkillEleBase::IPlayReleaseFX() {
  if (m_SkillIcon) Destroy(m_SkillIcon->node());
  m_SkillIcon = nullptr;
  // The marker is gone by now even if no banner follows, and the release goes on without the 0.8
  // second wait.
  if (m_ReleaseFX.empty()) co_return;
  if (m_SkillReleaseGo) Destroy(m_SkillReleaseGo.Get());
  m_SkillReleaseGo = SpawnFX(m_ReleaseFX, isSelf(), m_Grid->node()->Position());
  if (!m_SkillReleaseGo) co_return;
  // This lifts the banner from where it stands, so it must run once, straight after the spawn on
  // the cell's centre. KeepOnScreen then corrects x alone and leaves the lift intact.
  SitAboveCell(m_SkillReleaseGo.Get(), m_Grid->node());
  KeepOnScreen(m_SkillReleaseGo.Get());
  RaiseAboveEffects(m_SkillReleaseGo.Get(), FXContent(isSelf()));
  const auto banner = m_SkillReleaseGo->GetComponent<Sol_TourneySkillRelease>();
  if (!banner) co_return;
  banner->Init(skillID);
  co_await WaitSeconds(0.8f);
}

Routine TourneySkillEleBase::IEliminateFor(std::vector<Ref<Sol_TourneyGrid>> cells) {
  co_await procedureCtrl()->IEliminate(std::move(cells), ownData(), ownPanel(), false);
}

Routine TourneySkillEleBase::IFinish(float closingWait) {
  if (closingWait > 0) co_await WaitSeconds(closingWait);
  // The pointer passed here keeps the skill alive while the controller erases its own and runs
  // OnEnd.
  m_SkillCtrl->RemoveASkill(std::static_pointer_cast<TourneySkillBase>(Pin()));
}

// --- TourneySkillStationBase

TourneySkillStationBase::TourneySkillStationBase(std::string skillId, const Ref<TourneySkillCtrl>& skillCtrl,
                                                 OptionalRef<Sol_TourneyStationCard> card, bool isSelfRelease)
    : TourneySkillBase(std::move(skillId), skillCtrl), m_IsSelfRelease(isSelfRelease), m_Card(std::move(card)) {}

Routine TourneySkillStationBase::IPlayReleaseFX(float seconds) {
  if (m_Card) {
    const Ref<Canvas> canvas = m_Card->node()->GetOrAddComponent<Canvas>();
    canvas->overrideSorting = true;
    canvas->sortingLayer = SortingLayer::UI;
    canvas->sortingOrder = 1201;
    m_Card->PlayReleaseAnim();
  }
  co_await WaitSeconds(seconds);
}

Routine TourneySkillStationBase::IReleaseEnd() {
  if (m_Card) m_Card->PlayReleaseFadeOutAnim();
  co_await WaitSeconds(0.4f);
  // The card is tested again because it may have gone during the fade. Its canvas goes only after
  // the fade, so the card keeps its place on top until then.
  if (m_Card) {
    if (const auto canvas = m_Card->node()->GetComponent<Canvas>()) DestroyComponent(canvas);
  }
  m_SkillCtrl->RemoveASkill(std::static_pointer_cast<TourneySkillBase>(Pin()));
}

Vector3 TourneySkillStationBase::CardPosition() const {
  if (m_Card) return m_Card->node()->Position();
  return ownPanel()->gridCtrl()->node()->Position();
}

Routine TourneySkillStationBase::IPlayTargteFX(std::vector<Ref<Sol_TourneyGrid>> cells, std::string effect,
                                               float seconds) {
  // Effects go on the layer of the side that did not take the card. With no cells or an empty
  // effect name nothing appears, yet the wait still runs its full time.
  for (const Ref<Sol_TourneyGrid>& cell : cells) SpawnFX(effect, !m_IsSelfRelease, cell->node()->Position());
  co_await WaitSeconds(seconds);
}

std::vector<Ref<Sol_TourneyGrid>> TourneySkillStationBase::GetAllTargetTypeEle(const Ref<TourneyEliminatePlayer>& panel,
                                                                               int property) {
  std::vector<Ref<Sol_TourneyGrid>> cells;
  for (const TourneyCellPos pos : TourneyBoard::AllCells()) {
    const auto cell = panel->gridCtrl()->GetTargetGrid(pos);
    // Positions without a cell and cells without a piece are passed over, so the result may be
    // empty.
    if (cell && cell->eleCell && static_cast<int>(cell->eleCell->eleType) == property) cells.push_back(cell.Get());
  }
  return cells;
}

Routine TourneySkillStationBase::IEliminateFor(std::vector<Ref<Sol_TourneyGrid>> cells) {
  co_await procedureCtrl()->IEliminate(std::move(cells), ownData(), ownPanel(), false);
}

// --- TourneySkillCtrl

void TourneySkillCtrl::OnDestroyed() {
  // The list is moved out first, so whatever OnEnd does to m_CurAllSkillL cannot disturb the loop
  // over the skills.
  const auto live = std::move(m_CurAllSkillL);
  m_CurAllSkillL.clear();
  for (const auto& skill : live) skill->OnEnd();
  Base::OnDestroyed();
}

// Ends the skill even if it is not listed. Pass a pointer of your own and not an element of
// liveSkills(): the erase would change what that reference names before OnEnd is called.
void TourneySkillCtrl::RemoveASkill(const Shared<TourneySkillBase>& skill) {
  if (!skill) return;
  const auto found = std::find(m_CurAllSkillL.begin(), m_CurAllSkillL.end(), skill);
  if (found != m_CurAllSkillL.end()) m_CurAllSkillL.erase(found);
  skill->OnEnd();
}
