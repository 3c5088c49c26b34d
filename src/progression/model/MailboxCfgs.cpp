/*
 * Registers the table of mails, which needs no extra load step.
 */
#include "progression/model/MailboxCfgs.h"

REGISTER_TABLE(MailboxCfgs, 570)
