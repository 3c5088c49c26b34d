/*
 * Holds a lock in an inner scope, where a second one on the same folder must throw, then expects
 * the folder to be free again.
 */
#include "engine/host/DataDirLock.h"

#include "support/TestSupport.h"

TEST(DataDirLockTest, KeepsASecondCopyOutUntilTheFirstEnds) {
  {
    const DataDirLock first(Host::DataDir());
    EXPECT_THAT([] { DataDirLock second(Host::DataDir()); },
                testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr("already running")));
  }
  EXPECT_NO_THROW(DataDirLock{Host::DataDir()});
  EXPECT_THROW(DataDirLock{Host::DataDir() / "no/such/folder"}, std::runtime_error);
}
