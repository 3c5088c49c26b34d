/*
 * Makes both character factories anew at Init and empties them at Clear, which also works before
 * any Init.
 */
#include "characters/factories/GameFactoryMgr.h"

#include "characters/factories/AssistantFactory.h"
#include "characters/factories/CustomerFactory.h"

void GameFactoryMgr::Init() {
  // The leading `::` names the class, which the static member of the same name hides here.
  CustomerFactory = MakeShared<::CustomerFactory>();
  AssistantFactory = MakeShared<::AssistantFactory>();
}

void GameFactoryMgr::Clear() {
  if (CustomerFactory) CustomerFactory->Clear();
  if (AssistantFactory) AssistantFactory->Clear();
}
