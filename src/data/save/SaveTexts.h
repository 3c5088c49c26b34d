#pragma once

// The JSON of records by storage key.
using SaveTexts = OrderedMap<std::string, std::string>;
