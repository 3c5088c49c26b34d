/*
 * Fills numbered placeholders in rising order: "{0}" with the arguments "{1}" and "x" ends up as
 * "x".
 */
#include "core/MString.h"

#include "core/StringUtil.h"

std::string MString::Format(std::string format, const std::vector<std::string>& args) {
  for (int index = 0; index < std::ssize(args); ++index) Substitute(format, index, args[index]);
  return format;
}

void MString::Substitute(std::string& text, int index, const std::string& argument) {
  text = StringUtil::Replace(text, "{" + std::to_string(index) + "}", argument);
}
