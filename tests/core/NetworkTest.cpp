// The real transport and the NTP query, against servers on loopback.

#include <httplib.h>

#include "core/GetServerTime.h"
#include "core/Settings.h"
#include "core/Tools.h"
#include "core/net/HttpClient.h"
#include "support/TestSupport.h"

using namespace std::chrono_literals;

namespace {

// A date in January 2040, past the point in 2036 where NTP's 32-bit seconds, counted from 1900,
// start again at zero.
constexpr int64_t kIn2040 = 2210000000;

// Frames are virtual while the servers are not, so this paces them.
bool AwaitServers(const std::function<bool()>& done) {
  // Ten thousand frames of at least 2 ms each allow some 20 seconds of real time; after that
  // done() is asked once more, so a server that never answers fails the test instead of hanging
  // it.
  for (int frame = 0; frame < 10000 && !done(); ++frame) {
    Frame::Step();
    std::this_thread::sleep_for(2ms);
  }
  return done();
}

// Answers every NTP request with one time.
class NtpServer {
 public:
  explicit NtpServer(int64_t unixSeconds) {
    // The port is left zero, so the system picks a free one and getsockname reads it back for
    // host.
    sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    socklen_t size = sizeof address;
    EXPECT_EQ(bind(m_Socket, reinterpret_cast<sockaddr*>(&address), size), 0);
    getsockname(m_Socket, reinterpret_cast<sockaddr*>(&address), &size);
    host = fmt::format("127.0.0.1:{}", ntohs(address.sin_port));
    m_Thread = std::thread([this, unixSeconds] { Serve(unixSeconds); });
  }
  ~NtpServer() {
    // Wakes the thread blocked in recvfrom, whose result then differs from the packet size and
    // ends the loop. The socket is closed only after the join, while no thread uses it any more.
    shutdown(m_Socket, SHUT_RDWR);
    m_Thread.join();
    close(m_Socket);
  }

  std::string host;

 private:
  void Serve(int64_t unixSeconds) const {
    std::array<uint32_t, 12> packet;
    sockaddr peer;
    socklen_t size = sizeof peer;
    while (recvfrom(m_Socket, packet.data(), sizeof packet, 0, &peer, &size) == sizeof packet) {
      EXPECT_EQ(ntohl(packet[0]), 0x1B000000u);
      // Word 10 holds the seconds of the transmit time, counted from 1900. For 2210000050 the sum
      // is 4418988850, of which the cast keeps 124021554, so the reader has to add the lost 2^32
      // again.
      packet[10] = htonl(static_cast<uint32_t>(unixSeconds + 2208988800));
      sendto(m_Socket, packet.data(), sizeof packet, 0, &peer, size);
    }
  }

  const int m_Socket = socket(AF_INET, SOCK_DGRAM, 0);
  std::thread m_Thread;
};

class NetworkTest : public testing::Test {
 protected:
  void SetUp() override {
    setenv("no_proxy", "*", 1);
    // Runs on the server's threads, hence the atomic counter. A 404 carries the echoed body too,
    // so a client that passed on the body of a failure would be noticed.
    const auto handle = [this](const httplib::Request& request, httplib::Response& response) {
      if (request.path == "/slow") std::this_thread::sleep_for(1500ms);
      const int count = ++requests;
      if (request.path == "/endless") return Endless(response);
      if (request.path == "/missing" || (request.path == "/flaky" && count == 1)) response.status = 404;
      response.body = request.has_param("say") ? request.get_param_value("say")
                                               : request.get_header_value("Content-Type") + "|" +
                                                     request.get_header_value("Accept") + "|" + request.body;
    };
    m_Server.Get(".*", handle).Post(".*", handle);
    site = fmt::format("http://127.0.0.1:{}", m_Server.bind_to_any_port("127.0.0.1"));
    m_Thread = std::thread([this] { m_Server.listen_after_bind(); });
    while (!m_Server.is_running()) std::this_thread::yield();
  }
  void TearDown() override {
    m_Server.stop();
    m_Thread.join();
  }

  HttpClient::CallBack Collect() {
    return [this](const HttpRet& outcome) { m_Outcome = outcome; };
  }
  // Empties the slot as it hands the result over, so the next call cannot mistake an old outcome
  // for a new one. If none arrives, value() throws and the test fails.
  HttpRet Outcome() {
    EXPECT_TRUE(AwaitServers([&] { return m_Outcome.has_value(); }));
    EXPECT_FALSE(Scene::Find("HttpClient"));
    return std::exchange(m_Outcome, {}).value();
  }

  std::string site;
  std::atomic<int> requests = 0;

 private:
  // Sends a megabyte at a time until the other side hangs up, or a gigabyte has gone.
  static void Endless(httplib::Response& response) {
    response.set_chunked_content_provider("text/plain", [](size_t offset, httplib::DataSink& sink) {
      static const std::string megabyte(1 << 20, '1');
      // offset counts the bytes already sent, so the end comes after 1024 chunks. Before that,
      // write returns false once the client is gone, which stops the provider.
      if (offset >= (size_t{1} << 30)) {
        sink.done();
        return true;
      }
      return sink.write(megabyte.data(), megabyte.size());
    });
  }

  httplib::Server m_Server;
  std::thread m_Thread;
  std::optional<HttpRet> m_Outcome;
};

TEST_F(NetworkTest, SendsTheUsualHeadersOrOnlyTheGivenOnes) {
  HttpClient::Get(site, Collect());
  EXPECT_EQ(Outcome().text(), "application/json;charset=utf-8|application/json|");
  HttpClient::Get(site, Collect(), HttpHeaders());
  EXPECT_EQ(Outcome().text(), "||");
  HttpClient::Post(site, std::string("a\0b", 3), Collect());
  EXPECT_EQ(Outcome().text(), "application/json||" + std::string("a\0b", 3));
  // Unescaped, the & would end the value and the server would see only "a".
  HttpClient::Post(site, HttpClient::Form{{"say", "a&b c"}}, Collect(), HttpHeaders());
  EXPECT_EQ(Outcome().text(), "a&b c");
}

TEST_F(NetworkTest, RetriesOnceAndReportsOnlyTheSecondFailure) {
  HttpClient::Get(site + "/flaky", Collect());
  EXPECT_TRUE(Outcome().isOk());
  CapturedLog log;
  HttpClient::Get(site + "/missing", Collect());
  EXPECT_EQ(Outcome().code, -1);
  HttpClient::Post(site + "/missing", "body", Collect());
  EXPECT_EQ(Outcome().text(), "");
  // Two requests each for /flaky, the failing Get and the failing Post.
  EXPECT_EQ(requests, 6);
  EXPECT_EQ(log.Count("IGet]"), 2);
  EXPECT_EQ(log.Count("IPost]"), 1);
}

TEST_F(NetworkTest, TimesOutWithoutBlockingAndRefusesOtherSchemes) {
  HttpClient::Get(site + "/slow", 1, Collect());
  EXPECT_FALSE(Outcome().isOk());
  // Each awaited frame takes at least 2 ms, so a request that held up the main thread would leave
  // far fewer frames.
  EXPECT_GT(Time::FrameCount(), 20);
  for (const char* url : {"file:///proc/version", "/nobody/serves/this"}) {
    HttpClient::Get(url, Collect());
    EXPECT_FALSE(Outcome().isOk()) << url;
  }
}

TEST_F(NetworkTest, AnAnswerBeyondItsLimitIsAbandoned) {
  HttpClient::Get(site + "/endless", Collect());
  const HttpRet outcome = Outcome();
  EXPECT_FALSE(outcome.isOk());
  EXPECT_EQ(outcome.text(), "");
  EXPECT_EQ(requests, 2);
  // A time source gets far less room: a long answer is no time at all.
  Settings::Set("time.http", fmt::format("text {0}/endless", site));
  Settings::Set("time.ntp", "");
  GetServerTime::DataStandardTime();
  // The 2 requests from above still count, so this waits for four more. The body is all digits, so
  // a beginning cut off at the limit would look like a number.
  EXPECT_TRUE(AwaitServers([&] { return requests >= 6; }));
  EXPECT_FALSE(Tools::IsGetServerTime());
}

TEST_F(NetworkTest, OneSourceAskedTwiceIsNotTwoSources) {
  Settings::Set("time.http", fmt::format("text {0}/?say={1}", site, kIn2040));
  Settings::Set("time.ntp", "");
  GetServerTime::DataStandardTime();
  // The system's clock disagrees, so a second cycle begins.
  EXPECT_TRUE(AwaitServers([&] { return requests >= 3; }));
  EXPECT_FALSE(Tools::IsGetServerTime());
  EXPECT_LT(Tools::GetNowTimeStamp(), kIn2040 - 1000);
}

TEST_F(NetworkTest, TwoHttpSourcesMakeTheClockTrusted) {
  // The doubled braces leave a literal {0} in the setting, and %3D decodes to "=", so the second
  // source answers "t=2210000000123", the same time in milliseconds.
  Settings::Set("time.http", fmt::format("text {0}/?say={1}, keyValue {0}/{{0}}?say=t%3D{1}123", site, kIn2040));
  Settings::Set("time.ntp", "127.0.0.1:9");
  GetServerTime::DataStandardTime();
  ASSERT_TRUE(AwaitServers(Tools::IsGetServerTime));
  EXPECT_NEAR(Tools::GetNowTimeStamp(), kIn2040, 1);
}

TEST_F(NetworkTest, OneHttpSourceAndTheSecondNtpServerMakeTheClockTrusted) {
  // The NTP time is 50 seconds ahead of the HTTP time, which still counts as agreement; the clock
  // then follows the HTTP source.
  const NtpServer ntp(kIn2040 + 50);
  Settings::Set("time.ntp", "127.0.0.1:9, " + ntp.host);
  Settings::Set("time.http", fmt::format("text {0}/?say={1}, text {0}/missing", site, kIn2040));
  CapturedLog log;
  GetServerTime::DataStandardTime();
  ASSERT_TRUE(AwaitServers(Tools::IsGetServerTime));
  EXPECT_NEAR(Tools::GetNowTimeStamp(), kIn2040, 1);
  EXPECT_TRUE(log.Contains(fmt::format("NTPTime:[{}]", kIn2040 + 50)));
}

}  // namespace
