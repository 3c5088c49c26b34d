/*
 * Validates identity card numbers, derives ages from them and masks text for display or logs.
 * FindFault runs its tests in a fixed order, because the later ones convert parts of the number
 * and rely on the length and digit tests before them. CalculateAge goes through the same
 * validation before it reads the birth date.
 */
#include "platform/auth/IdCard.h"

#include <chrono>

#include "core/GetServerTime.h"
#include "core/Log.h"
#include "core/StringUtil.h"
#include "core/Tools.h"

namespace {

constexpr int kWeights[] = {7, 9, 10, 5, 8, 4, 2, 1, 6, 3, 7, 9, 10, 5, 8, 4, 2};
constexpr std::string_view kCheckCharacters = "10x98765432";
constexpr std::pair<int, int> kProvinces[] = {{11, 15}, {21, 23}, {31, 37}, {41, 46}, {50, 54},
                                              {61, 65}, {71, 71}, {81, 82}, {91, 91}};

// Needs a number whose length and digits have been checked, since std::stoi throws on text without
// digits. Characters 6 to 13 hold the date: "19900101" is 1 January 1990.
struct BirthDate {
  explicit BirthDate(const std::string& number)
      : year(std::stoi(number.substr(6, 4))),
        month(std::stoi(number.substr(10, 2))),
        day(std::stoi(number.substr(12, 2))) {}

  // ok() rejects dates such as 30 February; year 0 is excluded separately because std::chrono
  // accepts it.
  bool IsValid() const { return year > 0 && (std::chrono::year(year) / month / day).ok(); }

  int year, month, day;
};

// Empty for a sound number.
std::string_view FindFault(const std::string& number) {
  if (number.size() != IdCard::kLength) return "length";
  // A non-digit is allowed only at the last position, index 17, where "x" may stand. With digits
  // throughout, the result is npos, which also passes.
  if (number.find_first_not_of("0123456789") < std::size(kWeights)) return "digits";

  const int province = std::stoi(number.substr(0, 2));
  const auto holdsProvince = [province](auto range) { return province >= range.first && province <= range.second; };
  if (std::ranges::none_of(kProvinces, holdsProvince)) return "province";
  if (!BirthDate(number).IsValid()) return "birth date";

  size_t sum = 0;
  // For kSampleAdult the sum is 97, and 97 % 11 = 9 picks "3", its last character.
  for (size_t i = 0; i < std::size(kWeights); ++i) sum += (number[i] - '0') * kWeights[i];
  return StringUtil::ToLower(number).back() == kCheckCharacters[sum % kCheckCharacters.size()] ? "" : "check character";
}

}  // namespace

bool IdCard::CheckChinaIDCardNumberFormat(const std::string& number) {
  const std::string_view fault = FindFault(number);
  if (!fault.empty())
    Log::i(fmt::format("CheckChinaIDCardNumber 身份证校验失败  号码:{}CausdBy:{}", MaskNumber(number), fault));
  return fault.empty();
}

int IdCard::CalculateAge(const std::string& number) {
  if (number.empty() || !CheckChinaIDCardNumberFormat(number)) return 0;
  const BirthDate birth(number);
  const DateTime today = Tools::GetDateTime(GetServerTime::LocalTime());
  // Pairs compare the month first, then the day. Someone born on 15 June 2000 is 17 on 14 June
  // 2018 and 18 a day later; a birthday on 29 February counts from 1 March in common years.
  const bool isBeforeBirthday = std::pair(today.Month(), today.Day()) < std::pair(birth.month, birth.day);
  return today.Year() - birth.year - (isBeforeBirthday ? 1 : 0);
}

// Keeps positions 0 to `lastKept`, so MaskNumber leaves four characters and puts 14 stars. A text
// with no more characters than that comes back unmasked.
std::string IdCard::GetxxxString(const std::string& text, size_t lastKept) {
  std::vector<std::string> characters = StringUtil::Characters(text);
  for (size_t i = lastKept + 1; i < characters.size(); ++i) characters[i] = "*";
  return StringUtil::Join(characters, "");
}
