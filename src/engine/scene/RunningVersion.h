#pragma once

#include <cstdint>

// Changes whenever a component starts or stops running. With Node::TreeVersion, it tells a walk over the scene whether
// what it found last time still holds.
uint64_t RunningVersion();
