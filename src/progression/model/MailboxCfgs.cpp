#include "progression/model/MailboxCfgs.h"

REGISTER_TABLE(MailboxCfgs)
