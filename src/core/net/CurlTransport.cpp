#include "core/net/CurlTransport.h"

#include <curl/curl.h>

namespace {

constexpr const char* kProtocols = "http,https";
constexpr long kMaxRedirects = 32;

// A transfer with a multi handle of its own, so that polling moves it on without blocking and without a thread.
class CurlTransfer : public HttpTransfer {
 public:
  explicit CurlTransfer(const HttpRequest& request) : m_MaxBytes(request.maxBytes) {
    curl_easy_setopt(m_Easy, CURLOPT_URL, request.url.c_str());
    curl_easy_setopt(m_Easy, CURLOPT_PROTOCOLS_STR, kProtocols);
    // A redirect must not take a secure request into the clear.
    curl_easy_setopt(m_Easy, CURLOPT_REDIR_PROTOCOLS_STR, request.url.starts_with("https:") ? "https" : kProtocols);
    curl_easy_setopt(m_Easy, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(m_Easy, CURLOPT_MAXREDIRS, kMaxRedirects);
    curl_easy_setopt(m_Easy, CURLOPT_TIMEOUT, static_cast<long>(request.timeoutSeconds));
    curl_easy_setopt(m_Easy, CURLOPT_NOSIGNAL, 1L);
    // Else a request that times out during its name lookup would wait for the resolver, holding up the frame.
    curl_easy_setopt(m_Easy, CURLOPT_QUICK_EXIT, 1L);
    curl_easy_setopt(m_Easy, CURLOPT_WRITEFUNCTION, &CurlTransfer::Receive);
    curl_easy_setopt(m_Easy, CURLOPT_WRITEDATA, this);
    // An answer that says beforehand that it is too large is refused before it comes; any other stops at the limit.
    curl_easy_setopt(m_Easy, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(m_MaxBytes));
    if (request.method == "POST") {
      curl_easy_setopt(m_Easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body.size()));
      curl_easy_setopt(m_Easy, CURLOPT_COPYPOSTFIELDS, request.body.data());
    }
    SetHeaders(request.headers);
    curl_multi_add_handle(m_Multi, m_Easy);
  }

  ~CurlTransfer() override {
    curl_multi_remove_handle(m_Multi, m_Easy);
    curl_easy_cleanup(m_Easy);
    curl_multi_cleanup(m_Multi);
    curl_slist_free_all(m_Headers);
  }

  std::optional<HttpResponse> Poll() override {
    int running = 0, queued = 0;
    if (const CURLMcode code = curl_multi_perform(m_Multi, &running); code != CURLM_OK) {
      return HttpResponse{.networkError = curl_multi_strerror(code)};
    }
    const CURLMsg* done = curl_multi_info_read(m_Multi, &queued);
    if (!done) return std::nullopt;
    if (done->data.result != CURLE_OK) return HttpResponse{.networkError = curl_easy_strerror(done->data.result)};
    long status = 0;
    curl_easy_getinfo(m_Easy, CURLINFO_RESPONSE_CODE, &status);
    m_Response.status = static_cast<int>(status);
    return m_Response;
  }

 private:
  static size_t Receive(char* bytes, size_t, size_t size, void* transfer) {
    std::string& body = static_cast<CurlTransfer*>(transfer)->m_Response.body;
    // Returning less than was given ends the transfer with an error.
    if (size > static_cast<CurlTransfer*>(transfer)->m_MaxBytes - body.size()) return 0;
    body.append(bytes, size);
    return size;
  }

  void SetHeaders(const HttpHeaders& headers) {
    // A name without a value turns off a header that curl would add by itself.
    HttpHeaders all{{"Accept", ""}, {"Content-Type", ""}, {"Expect", ""}};
    for (const auto& [name, value] : headers) all[name] = value;
    for (const auto& [name, value] : all) {
      std::string line = name + ":" + (value.empty() ? "" : " " + value);
      std::erase_if(line, [](char c) { return c == '\r' || c == '\n'; });
      m_Headers = curl_slist_append(m_Headers, line.c_str());
    }
    curl_easy_setopt(m_Easy, CURLOPT_HTTPHEADER, m_Headers);
  }

  CURLM* m_Multi = curl_multi_init();
  CURL* m_Easy = curl_easy_init();
  curl_slist* m_Headers = nullptr;
  HttpResponse m_Response;
  size_t m_MaxBytes;
};

}  // namespace

CurlTransport::CurlTransport() { curl_global_init(CURL_GLOBAL_DEFAULT); }

std::unique_ptr<HttpTransfer> CurlTransport::Send(const HttpRequest& request) {
  return std::make_unique<CurlTransfer>(request);
}
