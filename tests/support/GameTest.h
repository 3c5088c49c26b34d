#pragma once

#include <gtest/gtest.h>

#include "drive/Driver.h"
#include "drive/NewGame.h"
#include "support/TestSupport.h"

// The real game, running: a new player's, in English, with the tutorials behind them and the street in view.
class GameTest : public testing::Test {
 protected:
  void SetUp() override {
    Host::Options().language = "English";
    StartNewGame(driver);
  }

  Driver driver;
};
