#include "progression/observers/GameObserverMgr.h"

#include "core/MEventCentre.h"
#include "hall/model/HallEvents.h"
#include "hall/observers/CusObserver.h"
#include "support/GameDataTest.h"

namespace {

using GameObserverMgrTest = GameDataTest;

TEST_F(GameObserverMgrTest, AClearedObserverStaysButIsDeafUntilTheNextRunReplacesIt) {
  GameObserverMgr* observers = GameObserverMgr::Instance();
  const auto listeners = [] { return MEventCentre::ListenerCount(MEventType::OnCusRelationLvChangedArgs); };
  observers->Clear();

  observers->Init();
  observers->Start();
  const auto first = observers->CusObserver;
  EXPECT_GT(listeners(), 0);

  observers->Clear();
  EXPECT_EQ(listeners(), 0);
  EXPECT_TRUE(observers->CusObserver->IsCleared());
  EXPECT_FALSE(observers->CusObserver->OpenCusRelationLvChangedPop());

  observers->Init();
  EXPECT_NE(observers->CusObserver, first);
  EXPECT_FALSE(observers->CusObserver->IsCleared());
}

}  // namespace
