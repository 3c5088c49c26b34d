#pragma once

#include <httplib.h>

#include <map>
#include <mutex>
#include <thread>

// A real web server on this machine that answers the paths it is given, and anything else with 404.
class LoopbackServer {
 public:
  LoopbackServer() {
    setenv("no_proxy", "*", 1);
    const auto answer = [this](const httplib::Request& request, httplib::Response& response) {
      const std::lock_guard guard(m_Lock);
      m_Requested.push_back(request.path);
      const auto page = m_Pages.find(request.path);
      response.status = page == m_Pages.end() ? 404 : 200;
      if (page != m_Pages.end()) page->second(request, response);
    };
    m_Server.Get(".*", answer).Post(".*", answer);
    m_Port = m_Server.bind_to_any_port("127.0.0.1");
    m_Thread = std::jthread([this] { m_Server.listen_after_bind(); });
    while (!m_Server.is_running()) std::this_thread::yield();
  }
  ~LoopbackServer() { m_Server.stop(); }

  std::string Address() const { return "http://127.0.0.1:" + std::to_string(m_Port); }

  void Serve(const std::string& path, const std::string& text, int status = 200) {
    Handle(path, [text, status](const httplib::Request&, httplib::Response& response) {
      response.status = status;
      response.set_content(text, "text/plain");
    });
  }

  // The handler runs on the server's thread.
  void Handle(const std::string& path, httplib::Server::Handler handler) {
    const std::lock_guard guard(m_Lock);
    m_Pages[path] = std::move(handler);
  }

  // The paths asked for since the last call.
  std::vector<std::string> TakeRequests() {
    const std::lock_guard guard(m_Lock);
    return std::exchange(m_Requested, {});
  }

 private:
  httplib::Server m_Server;
  int m_Port = 0;
  std::mutex m_Lock;
  std::map<std::string, httplib::Server::Handler> m_Pages;
  std::vector<std::string> m_Requested;
  std::jthread m_Thread;
};
