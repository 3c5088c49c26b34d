#pragma once

#include "core/net/HttpTransport.h"

// The real network. Only http and https addresses are accepted, and certificates are verified.
class CurlTransport : public HttpTransport {
 public:
  CurlTransport();
  std::unique_ptr<HttpTransfer> Send(const HttpRequest& request) override;
};
