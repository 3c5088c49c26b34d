/*
 * Plain data with no behaviour: ids, a list and a few switches that start out empty or with the
 * defaults given here. Members that several networks share sit in base structs, so TTAdAsset gets
 * its banner id from AdPlacements by way of NamedAppPlacements. Each struct names its own members
 * again in FIELDS or DERIVED_FIELDS, and the derived form begins with the direct base.
 */
#pragma once

#include "engine/Engine.h"

// The settings of each ad network, as a channel's resources hold them; AdBase::GetConfig reads one.

// The placements that most networks have.
struct AdPlacements {
  // A new member has to go into the macro below as well as into this declaration. One added here
  // reaches every struct that derives from AdPlacements, directly or through another base.
  std::string BannerCodeID, InterteristalCodeID, RewardVideoCodeID;
  FIELDS(BannerCodeID, InterteristalCodeID, RewardVideoCodeID)
};

struct AdmobAsset : AdPlacements {
  std::string AdMobAppId, CubeCodeID;
  DERIVED_FIELDS(AdPlacements, AdMobAppId, CubeCodeID)
};

// Those of a network that knows the game by its name and package.
struct NamedAppPlacements : AdPlacements {
  std::string CubeCodeID, GameName, PackageName;
  DERIVED_FIELDS(AdPlacements, CubeCodeID, GameName, PackageName)
};

struct TTAdAsset : NamedAppPlacements {
  std::string AdAppId, AppName, FullScreenVideoCodeID, SplashCodeID, FeedCodeID;
  DERIVED_FIELDS(NamedAppPlacements, AdAppId, AppName, FullScreenVideoCodeID, SplashCodeID, FeedCodeID)
};

struct GDTAdAsset : NamedAppPlacements {
  std::string AdAppId, SplashCodeID, NativeExpressID;
  DERIVED_FIELDS(NamedAppPlacements, AdAppId, SplashCodeID, NativeExpressID)
};

struct MTGAdAsset : NamedAppPlacements {
  std::string AdAppId, AppKey, FullScreenVideoCodeID, SplashCodeID;
  DERIVED_FIELDS(NamedAppPlacements, AdAppId, AppKey, FullScreenVideoCodeID, SplashCodeID)
};

struct FBAdAsset : NamedAppPlacements {
  std::vector<std::string> TestDeviceID;
  DERIVED_FIELDS(NamedAppPlacements, TestDeviceID)
};

// Those of an app store's own network.
struct StorePlacements : AdPlacements {
  std::string AdAppId, InterteristalCodeID2, SplashCodeID;
  DERIVED_FIELDS(AdPlacements, AdAppId, InterteristalCodeID2, SplashCodeID)
};

struct VivoAsset : StorePlacements {
  std::string UnionAppId;
  DERIVED_FIELDS(StorePlacements, UnionAppId)
};

struct OppoAsset : StorePlacements {
  std::string AppSecret, FullScreenVideoCodeID;
  DERIVED_FIELDS(StorePlacements, AppSecret, FullScreenVideoCodeID)
};

struct M4399Asset : StorePlacements {
  std::string CubeCodeID, FullScreenVideoCodeID;
  DERIVED_FIELDS(StorePlacements, CubeCodeID, FullScreenVideoCodeID)
};

// Stands apart from AdPlacements: it has no banner id, and three of its ids start out filled, so a
// filled id does not prove that the channel configured one.
struct M233Asset {
  std::string AdAppId;
  std::string InterteristalCodeID = "999000003", RewardVideoCodeID = "999000000", FullScreenVideoCodeID = "999000001";
  FIELDS(AdAppId, InterteristalCodeID, RewardVideoCodeID, FullScreenVideoCodeID)
};

struct EngineAdAsset {
  std::string AdId;
  FIELDS(AdId)
};

struct VungleAdAsset {
  std::string AdId, DefaultID, RewardedID;
  FIELDS(AdId, DefaultID, RewardedID)
};

// GetQuorADConfig writes this whole struct to the log as JSON and masks AppKey only, so a member
// added here shows up there as it is.
struct QuorADAsset {
  std::string UserId, AdAppId, AppKey, AdmobID, GameName, PackageName, PartnerNote;
  bool HaveInterteristalAd = false, HaveRecommendAd = false, isCheckUmeng = true;
  FIELDS(UserId, AdAppId, AppKey, HaveInterteristalAd, HaveRecommendAd, AdmobID, isCheckUmeng, GameName, PackageName,
         PartnerNote)
};
