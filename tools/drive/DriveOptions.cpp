/*
 * Parses one option's text as a positive number; an absent name throws std::out_of_range.
 */
#include "drive/DriveOptions.h"

#include "drive/DriveFailure.h"

double DriveOptions::Number(const std::string& name) const {
  const auto number = ParseNumber(extras.at(name));
  if (!number || *number <= 0) throw DriveFailure(name + " takes a number above 0");
  return *number;
}
