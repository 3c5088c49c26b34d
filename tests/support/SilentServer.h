#pragma once

#include <httplib.h>

#include "core/net/HttpClient.h"

// A port on this machine that takes connections and never answers. While it exists, requests time out after a second.
class SilentServer {
 public:
  SilentServer() { HttpClient::timeoutOverride = 1; }
  ~SilentServer() { HttpClient::timeoutOverride.reset(); }

  std::string Address() const { return "http://127.0.0.1:" + std::to_string(m_Port); }

 private:
  httplib::Server m_Server;
  int m_Port = m_Server.bind_to_any_port("127.0.0.1");
};
