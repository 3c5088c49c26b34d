// Every bubble and pose of the characters, lined up in front of the street.

#include "characters/factories/AssistantFactory.h"
#include "characters/factories/CustomerFactory.h"
#include "characters/factories/GameFactoryMgr.h"
#include "core/ExtendMethods.h"
#include "core/MString.h"
#include "data/GameDataMgr.h"
#include "data/GameSettings.h"
#include "drive/Driver.h"
#include "drive/gallery/Gallery.h"
#include "engine/render/Camera.h"
#include "engine/render/SortingGroup.h"
#include "hall/model/AssistantCfgs.h"
#include "hall/model/AssistantUserData.h"
#include "hall/model/CustomerCfgs.h"
#include "hall/model/HallTuning.h"
#include "hall/model/RoleCfgs.h"
#include "worldmap/model/SpawnAreaCfgs.h"
#include "worldmap/model/WorldMapTuning.h"

namespace {

// Hands out places on the screen, row by row.
class LineUp {
 public:
  // The column count must be above zero, since Place divides by it and takes a remainder with it.
  explicit LineUp(int columns) : m_Columns(columns) {}

  Ref<CustomerNode> Customer() {
    const auto& rows = GameDataMgr::CustomerCfgs()->datas;
    // The running count picks the configuration row and wraps around: with 5 rows, a count of 7
    // takes row 2. More customers than rows therefore repeat earlier ones.
    GameFactoryMgr::CustomerFactory->SpawnCusNode(rows.at(m_Count % rows.size())->ID, ECusType::NormalCus,
                                                  EGameView::View_Main, ECusSource::None, {}, true);
    // The new customer is read back as the last one in the factory's list, so nothing else may be
    // spawned between these two lines.
    const Ref<CustomerNode> customer = GameFactoryMgr::CustomerFactory->allCusGroupD.back().second->m_Ins;
    Place(customer);
    return customer;
  }

  Ref<AssistantNode> Assistant() {
    // Uses the same count as the customers but does not wrap. After ten customers the next
    // assistant is the one at index 10, so the configuration must reach that far.
    const std::string id = GameDataMgr::AssistantCfgs()->datas.at(m_Count)->ID;
    // The level is set before the spawn, so the assistant's data already holds it when the node is
    // made.
    GameDataMgr::_AssistantUserData()->GetAssistantData(id)->lv = 1;
    const auto assistant = GameFactoryMgr::AssistantFactory->SpawnAssistantNode(id, EGameView::View_Main)->ins;
    Place(assistant);
    return assistant;
  }

 private:
  void Place(const Ref<CharacterNode>& character) {
    // Centres each character in its column and starts a new row through integer division. With 4
    // columns, count 0 lands at x 110, y 720, and count 5 at x 250, y 460.
    const Vector2 screen(40 + 560 * (m_Count % m_Columns + 0.5f) / m_Columns, 720 - 260 * (m_Count / m_Columns));
    character->SetTargetStartPos(Vector3(Camera::ScreenToWorld(screen), 0), nullptr);
    // The sorting group moves the whole character, with its parts, to the foreground layer.
    character->node()->AddComponent<SortingGroup>()->sortingLayer = SortingLayer::Foreground;
    // Counted last, so that the choice of configuration row and the place on the screen use the
    // same number.
    ++m_Count;
  }

  int m_Columns, m_Count = 0;
};

Shared<PlaceItem> FirstSpot() {
  // Needs at least one default route in the tuning, and takes the first.
  return GameDataMgr::SpawnAreaCfgs()->GetPlaceItemByRouteId(Tuning<WorldMapTuning>()->DefaultSignRoute.at(0));
}

const GalleryEntry kBubbles("Characters_Bubbles", [](Driver&) {
  const Sprite spot = Sprite::Find(FirstSpot()->PlaceIcon);
  const auto salesman = GameDataMgr::RoleCfgs()->GetConfig(GameDataMgr::AssistantCfgs()->datas.at(0)->RoleID);
  const Sprite head = Sprite::Find(salesman->HeadIconRes);
  // Ten customers and two assistants follow, which fill three rows of four. Each call on the line
  // spawns a new character, so the order of the calls is the order on the screen.
  LineUp line(4);
  line.Customer()->bubblesNode()->ShowSignBubble(spot, {});
  line.Customer()->bubblesNode()->ShowNoSignBubble(spot, {});
  // The call returns the bubble's fill, which is set to a fixed part so that the picture shows it
  // partly full.
  line.Customer()->bubblesNode()->ShowSignPreparBubble(spot, head, {})->fillAmount = 0.7f;
  line.Customer()->bubblesNode()->ShowNoSignPreparBubble(spot, head, {})->fillAmount = 0.4f;
  line.Customer()->bubblesNode()->ShowQuestionBubble({});
  // This bubble returns two fills. The front is set lower than the background, 0.4 against 0.65,
  // so the two can be told apart.
  const auto fills = line.Customer()->bubblesNode()->ShowProgressBubble();
  fills.front->fillAmount = 0.4f;
  fills.background->fillAmount = 0.65f;
  // Filled in by the call below through its reference parameter, so it can be used only after that
  // call.
  Ref<SpriteRenderer> patience;
  line.Customer()->bubblesNode()->ShowExclamation_Bubble({}, patience);
  patience->fillAmount = 0.7f;
  line.Customer()->bubblesNode()->ShowPointsBubble({});
  line.Customer()->bubblesNode()->ShowNewBubble();
  // Kept in a variable because two bubbles go on the same customer, from two different bubble
  // nodes. A second call on the line would spawn another customer.
  const auto troublemaker = line.Customer();
  troublemaker->bubblesNode()->ShowFingerBubble();
  troublemaker->otherBubbleNode()->ShowProgressBubble()->fillAmount = 0.6f;
  line.Assistant()->bubblesNode()->ShowProgressBubble()->fillAmount = 0.3f;
  line.Assistant()->bubblesNode()->ShowFingerBubble();
});

const GalleryEntry kChats("Characters_Chats", [](Driver&) {
  // Two columns give each character 280 units of width instead of 140, and the six characters here
  // take three rows.
  LineUp line(2);
  line.Customer()->bubblesNode()->ShowNormalChatBubble(_ToLanguage(Tuning<HallTuning>()->Fullqueue.at(0)));
  // The spot's translated name is formatted into the translated sentence, so both lookups come
  // before the bubble is shown.
  line.Customer()->bubblesNode()->ShowRefuseChatBubble(
      MString::Format(_ToLanguage(Tuning<HallTuning>()->NotSignSpotChats.at(1)), _ToLanguage(FirstSpot()->NameID)),
      true);
  line.Customer()->bubblesNode()->ShowRefuseChatBubble(_ToLanguage(Tuning<HallTuning>()->Dontagree_natural.at(0)));
  line.Assistant()->bubblesNode()->ShowNormalChatBubble(_ToLanguage(Tuning<HallTuning>()->SalesmanWalking.at(0)));
  line.Assistant()->bubblesNode()->ShowLeftNormalChatBubble(_ToLanguage(Tuning<HallTuning>()->SalesmanWalking.at(1)));
  line.Assistant()->bubblesNode()->ShowRightNormalChatBubble(_ToLanguage(Tuning<HallTuning>()->SalesmanWalking.at(1)));
});

const GalleryEntry kMoods("Characters_Moods", [](Driver& driver) {
  LineUp line(4);
  // Indexed by the mood's numeric value, so the order matters and each value must be below 10. A
  // new mood beyond that needs a pose here, or the lookup throws.
  const std::vector<std::string> poses{"Idle",      "Sit",  "SitSign", "SitTalk", "StandSign",
                                       "StandTalk", "Work", "Sleep",   "Chase",   "Idle"};
  for (const EEmoji_BubblesType mood : EnumValues<EEmoji_BubblesType>()) {
    const auto customer = line.Customer();
    customer->emojiBubbleNode()->ShowBubble(mood);
    // Mood value 3, for example, plays Animation_SitTalk.
    customer->PlayAnim("Animation_" + poses.at(static_cast<size_t>(mood)));
  }
  const auto salesman = line.Assistant();
  // A step passes between the assistant's spawn and the switching on of its effect.
  driver.Step();
  salesman->doubleFX()->SetActive(true);
});

}  // namespace
