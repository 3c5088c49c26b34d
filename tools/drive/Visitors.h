#pragma once

#include <string>

// Has the special customer come now, whatever its conditions; its node is named after it. Throws a DriveFailure for
// an id that names none.
void SendVisitor(const std::string& id);
