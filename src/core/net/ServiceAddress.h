#pragma once

#include <string>

// The address in a setting, with `path` appended. Identities and keys travel there, so any host but this machine is
// reached over HTTPS, whatever the setting says. Without a host, the LocalHttpService answers.
std::string ServiceAddress(const std::string& setting, const std::string& path = "");
