#pragma once

#include <string>

// A tutorial that points at a guide needs that guide free: a rest after exploring ends at once, and a tour the guide
// is on comes home now. A guide not recruited is left alone.
void FreeTourGuideForTutorial(const std::string& guideId);
