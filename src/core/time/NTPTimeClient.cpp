/*
 * Asks NTP servers over UDP for the time and hands one result back on the main thread.
 * GetTimeAsync reads the server list, then a worker runs RequestNtp, which for each server sends
 * one packet through Exchange and decodes the answer with TransmitTime. Both report trouble by
 * throwing, and RequestNtp turns that into a log line, a short pause and a move to the next
 * server.
 */
#include "core/time/NTPTimeClient.h"

#include <netdb.h>
#include <sys/socket.h>
#include <unistd.h>

#include <system_error>
#include <thread>

#include "core/GetServerTime.h"
#include "core/MString.h"
#include "core/MainThreadDispatcher.h"
#include "core/MathTools.h"
#include "core/Settings.h"

namespace {

constexpr const char* kNtpPort = "123";
constexpr timeval kReceiveTimeout{.tv_sec = 4};
constexpr std::chrono::milliseconds kPauseAfterFailure(200);

constexpr uint8_t kVersion3Client = 0x1B;
constexpr size_t kPacketSize = 48, kTransmitSeconds = 40, kTransmitFraction = 44;
constexpr int64_t kSecondsFrom1900To1970 = 2208988800, kEraSeconds = int64_t{1} << 32;

using Packet = std::array<uint8_t, kPacketSize>;

// Not set back to false once raised, so a pass started after Abandon stops before its first server
// too.
std::atomic<bool> g_Abandoned = false;

// Reads errno, so it must directly follow the system call it checks.
void Require(bool ok) {
  if (!ok) throw std::system_error(errno, std::generic_category());
}

struct UdpSocket {
  ~UdpSocket() { close(descriptor); }
  const int descriptor = socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
};

Packet Exchange(const std::string& server) {
  const std::vector<std::string> hostAndPort = SplitText(server, ':');
  const char* port = hostAndPort.size() > 1 ? hostAndPort[1].c_str() : kNtpPort;
  const addrinfo wanted{.ai_family = AF_INET, .ai_socktype = SOCK_DGRAM};
  addrinfo* found = nullptr;
  if (const int error = getaddrinfo(hostAndPort[0].c_str(), port, &wanted, &found)) {
    throw std::runtime_error(gai_strerror(error));
  }
  const std::unique_ptr<addrinfo, decltype(&freeaddrinfo)> address(found, freeaddrinfo);

  const UdpSocket udp;
  Packet packet{kVersion3Client};
  // Connecting a UDP socket sends nothing; it fixes the peer, so recv ignores datagrams from other
  // addresses.
  Require(connect(udp.descriptor, address->ai_addr, address->ai_addrlen) == 0);
  Require(setsockopt(udp.descriptor, SOL_SOCKET, SO_RCVTIMEO, &kReceiveTimeout, sizeof kReceiveTimeout) == 0);
  Require(send(udp.descriptor, packet.data(), kPacketSize, 0) >= 0);
  // The request's own buffer takes the answer, so one shorter than 40 bytes leaves zero seconds,
  // which TransmitTime refuses.
  Require(recv(udp.descriptor, packet.data(), kPacketSize, 0) >= 0);
  return packet;
}

int64_t TransmitTime(const Packet& packet) {
  const auto wordAt = [&](size_t at) {
    return int64_t{packet[at]} << 24 | packet[at + 1] << 16 | packet[at + 2] << 8 | packet[at + 3];
  };
  int64_t seconds = wordAt(kTransmitSeconds);
  // Must come before the wrap correction, which would turn 0 into a time in 2036.
  if (seconds == 0) throw std::runtime_error("the answer holds no time");
  // A counter of 100 becomes 4294967396 and, less the 1900 offset, Unix second 2085978596.
  if (seconds < kSecondsFrom1900To1970) seconds += kEraSeconds;  // The counter wraps in 2036.
  // The fraction counts steps of 1/2^32 second: 0xC0000000 gives 750 milliseconds.
  const int64_t milliseconds = wordAt(kTransmitFraction) * 1000 / kEraSeconds;
  return RoundToLong(static_cast<double>(seconds - kSecondsFrom1900To1970) + milliseconds / 1000.0);
}

ReqTimeResult RequestNtp(const std::vector<std::string>& timeUrl, bool isTest) {
  for (const std::string& host : timeUrl) {
    if (g_Abandoned) break;
    try {
      const int64_t NTPTime = TransmitTime(Exchange(host));
      LogInfo(MString::Format("===NTPServer:[{0}], NTPTime:[{1}]", host, NTPTime));
      if (!isTest) return ReqTimeResult::Success(NTPTime, host);
    } catch (const std::exception& error) {
      LogInfo("====NTPServer:[" + host + "], " + error.what());
      std::this_thread::sleep_for(kPauseAfterFailure);
    }
  }
  return ReqTimeResult::Failure("NTPTime Request Error!", "All Error");
}

}  // namespace

void NTPTimeClient::GetTimeAsync(ReqTimeCallBack callback, bool isTest) {
  MainThreadDispatcher::RunAsync([servers = Settings::GetList("time.ntp"), callback, isTest] {
    const ReqTimeResult result =
        servers.empty() ? ReqTimeResult::Success(GetServerTime::LocalTime(), "system") : RequestNtp(servers, isTest);
    MainThreadDispatcher::QueueOnMainThread([callback, result] { callback(result); });
  });
}

void NTPTimeClient::Abandon() { g_Abandoned = true; }
