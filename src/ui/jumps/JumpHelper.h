#pragma once

#include "data/conditions/IUIJump.h"
#include "ui/jumps/EJumpType.h"

// A jump request made in code: `DefaultJump(EJumpType::JumpToSpotDetail, {routeId})`, the kind declared by the feature
// that owns the place (worldmap/model/WorldMapJumpTypes.h).
class DefaultJump : public IUIJump {
 public:
  explicit DefaultJump(std::string type, TextList values = {})
      : m_JumpType(std::move(type)), m_Values(std::move(values)) {}
  explicit DefaultJump(const JumpKind& kind, TextList values = {}) : DefaultJump(kind.Name(), std::move(values)) {}

  std::string GetJumpType() const override { return m_JumpType; }
  TextList GetJumpValues() const override { return m_Values; }

 private:
  std::string m_JumpType;
  TextList m_Values;
};

// Takes the player to where a feature is used.
namespace JumpHelper {
// Returns at once; the jump runs by itself, outlives the screen that asked for it, and needs `request` no more.
void Jump(const IUIJump& request, bool showMsg = false);
// `showMsg` floats the reason for a refusal over the screen.
bool CheckCanJump(const IUIJump& request, bool showMsg = false);
std::string GetCantJumpMsg(const IUIJump& request);
// Ends the jumps that are under way, at a restart.
void Clear();
}  // namespace JumpHelper

// Gives a kind of jump its routine. The feature that owns the place defines it at namespace scope in its own files:
//
//   Routine JumpToHall(DefaultJump request) { ... }
//   const JumpAction kToHall(EJumpType::JumpToHall, &JumpToHall);  // declared in hall/model/HallJumpTypes.h
//
// A jump that stays closed until a feature is unlocked names the feature's unlock and the key of the text that floats
// when it is refused.
struct JumpAction {
  using Function = Routine (*)(DefaultJump request);
  JumpAction(const JumpKind& kind, Function function, const char* lockedBy = nullptr,
             const char* lockedReason = nullptr);
};
