/*
 * Reads the page addresses from settings whose keys are joined from parts: "chinese" leads to
 * "legalPages.chinesePrivacy" and "legalPages.chineseTerms".
 */
#include "platform/sdk/PrivacyData.h"

#include "core/Settings.h"

PrivacyUrlAsset PrivacyConstUrl() {
  const auto pages = [](const std::string& edition) {
    const std::string key = "legalPages." + edition;
    return PrivacyUrlAsset::Pages{Settings::Get(key + "Privacy"), Settings::Get(key + "Terms")};
  };
  return {pages("chinese"), pages("english"), pages("svr"), pages("quor")};
}
