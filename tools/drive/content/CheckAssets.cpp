// Every template and sprite loads, those that rows name exist, and so do the red dots that the game marks.

#include <nlohmann/json.hpp>

#include "drive/content/ContentCheck.h"
#include "engine/render/Sprite.h"
#include "engine/templates/Template.h"

namespace {

// Keys of a table that name assets of a bundle, and the feature that brings those (none: they come with the rows).
struct AssetKeys {
  std::string table;
  std::vector<std::string_view> keys;
  std::string_view bundle, feature;
};

// A table stands here twice when its keys lead to different bundles, as SpawnAreaCfgs does.
const AssetKeys kSprites[] = {
    {"InBagItemCfgs", {"IconResName", "BorderResName", "BgResName", "TagResName"}, "ui"},
    {"ViewEquipCfgs", {"ItemIcon"}, "equip"},
    {"RoleCfgs", {"HeadIconRes", "IconRes"}, "character"},
    {"CostumeCfgs", {"Res"}, "character"},
    {"TravelAgencyLvCfgs", {"IconRes", "BgRes"}, "ui"},
    {"SpawnAreaCfgs", {"PlaceIcon"}, "travelspoticon"},
    {"SpawnAreaCfgs", {"MainIconRes", "BranchIconRes"}, "ui"},
    {"SpotServiceCfgs", {"IconRes", "BgRes", "BgSmallRes"}, "ui"},
    {"ServiceSkillTypeCfgs", {"IconRes", "BgRes"}, "ui"},
    {"TGRarityCfgs", {"TGBorderRes", "TGHeadBgRes", "TGBgRes"}, "ui"},
    {"TGroupRCfgs", {"IconRes"}, "ui"},
    {"QTEFoodCfgs", {"ResID"}, "ui"},
    {"QTELiveEquipCfgs", {"ResID"}, "ui"},
    {"QTEShopItemCfgs", {"ResID"}, "ui"},
    {"QTEMissionCfgs", {"IllRes"}, "ui"},
    {"TourneyCfgs", {"IconRes"}, "ui"},
    {"TourneySkillCfgs", {"IconRes"}, "ui"},
    {"MoreGameUrlCfgs", {"IconResName"}, "moregameicon"},
};

// An entry that names a feature is skipped as a whole until IsBuilt knows that feature, so its
// missing templates are not reported before then.
const AssetKeys kTemplates[] = {
    {"InBagItemCfgs", {"PrefabName"}, "ui", "goods widgets"},
    {"RoleCfgs", {"PrefabRes"}, "character"},
    {"SpawnAreaCfgs", {"MainPrefabs", "BranchPrefabs"}, "view_wordmap", "world map"},
    {"TGThemeCfg", {"FarRes", "MiddleRes", "ClearRes"}, "view_bustourgroup", "bus tour"},
    {"TGShopCfgs", {"PrefabRes"}, "view_bustourgroup", "bus tour"},
    {"QTEFoodPacCfgs", {"PrefabName"}, "ui", "timed games"},
    {"QTELiveRoomCfgs", {"PrefabName"}, "ui", "timed games"},
    {"QTEShopCabinetCfgs", {"PrefabName"}, "ui", "timed games"},
    {"TourneySkillCfgs", {"PrefabRes", "ReleaseRes", "FXRes1", "FXRes2", "FXRes3"}, "ui", "tourney"},
};

// CheckRedDots wants each of these as a leaf: the child of some dot, with no children of its own.
// A dot newly marked by the game needs a line here to be checked.
constexpr const char* kMarkedRedDots[] = {
    "FBtnEquipNew_outside_Item",
    "FBtnEquipNew_In_Item",
    "FBtnEquipUp_outside_LvUp",
    "FBtnEquipUp_In_LvUp",
    "FBtnAssBuy_Item",
    "FBtnAssUp_Item",
    "Setting_CusCollection_Page_Item_award",
    "Mission_Achievement_Complete",
    "Mission_Task_Complete",
    "TourGuide_Find",
    "SpotBuild_Item",
    "SpotBuild_Complete",
    "Spot_Sign_Item",
    "ShopFreeExc",
    "ShopAdsAward_Complete",
    "Tourney_Report",
    "Tourney_Start",
};

template <AssetHandle T>
void CheckNamed(ContentCheck& check, const std::vector<Cell>& names, std::string_view bundleName,
                std::string_view what) {
  const auto bundle = Content::OpenBundle(bundleName);
  for (const Cell& name : names) {
    // An empty name means that the row has no such asset. If the bundle itself did not open, the
    // null test comes before the load, and all other names are reported as missing.
    if (name.Text().empty() || (bundle && bundle->Load<T>(name.Text()))) continue;
    check.Report(name, fmt::format("no {} \"{}\" in the bundle {}", what, name.Text(), bundleName));
  }
}

// Gathers the names by key and passes them to the overload above. That one is also called directly
// where the feature or the cells depend on the row.
template <AssetHandle T>
void CheckNamed(ContentCheck& check, const AssetKeys& assets, std::string_view what) {
  if (!ContentCheck::IsBuilt(assets.feature)) return;
  for (const auto key : assets.keys) CheckNamed<T>(check, check.Table(assets.table).All(key), assets.bundle, what);
}

// The loaders log what is wrong.
void LoadEveryAsset() {
  for (const auto& bundle : Content::Bundles()) {
    for (const auto& name : Sprite::NamesIn(*bundle)) bundle->Load<Sprite>(name);
    for (const auto& file : bundle->Files(".xml")) {
      // Names have no extension: "desk.xml" is loaded as "desk". Check() runs only on a template
      // that did load.
      if (const auto loaded = bundle->Load<Template>(file.stem().string())) loaded.Check();
    }
  }
}

using RedDotTree = std::map<std::string, std::vector<std::string>>;

// Searches depth first for a way from one dot down to another. seen stops the search at dots
// already visited; without it, a loop that does not contain the goal would never end. With a above
// b, and b and c above each other, the search from a to a ends with false, while those from b and
// c find themselves.
bool LeadsTo(const RedDotTree& tree, const std::string& from, const std::string& to, std::set<std::string>& seen) {
  if (!tree.contains(from) || !seen.insert(from).second) return false;
  return std::ranges::any_of(tree.at(from),
                             [&](const std::string& child) { return child == to || LeadsTo(tree, child, to, seen); });
}

void CheckRedDots(ContentCheck& check) {
  RedDotTree tree;
  for (const Cell& row : check.Rows("RedDotExCfgs")) {
    // The key is made only when there is a child, so a row without children stays out of the tree
    // and can still count as a leaf.
    for (const Cell& child : row["RedDotChildCfgs"].Items()) tree[row["ID"].Text()].push_back(child["ID"].Text());
  }
  std::vector<std::string> leaves;
  // Stores bring dots of their own, such as TAStore_1001_SpotSign_Item, and these are looked for
  // whether or not "red dots" is built.
  for (const auto& store : check.Ids("TAStoreCfgs")) leaves.push_back(store + "_SpotSign_Item");

  if (ContentCheck::IsBuilt("red dots")) {
    const auto file = Content::LoadResource<TextAsset>("ReddotDataCfg");
    // With false as the last argument, a missing or broken file gives a discarded value instead of
    // an exception.
    const auto json = nlohmann::json::parse(file ? file.Text() : "", nullptr, false);
    for (const Cell& node : Cell(&json, "ReddotDataCfg")["data"].Items()) {
      // Adds to the same tree, so a dot named in both files has the children of both.
      for (const Cell& child : node["children"].Items()) tree[node["key"].Text()].push_back(child.Text());
    }
    std::ranges::copy(kMarkedRedDots, std::back_inserter(leaves));
  }

  const std::string place = "ReddotDataCfg.json and RedDotExCfgs.json";
  std::set<std::string> children;
  for (const auto& [key, itsChildren] : tree) {
    children.insert(itsChildren.begin(), itsChildren.end());
    // Has to be empty for each search, or dots visited from an earlier key would hide a loop. A
    // loop of two dots is reported twice, once for each.
    std::set<std::string> seen;
    if (LeadsTo(tree, key, key, seen)) check.Report(place, fmt::format("\"{}\" stands below itself", key));
  }
  for (const auto& leaf : leaves) {
    if (!children.contains(leaf) || tree.contains(leaf)) check.Report(place, fmt::format("no leaf \"{}\"", leaf));
  }
}

// Templates name each other and their controllers whatever the bundle, so a second file of a name would hide the first.
void CheckNamesAreUnique(ContentCheck& check) {
  std::map<std::string, std::filesystem::path> seen;
  for (const auto& bundle : Content::Bundles()) {
    for (const char* extension : {".xml", ".anim", ".svg"}) {
      for (const std::filesystem::path& file : bundle->Files(extension)) {
        // emplace keeps the entry that is there, so a third file is also compared with the first.
        // The extension is part of the name: "desk.xml" and "desk.anim" do not clash.
        const auto [first, isNew] = seen.emplace(file.filename(), file);
        if (!isNew) check.Report(file.string(), "has the same name as " + first->second.string());
      }
    }
  }
}

}  // namespace

void CheckAssets(ContentCheck& check) {
  CheckNamesAreUnique(check);
  LoadEveryAsset();
  for (const auto& sprites : kSprites) CheckNamed<Sprite>(check, sprites, "sprite");
  for (const auto& templates : kTemplates) CheckNamed<Template>(check, templates, "template");
  for (const Cell& facility : check.Rows("ViewEquipCfgs")) {
    // The type of the row decides which feature brings its templates, so the choice is made per
    // row and not in kTemplates.
    if (!ContentCheck::IsBuilt(facility["ViewEquipType"].Text() == "Outside" ? "street" : "hall")) continue;
    CheckNamed<Template>(check, facility.All("ItemPrefab"), "equip", "template");
  }
  CheckRedDots(check);
}
