#pragma once

#include <cstddef>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

using HttpHeaders = std::map<std::string, std::string>;

struct HttpRequest {
  std::string method = "GET";
  std::string url;
  HttpHeaders headers;
  std::string body;
  int timeoutSeconds = 15;
  // An answer that grows beyond this is abandoned as a network error.
  size_t maxBytes = kDefaultMaxBytes;

  static constexpr size_t kDefaultMaxBytes = 8u << 20;
};

struct HttpResponse {
  std::string body;
  int status = 200;
  // Not empty when no answer came: no connection, a timeout, a broken transfer.
  std::string networkError;
};

// One request under way. Dropping it abandons the request.
class HttpTransfer {
 public:
  virtual ~HttpTransfer() = default;
  // Never blocks; gives the response once it is complete.
  virtual std::optional<HttpResponse> Poll() = 0;
};

// Carries requests for HttpClient.
class HttpTransport {
 public:
  virtual ~HttpTransport() = default;
  virtual std::unique_ptr<HttpTransfer> Send(const HttpRequest& request) = 0;
};
