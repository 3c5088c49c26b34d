#pragma once

#include "ui/screens/PopBase.h"

class StoryChat;
class Window_ExploreGame;

// Floats beside the story of an explore meeting: the guide's three pools, which the answers may cost, and an ad that
// tops all three up.
class Pop_ExploreGameFloatNPCEvent : public PopBase {
  COMPONENT(Pop_ExploreGameFloatNPCEvent, PopBase, m_KVImg_Property1, m_KVImg_Property2, m_KVImg_Property3,
            m_KVTxt_Property1, m_KVTxt_Property2, m_KVTxt_Property3, m_UIBtn_ADAddAction, m_KVTxt_Amount)

 public:
  static Ref<Pop_ExploreGameFloatNPCEvent> Open();
  // Opens it over the meeting's story, and closes it when the story reaches its last message.
  static Ref<Pop_ExploreGameFloatNPCEvent> OpenBeside(const Ref<Window_ExploreGame>& window,
                                                      const Ref<StoryChat>& story);
  // While the float is open, what the window's gains fly to.
  static std::optional<std::vector<Ref<Node>>> OpenPropertyIcons();

  Pop_ExploreGameFloatNPCEvent& SetWindowExploreGame(const Ref<Window_ExploreGame>& window);
  Pop_ExploreGameFloatNPCEvent& SetPopStory(const Ref<StoryChat>& story);
  void Init(const OpenData& data) override;
  void RefreshUI(const OpenData& data = {}) override;
  void LateFrameTick() override;
  // Where the gains of the ad fly to, Property1 first.
  std::vector<Ref<Node>> PropertyIcons() const;

  Ref<Window_ExploreGame> m_WindowExploreGame;
  Ref<StoryChat> m_PopStory;
  Ref<UIButton> m_UIBtn_ADAddAction;

 private:
  void WatchAd();
  // The story and the float both stand above the shared mask.
  void KeepMaskUnderStory() const;

  Ref<KVImage> m_KVImg_Property1, m_KVImg_Property2, m_KVImg_Property3;
  Ref<KVText> m_KVTxt_Property1, m_KVTxt_Property2, m_KVTxt_Property3, m_KVTxt_Amount;
};
