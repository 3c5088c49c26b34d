/*
 * Looks up the question as the arguments are built, so that the popup is handed the id of the chat
 * to play.
 */
#include "progression/screens/Pop_StoryTGroupOpenArgs.h"

#include "core/Log.h"
#include "data/GameDataMgr.h"
#include "progression/model/TGroupAnswerCfgs.h"

Pop_StoryTGroupOpenArgs::Pop_StoryTGroupOpenArgs(std::string routeID, std::string tGroupAnswerCfgsID,
                                                 std::string curPlayerRoleID)
    : m_RouteID(std::move(routeID)), m_TGroupAnswerCfgsID(std::move(tGroupAnswerCfgsID)) {
  // Reads the member, because the initialiser list has already moved the parameter away.
  const auto question = GameDataMgr::TGroupAnswerCfgs()->GetConfig(m_TGroupAnswerCfgsID);
  if (!question) {
    Log::e("Pop_StoryTGroupOpenArgs", "未查询到id为:" + m_TGroupAnswerCfgsID + "的答题配置");
    return;
  }
  m_StoryChatCfgId = question->StoryChatID;
  m_CurPlayerRoleID = std::move(curPlayerRoleID);
}
