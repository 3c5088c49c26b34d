#pragma once

// The four widgets that nearly every screen's source file needs.

#include "ui/text/CustomImageText.h"
#include "ui/widgets/KVImage.h"
#include "ui/widgets/KVText.h"
#include "ui/widgets/UIButton.h"
