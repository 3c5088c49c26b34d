/*
 * Turns the static Get and Post calls into routines that see a request through over several
 * frames. The overloads fill in headers, limits and body, and end in Send, which puts the request
 * and its callback on a fresh node. The routine there picks a transport by the address, polls the
 * transfer once a frame and judges the answer. A failed attempt is repeated while attempts remain,
 * and the callback gets the last outcome.
 */
#include "core/net/HttpClient.h"

#include "core/net/CurlTransport.h"
#include "core/net/LocalHttpService.h"

REGISTER(HttpClient)

namespace {

constexpr int kGetTimeoutSeconds = 15, kPostTimeoutSeconds = 30, kAttempts = 2, kFirstErrorStatus = 400;

// Both transports are function statics shared by later requests; the network one is not built
// until the first address that is not local.
HttpTransport& TransportFor(const std::string& url) {
  static LocalHttpService local;
  if (LocalHttpService::IsLocal(url)) return local;
  static CurlTransport network;
  return network;
}

// Empty for a success.
std::string ErrorOf(const HttpResponse& response, size_t maxBytes) {
  // Comes before the status check, because a response's status starts at 200 and would pass for a
  // success when no answer came.
  if (!response.networkError.empty()) return response.networkError;
  if (response.body.size() > maxBytes) return fmt::format("answer larger than {} bytes", maxBytes);
  return response.status >= kFirstErrorStatus ? fmt::format("HTTP status {}", response.status) : "";
}

std::string UrlEncode(const std::string& text) {
  std::string encoded;
  // The unsigned type keeps bytes above 127 from reaching isalnum as negative numbers. Encoding
  // goes byte by byte: a space becomes %20, a line feed %0A, and a two-byte UTF-8 letter two
  // escapes.
  for (const unsigned char c : text) {
    const bool plain = std::isalnum(c) || std::string_view("-._~").find(c) != std::string_view::npos;
    encoded += plain ? std::string(1, c) : fmt::format("%{:02X}", c);
  }
  return encoded;
}

}  // namespace

void HttpClient::Get(const std::string& url, CallBack callBack, const Headers& headers) {
  Get(url, kGetTimeoutSeconds, std::move(callBack), headers);
}

void HttpClient::Get(const std::string& url, int timeout, CallBack callBack, const Headers& headers) {
  Get(url, timeout, HttpRequest::kDefaultMaxBytes, std::move(callBack), headers);
}

void HttpClient::Get(const std::string& url, int timeout, size_t maxBytes, CallBack callBack, const Headers& headers) {
  const HttpHeaders usual{{"Content-Type", "application/json;charset=utf-8"}, {"Accept", "application/json"}};
  Send({"GET", url, headers.value_or(usual), "", timeout, maxBytes}, std::move(callBack));
}

void HttpClient::Post(const std::string& url, const std::string& postData, CallBack callBack, const Headers& headers) {
  const HttpHeaders usual{{"Content-Type", "application/json"}};
  Send({"POST", url, headers.value_or(usual), postData, kPostTimeoutSeconds}, std::move(callBack));
}

void HttpClient::Post(const std::string& url, const Form& form, CallBack callBack, const Headers& headers) {
  std::string body;
  // The form {a: "b c", d: "e"} gives a=b%20c&d=e; names are encoded like values, so an & or =
  // inside them cannot split a field.
  for (const auto& [name, value] : form) body += (body.empty() ? "" : "&") + UrlEncode(name) + "=" + UrlEncode(value);
  Headers withType = headers;
  if (withType) withType->try_emplace("Content-Type", "application/x-www-form-urlencoded");
  Post(url, body, std::move(callBack), withType);
}

void HttpClient::Send(HttpRequest request, CallBack callBack) {
  const auto client = Node::Create("HttpClient")->AddComponent<HttpClient>();
  if (timeoutOverride) request.timeoutSeconds = *timeoutOverride;
  // Filled in after AddComponent, which is early enough because Run reads these members only once
  // OnFirstFrame has started it.
  client->m_request = std::move(request);
  client->m_callBack = std::move(callBack);
}

Routine HttpClient::Run() {
  const std::string& url = m_request.url;
  const bool isGet = m_request.method == "GET";
  HttpRet outcome;
  for (int attempt = 1; attempt <= kAttempts; ++attempt) {
    // Lives for one attempt: leaving the loop body drops the transfer before the next one is sent.
    const std::unique_ptr<HttpTransfer> transfer = TransportFor(url).Send(m_request);
    std::optional<HttpResponse> response;
    while (!(response = transfer->Poll())) co_await NextFrame();

    const std::string error = ErrorOf(*response, m_request.maxBytes);
    // On failure the body is left out, even when the server sent one along with its error status.
    outcome = error.empty() ? HttpRet{url, 0, "", response->body} : HttpRet{url, -1, error};
    if (outcome.isOk()) break;
    // A failing GET is logged at each attempt, a failing POST only at the last.
    if (isGet || attempt == kAttempts) {
      const std::string withoutQuery = url.substr(0, url.find('?'));  // A query may identify the player.
      LogWarning(fmt::format("==[EngineWebRequest {}]==[{}] error:{}", isGet ? "IGet" : "IPost", withoutQuery, error));
    }
  }
  Destroy(node());
  m_callBack(outcome);
}
