#pragma once

#include "engine/Engine.h"

// What the version service says to one distribution channel.
struct ChannelVersionInfo {
  std::string name;
  bool update = false;  // An update is on offer.
  float version = 0;    // The newest version code.
  bool forced = false;  // The offer cannot be dismissed.
  std::string title;
  std::string content;  // A headline, then one change a line.
  std::string url;
  int splash = 0;              // The chance of a splash ad at the next start, in percent.
  int64_t expirationTime = 0;  // From then on older builds may not start; 0 for never.
  bool showReview = false;
  float excludeReviewVersion = 0;
  FIELDS(name, update, version, forced, title, content, url, splash, expirationTime, showReview, excludeReviewVersion)
};

// The version service's answer.
struct VersionInfo {
  // Empty when this build's channel has no record.
  Shared<ChannelVersionInfo> GetCurChannelVersionInfo() const;

  std::optional<std::vector<Shared<ChannelVersionInfo>>> data;
  FIELDS(data)
};
