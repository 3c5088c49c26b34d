#pragma once

// What nearly every source needs of the engine. The build precompiles it.

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/assets/Bundle.h"
#include "engine/base/Action.h"
#include "engine/base/Event.h"
#include "engine/base/Frame.h"
#include "engine/base/Host.h"
#include "engine/base/Logging.h"
#include "engine/base/Math.h"
#include "engine/base/OrderedMap.h"
#include "engine/base/Preferences.h"
#include "engine/base/Random.h"
#include "engine/base/Ref.h"
#include "engine/base/Strings.h"
#include "engine/base/Time.h"
#include "engine/reflection/ClassInfo.h"
#include "engine/routines/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/templates/Template.h"
