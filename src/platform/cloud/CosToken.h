#pragma once

#include "platform/cloud/CosArgs.h"

// Gets temporary storage credentials: first a server's time, then the keys from the maker's endpoint.
namespace CosToken {

inline constexpr const char *kEndpointPath = "/cos/tmpkey", *kTimestampPath = "/play/log/timestamp";

// Gets the request with its credentials and paths filled in, or nothing.
using Continuation = Action<std::optional<CosArgs>>;

// `action` is "get" or "put".
void GetToken(const CosArgs& request, const std::string& action, Continuation continuation);
void PostMsg(int64_t time, const CosArgs& request, const std::string& action, Continuation continuation);

}  // namespace CosToken
