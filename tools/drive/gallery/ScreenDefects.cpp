#include <regex>

#include "drive/ScreenProbe.h"
#include "drive/gallery/Gallery.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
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
    return m_Defects;
  }

 private:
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

  void InspectText(const Text& text) {
    static const std::regex kKeyOrPlaceholder(R"([A-Za-z]\w*_[A-Za-z0-9]|\{\d\}|\[PlayerName\]|<[sS]prite)");
    const std::string shown = text.PlainText();
    if (shown.empty() || !m_Probe.IsVisible(text.node())) return;
    if (std::regex_search(shown, kKeyOrPlaceholder)) Report(text, "shows a bare key or placeholder: " + shown);
    if (!text.MissingGlyphs().empty()) Report(text, "has no glyph for " + text.MissingGlyphs());
    if (text.Overflows()) Report(text, "overflows with: " + shown);
    if (IsOffScreen(text)) Report(text, "reaches off the screen with: " + shown);
  }

  void InspectImage(const Image& image) {
    const bool isEmptyIcon = !image.sprite && image.preserveAspect && image.color.a > 0;
    const bool lacksSprite = isEmptyIcon || image.sprite.Name() == kMissingSprite;
    if (lacksSprite && image.IsEnabled() && m_Probe.IsVisible(image.node())) Report(image, "lacks its sprite");
  }

  ScreenProbe m_Probe;
  std::vector<std::string> m_Defects;
};

}  // namespace

std::vector<std::string> FindScreenDefects() { return Inspection().Run(); }
