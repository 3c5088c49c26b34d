// Every id that a row names has a row, and every kind that it names exists.

#include <ranges>

#include "data/BaseCfgs.h"
#include "data/conditions/EConditionType.h"
#include "data/effects/Affect.h"
#include "data/goods/CountCaluteUtils.h"
#include "data/goods/InBagItemCfgs.h"
#include "drive/content/ContentCheck.h"
#include "hall/model/AssistantCfgs.h"
#include "hall/model/CostumeCfgs.h"
#include "hall/model/SpecCustomerCfgs.h"
#include "hall/model/ViewEquipCfgs.h"
#include "progression/model/IActionCondition.h"
#include "progression/model/StoryChatCfgs.h"
#include "tourguides/model/TGCfgs.h"
#include "tourney/model/TourneySkillCfgs.h"
#include "worldmap/model/ServiceSkillTypeCfgs.h"
#include "worldmap/model/SpawnAreaCfgs.h"
#include "worldmap/model/SpotServiceCfgs.h"

namespace {

// The rows of a table, or those nested in them.
struct Target {
  // nested is the list inside the rows whose ids are meant. It is left out when the rows of the
  // table themselves are.
  std::string table, nested;
};

// The tables below copy these, and objects of one file are set up in the order in which they
// stand, so these have to come first.
const Target kGoods{"InBagItemCfgs"}, kFacilities{"ViewEquipCfgs"}, kAssistants{"AssistantCfgs"},
    kCustomers{"CustomerCfgs"}, kGuides{"TGCfgs"}, kStores{"TAStoreCfgs"}, kRoutes{"TAStoreCfgs", "TravelRouteCfgs"},
    kChats{"StoryChatCfgs"}, kAwards{"LuckyDrawCfgs", "Award"};

// Keys that hold ids, in whichever table they stand.
const std::vector<std::pair<Target, std::vector<std::string_view>>> kIdKeys = {
    {kGoods, {"GoodsID", "GoodsId", "UseGoodsID", "AwardGoodsID", "FirstAwardGoodsID", "BusTGroupAwardGoodsId"}},
    {{"RoleCfgs"}, {"RoleID", "RoleIDs", "SendRoleID", "ReciveRoleID", "QTEMissionRoleID"}},
    {{"CostumeCfgs"}, {"CostumeIDs"}},
    {{"ViewEquipCfgs", "EquipLVs"}, {"UnlockEquipLvID", "FirstAwardUnlockEquipLvID"}},
    {kGuides, {"TGID", "AwardTGID", "DefaultTG"}},
    {{"TGRarityCfgs"}, {"RarityID"}},
    {{"TGroupRCfgs"}, {"TGroupRID", "ADMustTGroupRID"}},
    {kStores, {"TAStoreID", "DefaultBuildTAStore"}},
    {kRoutes, {"RouteID", "LikePlaceIDs", "DefaultSignRoute"}},
    {{"SpawnAreaCfgs", "SecondArea"}, {"SecondAreaID", "ThirdAreaID"}},
    {{"SpawnAreaCfgs", "Place"}, {"WrongID"}},
    {{"SpotServiceCfgs"}, {"ServiceIds"}},
    {{"ServiceSkillTypeCfgs"}, {"SkillTypeID"}},
    {kChats, {"StoryChatID"}},
    {{"SpecialMissionCfgs"}, {"SpMissionIDs"}},
    {{"GuideCfgs"}, {"GuideCfgID"}},
    {{"ExploreMapCfg"}, {"ExploreGameIDs"}},
    {{"TGThemeCfg"}, {"ThemeID", "ThemeCfgID"}},
    {{"TGroupAnswerCfgs"}, {"TGroupAnswerCfgID", "BusTourGroupAnswerCfgPools"}},
    {{"QTEFoodCfgs"}, {"QTEFoodIDs"}},
    {{"QTEFoodPacCfgs"}, {"QTEFoodPool", "FoodPackIDs", "FoodGameCommonFoodPool"}},
    {{"QTELiveRoomCfgs"}, {"QTELiveRoomID", "RoomCfgIDs"}},
    {{"QTEShopItemCfgs"}, {"QTEShopItemID", "ShopItemCfgIDs"}},
    {{"TourneyTAStoreCfgs"}, {"TourneyTAStorePools"}},
};

// What the first argument of a condition names. Kinds with an empty target take numbers only.
const std::map<std::string, Target> kConditions = [] {
  using namespace EConditionType;
  // A kind with an empty target must still be listed, because one that is not found here is
  // reported as unknown. The kinds come from the constants that the game uses, not from texts of
  // their own.
  return std::map<std::string, Target>{
      {NeedPraise, {}},
      {NeedHallEquipLv, kFacilities},
      {NeedOutsideEquipLv, kFacilities},
      {NeedTravelAgencyLv, {}},
      {NeedSignRouteLv, kRoutes},
      {TravelAgencyLvRange, {}},
      {UnlockCus, kCustomers},
      {CusRelationLv, kCustomers},
      {PleaseWaite, {}},
      {NeedAssAmount, {}},
      {NeedTGAmount, {}},
      {NeedSignDeskAmount, {}},
      {NeedTAStoreAllSpotSign, kStores},
      {NeedSpotScore, {}},
      {NeedSignSpotCount, {}},
      {NeedTGDebrisCanMaxLv, kGuides},
      {NeedRecruitTGQuality, {"TGRarityCfgs"}},
      {NeedTourneyBestRank, {"TourneyCfgs"}},
      {NeedFindRouteInRange, {}},
  };
}();

// What the second argument of an action names.
const std::map<std::string, Target> kActions = {
    {"UpLvHallEquip", kFacilities}, {"UpLvOutsideEquip", kFacilities},         {"BuyRoute", kRoutes},
    {"UpLvAssToLv", kAssistants},   {"UpCusRelationLv", kCustomers},           {"UpTGToLv", kGuides},
    {"BuildedTAStore", kStores},    {"TGTGroupTagrtLvCount", {"TGroupRCfgs"}},
};

// What the argument of a shortcut names, when it has one.
const std::map<std::string, Target> kJumps = {
    {"JumpToHallEquipDetail", kFacilities}, {"JumpToOutsideEquipDetail", kFacilities},
    {"JumpToRecruitEmployee", kAssistants}, {"JumpToUpgradeEmployee", kAssistants},
    {"JumpToUpgradeGuide", kGuides},        {"JumpToExplore", kStores},
    {"JumpToBuildBranch", kStores},         {"JumpToSpotDetail", kRoutes},
};

// Rows that the code asks for by name, separated by spaces.
const std::vector<std::pair<Target, std::string_view>> kRowsTheCodeNames = {
    {kGoods,
     "goods_money goods_diamond goods_leaflet goods_guide_flag goods_ticket goods_goodfeeling goods_Popularity "
     "goods_guide_EXP goods_contract goods_BusTGroup_Power goods_BusTGroup_GoodRate goods_explore"},
    {{"SystemUnlockCfgs"},
     "RECOMMSpotFunc TGroupFunc DoubleFunc FBtn_Spot FBtn_Ass FBtn_Mission FBtn_Shop TourneyFunc SpawnGarbage "
     "StationLottery Souvenir FBtn_SpotService FBtn_TGDispatch ReqNotSignSpot"},
    {{"RoleCfgs"}, "Role_3020"},
    {kFacilities, "Outside_CampingStarting Outside_Station"},
    {kCustomers, "Cus_1"},
    {{"SpecCustomerCfgs"}, "SpeCus_1 SpeCus_2 SpeCus_3 SpeCus_4 SpeCus_6 SpeCus_7 SpeCus_8"},
    {kStores, "TAStore_1001 TAStore_1002"},
    {kGuides, "TG2001"},
    {{"TGroupCfgs"}, "TourGroup_1001"},
    {{"TGroupRCfgs"}, "TourGroupRarity_1001 TourGroupRarity_1004"},
    {{"SpotServiceCfgs"}, "SpotService_Food_101 SpotService_Traffic_101 SpotService_Buy_102"},
    {{"ExploreMapCfg"}, "ExploreMap0 ExploreMap_Guide3"},
    {{"NPCEventCfgs"}, "NPCEvent_2006_A_1"},
    {{"TourneyCfgs"}, "Tourney_1001 Tourney_1002 Tourney_1003 Tourney_1004 Tourney_1005"},
    {{"TourneySkillCfgs"}, "Tourney_Skill_1001"},
    {{"SupportLanguageCfgs"}, "Chinese English"},
};

// Makes three passes over one ContentCheck, held by reference, so the check must outlive this
// object. The public methods pick the cells; the private ones judge them. Names looks for a row,
// Members for an enum value, and CheckCondition, CheckJump and CheckAction first use the kind to
// find in the maps above which table an argument belongs to.
class References {
 public:
  explicit References(ContentCheck& check) : m_Check(check) {}

  void CheckIds() {
    // The sets are not used here. This asks for the ids of all tables, also of those that no
    // target names; the daily missions need a line of their own because they are nested.
    for (const std::string& name : TableSlot::Names()) m_Check.Ids(name);
    m_Check.Ids("DMTypeCfgs", "DailyMissionCfgs");

    for (const auto& [target, keys] : kIdKeys) {
      for (const auto key : keys) {
        for (const Cell& cell : m_Check.Everywhere(key)) {
          // An empty cell names nothing, and "CurPlayer" is accepted without a row.
          if (!cell.Text().empty() && cell.Text() != "CurPlayer") Names(cell, target);
        }
      }
    }
    // SkillID leads to different tables depending on where it stands, so it cannot go into
    // kIdKeys, which goes by the key alone.
    for (const Cell& skill : All("SpotServiceCfgs", "SkillID")) Names(skill, {"ServiceSkillCfgs"});
    for (const Cell& skill : All("TourneyTAStoreCfgs", "SkillID")) Names(skill, {"TourneySkillCfgs"});
    for (const Cell& draw : m_Check.Setting("SoloRecruitTGAndPrice").Items()) {
      // The id is what stands before the first colon: "a:5" is looked up as "a". Without a colon,
      // find gives npos and substr keeps the whole text.
      Names(draw, kAwards, draw.Text().substr(0, draw.Text().find(':')));
    }
    for (const auto& [target, ids] : kRowsTheCodeNames) {
      // Splits at each single space, so two in a row would yield an empty id and a report. A list
      // that runs over several literals needs exactly one space at each seam, as the goods have.
      for (const auto id : std::views::split(ids, ' ')) {
        Names(m_Check.Table(target.table), target, std::string(id.begin(), id.end()));
      }
    }
  }

  // CountType means the same in all tables. The other keys are read table by table, because one
  // name can stand for different enums: ActionType is an ETGPropertyType in NPCEventCfgs, but an
  // EActionConditionType in CheckAction.
  void CheckKinds() {
    Members<EGoodsCountType>(m_Check.Everywhere("CountType"));
    Members<ETGPropertyType>(All("NPCEventCfgs", "ActionType"));
    Members<EInBagItemType>(All("InBagItemCfgs", "ItemType"));
    Members<EViewEquipType>(All("ViewEquipCfgs", "ViewEquipType"));
    Members<EAssistantJob>(All("AssistantCfgs", "Job"));
    Members<ESkinSlotType>(All("CostumeCfgs", "Type"));
    Members<ESpCusType>(All("SpecCustomerCfgs", "CusType"));
    Members<ESpecCusBehavType>(All("SpecCustomerCfgs", "SpecCusBehavType"));
    Members<EStoryChatCfgTag>(All("StoryChatCfgs", "Tags"));
    Members<EStoryChatAwardType>(All("StoryChatCfgs", "AwardType"));
    // The ids of these rows are themselves names of the enum.
    Members<EServiceSkillType>(All("ServiceSkillTypeCfgs", "ID"));
    Members<ESpotType>(All("SpawnAreaCfgs", "Type"));
    // Reads the Type of the row itself. All would also gather those in nested lists, as it gathers
    // ChatActionArgs from under ChatMsg.
    for (const Cell& service : m_Check.Rows("SpotServiceCfgs")) Members<ESpotServiceType>({service["Type"]});
    Members<ETourneySkillReleaseType>(All("TourneySkillCfgs", "SkillReleaseType"));
  }

  void CheckArguments() {
    for (const auto key : {"Unlock", "BuyCond", "LVCond", "ComeCond", "UnlockCond", "Invalid", "TABuildCond",
                           "ExploreCond", "UpLvCond", "LuckyDrawCond", "AwardCond"}) {
      for (const Cell& row : m_Check.Everywhere(key)) {
        // An agency level's "Unlock" lists announcements.
        if (!row["UnlockType"].Exists()) CheckCondition(row["Type"], row["Value"]);
        // Stands outside the test above, so the shortcuts of announcements are checked too.
        CheckJump(row);
      }
    }
    // An offer holds two conditions, In and Out, under keys of their own that the list above does
    // not cover.
    for (const Cell& offer : All("ShopExcCfgs", "ItemPool")) {
      CheckCondition(offer["InType"], offer["InValue"]);
      CheckCondition(offer["OutType"], offer["OutValue"]);
    }
    for (const Cell& effect : m_Check.Everywhere("Affects")) CheckEffect(effect);
    // In these tables ActionType is a kind of mission or trigger. NPCEventCfgs stays out, since it
    // uses the same key for another enum.
    for (const auto table :
         {"TutorialMissionCfgs", "AchievementCfgs", "MailboxCfgs", "NewsTabloidCfgs", "StoryChatCfgs"}) {
      for (const Cell& row : m_Check.Rows(table)) CheckAction(row);
    }
    for (const Cell& row : All("DMTypeCfgs", "DailyMissionCfgs")) CheckAction(row);

    for (const Cell& award : All("StoryChatCfgs", "Awards")) {
      // The kind of award decides what the first argument names. Kinds other than these two get no
      // look-up.
      if (award["AwardType"].Text() == "Goods") Names(award["Args"].At(0), kGoods);
      if (award["AwardType"].Text() == "SendMails") Names(award["Args"].At(0), {"MailboxCfgs"});
    }
    for (const Cell& band : All("CustomerCfgs", "CusRelationCfgs")) {
      const std::string kind = band["UnlockType"].Text();
      // Whatever is not "NewStory" is taken to give goods. A new kind that gives something else
      // needs a case here, or its argument is looked for among the goods.
      if (!kind.empty()) Names(band["UnlockArgs"].At(0), kind == "NewStory" ? kChats : kGoods);
    }
  }

 private:
  std::vector<Cell> All(const std::string& table, std::string_view key) const { return m_Check.Table(table).All(key); }

  void Names(const Cell& cell, const Target& target) { Names(cell, target, cell.Text()); }
  // The cell is the place to report and the id is what is looked up. They differ for ids cut out
  // of a longer text and for rows that the code names, where the whole table serves as the place.
  void Names(const Cell& cell, const Target& target, const std::string& id) {
    if (m_Check.Ids(target.table, target.nested).contains(id)) return;
    m_Check.Report(cell, fmt::format("no row \"{}\" in {}", id, target.table));
  }

  // Tests names against the enum E and lets empty cells pass. It takes a vector, so a single cell
  // is handed over in braces.
  template <class E>
  void Members(const std::vector<Cell>& cells) {
    for (const Cell& cell : cells) {
      if (!cell.Text().empty() && !ParseEnum<E>(cell.Text())) ReportUnknownKind(cell);
    }
  }
  void ReportUnknownKind(const Cell& cell) { m_Check.Report(cell, fmt::format("unknown kind \"{}\"", cell.Text())); }

  void CheckCondition(const Cell& kind, const Cell& values) {
    if (kind.Text().empty()) return;
    const auto known = kConditions.find(kind.Text());
    // Returns here, because the look-ups below need the entry that was found.
    if (known == kConditions.end()) return ReportUnknownKind(kind);
    if (!known->second.table.empty()) Names(values.At(0), known->second);
    // A facility condition has the facility first and the level second. For NeedHallEquipLv with
    // the values [x, 3], x must be a facility and have a row with Level 3.
    if (known->second.table == kFacilities.table) HasLevel(values.At(0), values.At(1));
  }

  void HasLevel(const Cell& facility, const Cell& level) {
    const Cell row = m_Check.Table(kFacilities.table).Row(facility.Text());
    // A facility without a row passes, since Names has reported it already and a second report
    // would add nothing.
    m_Check.Require(!row.Exists() || row["EquipLVs"].Find("Level", level.Text()).Exists(), level,
                    "the facility has no such level");
  }

  void CheckJump(const Cell& row) {
    const auto known = kJumps.find(row["JumpType"].Text());
    // Other shortcuts and those without a value pass, because not all of them lead to a certain
    // row.
    if (known != kJumps.end() && row["JumpValue"].Count() > 0) Names(row["JumpValue"].At(0), known->second);
  }

  void CheckEffect(const Cell& effect) {
    Members<EAffectType>({effect["Type"]});
    // Effects whose kind begins with "AddAss" are meant for one assistant. They hold his id first
    // and the amount second, [x, 5], where the others hold just [5].
    const bool perAssistant = effect["Type"].Text().starts_with("AddAss");
    if (perAssistant) Names(effect["Value"].At(0), kAssistants);
    const Cell amount = effect["Value"].At(perAssistant ? 1 : 0);
    // The kinds whose amounts may have a fraction. One that is not listed has to be whole, so a
    // new fractional kind must be added here as well as to the enum.
    static const std::set<std::string> kFractional = {
        "SubSignCusIntv",       "AddConsumDrinkDur", "AddConsumFoodDur",      "AddConsumEquipDur",
        "AddAssConsumSignDur",  "SubCounterDealDur", "AddAssMoveSpeed",       "AddNormalCusHallMoveSpeed",
        "SubCleanerGarbageDur", "SubPublicityIntv",  "SubSpawnWanderCusIntv",
    };
    m_Check.Require(amount.Exists(), amount, "the effect needs an amount");
    // Looks for a point in the text and does not weigh the number, so outside the list "3.0" is
    // refused just like "0.5".
    m_Check.Require(kFractional.contains(effect["Type"].Text()) || amount.Text().find('.') == std::string::npos, amount,
                    "must be a whole number, or it reads as 0");
  }

  void CheckAction(const Cell& row) {
    // Comes before the test for an empty kind, so a row without an action still has its shortcut
    // checked.
    CheckJump(row);
    const std::string kind = row["ActionType"].Text();
    if (kind.empty()) return;
    Members<EActionConditionType>({row["ActionType"]});
    m_Check.Require(kind != "TotalTGTGroupTagrtLvCount", row["ActionType"], "nothing counts this kind");
    const Cell target = row["Value"].At(0);
    m_Check.Require(target.Number() >= 1, target, "the target must be at least 1");
    m_Check.Require(kind != "BuyRoute" || target.Number() == 1, target, "the target must be 1");
    const auto known = kActions.find(kind);
    // Kinds that are not in kActions take a target and no id, so there is nothing more to look up.
    if (known == kActions.end()) return;
    // The order is the reverse of a condition's: target first, id second. UpLvHallEquip with [5,
    // x] asks for a facility x that has a level 5.
    Names(row["Value"].At(1), known->second);
    if (known->second.table == kFacilities.table) HasLevel(row["Value"].At(1), target);
  }

  ContentCheck& m_Check;
};

}  // namespace

void CheckReferences(ContentCheck& check) {
  References references(check);
  references.CheckIds();
  references.CheckKinds();
  references.CheckArguments();
}
