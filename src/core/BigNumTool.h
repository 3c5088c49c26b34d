#pragma once

#include <string>

namespace BigNumTool {

// Abbreviates a string of digits, truncating: "1999" is "1.9K". Negative numbers are shown as "0", and
// numbers beyond the last suffix (34 digits or more) as "".
std::string GetValue(const std::string& value);

}  // namespace BigNumTool
