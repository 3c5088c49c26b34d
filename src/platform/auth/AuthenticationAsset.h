#pragma once

#include <optional>
#include <string>

// The game's account with the real-name relay: the section [realName] of the settings.
struct AuthenticationAsset {
  // Which entry of the maker's credential list is this game's. Any other value takes the first.
  enum class GameTag { 通用 = 99 };

  // Nothing, and a warning, when no credentials are set.
  static std::optional<AuthenticationAsset> GetConfig();
  // Fetches newer credentials from the maker's server, until that works or the player is authenticated. It runs by
  // itself after the first scene has loaded.
  static void OnAfterSceneLoadRuntimeMethod();

  GameTag netCfg = GameTag::通用;
  std::string appID, secretKey, bizId;
  bool isTest = false;
  std::string appID_test, secretKey_test, bizId_test;
};
