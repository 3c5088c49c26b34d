#pragma once

// The tutorials. The member name is the key in the saved progress.
ENUM(GuideGroupType, Null = 0, Guide01 = 10, Guide02 = 20, Guide03 = 30, Guide04 = 40, Guide05 = 50, Guide06 = 60,
     Guide07 = 70, Guide08 = 80, Guide09 = 90, Guide10 = 100, Guide11 = 110, Guide12 = 120)
