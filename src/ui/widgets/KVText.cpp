/*
 * Registers the template text and its shrinking variant as components.
 */
#include "ui/widgets/KVText.h"

REGISTER(KVText)
REGISTER(KVShrinkText)
