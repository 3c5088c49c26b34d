#pragma once

#include "drive/Driver.h"
#include "drive/UiStage.h"
#include "support/TestSupport.h"

// Screens and widgets can be opened and tapped, but the game itself is not running.
class UiTest : public testing::Test {
 protected:
  void SetUp() override {
    Host::Options().language = "English";
    StartUiStage();
  }

  Driver driver;
};
