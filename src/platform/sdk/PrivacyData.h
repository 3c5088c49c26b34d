#pragma once

#include "engine/Engine.h"

namespace K_SDK {

// What a phone's own privacy dialog shows.
struct PrivacyData {
  std::string Title = "title", Content = "content", BtnText = "OK";
  OrderedMap<std::string, std::string> Protocols;  // Each link's label, and its address.
  FIELDS(Title, Content, Protocols, BtnText)
};

}  // namespace K_SDK

// Where each edition's privacy policy and terms of service are. The game's own links are in BuildSetting.
struct PrivacyUrlAsset {
  struct Pages {
    std::string privacy, terms;
    FIELDS(privacy, terms)
  };

  Pages chinese, english, svr, quor;
  FIELDS(chinese, english, svr, quor)
};

// The addresses that the settings give under "legalPages".
PrivacyUrlAsset PrivacyConstUrl();
