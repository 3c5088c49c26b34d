#pragma once

#include "engine/reflection/Enum.h"

// How a change is spread over its time. Step holds the start value until the very end.
ENUM(Ease, Linear, Step, InSine, OutSine, InOutSine, InQuad, OutQuad, InOutQuad, InCubic, OutCubic, InOutCubic,
     OutQuint, InCirc, OutCirc, InBack, OutBack, InOutBack, OutElastic, OutBounce)

// Exactly 0 up to 0 and exactly 1 from 1 on; some curves overshoot in between.
float Eased(Ease ease, float t);
