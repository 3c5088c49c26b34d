#pragma once

#include <string>

// The language of the user's locale by its English name, as tables spell it: "French", "ChineseSimplified", "Unknown".
std::string SystemLanguageName();
