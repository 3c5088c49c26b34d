#pragma once

#include "core/net/HttpTransport.h"

// Stands in for every web service whose host is not configured: an address that starts with "/" is answered
// here, in the process, and no packet leaves the machine. A path that nobody serves is a 404.
//
//   LocalHttpService::Serve("/version", [](const HttpRequest&) { return HttpResponse{R"({"data":[]})"}; });
class LocalHttpService : public HttpTransport {
 public:
  using Handler = std::function<HttpResponse(const HttpRequest&)>;

  // Answers `path`, whatever query follows it; a path that ends in "/" also answers everything below it.
  // Replaces an earlier handler. Returns true, so that it can initialise a static.
  static bool Serve(const std::string& path, Handler handler);
  static bool IsLocal(const std::string& url) { return url.starts_with('/'); }

  std::unique_ptr<HttpTransfer> Send(const HttpRequest& request) override;
};
