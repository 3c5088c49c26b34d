#pragma once

#include "engine/Engine.h"

// The values that are fixed per build, read once from the resource "BuildSet". Any thread may read them.
class BuildSetting {
 public:
  static BuildSetting& Setting();

  // A development build: marked so in the resource, or started with the Host's development option.
  static bool IsDB() { return Host::Options().development || Setting().db == kDevelopmentMark; }
  static bool IsAppBundle() { return Setting().isAppBundle; }
  static std::string CustomArgs() { return Setting().customArgs; }
  static std::string PrivacyUrl() { return Setting().privacyUrl; }
  static std::string TermsUrl() { return Setting().termsUrl; }

  int db = 0;
  bool isAppBundle = false;
  std::string customArgs, privacyUrl, termsUrl;
  FIELDS(db, isAppBundle, customArgs, privacyUrl, termsUrl)

 private:
  static constexpr int kDevelopmentMark = 500;
};

// Reads the build's custom arguments, "key:value,key:value".
namespace BuildCusArgsTools {

const OrderedMap<std::string, std::string>& GetAllCusArgs();
// The argument "Channel", or "".
std::string GetCusChannel();

}  // namespace BuildCusArgsTools
