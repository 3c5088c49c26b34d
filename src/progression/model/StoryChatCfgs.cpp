/*
 * Finds a chat's messages by flag or id and chats by tag, and settles which role a line belongs
 * to.
 */
#include "progression/model/StoryChatCfgs.h"

#include "core/Collections.h"

REGISTER_TABLE(StoryChatCfgs, 130)

namespace {

constexpr const char* kDefaultPlayerRole = "Role_3020";

}  // namespace

Shared<ChatMsg> StoryChatCfgsItem::GetStartChatMsg() const {
  return FindFirst(ChatMsg, [](const auto& message) { return message->ChatFlag == "1"; });
}

Shared<ChatMsg> StoryChatCfgsItem::GetChatMsgById(const std::string& id) const {
  return FindFirst(ChatMsg, [&](const auto& message) { return message->ID == id; });
}

std::vector<Shared<StoryChatCfgsItem>> StoryChatCfgs::GetStoryChatCfgsByTag(
    const std::vector<EStoryChatCfgTag>& tags) const {
  return _Where(datas, [&](const auto& row) {
    // One matching tag is enough; an empty list of tags finds nothing.
    return std::ranges::any_of(tags, [&](EStoryChatCfgTag tag) { return Contains(row->Tags, EnumName(tag)); });
  });
}

// "CurPlayer" without a current role gives the default role, an empty target gives the current
// role, even if empty, and other ids pass unchanged.
std::string StoryChatCfgs::TryReplaceCurPlayerRoleID(const std::string& targetID, const std::string& curPlayerID) {
  if (targetID == EnumName(EStoryChatRoleIDType::CurPlayer))
    return curPlayerID.empty() ? kDefaultPlayerRole : curPlayerID;
  return targetID.empty() ? curPlayerID : targetID;
}
