/*
 * Floats beside a story popup, showing the window's property pools and a button that plays an ad
 * for action points. OpenBeside ties its life to the story: it closes when the chat ends, or on
 * the late tick that finds the story inactive. Until then each late tick redraws the pools and
 * puts the shared mask right beneath the story. Window and story are handed over after opening, so
 * the methods have to cope without them.
 */
#include "minigames/explore/screens/Pop_ExploreGameFloatNPCEvent.h"

#include "core/ExtendMethods.h"
#include "engine/ui/CanvasGroup.h"
#include "minigames/explore/scene/ExploreGridController.h"
#include "minigames/explore/screens/Window_ExploreGame.h"
#include "progression/model/StoryChat.h"
#include "store/model/AdsPlayMgr.h"
#include "tourguides/model/TGCfgs.h"
#include "ui/Widgets.h"
#include "ui/screens/PopMgr.h"

REGISTER(Pop_ExploreGameFloatNPCEvent)

Ref<Pop_ExploreGameFloatNPCEvent> Pop_ExploreGameFloatNPCEvent::Open() {
  return PopMgr::Instance()->Open<Pop_ExploreGameFloatNPCEvent>();
}

Ref<Pop_ExploreGameFloatNPCEvent> Pop_ExploreGameFloatNPCEvent::OpenBeside(const Ref<Window_ExploreGame>& window,
                                                                           const Ref<StoryChat>& story) {
  const auto popup = Open();
  if (!popup) return nullptr;
  // The window must be set before this refresh, since RefreshUI draws nothing without one.
  popup->SetWindowExploreGame(window).SetPopStory(story).RefreshUI();
  story->SetOnChatEnd([popup] {
    // LateFrameTick may have closed the popup before the chat reports its end, hence the check.
    if (popup) popup->Close();
  });
  popup->KeepMaskUnderStory();
  return popup;
}

std::optional<std::vector<Ref<Node>>> Pop_ExploreGameFloatNPCEvent::OpenPropertyIcons() {
  const auto popup = PopMgr::Instance()->FindActive<Pop_ExploreGameFloatNPCEvent>();
  if (!popup) return std::nullopt;
  // An empty optional means that the popup is not open, so callers can tell that from a list of
  // icons.
  return popup->PropertyIcons();
}

Pop_ExploreGameFloatNPCEvent& Pop_ExploreGameFloatNPCEvent::SetWindowExploreGame(
    const Ref<Window_ExploreGame>& window) {
  m_WindowExploreGame = window;
  return *this;
}

Pop_ExploreGameFloatNPCEvent& Pop_ExploreGameFloatNPCEvent::SetPopStory(const Ref<StoryChat>& story) {
  m_PopStory = story;
  return *this;
}

void Pop_ExploreGameFloatNPCEvent::Init(const OpenData&) {
  SetOnClick(m_UIBtn_ADAddAction, Bind(this, &Pop_ExploreGameFloatNPCEvent::WatchAd), "SoundEffect_Click");
}

void Pop_ExploreGameFloatNPCEvent::RefreshUI(const OpenData&) {
  if (!m_WindowExploreGame) return;
  const Ref<KVImage> icons[] = {m_KVImg_Property1, m_KVImg_Property2, m_KVImg_Property3};
  const Ref<KVText> values[] = {m_KVTxt_Property1, m_KVTxt_Property2, m_KVTxt_Property3};
  const ExplorePools pools = m_WindowExploreGame->pools();
  for (const ETGPropertyType property : EnumValues<ETGPropertyType>()) {
    // The enum value indexes both arrays and the pools, so the values must stay within 0 to 2. A
    // new property needs its own icon and text here.
    const auto i = static_cast<size_t>(property);
    LoadSpriteAsync(icons[i], "ui", TGCfgs::GetTGPropertyTypeIconRes(property));
    values[i]->SetText(std::to_string(pools.at(i)));
  }
  const auto grid = m_WindowExploreGame->exploreGridController();
  m_KVTxt_Amount->SetText("+" + std::to_string(grid ? grid->adAddActionCount : 0));
}

void Pop_ExploreGameFloatNPCEvent::LateFrameTick() {
  const auto story = m_PopStory.As<PopBase>();
  // Closing ends the tick at once, so nothing is drawn for a story that has gone.
  if (!story || !story->IsActiveAndEnabled()) return Close();
  RefreshUI();
  KeepMaskUnderStory();
}

void Pop_ExploreGameFloatNPCEvent::KeepMaskUnderStory() const {
  const auto mask = PopMgr::Instance()->_PopMask();
  const auto popup = m_PopStory.As<PopBase>();
  if (!mask || !popup) return;
  const Ref<Node> story = popup->node();
  // Sibling indexes can be compared only under the same parent.
  if (mask->node()->Parent() != story->Parent()) return;
  const int place = story->SiblingIndex();
  // Moving the mask takes it out of the list first. From 1 with the story at 4, the story slips to
  // 3, so the mask goes to 3 and the story ends at 4. From 6 the story stays at 4, so the mask
  // takes 4 and pushes it to 5. A mask already in place is not touched.
  if (mask->node()->SiblingIndex() != place - 1)
    mask->node()->SetSiblingIndex(place > mask->node()->SiblingIndex() ? place - 1 : place);
}

std::vector<Ref<Node>> Pop_ExploreGameFloatNPCEvent::PropertyIcons() const {
  return {m_KVImg_Property1->node(), m_KVImg_Property2->node(), m_KVImg_Property3->node()};
}

void Pop_ExploreGameFloatNPCEvent::WatchAd() {
  AdsPlayMgr::Reward()->Play(Keep(this,
                                  [this] {
                                    // Window and grid are looked up when the reward arrives, not
                                    // when the button is pressed. If either is gone by then, no
                                    // points are added.
                                    const auto window = m_WindowExploreGame;
                                    const auto grid = window ? window->exploreGridController() : nullptr;
                                    if (!grid) return;
                                    window->AddAllActionPoint(grid->adAddActionCount);
                                    // The points are added before this check, so they count even
                                    // if the popup has lost its node during the ad.
                                    if (node()) RefreshUI();
                                    if (m_PopStory) m_PopStory->RefreshBubbles();
                                  }),
                             EADReson::探索NPC广告加行动点, "");
}
