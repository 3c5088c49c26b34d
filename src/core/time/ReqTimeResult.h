#pragma once

#include "engine/Engine.h"

// One answer to the question of what time it is.
struct ReqTimeResult {
  static ReqTimeResult Success(int64_t time, const std::string& source) { return {0, "", time, source}; }
  static ReqTimeResult Failure(const std::string& text, const std::string& source) { return {1, text, 0, source}; }

  int code = 0;
  std::string msg;
  int64_t reqTime = 0;  // Unix seconds.
  std::string url;
  // The entry of the list of sources that answered, whatever its address was this time.
  std::string source;
  // For the log: why a failure is one, in words that stay the same from one try to the next.
  std::string why;
};

using ReqTimeCallBack = Action<const ReqTimeResult&>;
