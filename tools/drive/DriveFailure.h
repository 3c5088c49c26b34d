#pragma once

#include <stdexcept>

// Something a script or a test asked of the game did not hold or could not be done.
class DriveFailure : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};
