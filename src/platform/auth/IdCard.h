#pragma once

#include <string>

// The 18-character number of a Chinese identity card (GB 11643).
namespace IdCard {

inline constexpr size_t kLength = 18;
inline constexpr int kAdultAge = 18;
// Well-formed, but of a district code that nobody lives in.
inline constexpr const char *kSampleAdult = "110000199001010013", *kSampleMinor = "110000202001010018";

// Province, birth date and check character.
bool CheckChinaIDCardNumberFormat(const std::string& number);
// Whole years by the device's date; 0 for a number that fails the check.
int CalculateAge(const std::string& number);

// Every character after the position `lastKept` becomes "*".
std::string GetxxxString(const std::string& text, size_t lastKept);
inline std::string MaskName(const std::string& name) { return GetxxxString(name, 0); }
inline std::string MaskNumber(const std::string& number) { return GetxxxString(number, 3); }

}  // namespace IdCard
