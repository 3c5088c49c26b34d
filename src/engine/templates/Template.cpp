#include "engine/templates/Template.h"
