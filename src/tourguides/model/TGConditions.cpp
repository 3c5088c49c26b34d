// The conditions on the player's tour guides.
#include "core/ExtendMethods.h"
#include "data/conditions/ConditionKinds.h"
#include "data/conditions/EConditionType.h"
#include "data/goods/InBagItemUserData.h"
#include "hall/model/RoleCfgs.h"
#include "tourguides/model/TGCfgs.h"
#include "tourguides/model/TGRarityCfgs.h"
#include "tourguides/model/TGUserData.h"

namespace {

using namespace EConditionType;
using Values = const TextList&;
using Kind = ConditionKind;

// The first value is the number of guides needed.
bool HasGuides(Values v) { return GameDataMgr::_TGUserData()->GetRecruitTGNum() >= IntAt(v, 0); }

// As many fragments as the levels below the guide's present one cost.
bool HasGuideFragments(Values v) {
  const auto guide = GameDataMgr::TGCfgs()->GetConfig(TextAt(v, 0));
  const auto saved = guide ? GameDataMgr::_TGUserData()->GetTGUserData(guide->ID) : nullptr;
  // An unknown guide, or one without saved data, fails the condition.
  if (!saved) return false;
  const std::string fragment = guide->GetCorrespondDebrisID();
  int64_t need = 0;
  for (const auto& level : guide->TGLevel) {
    // The present level's own cost is left out. For a guide at level 3 whose rows for levels 1 and
    // 2 cost 10 and 20 fragments, the need is 30.
    if (level->Level >= saved->lv()) continue;
    for (const GoodsItem& cost : level->UpLvConsume) need += cost.GoodsID == fragment ? cost.Count() : 0;
  }
  // A need of 0 passes without asking the bag.
  return need == 0 || GameDataMgr::_InBagItemUserData()->GetAmountById(fragment) >= need;
}

bool HasGuideOfRarity(Values v) {
  // A recruited guide without the CanRecruit tag does not count here.
  return std::ranges::any_of(GameDataMgr::TGCfgs()->GetCfgByTag(ETGTags::CanRecruit), [&](const auto& guide) {
    return guide->RarityID == TextAt(v, 0) && GameDataMgr::_TGUserData()->TGIsRecruit(guide->ID);
  });
}

// A row that is missing has the empty name.
std::string NameOf(const auto& row) { return row ? _ToLanguage(row->NameID) : ""; }

// A guide's row has no name of its own, so its role supplies it. If either row is missing, the
// list still has one entry, an empty one.
TextList Guide(Values v) {
  const auto guide = GameDataMgr::TGCfgs()->GetConfig(TextAt(v, 0));
  return {guide ? NameOf(GameDataMgr::RoleCfgs()->GetConfig(guide->RoleID)) : ""};
}
TextList Rarity(Values v) { return {NameOf(GameDataMgr::TGRarityCfgs()->GetConfig(TextAt(v, 0)))}; }

// Each entry joins a condition type to its text key, its test and the function that fills the
// text. The first value is a count, a guide id and a rarity id respectively.
REGISTER_CONDITION_KINDS({NeedTGAmount, "ConditionText_UI_1011_F1", &HasGuides, &Kind::First},
                         {NeedTGDebrisCanMaxLv, "ConditionText_UI_1016_F1", &HasGuideFragments, &Guide},
                         {NeedRecruitTGQuality, "ConditionText_UI_1017_F1", &HasGuideOfRarity, &Rarity});

}  // namespace
