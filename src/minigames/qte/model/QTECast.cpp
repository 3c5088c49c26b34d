/*
 * Draws a random customer row and passes on just its role ID.
 */
#include "minigames/qte/model/QTECast.h"

#include "data/GameDataMgr.h"
#include "hall/model/CustomerCfgs.h"

std::string RandomComingCustomerRole() {
  const auto row = GameDataMgr::CustomerCfgs()->RandomGetAMeetComeCondCus();
  return row ? row->RoleID : "";
}
