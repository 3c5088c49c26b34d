/*
 * Tutorials add a rule to a shared list while static objects are initialised, and one later call
 * walks that list and marks as complete the tutorials whose rule says the player is past them. The
 * call does nothing unless the tutorials' save file is among those set aside on reading.
 */
#include "tutorials/PlayedPast.h"

#include "core/Collections.h"
#include "data/save/ReadUserData.h"
#include "tutorials/model/GuideUserData.h"

namespace {

struct PlayedPastRule {
  GuideGroupType type;
  bool (*isPast)();
};

// The list is created on first use, so a rule can register whichever file's constants are
// initialised first.
std::vector<PlayedPastRule>& PlayedPastRules() {
  static std::vector<PlayedPastRule> rules;
  return rules;
}

}  // namespace

PlayedPast::PlayedPast(GuideGroupType type, bool (*isPast)()) { PlayedPastRules().push_back({type, isPast}); }

int PlayedPast::CompleteWhatTheRecordsShow() {
  const auto progress = GameDataMgr::_GuideUserData();
  if (!progress || !Contains(ReadUserData::SetAside(), progress->DefaultFileName())) return 0;
  int completed = 0;
  // The order of registration is the linker's; the saved list's is by tutorial.
  std::vector<PlayedPastRule> rules = PlayedPastRules();
  std::ranges::stable_sort(rules, {}, &PlayedPastRule::type);
  for (const PlayedPastRule& rule : rules) {
    const std::string name(EnumName(rule.type));
    if (progress->model()->IsGuideComplete(name) || !rule.isPast()) continue;
    progress->model()->SetGuideComplete(name);
    LogWarning(fmt::format("The tutorials' record was lost; the other records show {} done", name));
    ++completed;
  }
  if (completed > 0) progress->SaveData();
  return completed;
}
