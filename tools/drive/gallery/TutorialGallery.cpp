// The tutorials' dialogue.

#include "drive/gallery/Gallery.h"
#include "tutorials/GuideManager.h"
#include "tutorials/model/GuideDataModel.h"

namespace {

const GalleryEntry kTalk("Tutorial_Talk", [](Driver& driver) {
  const Ref<GuideManager> guide = GuideManager::Instance();
  guide->_Model->FindGuideData("Guide01")->IsComplete = false;
  guide->StartGuide(GuideGroupType::Guide01);
  driver.Wait(3);
});

}  // namespace
