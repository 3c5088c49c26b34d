#pragma once

#include "data/observers/BaseObserver.h"

class StoryChatObseverSimple;
struct RouteStoryCfgsItem;

// Watches the goals that release the street stories, and tells the stories of found routes, one at a time.
class StoryChatObserver : public BaseObserver {
 public:
  StoryChatObserver();

  std::vector<Shared<StoryChatObseverSimple>> GetObservers() const { return _ActiveStoryChatObsever; }

  // Lines up the next untold route story, to be played as soon as no popup is open.
  void CheckHaveMainSpotStory();
  // Marks the found routes that have no story as told on its way.
  static Shared<RouteStoryCfgsItem> GetACanShowRouteMainStory();
  // Plays the chat, pays what its route story gives, and calls back when the player has seen that.
  void OpenRouteMainStory(const std::string& storyChatID, Action<> onClose);

 private:
  void Clear() override;
  void InitStoryChatHook(const Shared<StoryChatObseverSimple>& binding);
  void TryOpenMainStory();
  Routine WaiteOpenMainStory(Shared<RouteStoryCfgsItem> story);
  void MoveOnToNextStory();

  std::vector<Shared<StoryChatObseverSimple>> _ActiveStoryChatObsever;
  Shared<RouteStoryCfgsItem> m_WaiteRouteStory;
};
