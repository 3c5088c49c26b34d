/*
 * Registers the souvenir table, which needs no code beyond BaseCfgs.
 */
#include "data/souvenirs/SouvenirCfgs.h"

REGISTER_TABLE(SouvenirCfgs, 440)
