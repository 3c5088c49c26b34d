#pragma once

#include "data/GameSettings.h"

// The tuning of time away, the special missions, the story chats and the mail: progression's keys of the
// GameSettings row.
// Forms and units as GameSettingsItem.h gives them; read as `Tuning<ProgressionTuning>()->OfflineNatuCusSignIntv`.
struct ProgressionTuning {
  // Time away.
  int64_t OfflineNatuCusSignIntv = 0;
  int64_t OfflineNatuCusSignLimitQPCT = 0;
  int64_t OfflineRecvExplorePowerIntv = 0;
  std::string OfflineInBusCusIntv;
  int64_t OfflineInBusCusLimit = 0;
  int64_t KeepBackGroundRestart = 0;

  // Special missions, story chats and mail.
  TextList ExpatriatesIntv;
  TextList EntrustIntv;
  TextList QTEMissionIntv;
  int64_t ExpatriatesLimit = 0;
  int64_t EntrustLimit = 0;
  int64_t EntrustBubbleLimit = 0;
  int64_t QTEMissionBubbleLimit = 0;
  std::string SpMissionWaiteDur;
  std::string SpMissionDenChatDur;
  std::string QTEMissionRoleID;
  int64_t StoryChatCD = 0;
  int64_t MailKeepTime = 0;

  FIELDS(OfflineNatuCusSignIntv, OfflineNatuCusSignLimitQPCT, OfflineRecvExplorePowerIntv, OfflineInBusCusIntv,
         OfflineInBusCusLimit, KeepBackGroundRestart, ExpatriatesIntv, EntrustIntv, QTEMissionIntv, ExpatriatesLimit,
         EntrustLimit, EntrustBubbleLimit, QTEMissionBubbleLimit, SpMissionWaiteDur, SpMissionDenChatDur,
         QTEMissionRoleID, StoryChatCD, MailKeepTime)
};
