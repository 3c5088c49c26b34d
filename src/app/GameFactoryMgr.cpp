/*
 * Setup and teardown each consist of one NotBuilt call naming the factories.
 */
#include "app/GameFactoryMgr.h"

#include "core/NotBuilt.h"

void GameFactoryMgr::Init() { NotBuilt("CustomerFactory, AssistantFactory"); }

void GameFactoryMgr::Clear() { NotBuilt("CustomerFactory.Clear, AssistantFactory.Clear"); }
