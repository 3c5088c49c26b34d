#include <array>
#include <map>
#include <regex>

#include "drive/ScreenProbe.h"
#include "drive/gallery/Gallery.h"
#include "engine/animation/Animator.h"
#include "engine/input/SceneSelectable.h"
#include "engine/input/TouchArea.h"
#include "engine/render/Camera.h"
#include "engine/render/Picture.h"
#include "engine/render/SortingGroup.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "tutorials/tips/GuideHandTips.h"
#include "ui/UIMgr.h"

namespace {

// What the asset library puts in the place of a sprite that it cannot find.
constexpr std::string_view kMissingSprite = "KorvaneMask_a";

class Inspection {
 public:
  std::vector<std::string> Run() {
    Node& root = Node::SceneRoot();
    for (const Ref<Text>& text : root.GetComponentsInChildren<Text>()) InspectText(*text);
    for (const Ref<Image>& image : root.GetComponentsInChildren<Image>()) InspectImage(*image);
    for (const auto& renderer : root.GetComponentsInChildren<SpriteRenderer>()) {
      if (renderer->sprite.Name() == kMissingSprite) Report(*renderer, "lacks its sprite");
    }
    for (const Ref<Selectable>& control : root.GetComponentsInChildren<Selectable>()) {
      if (control->IsInteractable() && IsOffScreen(*control)) Report(*control, "is a tap target off the screen");
    }
    InspectOverlappingTexts();
    InspectHalfHiddenTexts();
    InspectTextsOutOfFrames();
    InspectCoveredSceneNames();
    InspectUndrawnTapTargets();
    InspectHintHands();
    InspectTopTitle();
    InspectStackedTitles();
    InspectTapTargets();
    InspectDialogFrames();
    return m_Defects;
  }

 private:
  // The screen that a node belongs to; null for the scene.
  static Ref<Node> ScreenOf(const Ref<Node>& node) {
    for (Ref<Node> each = node; each; each = each->Parent()) {
      const std::string& name = each->Name();
      if (name.starts_with("Window_") || name.starts_with("Pop_") || name.starts_with("Notification_")) return each;
    }
    return nullptr;
  }

  struct Shown {
    const Text* text;
    Rect lines;
    int place;
  };

  // Where the lines of a text lie on the screen, as far as they show; empty when the text shows nothing.
  Rect ShownLines(const Text& text) const {
    constexpr float kFaintestText = 0.05f;
    if (text.PlainText().empty() || text.color.a < kFaintestText || !m_Probe.IsVisible(text.node())) return {};
    const DrawOrder::Entry* entry = m_Order.EntryOf(text.node());
    if (!entry) return {};
    // The room above and below the letters of each line is no ink: two lines may share it.
    constexpr float kRoomAboveAndBelow = 0.15f;
    Rect lines = text.LinesRect();
    const float room = kRoomAboveAndBelow * lines.Height() / static_cast<float>(std::max(1, text.LineCount()));
    lines = {lines.min + Vector2(0, room), lines.max - Vector2(0, room)};
    const Rect shown =
        text.node()->LocalToWorld().Bounds(lines).Intersection(entry->clip).Intersection(Camera::VisibleRect());
    return shown.IsEmpty() ? Rect() : ScreenProbe::OnScreen(shown);
  }

  // Whether a popup lies between the two places in the draw order: its mask and panel then hide what is behind.
  bool PopupBetween(int back, int front, const std::vector<Ref<Node>>& screens) const {
    return std::ranges::any_of(screens, [&](const Ref<Node>& screen) {
      const int place = m_Order.PlaceOf(screen);
      return screen->Name().starts_with("Pop_") && place > back && place <= front;
    });
  }

  // The nearest node that both lie under.
  static Ref<Node> CommonParent(const Ref<Node>& a, const Ref<Node>& b) {
    for (Ref<Node> each = a; each; each = each->Parent()) {
      if (b == each || b->IsChildOf(each)) return each;
    }
    return nullptr;
  }

  // Whether a picture drawn between the two texts hides where they meet: a panel, a board, a tooltip or a mask, not
  // quite see-through. The plate that the front text lies on does not, where both texts belong to one small widget (a
  // button, a card): that is a tag drawn over the widget's own label.
  bool CoveredBetween(const Shown& back, const Shown& front, const Rect& part) const {
    constexpr float kMostSeeThrough = 0.5f, kWidgetToText = 10;
    const auto& entries = m_Order.Entries();
    const Ref<Node> frontNode = front.text->node(), common = CommonParent(back.text->node(), frontNode);
    const Rect widget = common ? ScreenProbe::OnScreen(common->WorldRect()) : Rect();
    for (int place = back.place + 1; place < front.place && place < static_cast<int>(entries.size()); ++place) {
      const DrawOrder::Entry& entry = entries[place];
      Rect world;
      if (const auto* image = dynamic_cast<const Image*>(entry.drawable)) {
        if (image->color.a < kMostSeeThrough || !image->IsEnabled()) continue;
        world = entry.node->WorldRect();
      } else if (const auto* sprite = dynamic_cast<const SpriteRenderer*>(entry.drawable)) {
        if (sprite->color.a < kMostSeeThrough || !sprite->IsEnabled()) continue;
        world = sprite->Bounds();
      } else {
        continue;
      }
      if (entry.alpha < kMostSeeThrough) continue;
      const Rect shown = world.Intersection(entry.clip);
      if (shown.IsEmpty()) continue;
      const Rect onScreen = ScreenProbe::OnScreen(shown);
      if (!onScreen.Contains(part.min) || !onScreen.Contains(part.max)) continue;
      const bool isOwnPlate = frontNode->IsChildOf(Ref<Node>(entry.node));
      const bool oneWidget = !widget.IsEmpty() && widget.Width() * widget.Height() <
                                                      kWidgetToText * front.lines.Width() * front.lines.Height();
      if (!(isOwnPlate && oneWidget)) return true;
    }
    return false;
  }

  // Two texts drawn over each other read as neither. Lines that only touch are fine; a popup hides what lies behind.
  void InspectOverlappingTexts() {
    constexpr float kLeastOverlap = 4, kLeastShareOfHeight = 0.3f;
    std::vector<Shown> shown;
    for (const Ref<Text>& text : Node::SceneRoot().GetComponentsInChildren<Text>()) {
      const Rect lines = ShownLines(*text);
      if (!lines.IsEmpty()) shown.push_back({text.Get(), lines, m_Order.PlaceOf(text->node())});
    }
    std::ranges::sort(shown, {}, &Shown::place);
    const std::vector<Ref<Node>> screens = m_Probe.OpenScreens();
    for (size_t i = 0; i < shown.size(); ++i) {
      for (size_t j = i + 1; j < shown.size(); ++j) {
        const Shown &back = shown[i], &front = shown[j];
        const Rect over = back.lines.Intersection(front.lines);
        const float lower = std::min(back.lines.Height(), front.lines.Height());
        if (over.Width() < kLeastOverlap || over.Height() < std::max(kLeastOverlap, kLeastShareOfHeight * lower)) {
          continue;
        }
        const Ref<Node> a = back.text->node(), b = front.text->node();
        if (a->IsChildOf(b) || b->IsChildOf(a) || PopupBetween(back.place, front.place, screens)) continue;
        if (CoveredBetween(back, front, over)) continue;
        Report(*front.text,
               "is drawn over " + a->Path() + ": " + front.text->PlainText() + " over " + back.text->PlainText());
      }
    }
  }

  // A picture drawn over a text, and where on the screen it might lie.
  struct Cover {
    const DrawOrder::Entry* entry;
    Rect onScreen;
  };

  // Whether the picture leaves ink at that point of the world: its art is looked at, since a figure or an icon fills
  // only part of its box. Panels, which stretch, fill it.
  bool HasInkAt(const DrawOrder::Entry& entry, Vector2 world) {
    constexpr float kInk = 0.5f;
    constexpr int kRasterSide = 48;
    if (!entry.clip.Contains(world)) return false;
    Rect area;
    const Sprite* art = nullptr;
    bool flipX = false, flipY = false;
    if (const auto* image = dynamic_cast<const Image*>(entry.drawable)) {
      area = entry.node->LocalRect();
      if (image->sprite) {
        art = &image->sprite;
        if (image->preserveAspect || art->GetPicture().keepsAspect) {
          const Vector2 room = area.Size() / art->Size();
          const Vector2 half = art->Size() * (std::min(room.x, room.y) / 2);
          area = {area.Center() - half, area.Center() + half};
        }
      }
    } else if (const auto* sprite = dynamic_cast<const SpriteRenderer*>(entry.drawable)) {
      area = sprite->LocalBounds();
      if (sprite->sprite) art = &sprite->sprite;
      flipX = sprite->flipX;
      flipY = sprite->flipY;
    }
    const Vector2 local(entry.node->InverseTransformPoint(Vector3(world, 0)));
    if (area.IsEmpty() || !area.Contains(local)) return false;
    if (!art || art->GetPicture().IsSliced()) return true;
    const Picture& picture = art->GetPicture();
    auto raster = m_Rasters.find(&picture);
    if (raster == m_Rasters.end()) {
      const float longest = std::max({picture.size.x, picture.size.y, 1.0f});
      const int width = std::max(1, static_cast<int>(kRasterSide * picture.size.x / longest));
      const int height = std::max(1, static_cast<int>(kRasterSide * picture.size.y / longest));
      raster = m_Rasters.emplace(&picture, picture.Rasterise(width, height)).first;
    }
    const Bitmap& pixels = raster->second;
    Vector2 at = (local - area.min) / area.Size();
    if (flipX) at.x = 1 - at.x;
    if (flipY) at.y = 1 - at.y;
    const int x = std::clamp(static_cast<int>(at.x * pixels.Width()), 0, pixels.Width() - 1);
    const int y = std::clamp(static_cast<int>((1 - at.y) * pixels.Height()), 0, pixels.Height() - 1);
    return static_cast<float>(pixels.At(x, y) >> 24) >= kInk * 255;
  }

  // A picture of another screen that covers a screen's text in part leaves a fragment to read ("Early" of "Early Bird
  // Trips"); one that covers it whole hides it, and a popup hides what lies behind it. The scene's texts lie under the
  // HUD by nature.
  void InspectHalfHiddenTexts() {
    constexpr float kLeastShare = 0.15f, kMostShare = 0.9f;
    const auto& entries = m_Order.Entries();
    const std::vector<Ref<Node>> screens = m_Probe.OpenScreens();
    for (const Ref<Text>& text : Node::SceneRoot().GetComponentsInChildren<Text>()) {
      const Ref<Node> node = text->node(), screen = ScreenOf(node);
      const Rect lines = screen ? ShownLines(*text) : Rect();
      if (lines.IsEmpty()) continue;
      const int placeOfText = m_Order.PlaceOf(node);
      std::vector<Cover> covers;
      for (int place = placeOfText + 1; place < static_cast<int>(entries.size()); ++place) {
        const DrawOrder::Entry& entry = entries[place];
        const Ref<Node> picture(entry.node);
        if (ScreenOf(picture) == screen || node->IsChildOf(picture)) continue;
        const Rect onScreen = OpaqueOnScreen(entry).Intersection(lines);
        if (onScreen.IsEmpty()) continue;
        if (PopupBetween(placeOfText, place, screens)) break;
        covers.push_back({&entry, onScreen});
      }
      if (covers.empty()) continue;
      const Cover* first = nullptr;
      const float share = CoveredShare(lines, covers, first);
      if (share > kLeastShare && share < kMostShare) {
        Report(*text, "is half hidden under " + first->entry->node->Path() + ": " + text->PlainText());
      }
    }
  }

  // How much of the lines the covers leave ink on, sampled along three rows; `first` is the first cover found.
  float CoveredShare(const Rect& lines, const std::vector<Cover>& covers, const Cover*& first) {
    constexpr float kStep = 3;
    int samples = 0, covered = 0;
    for (const float row : {0.3f, 0.5f, 0.7f}) {
      for (float x = lines.min.x + kStep / 2; x < lines.max.x; x += kStep) {
        const Vector2 point(x, glm::mix(lines.min.y, lines.max.y, row));
        ++samples;
        const Vector2 world = Camera::ScreenToWorld(point);
        const auto inked = std::ranges::find_if(covers, [&](const Cover& cover) {
          return cover.onScreen.Contains(point) && HasInkAt(*cover.entry, world);
        });
        if (inked == covers.end()) continue;
        ++covered;
        if (!first) first = &*inked;
      }
    }
    return static_cast<float>(covered) / static_cast<float>(std::max(1, samples));
  }

  // The lines of a text on the screen without the room above and below the letters, clipped or not.
  static Rect InkedLines(const Text& text) {
    constexpr float kRoomAboveAndBelow = 0.15f;
    Rect lines = text.LinesRect();
    const float room = kRoomAboveAndBelow * lines.Height() / static_cast<float>(std::max(1, text.LineCount()));
    lines = {lines.min + Vector2(0, room), lines.max - Vector2(0, room)};
    return ScreenProbe::OnScreen(text.node()->LocalToWorld().Bounds(lines));
  }

  // The card, plate or button that a text is drawn on: the nearest picture above it, within its screen, with art of
  // its own.
  static Ref<Node> FrameOf(const Text& text) {
    constexpr float kLeastOpaque = 0.5f;
    for (Ref<Node> each = text.node()->Parent(); each; each = each->Parent()) {
      const auto image = each->GetComponent<Image>();
      if (image && image->sprite && image->IsEnabled() && image->color.a >= kLeastOpaque) return each;
      if (ScreenOf(each) == each) return nullptr;
    }
    return nullptr;
  }

  // A text on a card, a plate or a button keeps within its width: one that runs past its side runs into its
  // neighbour or loses letters to whatever is drawn there ("22" of "222"). A label under a tile, or one across the
  // edge of a disc, lies there by design: only a text that lies within its frame's height is held to it.
  void InspectTextsOutOfFrames() {
    constexpr float kSlack = 2;
    for (const Ref<Text>& text : Node::SceneRoot().GetComponentsInChildren<Text>()) {
      if (!text->node()->GetComponentInParent<UIMgr>() || ShownLines(*text).IsEmpty()) continue;
      const Ref<Node> frame = FrameOf(*text);
      if (!frame || !m_Probe.IsVisible(frame)) continue;
      const Rect box = ScreenProbe::OnScreen(frame->WorldRect());
      const Rect lines = InkedLines(*text);
      if (lines.min.y < box.min.y - kSlack || lines.max.y > box.max.y + kSlack) continue;
      if (lines.min.x < box.min.x - kSlack || lines.max.x > box.max.x + kSlack) {
        Report(*text, "runs out of its frame " + frame->Path() + ": " + text->PlainText());
      }
    }
  }

  // The figure of the scene that a node belongs to: the nearest that sorts as one or moves as one.
  static Ref<Node> FigureOf(const Ref<Node>& node) {
    for (Ref<Node> each = node; each; each = each->Parent()) {
      if (each->GetComponent<SortingGroup>() || each->GetComponent<Animator>()) return each;
    }
    return nullptr;
  }

  static bool IsWithin(const Ref<Node>& node, const Ref<Node>& root) { return node == root || node->IsChildOf(root); }

  // A name in the scene must not lie under another figure's picture: one car over the other's team, a guest over
  // another's bubble.
  void InspectCoveredSceneNames() {
    constexpr float kLeastShare = 0.15f;
    const auto& entries = m_Order.Entries();
    for (const Ref<Text>& text : Node::SceneRoot().GetComponentsInChildren<Text>()) {
      const Ref<Node> node = text->node();
      if (node->GetComponentInParent<UIMgr>()) continue;
      const Ref<Node> figure = FigureOf(node);
      const Rect lines = figure ? ShownLines(*text) : Rect();
      if (lines.IsEmpty()) continue;
      std::vector<Cover> covers;
      for (int place = m_Order.PlaceOf(node) + 1; place < static_cast<int>(entries.size()); ++place) {
        const DrawOrder::Entry& entry = entries[place];
        const Ref<Node> picture(entry.node);
        // What is not of this scene, such as a curtain over all of it, covers no name in it.
        if (IsWithin(picture, figure) || picture->GetComponentInParent<UIMgr>() || !CommonParent(picture, node)) {
          continue;
        }
        const Ref<Node> other = FigureOf(picture);
        if (!other || IsWithin(figure, other)) continue;
        const Rect onScreen = OpaqueOnScreen(entry).Intersection(lines);
        if (!onScreen.IsEmpty()) covers.push_back({&entry, onScreen});
      }
      if (covers.empty()) continue;
      const Cover* first = nullptr;
      if (CoveredShare(lines, covers, first) > kLeastShare) {
        Report(*text, "is covered by another figure, " + first->entry->node->Path() + ": " + text->PlainText());
      }
    }
  }

  // Where a scene object that a tap reaches shows something of its own: its pictures and texts, as far as they
  // show, in the world.
  std::vector<Rect> DrawnParts(const Ref<Node>& root) const {
    constexpr float kFaintest = 0.05f;
    std::vector<Rect> parts;
    for (const DrawOrder::Entry& entry : m_Order.Entries()) {
      const Ref<Node> picture(entry.node);
      if (!entry.drawable || entry.alpha < kFaintest || !IsWithin(picture, root)) continue;
      Rect world;
      if (const auto* sprite = dynamic_cast<const SpriteRenderer*>(entry.drawable)) {
        if (!sprite->sprite || sprite->color.a < kFaintest || !sprite->IsEnabled()) continue;
        world = sprite->Bounds();
      } else if (const auto* shown = dynamic_cast<const Text*>(entry.drawable)) {
        if (shown->PlainText().empty() || shown->color.a < kFaintest) continue;
        world = picture->LocalToWorld().Bounds(shown->LinesRect());
      } else {
        continue;
      }
      if (const Rect part = world.Intersection(entry.clip); !part.IsEmpty()) parts.push_back(part);
    }
    return parts;
  }

  // A thing that is not drawn takes no taps: a scene object that a tap reaches shows something of its own where it
  // is touched.
  void InspectUndrawnTapTargets() {
    for (const Ref<Node>& node : m_Probe.Tappables()) {
      if (!node->GetComponent<SceneSelectable>() || node->GetComponentInParent<UIMgr>()) continue;
      // A touch area that stands alone marks what its parent draws: a customer, the mailbox.
      const bool alone = node->ChildCount() == 0 && node->Parent();
      const std::vector<Rect> parts = DrawnParts(alone ? node->Parent() : node);
      bool drawn = false;
      for (const auto& area : node->GetComponentsInChildren<TouchArea>()) {
        if (!area->IsActiveAndEnabled()) continue;
        const Rect touched = area->WorldBounds();
        drawn |= std::ranges::any_of(parts, [&](const Rect& part) { return part.Overlaps(touched); });
      }
      if (!drawn) m_Defects.push_back(node->Path() + " is a tap target with nothing drawn");
    }
  }

  // A tutorial's hand comes down on something that takes the tap: one over a hidden button, or beside it, leads the
  // player nowhere.
  void InspectHintHands() {
    for (const Ref<GuideHandTips>& hand : Node::SceneRoot().GetComponentsInChildren<GuideHandTips>()) {
      if (!hand->node()->ActiveInHierarchy() || !hand->IsShowing()) continue;
      const Vector2 point = Camera::WorldToScreen(Vector2(hand->node()->Position()));
      const auto isUnder = [&](const Ref<Node>& node) {
        if (m_Probe.VisibleRect(node).Contains(point)) return true;
        return std::ranges::any_of(node->GetComponentsInChildren<TouchArea>(), [&](const Ref<TouchArea>& area) {
          return area->IsActiveAndEnabled() && ScreenProbe::OnScreen(area->WorldBounds()).Contains(point);
        });
      };
      if (!std::ranges::any_of(m_Probe.Tappables(), isUnder)) {
        m_Defects.push_back(hand->node()->Path() + " points where a tap reaches nothing");
      }
    }
  }

  // Where a picture is drawn, as far as its clip lets it show: empty for one that lets a text behind it read, as a
  // dimming does.
  static Rect OpaqueOnScreen(const DrawOrder::Entry& entry) {
    constexpr float kMostSeeThrough = 0.75f;
    Rect world;
    if (const auto* image = dynamic_cast<const Image*>(entry.drawable)) {
      if (image->color.a < kMostSeeThrough || !image->IsEnabled()) return {};
      world = entry.node->WorldRect();
    } else if (const auto* sprite = dynamic_cast<const SpriteRenderer*>(entry.drawable)) {
      if (sprite->color.a < kMostSeeThrough || !sprite->IsEnabled()) return {};
      world = sprite->Bounds();
    } else {
      return {};
    }
    if (entry.alpha < kMostSeeThrough) return {};
    const Rect shown = world.Intersection(entry.clip);
    return shown.IsEmpty() ? Rect() : ScreenProbe::OnScreen(shown);
  }

  // Nothing from behind may be drawn over the title of the popup on top: not the tutorial's words, nor a counter.
  void InspectTopTitle() {
    const std::vector<Ref<Node>> screens = m_Probe.OpenScreens();
    const auto top = std::find_if(screens.rbegin(), screens.rend(),
                                  [](const Ref<Node>& screen) { return screen->Name().starts_with("Pop_"); });
    if (top == screens.rend()) return;
    const Ref<Node> plate = FindChild(*top, "TitlePlate");
    if (!plate || !m_Probe.IsVisible(plate)) return;
    const Rect title = m_Probe.VisibleRect(plate);
    const int placeOfTitle = m_Order.PlaceOf(plate->GetComponentInChildren<Text>()->node());
    for (const DrawOrder::Entry& entry : m_Order.Entries()) {
      const auto* text = dynamic_cast<const Text*>(entry.drawable);
      if (!text || text->PlainText().empty() || entry.node->IsChildOf(*top) || !m_Probe.IsVisible(entry.node)) continue;
      if (m_Order.PlaceOf(Ref<Node>(entry.node)) < placeOfTitle) continue;
      const Rect over = title.Intersection(m_Probe.VisibleRect(entry.node));
      if (!over.IsEmpty()) Report(*text, "is drawn over the title of " + (*top)->Name() + ": " + text->PlainText());
    }
  }

  // A popup over another shows alone: two titles or two close buttons leave the eye and the finger asking which
  // popup they are in.
  void InspectStackedTitles() {
    std::string framed;
    int count = 0;
    for (const Ref<Node>& screen : m_Probe.OpenScreens()) {
      if (!screen->Name().starts_with("Pop_")) continue;
      const bool showsFrame = std::ranges::any_of(std::array{"TitlePlate", "Close"}, [&](const char* part) {
        const Ref<Node> found = FindChild(screen, part);
        return found && m_Probe.IsVisible(found);
      });
      if (showsFrame) framed += (count++ == 0 ? "" : " and ") + screen->Name();
    }
    if (count > 1) m_Defects.push_back("the titles or close buttons of " + framed + " show at once");
  }

  // Where tap targets of two screens overlap, a finger cannot tell which it will get. The scene lies under the HUD by
  // nature, and there the front one takes the tap.
  void InspectTapTargets() {
    const std::vector<Ref<Node>> targets = m_Probe.Tappables();
    for (size_t i = 0; i < targets.size(); ++i) {
      for (size_t j = i + 1; j < targets.size(); ++j) {
        const Ref<Node> a = targets[i], b = targets[j];
        if (!ScreenOf(a) || !ScreenOf(b) || ScreenOf(a) == ScreenOf(b)) continue;
        if (!m_Probe.VisibleRect(a).Intersection(m_Probe.VisibleRect(b)).IsEmpty()) {
          m_Defects.push_back(a->Path() + " is a tap target overlapping " + b->Path() + " of another screen");
        }
      }
    }
  }

  // A popup's buttons lie on its frame; one that sticks out past the edge means the content has outgrown the frame.
  // The frame's own close button sits on the corner by design.
  void InspectDialogFrames() {
    constexpr float kSlack = 2;
    for (const Ref<Node>& screen : m_Probe.OpenScreens()) {
      if (!screen->Name().starts_with("Pop_")) continue;
      const Ref<Node> plate = FindChild(screen, "TitlePlate");
      if (!plate || !m_Probe.IsVisible(plate)) continue;
      const Ref<Node> frame = plate->Parent();
      Rect inside = ScreenProbe::OnScreen(frame->WorldRect());
      inside = {inside.min - Vector2(kSlack), inside.max + Vector2(kSlack)};
      for (const Ref<Selectable>& control : frame->GetComponentsInChildren<Selectable>()) {
        const Ref<Node> node = control->node();
        const bool isCornerClose = node->Name() == "Close" && node->Parent() == frame;
        if (isCornerClose || node->GetComponentInParent<ScrollView>() || !m_Probe.IsVisible(node)) continue;
        const Rect box = ScreenProbe::OnScreen(node->WorldRect());
        if (!inside.Contains(box.min) || !inside.Contains(box.max)) Report(*control, "sticks out of its popup's frame");
      }
    }
  }

  static Ref<Node> FindChild(const Ref<Node>& root, const std::string& name) {
    for (const Ref<Node>& child : root->Children()) {
      if (child->Name() == name) return child;
      if (const Ref<Node> found = FindChild(child, name)) return found;
    }
    return nullptr;
  }

  void Report(const Component& widget, const std::string& defect) {
    m_Defects.push_back(widget.node()->Path() + " " + defect);
  }

  // Lists and scenes reach beyond the screen by nature.
  static bool IsOffScreen(const Component& widget) {
    const Ref<Node> node = widget.node();
    if (node->GetComponentInParent<ScrollView>() || !node->GetComponentInParent<UIMgr>()) return false;
    constexpr float kSlack = 2;
    const Rect box = ScreenProbe::OnScreen(node->WorldRect());
    const Rect screen{Vector2(-kSlack), Host::ScreenSize() + kSlack};
    return !screen.Contains(box.min) || !screen.Contains(box.max);
  }

  // A list cuts what scrolls out of it by nature; elsewhere a text whose lines reach past the clip around it loses
  // letters.
  bool IsClipped(const Text& text) const {
    constexpr float kSlack = 2;
    if (text.node()->GetComponentInParent<ScrollView>()) return false;
    const DrawOrder::Entry* entry = m_Order.EntryOf(text.node());
    if (!entry) return false;
    const Rect lines = ScreenProbe::OnScreen(text.node()->LocalToWorld().Bounds(text.LinesRect()));
    const Rect clip = ScreenProbe::OnScreen(entry->clip);
    const Rect roomy{clip.min - Vector2(kSlack), clip.max + Vector2(kSlack)};
    return !roomy.Contains(lines.min) || !roomy.Contains(lines.max);
  }

  void InspectText(const Text& text) {
    static const std::regex kKeyOrPlaceholder(R"([A-Za-z]\w*_[A-Za-z0-9]|\{\d\}|\[PlayerName\]|<[sS]prite)");
    const std::string shown = text.PlainText();
    if (shown.empty() || !m_Probe.IsVisible(text.node())) return;
    // Developer lists name their table rows by id on purpose; those texts are called "RawId".
    const bool isRawId = text.node()->Name() == "RawId";
    if (!isRawId && std::regex_search(shown, kKeyOrPlaceholder))
      Report(text, "shows a bare key or placeholder: " + shown);
    if (!text.MissingGlyphs().empty()) Report(text, "has no glyph for " + text.MissingGlyphs());
    if (text.Overflows()) Report(text, "overflows with: " + shown);
    if (IsClipped(text)) Report(text, "is cut off by the box around it: " + shown);
    if (IsOffScreen(text)) Report(text, "reaches off the screen with: " + shown);
  }

  void InspectImage(const Image& image) {
    const bool isEmptyIcon = !image.sprite && image.preserveAspect && image.color.a > 0;
    const bool lacksSprite = isEmptyIcon || image.sprite.Name() == kMissingSprite;
    if (lacksSprite && image.IsEnabled() && m_Probe.IsVisible(image.node())) Report(image, "lacks its sprite");
  }

  ScreenProbe m_Probe;
  DrawOrder m_Order;
  std::map<const Picture*, Bitmap> m_Rasters;
  std::vector<std::string> m_Defects;
};

}  // namespace

std::vector<std::string> FindScreenDefects() { return Inspection().Run(); }
