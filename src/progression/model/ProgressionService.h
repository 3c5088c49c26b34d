#pragma once

#include "data/goods/GoodsItem.h"
#include "engine/Engine.h"
#include "progression/model/MissionOfferArgs.h"
#include "progression/model/StoryChat.h"

// What the street and the hall open of the missions' and the stories' screens without seeing them. Those screens fill
// these in when the program loads; until then nothing opens.
struct ProgressionService {
  // The player's answers to an offer. Closing it puts the offer off.
  struct OfferAnswers {
    Action<> onAccept, onRefuse, onClose;
    // Meets a customer's request on the spot; special missions only.
    Action<> onComplete;
  };

  static inline void (*offerSpecialMission)(const Pop_SpMissionGetOpenArgs& offer, OfferAnswers answers) = nullptr;
  static inline void (*offerTimedGame)(const Pop_QTEMissionGetOpenArgs& offer, OfferAnswers answers) = nullptr;
  // Plays a story chat, and pays its awards out when it closes.
  static inline void (*playStory)(const std::string& chatId) = nullptr;
  static inline void (*openMailBox)(Action<> onClosed) = nullptr;

  static void OfferSpecialMission(const Pop_SpMissionGetOpenArgs& offer, OfferAnswers answers) {
    if (offerSpecialMission) offerSpecialMission(offer, std::move(answers));
  }
  static void OfferTimedGame(const Pop_QTEMissionGetOpenArgs& offer, OfferAnswers answers) {
    if (offerTimedGame) offerTimedGame(offer, std::move(answers));
  }
  static void PlayStory(const std::string& chatId) {
    if (playStory) playStory(chatId);
  }
  static void OpenMailBox(Action<> onClosed) {
    if (openMailBox) openMailBox(std::move(onClosed));
  }

  // The tourists' question at a bus station, answered by the guide of role `guideRoleId` as a chat. `onEnd` gets
  // what the chat collected and the good rate it earned once it is gone. False when no chat could open.
  using OnStationChatEnd = Action<std::vector<GoodsItem>, int64_t>;
  static inline bool (*askAtStation)(const std::string& routeId, const std::string& questionId,
                                     const std::string& guideRoleId, OnStationChatEnd onEnd) = nullptr;
  static bool AskAtStation(const std::string& routeId, const std::string& questionId, const std::string& guideRoleId,
                           OnStationChatEnd onEnd) {
    return askAtStation && askAtStation(routeId, questionId, guideRoleId, std::move(onEnd));
  }

  // Opens a story chat with the options that the caller has priced; empty when none could open.
  static inline Ref<StoryChat> (*openStory)(const Pop_StoryOpenArd& args) = nullptr;
  // Plays the story of a found route that waits to be told, and pays out what it gives; `onSeen` runs once the player
  // has seen that, or at once when no story waits.
  static inline void (*playFoundRouteStory)(Action<> onSeen) = nullptr;

  static Ref<StoryChat> OpenStory(const Pop_StoryOpenArd& args) { return openStory ? openStory(args) : nullptr; }
  static void PlayFoundRouteStory(Action<> onSeen) {
    if (playFoundRouteStory) playFoundRouteStory(std::move(onSeen));
  }
};
