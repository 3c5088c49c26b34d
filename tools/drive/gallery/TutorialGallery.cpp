// The tutorials' dialogue.

#include "drive/gallery/Gallery.h"
#include "tutorials/GuideManager.h"
#include "tutorials/model/GuideDataModel.h"
#include "ui/screens/Pop_CommonTip.h"

namespace {

const GalleryEntry kTalk("Tutorial_Talk", [](Driver& driver) {
  const Ref<GuideManager> guide = GuideManager::Instance();
  guide->_Model->FindGuideData("Guide01")->IsComplete = false;
  guide->StartGuide(GuideGroupType::Guide01);
  driver.Wait(3);
});

// A popup that opens while the aunt talks covers her, and the hint, until it closes.
const GalleryEntry kTalkUnderPopup("Tutorial_TalkUnderPopup", [](Driver& driver) {
  const Ref<GuideManager> guide = GuideManager::Instance();
  guide->_Model->FindGuideData("Guide01")->IsComplete = false;
  guide->StartGuide(GuideGroupType::Guide01);
  driver.Wait(3);
  Pop_CommonTip::OpenNewVersion()->SetAgreenAction(&Pop_CommonTip::Dismiss).RefreshUI();
});

}  // namespace
