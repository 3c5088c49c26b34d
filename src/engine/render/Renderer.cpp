#include "engine/render/Renderer.h"

#include <limits>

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

// What a target was last drawn with.
struct LastPicture {
  const Bitmap* target = nullptr;
  int width = 0, height = 0;
  Pixel background = 0;
  uint64_t fingerprint = 0;
  bool operator==(const LastPicture&) const = default;
};

constexpr uint64_t kEmptyFingerprint = 0xcbf29ce484222325;
LastPicture s_Last;
bool s_StoodStill = false;  // Whether the last moving picture came out as the one before.

}  // namespace

bool Renderer::Draw(Bitmap& target, Purpose purpose) {
  const Ref<Camera> camera = Camera::Main();
  const Pixel background = ToPixel((camera ? camera->backgroundColor : Camera::kDefaultBackground).WithAlpha(1));

  // One scale for both axes, though the target's shape is rounded to whole pixels.
  const float pixelsPerUnit = std::max(target.Width() / Host::kScreenWidth, target.Height() / Host::kScreenHeight);
  const Affine screenToPixels = Affine::From(Vector2(0, target.Height()), 0, {pixelsPerUnit, -pixelsPerUnit});
  const Affine worldToPixels = screenToPixels * Camera::ScreenToWorldTransform().Inverse();

  struct Placed {
    Drawable* drawable;
    Painter::Placement placement;
  };
  static std::vector<Placed> placed;
  placed.clear();
  const bool streaks = camera && camera->speedEffect > 0;
  size_t streaksAt = std::numeric_limits<size_t>::max();
  {
    const DrawOrder order;
    for (const DrawOrder::Entry& entry : order.Entries()) {
      if (streaks && entry.node == camera->speedEffectBeneath.Get()) streaksAt = std::min(streaksAt, placed.size());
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
      placed.push_back({drawable, {toPixels, ToPixels(worldToPixels.Bounds(entry.clip)), entry.alpha, resizing}});
    }
  }

  // A moving picture that would come out as the last one of this target is left as it is. After a change another is
  // likely, so the picture is summed up while it is drawn; after a still one, it is summed up first.
  const bool compares = purpose == Purpose::Moving && !streaks;
  LastPicture picture{&target, target.Width(), target.Height(), background, kEmptyFingerprint};
  // Only an uncompared picture has streaks, so only a painter that draws meets them.
  const auto drawAll = [&](Painter& painter) {
    for (size_t i = 0; i < placed.size(); ++i) {
      if (streaks && i == streaksAt) DrawSpeedEffect(target, camera->speedEffect);
      painter.Place(placed[i].placement);
      Guarded("drawing", [&] { placed[i].drawable->Draw(painter); });
    }
    if (streaks && streaksAt >= placed.size()) DrawSpeedEffect(target, camera->speedEffect);
  };
  bool changed = true;
  if (compares && s_StoodStill && s_Last.target == &target) {
    Painter noting(target, picture.fingerprint, false);
    drawAll(noting);
    if (picture == s_Last) return false;
    s_StoodStill = false;
    target.Fill(background);
    Painter painter(target);
    drawAll(painter);
  } else if (compares) {
    target.Fill(background);
    Painter painter(target, picture.fingerprint, true);
    drawAll(painter);
    changed = !(picture == s_Last);
    s_StoodStill = !changed;
  } else {
    target.Fill(background);
    Painter painter(target);
    drawAll(painter);
    picture = {};
  }
  if (compares || s_Last.target == &target) s_Last = picture;
  RasterCache::Shared().EndFrame();
  return changed;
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
