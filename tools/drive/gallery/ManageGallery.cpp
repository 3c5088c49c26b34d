// Facilities, staff, customers and the album.

#include "data/GameDataMgr.h"
#include "data/goods/Bag.h"
#include "data/goods/GoodsID.h"
#include "data/goods/InBagItemUserData.h"
#include "drive/BagSetUp.h"
#include "drive/Driver.h"
#include "drive/gallery/Gallery.h"
#include "hall/model/AssistantUserData.h"
#include "hall/model/CustomerUserData.h"
#include "hall/model/ViewEquipUserData.h"
#include "hall/screens/Pop_AssMgrList.h"
#include "hall/screens/Pop_AssistantDetails.h"
#include "hall/screens/Pop_CusDetails.h"
#include "hall/screens/Pop_CusMap.h"
#include "hall/screens/Pop_Deliver.h"
#include "hall/screens/Pop_EquipMgrList.h"
#include "hall/screens/Pop_NewAss.h"
#include "hall/screens/Pop_NewCusCome.h"
#include "hall/screens/Pop_SouvenirDetails.h"
#include "hall/screens/Pop_ViewEquipDetails.h"

namespace {

// Sets the balance outright instead of adding to it, so a picture does not depend on the money a
// new game starts with.
void SetMoney(int64_t amount) { BagSetUp::SetAmount(GoodsID::ID_Money, amount); }

// Leaves the facility on its way, which is what the delivery pictures need; Install is for those
// that need it in place.
void Order(const std::string& facility, int level) {
  GameDataMgr::_ViewEquipUserData()->UpLvEquip(facility, level, true);
}

void Install(const std::string& facility, int level) {
  Order(facility, level);
  // Replaces the delivery time that the order has just set, so the order has to come first.
  GameDataMgr::_ViewEquipUserData()->SetEquipDeliverTime(facility, 0);
}

void Hire(const std::string& assistant, int level) {
  GameDataMgr::_AssistantUserData()->UpLvAssistant(assistant, level);
}

// The record is added before it is unlocked. Entries that read it back with GetDataById call this
// first.
void Meet(const std::string& customer) {
  GameDataMgr::_CustomerUserData()->AddNewCus(customer);
  GameDataMgr::_CustomerUserData()->SetCusUnlock(customer);
}

const GalleryEntry kFacilities("Pop_EquipMgrList", [](Driver&) {
  // One facility on its way and one delivered, so the list shows both states.
  Order("Hall_Desk1", 6);
  Install("Hall_Floor", 9);
  SetMoney(200);
  Pop_EquipMgrList::Open(Pop_EquipMgrListOpenArgs{EViewEquipType::TravelHall});
});

const GalleryEntry kTopUp("Pop_ViewEquipDetails", [](Driver&) {
  SetMoney(150);
  Pop_ViewEquipDetails::Open(Common_StringArgs{"Hall_Desk1"});
});

const GalleryEntry kMaterials("Pop_ViewEquipDetails_Materials", [](Driver&) {
  Install("Hall_Counter", 3);
  Pop_ViewEquipDetails::Open(Common_StringArgs{"Hall_Counter"});
});

// Nothing is ordered or installed first: the picture relies on the state in which a new game
// leaves this facility.
const GalleryEntry kLocked("Pop_ViewEquipDetails_Locked",
                           [](Driver&) { Pop_ViewEquipDetails::Open(Common_StringArgs{"Outside_Station"}); });

const GalleryEntry kOnItsWay("Pop_ViewEquipDetails_Delivery", [](Driver& driver) {
  Order("Hall_Plant", 3);
  Pop_ViewEquipDetails::Open(Common_StringArgs{"Hall_Plant"});
  // TakePicture waits one more second after the stage, so the delivery is pictured about 3 seconds
  // after the popup opens.
  driver.Wait(2);
});

const GalleryEntry kDeliveries("Pop_Deliver", [](Driver& driver) {
  Order("Hall_Plant", 3);
  Order("Outside_Sign", 5);
  Pop_Deliver::Open();
  driver.Wait(2);
});

const GalleryEntry kStaffList("Pop_AssMgrList", [](Driver&) {
  Hire("Ass_Sales1", 1);
  Hire("Ass_Cleaner", 6);
  Pop_AssMgrList::Open();
});

// No Hire comes first, so the popup shows somebody not yet on the staff, unlike kSeniority, where
// the assistant is hired at level 1.
const GalleryEntry kCandidate("Pop_AssistantDetails",
                              [](Driver&) { Pop_AssistantDetails::Open(Common_StringArgs{"Ass_Cleaner"}); });

const GalleryEntry kSeniority("Pop_AssistantDetails_Seniority", [](Driver&) {
  Hire("Ass_Counter", 1);
  Pop_AssistantDetails::Open(Common_StringArgs{"Ass_Counter"});
});

const GalleryEntry kColleague("Pop_NewAss", [](Driver&) { Pop_NewAss::Open(Common_StringArgs{"Ass_Security"}); });

const GalleryEntry kRegular("Pop_NewCusCome", [](Driver&) { Pop_NewCusCome::Open(Pop_NewCusComeOpenArgs{{"Cus_2"}}); });

const GalleryEntry kVisitor("Pop_NewCusCome_Special", [](Driver&) {
  Pop_NewCusCome::Open(Pop_NewCusComeOpenArgs{{"SpeCus_2", ECusType::SpecCus}});
});

const GalleryEntry kFriendship("Pop_CusLvUp", [](Driver& driver) {
  Meet("Cus_1");
  // Nothing here opens the popup: the rise from 0 to 90 brings it up. The start is written
  // straight to the record, and the rise then goes through the user data's own setter.
  GameDataMgr::_CustomerUserData()->GetDataById("Cus_1")->SetLikability(0);
  GameDataMgr::_CustomerUserData()->SetCusLikability("Cus_1", 90);
  driver.Wait(2);
});

const GalleryEntry kFriend("Pop_CusDetails", [](Driver&) {
  Meet("Cus_3");
  GameDataMgr::_CustomerUserData()->GetDataById("Cus_3")->SetLikability(120);
  Pop_CusDetails::Open(Pop_CusDetailsOpenArgs{true, {"Cus_3", ECusType::NormalCus}});
});

const GalleryEntry kAlbum("Pop_CusMap", [](Driver&) {
  // Customers not named here, such as Cus_3, are not met by this stage, so the album is pictured
  // partly filled.
  for (const char* customer : {"Cus_1", "Cus_2", "Cus_4", "Cus_7"}) Meet(customer);
  Pop_CusMap::Open();
});

const GalleryEntry kSouvenirs("Pop_CusMap_Souvenirs", [](Driver&) {
  BagSetUp::Add(Bag::GetGoods("goods_souvenir_2"), 1);
  Pop_CusMap::Open(Common_StringArgs{"SouvenirMap"});
});

const GalleryEntry kSouvenir("Pop_SouvenirDetails", [](Driver&) {
  // Added again because what kSouvenirs put in the bag stayed in that entry's process. The bag and
  // the popup use different ids for the souvenir, and the two have to match.
  BagSetUp::Add(Bag::GetGoods("goods_souvenir_2"), 1);
  Pop_SouvenirDetails::Open(Common_StringArgs{"Souvenir_2"});
});

}  // namespace
