// The developer panel. Its popups list raw table ids on purpose, which the gallery takes for bare keys, so the
// play script dev-panel.play takes their pictures instead.

#include "devtools/DevGUI.h"
#include "drive/gallery/Gallery.h"

namespace {

const GalleryEntry kPanel("DevPanel", [](Driver& driver) {
  Develope::DevGUIRenderer::SetPannel(Develope::DevGUIRenderer::root);
  Develope::DevGUIRenderer::ToggleVisible(true);
  driver.Step(2);
});

}  // namespace
