/*
 * Registers the reminder table, which needs no code beyond BaseCfgs.
 */
#include "data/shell/LocalNotificationCfgs.h"

REGISTER_TABLE(LocalNotificationCfgs, 370)
