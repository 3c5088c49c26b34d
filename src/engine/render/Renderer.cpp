#include "engine/render/Renderer.h"

#include "engine/base/Host.h"
#include "engine/base/Logging.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawOrder.h"
#include "engine/render/Painter.h"
#include "engine/render/SpeedEffect.h"
#include "engine/render/raster/RasterCache.h"

namespace {

constexpr float kNoticeableResize = 0.0005f;

PixelRect ToPixels(const Rect& box) {
  return {NearestPixel(box.min.x), NearestPixel(box.min.y), NearestPixel(box.max.x), NearestPixel(box.max.y)};
}

}  // namespace

void Renderer::Draw(Bitmap& target, Purpose purpose) {
  const Ref<Camera> camera = Camera::Main();
  target.Fill(ToPixel((camera ? camera->backgroundColor : Camera::kDefaultBackground).WithAlpha(1)));

  // One scale for both axes, though the target's shape is rounded to whole pixels.
  const float pixelsPerUnit = std::max(target.Width() / Host::kScreenWidth, target.Height() / Host::kScreenHeight);
  const Affine screenToPixels = Affine::From(Vector2(0, target.Height()), 0, {pixelsPerUnit, -pixelsPerUnit});
  const Affine worldToPixels = screenToPixels * Camera::ScreenToWorldTransform().Inverse();

  Painter painter(target);
  const DrawOrder order;
  for (const DrawOrder::Entry& entry : order.Entries()) {
    Drawable* drawable = entry.drawable;
    if (!drawable || entry.alpha <= 0 || entry.clip.IsEmpty()) continue;
    const Affine toPixels =
        worldToPixels * entry.node->LocalToWorld() * Scaling(Vector2(1 / drawable->UnitsPerLocalUnit()));
    if (!IsInvertible(toPixels)) continue;

    bool resizing = false;
    if (purpose == Purpose::Moving) {
      const Vector2 scale = ScaleOf(toPixels);
      const Vector2 last = std::exchange(drawable->m_LastDrawnScale, scale);
      resizing = last != Vector2() && glm::distance(scale, last) > kNoticeableResize * glm::length(scale);
    }
    painter.Place({toPixels, ToPixels(worldToPixels.Bounds(entry.clip)), entry.alpha, resizing});
    Guarded("drawing", [&] { drawable->Draw(painter); });
  }

  if (camera && camera->speedEffect > 0) DrawSpeedEffect(target, camera->speedEffect);
  RasterCache::Shared().EndFrame();
}

Bitmap Renderer::Capture(float scale) {
  Bitmap picture(NearestPixel(Host::kScreenWidth * scale), NearestPixel(Host::kScreenHeight * scale));
  Draw(picture, Purpose::Still);
  return picture;
}

bool Renderer::SaveScreenshot(const std::filesystem::path& file, float scale) {
  std::error_code ignored;  // Writing the file reports it.
  std::filesystem::create_directories(file.parent_path(), ignored);
  return Capture(scale).SavePng(file);
}
