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

  // For build tools, run from the project's root: each rewrites the resource.
  static void SetIsDB(bool value) { Change(Setting().db, value ? kDevelopmentMark : 0); }
  static void SetIsAppBundle(bool value) { Change(Setting().isAppBundle, value); }
  static void SetCustomArgs(const std::string& value) { Change(Setting().customArgs, value); }
  static void SetPrivacyUrl(const std::string& value) { Change(Setting().privacyUrl, value); }
  static void SetTermsUrl(const std::string& value) { Change(Setting().termsUrl, value); }
  static void Save();

  int db = 0;
  bool isAppBundle = false;
  std::string customArgs, privacyUrl, termsUrl;
  FIELDS(db, isAppBundle, customArgs, privacyUrl, termsUrl)

 private:
  static constexpr int kDevelopmentMark = 500;

  template <class T>
  static void Change(T& field, const T& value) {
    field = value;
    Save();
  }
};

// Reads the build's custom arguments, "key:value,key:value".
namespace BuildCusArgsTools {

const OrderedMap<std::string, std::string>& GetAllCusArgs();
// The argument "Channel", or "".
std::string GetCusChannel();

}  // namespace BuildCusArgsTools
