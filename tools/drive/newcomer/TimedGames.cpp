// Visitors' timed games: the newcomer hears a visitor with a bubble in the hall, agrees to help, plays the game by what
// its screen shows and closes the result, which pays. Packing: the foods that the order shows and the box lacks, tapped
// as they ride past. Hotel: each waiting group dragged onto a free room that has the floor and the furniture in its
// bubble and none that it crosses out. Shop: the guide steered with the stick round the shelves, to a waiting shopper
// and on to the shelf with the picture in its bubble. Singing: the pad tapped as a note's middle crosses the line, and
// held from a long note's first star to its last. A partner's stop on a bus trip brings one of the same games, played
// the same way.

#include <charconv>
#include <deque>
#include <set>

#include "drive/Driver.h"
#include "drive/ScreenProbe.h"
#include "drive/newcomer/Newcomer.h"
#include "engine/render/Camera.h"
#include "engine/ui/Text.h"
#include "minigames/qte/hotel/Pop_QTELive.h"
#include "minigames/qte/hotel/QTELiveRoom.h"
#include "minigames/qte/shop/QTEShopActors.h"
#include "minigames/qte/sing/SymbolEle.h"
#include "ui/screens/PopMgr.h"
#include "ui/widgets/KVImage.h"

namespace {

// No timed game runs this long; one that does is stuck.
constexpr double kLongestGameSeconds = 90;
constexpr double kResultReadingSeconds = 1.5;
// A look at the belts takes this share of the player's move, a look at the guests a whole move, and a drag this long.
constexpr double kFoodLookShare = 0.5, kHotelDragSeconds = 0.35;
constexpr int kShopLookFrames = 3;
// The singer's hand is a little early or late, by up to this share of a short note; a slip is much later.
constexpr float kSingSlack = 0.15f, kSingSlip = 0.45f;

struct TimedGame {
  const char* name;
  const char* popup;
  void (*play)(Driver&, const Ref<Node>&, const Pace&);
};

// The hand's own chance, apart from the game's, so that a slip changes nothing but what the player does.
RandomSource hand(29);

// A tap or a drag that goes astray, as often as the player misses.
bool Slips(const Pace& pace) { return pace.missChance > 0 && hand.Value() < pace.missChance; }

// The game's own clock ends it; the result card then shows its Close button.
bool IsOver(const Ref<Node>& pop) {
  const Ref<Node> close = pop->FindDescendant("Close");
  return !pop->ActiveInHierarchy() || (close && close->ActiveInHierarchy());
}

// Gives up on a game that shows no result when it should long have.
void StepGame(Driver& driver, double seconds, double& played, const char* popup) {
  driver.Wait(seconds);
  played += seconds;
  if (played > kLongestGameSeconds) throw DriveFailure(fmt::format("{} shows no result", popup));
}

Vector2 ScreenPoint(Vector3 world) { return Camera::WorldToScreen(Vector2(world)); }

Vector2 ScreenCentre(const Ref<Node>& node) { return ScreenProbe::OnScreen(node->WorldRect()).Center(); }

// The pictures shown under a node, by their sprites.
std::vector<std::string> PicturesIn(const Ref<Node>& node) {
  std::vector<std::string> pictures;
  if (!node || !node->ActiveInHierarchy()) return pictures;
  for (const Ref<KVImage>& image : node->GetComponentsInChildren<KVImage>()) {
    if (image->sprite) pictures.push_back(image->sprite.Name());
  }
  return pictures;
}

std::string TextIn(const Ref<Node>& node) {
  const Ref<Text> text = node ? node->GetComponentInChildren<Text>() : nullptr;
  return text ? text->text : "";
}

// Packing

void PlayFood(Driver& driver, const Ref<Node>& pop, const Pace& pace) {
  const Ref<Node> order = pop->FindDescendant("Order"), box = pop->FindDescendant("Pack");
  double played = 0;
  while (!IsOver(pop)) {
    // What the order shows and the box on the counter does not yet hold.
    std::map<std::string, int> lacking;
    for (const std::string& picture : PicturesIn(order)) ++lacking[picture];
    for (const std::string& picture : PicturesIn(box)) --lacking[picture];
    bool tapped = false;
    for (const char* belt : {"TopFoods", "LowerFoods"}) {
      for (const Ref<Node>& food : pop->FindDescendant(belt)->Children()) {
        if (tapped || !food->ActiveInHierarchy()) continue;
        const std::vector<std::string> shown = PicturesIn(food);
        const auto wanted = std::ranges::find_if(shown, [&](const std::string& each) { return lacking[each] > 0; });
        if (wanted == shown.end() || !ScreenProbe().FindReach(food).point) continue;
        tapped = Slips(pace) || driver.TryTap(food);
      }
    }
    StepGame(driver, pace.secondsPerMove * kFoodLookShare, played, "Pop_QTEFood");
  }
}

// Hotel

struct Wishes {
  std::string floor;
  std::vector<std::string> wanted, unwanted;
};

// A wish is a floor's sign, a piece of furniture, or a piece crossed out.
Wishes ReadWishes(const Ref<QTELiveRoleGroup>& group) {
  Wishes wishes;
  for (const Ref<QTELiveRequestCell>& cell : group->node()->GetComponentsInChildren<QTELiveRequestCell>()) {
    const std::vector<std::string> pictures = PicturesIn(cell->node());
    if (pictures.empty()) {
      wishes.floor = TextIn(cell->node());
    } else {
      (pictures.size() > 1 ? wishes.unwanted : wishes.wanted).push_back(pictures.front());
    }
  }
  return wishes;
}

// A room in its place with nobody in it: its floor's sign and the furniture in view.
bool Suits(const Ref<QTELiveRoom>& room, const Wishes& wishes) {
  const Ref<Node> slide = room->node()->Find("Slide");
  const bool isInPlace = std::abs(slide->WorldRect().Center().x - room->node()->WorldRect().Center().x) < 1e-3f;
  if (!isInPlace || room->node()->GetComponentInChildren<QTELiveRoleGroup>()) return false;
  if (!wishes.floor.empty() && TextIn(slide->Find("Floor")) != wishes.floor) return false;
  const std::vector<std::string> furniture = PicturesIn(slide);
  const auto has = [&](const std::string& piece) { return std::ranges::find(furniture, piece) != furniture.end(); };
  return std::ranges::all_of(wishes.wanted, has) && std::ranges::none_of(wishes.unwanted, has);
}

// Whose patience bar is the shortest goes first.
float Patience(const Ref<QTELiveRoleGroup>& group) {
  const Ref<Node> bar = group->node()->FindDescendant("Patience");
  const Ref<Image> fill = bar && bar->ChildCount() > 0 ? bar->GetChild(0)->GetComponent<Image>() : nullptr;
  return fill ? fill->fillAmount : 1;
}

void PlayHotel(Driver& driver, const Ref<Node>& pop, const Pace& pace) {
  const Ref<Node> guests = pop->FindDescendant("Guests");
  double played = 0;
  while (!IsOver(pop)) {
    std::vector<Ref<QTELiveRoleGroup>> waiting;
    for (const Ref<QTELiveRoleGroup>& group : guests->GetComponentsInChildren<QTELiveRoleGroup>()) {
      const Ref<Node> bubble = group->node()->FindDescendant("Request");
      if (group->node()->Parent() == guests && bubble && bubble->ActiveInHierarchy()) waiting.push_back(group);
    }
    std::ranges::sort(waiting, {}, Patience);
    const auto rooms = pop->GetComponentsInChildren<QTELiveRoom>();
    for (const Ref<QTELiveRoleGroup>& group : waiting) {
      const Wishes wishes = ReadWishes(group);
      const auto room = std::ranges::find_if(rooms, [&](const Ref<QTELiveRoom>& each) { return Suits(each, wishes); });
      if (room == rooms.end()) continue;
      if (Slips(pace)) break;
      driver.Drag(ScreenCentre(group->node()), ScreenCentre((*room)->node()->Find("Slide")), kHotelDragSeconds);
      break;
    }
    StepGame(driver, pace.secondsPerMove, played, "Pop_QTELive");
  }
}

// Shop

// Walking the shop floor on a grid of cells, round the shelves, in the popup's own units.
class ShopFloor {
 public:
  ShopFloor(const Rect& floor, std::vector<Rect> shelves) : m_Floor(floor), m_Shelves(std::move(shelves)) {
    m_Cell = floor.Width() / kColumns;
    m_Rows = static_cast<int>(floor.Height() / m_Cell);
  }

  // Which way to go from `from` to get into `goal`: zero once there, straight at it when no way round leads there.
  Vector2 Heading(Vector2 from, const Rect& goal) const {
    if (goal.Contains(from)) return {0, 0};
    const int start = CellAt(from);
    std::vector<int> cameFrom(static_cast<size_t>(kColumns * m_Rows), -1);
    std::deque<int> open{start};
    cameFrom[start] = start;
    int reached = -1;
    while (!open.empty() && reached < 0) {
      const int cell = open.front();
      open.pop_front();
      for (int dx = -1; dx <= 1; ++dx) {
        for (int dy = -1; dy <= 1; ++dy) {
          const int x = cell % kColumns + dx, y = cell / kColumns + dy;
          if (x < 0 || y < 0 || x >= kColumns || y >= m_Rows || (dx == 0 && dy == 0)) continue;
          const int next = y * kColumns + x;
          if (cameFrom[next] >= 0 || IsBlocked(Centre(next))) continue;
          cameFrom[next] = cell;
          if (Inner(goal).Contains(Centre(next))) reached = next;
          open.push_back(next);
        }
      }
    }
    if (reached < 0) return Normalized(goal.Center() - from);
    // A few cells ahead, so that the guide walks straight along a clear stretch.
    std::vector<int> path{reached};
    while (path.back() != start) path.push_back(cameFrom[path.back()]);
    const int ahead = path[path.size() > kLookAhead ? path.size() - 1 - kLookAhead : 0];
    return Normalized(Centre(ahead) - from);
  }

 private:
  static constexpr int kColumns = 30;
  static constexpr size_t kLookAhead = 2;

  Vector2 Centre(int cell) const {
    return m_Floor.min +
           Vector2(static_cast<float>(cell % kColumns) + 0.5f, static_cast<float>(cell / kColumns) + 0.5f) * m_Cell;
  }
  int CellAt(Vector2 point) const {
    const Vector2 at = (point - m_Floor.min) / m_Cell;
    return std::clamp(static_cast<int>(at.y), 0, m_Rows - 1) * kColumns +
           std::clamp(static_cast<int>(at.x), 0, kColumns - 1);
  }
  Rect Inner(const Rect& area) const { return {area.min + Vector2(m_Cell / 2), area.max - Vector2(m_Cell / 2)}; }
  // Half a cell off the walls and a whole cell off every shelf, so that the guide does not catch on a corner.
  bool IsBlocked(Vector2 point) const {
    if (!Inner(m_Floor).Contains(point)) return true;
    return std::ranges::any_of(m_Shelves, [&](const Rect& shelf) {
      return Rect{shelf.min - Vector2(m_Cell), shelf.max + Vector2(m_Cell)}.Contains(point);
    });
  }

  Rect m_Floor;
  std::vector<Rect> m_Shelves;
  float m_Cell = 1;
  int m_Rows = 1;
};

// The stick under the thumb: put down once, then leant the way the guide should walk.
class Thumb {
 public:
  explicit Thumb(const Ref<Node>& stick) : m_Stick(stick) {}
  ~Thumb() { Lift(); }

  void Lean(Vector2 screenHeading) {
    if (screenHeading == Vector2(0, 0)) return Lift();
    const Ref<Node> base = m_Stick->Find("Base");
    if (!m_IsDown) {
      m_At = ScreenCentre(m_Stick);
      Input::FeedPress(m_At);
      m_IsDown = true;
    } else {
      m_At = ScreenCentre(base);
    }
    Input::FeedMove(m_At + screenHeading * (ScreenProbe::OnScreen(base->WorldRect()).Width() * kLean));
  }

  void Lift() {
    if (std::exchange(m_IsDown, false)) Input::FeedRelease(m_At);
  }

 private:
  static constexpr float kLean = 0.35f;

  Ref<Node> m_Stick;
  Vector2 m_At;
  bool m_IsDown = false;
};

void PlayShop(Driver& driver, const Ref<Node>& pop, const Pace&) {
  const Ref<Node> guide = pop->FindDescendant("Guide");
  const std::vector<Ref<Node>> mats = pop->FindDescendant("Waiting")->Children();
  Thumb thumb(pop->FindDescendant("Stick"));
  double played = 0;
  while (!IsOver(pop)) {
    const auto wares = pop->GetComponentsInChildren<QTEShopItem>();
    std::vector<Rect> shelves;
    for (const Ref<QTEShopItem>& ware : wares) shelves.push_back(ware->node()->Find("Block")->WorldRect());
    const Vector2 at(guide->Position());
    // A shopper with its wish in a bubble either stands on a mat and waits, or walks behind the guide.
    std::vector<std::string> followingWishes;
    std::vector<Rect> waitingMats;
    for (const Ref<QTEShopCus>& shopper : pop->GetComponentsInChildren<QTEShopCus>()) {
      const Ref<Node> bubble = shopper->node()->Find("Bubbles/Wish");
      const std::vector<std::string> wish = PicturesIn(bubble);
      if (wish.empty()) continue;
      const auto mat = std::ranges::find_if(mats, [&](const Ref<Node>& each) {
        return glm::distance(Vector2(each->Position()), Vector2(shopper->node()->Position())) < 1e-3f;
      });
      if (mat == mats.end()) {
        followingWishes.push_back(wish.back());
      } else {
        waitingMats.push_back((*mat)->Find("Area")->WorldRect());
      }
    }
    std::optional<Rect> goal;
    if (!followingWishes.empty()) {
      for (const Ref<QTEShopItem>& ware : wares) {
        if (PicturesIn(ware->node()->Find("Shelf/Icon")) == std::vector{followingWishes.front()}) {
          goal = ware->node()->Find("Area")->WorldRect();
        }
      }
    } else {
      for (const Rect& mat : waitingMats) {
        if (!goal || glm::distance(mat.Center(), at) < glm::distance(goal->Center(), at)) goal = mat;
      }
    }
    Vector2 heading(0, 0);
    if (goal) heading = ShopFloor(pop->FindDescendant("Floor")->WorldRect(), shelves).Heading(at, *goal);
    thumb.Lean(heading == Vector2(0, 0)
                   ? heading
                   : Normalized(ScreenPoint(Vector3(at + heading, 0)) - ScreenPoint(Vector3(at, 0))));
    StepGame(driver, kShopLookFrames * Frame::kVirtualSeconds, played, "Pop_QTEShop");
  }
}

// Singing

void PlaySing(Driver& driver, const Ref<Node>& pop, const Pace& pace) {
  const Ref<Node> line = pop->FindDescendant("Line");
  const Vector2 pad = ScreenCentre(pop->FindDescendant("TapPad"));
  // How far each note is to have come over the line when the hand comes down, chosen as the note comes into view;
  // gone once it is sung.
  std::map<Node*, float> aims;
  std::set<Node*> sung;
  Ref<Node> holding;
  double played = 0;
  while (!IsOver(pop)) {
    for (const Ref<SymbolEle>& note : line->GetComponentsInChildren<SymbolEle>()) {
      const Ref<Node> shown = note->node();
      const float length = shown->Size().x;
      const bool isLong = static_cast<bool>(shown->GetComponent<Symbol_StartAnEnd>());
      // How far the note has come over the line, from its left end.
      const float over = -(line->InverseTransformPoint(shown->Position()).x - length / 2);
      if (shown == holding) {
        // Lets go as the last star, the note's last child, reaches the line.
        if (over < length - shown->GetChild(shown->ChildCount() - 1)->Size().x / 2) continue;
        Input::FeedRelease(pad);
        holding = nullptr;
        continue;
      }
      if (sung.contains(shown.Get()) || over >= length) continue;
      if (!aims.contains(shown.Get())) {
        const float late = Slips(pace) ? kSingSlip : 0;
        aims[shown.Get()] = length * ((isLong ? 0 : 0.5f + hand.Range(-kSingSlack, kSingSlack)) + late);
      }
      if (over < aims[shown.Get()]) continue;
      sung.insert(shown.Get());
      Input::FeedPress(pad);
      if (isLong) {
        holding = shown;
      } else {
        driver.Step(2);
        Input::FeedRelease(pad);
      }
    }
    StepGame(driver, Frame::kVirtualSeconds, played, "Pop_QTESing");
  }
  if (holding) Input::FeedRelease(pad);
}

const TimedGame kTimedGames[] = {
    {"packing", "Pop_QTEFood", PlayFood},
    {"hotel", "Pop_QTELive", PlayHotel},
    {"shop", "Pop_QTEShop", PlayShop},
    {"singing", "Pop_QTESing", PlaySing},
};

}  // namespace

bool Newcomer::WorkOnTimedGame() {
  // A visitor's bubble in the hall is heard before the coins are picked up. On the bus a partner's stop brings its
  // game by itself, and the diary keeps those games apart from the visitors'.
  const bool isRiding = IsRiding();
  const std::string top = IsAnyPopupOpen() ? TopPopup() : "";
  if (top.empty()) return !isRiding && IsInHall() && HearVisitor();
  if (top == "Pop_QTEMissionGet" && !isRiding) {
    WatchPopup(top);
    return TapAny({"Pop_QTEMissionGet.m_UIBtn_Get"});
  }
  const auto game = std::ranges::find(kTimedGames, top, &TimedGame::popup);
  if (game == std::end(kTimedGames)) return false;
  WatchPopup(top);
  const Ref<Node> pop = PopMgr::Instance()->Find(top)->node();
  if (!IsOver(pop)) {
    if (!TapThrough({top + "/Start"})) return true;
    game->play(m_Driver, pop, m_Pace);
  }
  m_Driver.Wait(kResultReadingSeconds);
  const bool won = m_Driver.Holds(fmt::format("visible {}.m_KVImg_Girl_True", top));
  int64_t award = 0;
  const std::string score = TextIn(pop->FindDescendant("Score"));
  std::from_chars(score.data(), score.data() + score.size(), award);
  m_Diary.NoteTimedGame(isRiding ? fmt::format("{}AtStop", game->name) : game->name, won, award);
  TapThrough({top + "/Close"});
  return true;
}
