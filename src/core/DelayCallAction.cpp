#include "core/DelayCallAction.h"

REGISTER(DelayCallAction)
