// The tour guides: the collection, recruiting, the new guide's card, the details and the converter.

#include "data/GameDataMgr.h"
#include "data/goods/GoodsID.h"
#include "data/goods/InBagItemUserData.h"
#include "drive/BagSetUp.h"
#include "drive/gallery/Gallery.h"
#include "tourguides/model/TGCfgs.h"
#include "tourguides/model/TGUserData.h"
#include "tourguides/screens/Pop_NewTGInfo.h"
#include "tourguides/screens/Pop_TGDetails.h"
#include "tourguides/screens/Pop_TGHire.h"
#include "tourguides/screens/Pop_TGMap.h"

namespace {

// Sets up recruited guides and guide goods, then opens the collection, hiring, new-guide, details
// and converter screens. Most entries start from SomeGuides, which uses Give to set exact amounts
// in the bag, replacing what was there instead of adding to it. An entry that needs another amount
// or level sets it between SomeGuides and opening its popup.
void Give(const std::string& goodsId, int64_t amount) { BagSetUp::SetAmount(goodsId, amount); }

// A few guides recruited, one ready to compound and one on its way.
void SomeGuides() {
  const auto guides = GameDataMgr::_TGUserData();
  guides->AddTGSoloRecruitCount(3);
  guides->SetTGLv("TG1001", 3);
  guides->SetTGLv("TG3002", 1);
  // Neither TG4001 nor TG2003 gets a level here. With 10 pieces the first can be compounded, while
  // 4 leave the second still collecting.
  Give("goods_guide_TG4001", 10);
  Give("goods_guide_TG2003", 4);
  Give("goods_guide_OmnipotentTG2", 6);
  Give(GoodsID::ID_Diamond, 5000);
}

std::function<void(Driver&)> Details(std::string guideId) {
  return [guideId](Driver&) {
    SomeGuides();
    Give(GoodsID::ID_TGEXP, 40);
    // The config is looked up when the entry runs. Doing it in Details itself would read the table
    // while the constants below are being initialised, before the game has started.
    Pop_TGDetails::Open(Pop_TGDetailsOpenArgs{GameDataMgr::TGCfgs()->GetConfig(guideId)});
  };
}

const GalleryEntry kCollection("Pop_TGMap", [](Driver&) {
  SomeGuides();
  Pop_TGMap::Open();
});

const GalleryEntry kHire("Pop_TGHire", [](Driver&) {
  SomeGuides();
  Pop_TGHire::Open();
});

const GalleryEntry kTen("Pop_TGHire.More", [](Driver& driver) {
  SomeGuides();
  Pop_TGHire::Open();
  driver.Tap("Pop_TGHire.m_UIBtn_More");
  // The button can be tapped only when the ten results are through, so this wait, with its limit
  // of 5, comes before the fixed one.
  driver.Until("tappable Pop_TGHire.m_UIBtn_Continue", 5);
  // The new guides' score points have landed and their words have faded.
  driver.Wait(3);
});

const GalleryEntry kNewGuide("Pop_NewTGInfo", [](Driver& driver) {
  Pop_NewTGInfo::Open({true, false, 1, "TG4002"})->SetIsShowLight(true)->SetIsShowTitle(true)->SetIsShowCloseTxt(true);
  driver.Wait(1);
});

const GalleryEntry kFragments("Pop_NewTGInfo.Fragments", [](Driver& driver) {
  SomeGuides();
  Pop_NewTGInfo::Open({false, false, 10, "goods_guide_TG2003"})->RefreshUI();
  driver.Wait(1);
});

const GalleryEntry kLevelUp("Pop_TGDetails", Details("TG1001"));
const GalleryEntry kCompound("Pop_TGDetails.Compound", Details("TG4001"));
const GalleryEntry kConvert("Pop_TGDetails.Convert", [](Driver& driver) {
  SomeGuides();
  // SomeGuides gives TG2003 pieces but no level; level 5 is what turns its details into the
  // convert case.
  GameDataMgr::_TGUserData()->SetTGLv("TG2003", 5);
  Pop_TGDetails::Open(Pop_TGDetailsOpenArgs{GameDataMgr::TGCfgs()->GetConfig("TG2003")});
});

const GalleryEntry kConverter("Pop_TGConvert", [](Driver&) {
  SomeGuides();
  // The 6 matches the stock that SomeGuides leaves, but the 10 is a figure of its own: the bag
  // holds 4 of those pieces.
  Pop_TGConvert::Open({GoodsItem("goods_guide_OmnipotentTG2", 6), GoodsItem("goods_guide_TG2003", 10)});
});

}  // namespace
