#pragma once

#include "core/net/HttpTransport.h"
#include "engine/Engine.h"

// The outcome of a request.
struct HttpRet {
  bool isOk() const { return code == 0; }
  // Empty on failure.
  const std::string& text() const { return body; }

  std::string url;
  int code = 0;  // -1 when both attempts failed.
  std::string msg;
  std::string body;
};

// One HTTP request, living on a node of its own from the next frame until its callback. A network error or a status
// of 400 or more is retried once, and so is an answer larger than the request allows. An address that starts with "/"
// goes to the LocalHttpService. Main thread only.
class HttpClient : public Component {
  COMPONENT(HttpClient, Component)

 public:
  using CallBack = Action<const HttpRet&>;
  // Without headers the usual JSON ones are sent; an empty map sends none.
  using Headers = std::optional<HttpHeaders>;
  using Form = std::vector<std::pair<std::string, std::string>>;

  // Seconds that replace every request's own time limit, so that a test need not sit it out.
  static inline std::optional<int> timeoutOverride;

  static void Get(const std::string& url, CallBack callBack, const Headers& headers = {});
  static void Get(const std::string& url, int timeout, CallBack callBack, const Headers& headers = {});
  // With a limit of its own on the size of the answer, in bytes.
  static void Get(const std::string& url, int timeout, size_t maxBytes, CallBack callBack, const Headers& headers = {});
  static void Post(const std::string& url, const std::string& postData, CallBack callBack, const Headers& headers = {});
  static void Post(const std::string& url, const Form& form, CallBack callBack, const Headers& headers = {});

  void OnFirstFrame() override { StartRoutine(Run()); }

 private:
  static void Send(HttpRequest request, CallBack callBack);
  Routine Run();

  HttpRequest m_request;
  CallBack m_callBack;
};
