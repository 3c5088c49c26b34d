/*
 * Gives a goods slot a tip about a service skill, filled from the skill table when the slot is
 * clicked, and registers that as the way the world map service marks a skill bonus.
 */
#include "worldmap/screens/ServiceSkillDetailTpl.h"

#include "core/ExtendMethods.h"
#include "data/GameDataMgr.h"
#include "ui/Widgets.h"
#include "ui/widgets/GoodsTemplete.h"
#include "ui/widgets/WidgetHelpers.h"
#include "worldmap/model/ServiceSkillTypeCfgs.h"
#include "worldmap/model/WorldMapService.h"

REGISTER(ServiceSkillDetailTpl)

namespace {

// The comma expression sets the hook while statics are initialised and then yields true; the
// constant exists only to make that assignment run.
const bool kSkillTipHooked = (
    WorldMapService::markSkillBonus = [](GoodsTemplete& slot,
                                         EServiceSkillType skill) { ServiceSkillDetailTpl::AttachTo(slot, skill); },
    true);

}  // namespace

GoodsTemplete& ServiceSkillDetailTpl::AttachTo(GoodsTemplete& slot, EServiceSkillType skillType) {
  const auto tip = InstantiateWith<ServiceSkillDetailTpl>(ABNames::ui, "ServiceSkillDetail_Tpl", slot.node());
  // Captures the skill, so the tip looks its row up afresh at each refresh.
  const auto refresh = [tip, skillType](Ref<GoodsTemplete> target) { tip->RefreshUI(skillType, target->node()); };
  return slot.SetRTTagMsg("Common_1032").ChangeClickShowGameObject(tip->node(), Bind(tip, refresh));
}

void ServiceSkillDetailTpl::RefreshUI(EServiceSkillType skillType, const Ref<Node>& targetRTrans) {
  const auto table = GameDataMgr::ServiceSkillTypeCfgs();
  const auto row = table->GetConfig(EnumName(skillType));
  // A skill without a row leaves the texts untouched and the tip unplaced.
  if (!row) return;
  LoadSpriteAsync(m_KVImage_Icon, ABNames::ui, row->IconRes);
  m_KVText_Name->SetText(_ToLanguage(row->NameID));
  m_KVText_Affect->SetText(table->GetGlobalAffectDes(row->ID));
  OpenTowardsScreenMiddle(node(), targetRTrans);
}
