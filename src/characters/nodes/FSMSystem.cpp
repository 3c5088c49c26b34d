/*
 * Turns a state id into its member's name and plays the state of that name on the character's
 * machine. Both systems go through Request, which drops whatever comes after a Dispose.
 */
#include "characters/nodes/FSMSystem.h"

#include "characters/nodes/AssistantNode.h"
#include "characters/nodes/CustomerNode.h"
#include "core/Log.h"

namespace {

constexpr const char* kDispose = "Dispose";

// SetState(int) casts unchecked, so a number outside the enum ends up here too, passes the loop
// unmatched and becomes Dispose.
template <class Id>
std::string_view StateNameOf(Id id) {
  if (id == Id::None) return kDispose;
  for (const auto& member : EnumInfoOf<Id>().Members()) {
    if (member.value == static_cast<int64_t>(id)) return member.name;
  }
  return kDispose;
}

}  // namespace

void BaseFSMSystem::Request(const Ref<CharacterNode>& character, std::string_view stateName) {
  if (m_Disposed) return;
  // Set after the test above, so the first Dispose still reaches the machine.
  m_Disposed = stateName == kDispose;
  character->animFsm()->Play(stateName);
}

void CustomerFSMSystem::SetState(ECustomerFSMID stateID) {
  if (!node) return Log::e("CustomerFSMSystem", "未设置顾客对象");
  // Has to precede Request, which raises m_Disposed for a Dispose; afterwards that id would not be
  // stored.
  if (!m_Disposed) curState = stateID;
  Request(node, StateNameOf(stateID));
}

void CustomerFSMSystem::SetState(const std::string& stateID) {
  const auto id = ParseEnum<ECustomerFSMID>(stateID);
  if (!id) throw std::invalid_argument("No customer state is called " + stateID);
  SetState(*id);
}

void AssistantFSMSystem::SetState(EAssistantFSMID stateID) {
  if (!node) return Log::e("AssistantFSMSystem", "未设置店员对象");
  Request(node, StateNameOf(stateID));
}

bool AssistantFSMSystem::NowStateIsName(const std::string& stateName) const {
  return node && node->animFsm()->IsInState(stateName);
}
