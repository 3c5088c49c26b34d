/*
 * Only registers a component that holds a list of images.
 */
#include "ui/widgets/FlyToUINeedCloneChildItem.h"

#include "ui/widgets/KVImage.h"

REGISTER(FlyToUINeedCloneChildItem)
