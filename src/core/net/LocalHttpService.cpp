/*
 * Answers requests inside the process from a table of handlers keyed by path. Send only copies the
 * request into a transfer; the handler runs when that transfer is polled, and its answer is
 * complete at once.
 */
#include "core/net/LocalHttpService.h"

namespace {

constexpr int kNotFound = 404;

// Built on first use, so that Serve can already run from another file's static initialiser.
std::map<std::string, LocalHttpService::Handler>& Handlers() {
  static std::map<std::string, LocalHttpService::Handler> handlers;
  return handlers;
}

HttpResponse Answer(const HttpRequest& request) {
  const std::string path = request.url.substr(0, request.url.find('?'));
  // Backwards, so that the longest match wins.
  for (auto served = Handlers().rbegin(); served != Handlers().rend(); ++served) {
    const auto& [prefix, handler] = *served;
    // "/a/" answers "/a/b" but not "/a"; "/a" answers itself alone.
    if (path == prefix || (prefix.ends_with('/') && path.starts_with(prefix))) return handler(request);
  }
  return {.status = kNotFound};
}

class LocalTransfer : public HttpTransfer {
 public:
  explicit LocalTransfer(HttpRequest request) : m_Request(std::move(request)) {}
  std::optional<HttpResponse> Poll() override { return Answer(m_Request); }

 private:
  HttpRequest m_Request;
};

}  // namespace

bool LocalHttpService::Serve(const std::string& path, Handler handler) {
  Handlers()[path] = std::move(handler);
  return true;
}

std::unique_ptr<HttpTransfer> LocalHttpService::Send(const HttpRequest& request) {
  return std::make_unique<LocalTransfer>(request);
}
