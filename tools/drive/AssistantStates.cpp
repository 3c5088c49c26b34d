// Offers scripts the list `Assistants`, in hiring order: `until Assistants[id=Ass_Cleaner].state == WorkCleaner`.

#include "characters/factories/AssistantFactory.h"
#include "characters/factories/GameFactoryMgr.h"
#include "drive/StateView.h"

namespace {

struct AssistantState {
  std::string id, state, view;
  FIELDS(id, state, view)
};

const StateProvider kAssistants(StateProvider::Live, [](const StateProvider::Offer& offer) {
  // Without a factory no list is offered at all; with a factory but no assistants, the list is
  // offered empty.
  if (!GameFactoryMgr::AssistantFactory) return;
  std::vector<AssistantState> assistants;
  for (const auto& [insId, record] : GameFactoryMgr::AssistantFactory->allAssistantGroupD) {
    // A record without an instance is skipped, since both state and view are read from the
    // instance.
    if (!record->ins) continue;
    assistants.push_back({record->cfgId, record->ins->animFsm()->CurrentState(), EnumName(record->ins->curView)});
  }
  offer("Assistants", ValueOf(assistants));
});

}  // namespace
