/*
 * Joins a setting and a path, and replaces the scheme with https unless the address is empty,
 * local or loopback.
 */
#include "core/net/ServiceAddress.h"

#include <regex>

#include "core/Settings.h"
#include "core/net/LocalHttpService.h"

std::string ServiceAddress(const std::string& setting, const std::string& path) {
  static const std::regex kLoopback(R"(http://(127\.0\.0\.1|localhost|\[::1\])(:\d+)?(/.*)?)"),
      kScheme("^[A-Za-z]+://");
  const std::string address = Settings::Get(setting) + path;
  // The whole address must match, so a host merely beginning with localhost gets HTTPS.
  if (address.empty() || LocalHttpService::IsLocal(address) || std::regex_match(address, kLoopback)) return address;
  return "https://" + std::regex_replace(address, kScheme, "");
}
