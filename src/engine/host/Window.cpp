/*
 * Opens the SDL window and brings the game's picture to it. Open settles on one of two routes for
 * the window's whole life: a renderer with a streaming texture, or, with no renderer, the window's
 * own surface. DrawScene draws the picture in the size that Area gives, and Present passes on
 * either all of it or only the changed rectangles. FitScreen places the picture for drawing and
 * for the pointer alike, once in pixels and once in the desktop's points.
 */
#include "engine/host/Window.h"

#include <SDL.h>
#include <fmt/format.h>

#include <stdexcept>

#include "engine/base/Host.h"
#include "engine/host/DesktopEvents.h"
#include "engine/render/Renderer.h"
#include "engine/render/raster/PixelWorkers.h"

namespace {

constexpr float kShareOfDisplay = 0.9f;
constexpr float kSmallestScale = 0.3f;
constexpr SDL_Color kBarColor{0x2b, 0x2a, 0x33, 0xff};

// The largest rectangle of the screen's shape in the middle of an area.
SDL_Rect FitScreen(int width, int height) {
  // The smaller ratio lets both sides fit. For a 640 x 1138 screen, an area of 1280 x 1138 gives
  // ratios 2 and 1, so the picture stays 640 x 1138 and starts at x = 320, with equal bars left
  // and right. No side falls below one pixel, even in an empty area.
  const float scale = std::min(width / Host::kScreenWidth, height / Host::kScreenHeight);
  const glm::ivec2 size = glm::max(glm::round(Host::ScreenSize() * scale), 1.0f);
  return {(width - size.x) / 2, (height - size.y) / 2, size.x, size.y};
}

// Without a desktop, SDL falls back on a driver that shows nothing.
bool StartVideo() {
  // SDL's defaults would hold off the screensaver, ask the compositor to step aside and swallow
  // the click that gives the window its focus. The hints have to be set before the video driver
  // starts.
  SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  // A driver named in the environment is taken as it is, even where no desktop is found.
  if (SDL_getenv("SDL_VIDEODRIVER")) return SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
  if (!SDL_getenv("DISPLAY") && !SDL_getenv("WAYLAND_DISPLAY")) return false;
  // SDL tries the list from the left, so X11 is preferred on a Wayland desktop too, and Wayland is
  // used if that fails.
  SDL_SetHint(SDL_HINT_VIDEODRIVER, SDL_getenv("WAYLAND_DISPLAY") ? "x11,wayland" : "x11");
  return SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
}

// Without a graphics device OpenGL is emulated, which costs 100 MB and more time than drawing the game does.
bool LacksGraphicsDevice() {
  // With an error code, a path that cannot be examined counts as absent and does not throw.
  std::error_code ignored;
  for (const char* device : {"/dev/dri", "/dev/nvidiactl", "/dev/dxg"}) {
    if (std::filesystem::exists(device, ignored)) return false;
  }
  return std::string_view(SDL_GetCurrentVideoDriver()) == "x11";
}

// Null where the window's own pixels are drawn into.
SDL_Renderer* CreateRenderer(SDL_Window* window) {
  if (!LacksGraphicsDevice()) {
    if (SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_PRESENTVSYNC)) return renderer;
  }
  // Keeps SDL from putting a renderer of its own behind the window surface. This point is also
  // reached when a device exists but its renderer could not be made; the software renderer is the
  // last resort, when there is no surface either.
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  if (SDL_GetWindowSurface(window)) return nullptr;
  return SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
}

SDL_Rect ToSdl(const PixelRect& rect) { return {rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top}; }

}  // namespace

Window::Window(const std::string& title) {
  if (!StartVideo()) throw std::runtime_error("There is no display to open the game's window on.");
  // The game's own screen size stands in when the display's usable bounds cannot be had.
  SDL_Rect display{0, 0, static_cast<int>(Host::kScreenWidth), static_cast<int>(Host::kScreenHeight)};
  SDL_GetDisplayUsableBounds(0, &display);
  // A usable 1920 x 1040 leaves 1728 x 936 at nine tenths, in which a 640 x 1138 screen becomes
  // about 526 x 936.
  const SDL_Rect size = FitScreen(display.w * kShareOfDisplay, display.h * kShareOfDisplay);
  Open(title, size.w, size.h);
}

Window::Window(const std::string& title, int width, int height) {
  if (!StartVideo()) throw std::runtime_error("There is no display to open the game's window on.");
  Open(title, width, height);
}

void Window::Open(const std::string& title, int width, int height) {
  m_Window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                              SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (m_Window) m_Renderer = CreateRenderer(m_Window);
  // The surface is asked for only when there is no renderer, since SDL does not let one window use
  // both.
  if (!m_Window || (!m_Renderer && !SDL_GetWindowSurface(m_Window))) {
    // Read before Close, whose SDL calls could replace the message. Close has to be called here
    // because a constructor that throws never reaches the destructor.
    const std::string reason = SDL_GetError();
    Close();
    throw std::runtime_error(fmt::format("The game's window cannot be opened: {}.", reason));
  }
  SDL_SetWindowMinimumSize(m_Window, Host::kScreenWidth * kSmallestScale, Host::kScreenHeight * kSmallestScale);
  // On a desktop SDL starts with text input switched on.
  SDL_StopTextInput();
}

Window::~Window() { Close(); }

void Window::Close() {
  if (m_Renderer) SDL_DestroyRenderer(m_Renderer);  // With its texture.
  if (m_Window) SDL_DestroyWindow(m_Window);
  // Balances the SDL_InitSubSystem in StartVideo; SDL counts these calls.
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

PixelRect Window::Area() const {
  int width = 0, height = 0;
  if (m_Renderer) {
    SDL_GetRendererOutputSize(m_Renderer, &width, &height);
  } else {
    SDL_GetWindowSizeInPixels(m_Window, &width, &height);
  }
  const SDL_Rect area = FitScreen(width, height);
  return {area.x, area.y, area.x + area.w, area.y + area.h};
}

void Window::SetPixelSize(int width, int height) {
  int points = 0, pixels = 0, ignored = 0;
  SDL_GetWindowSize(m_Window, &points, &ignored);
  if (m_Renderer) {
    SDL_GetRendererOutputSize(m_Renderer, &pixels, &ignored);
  } else {
    SDL_GetWindowSizeInPixels(m_Window, &pixels, &ignored);
  }
  // SDL sizes windows in points. If 640 points hold 1280 pixels, the ratio is 2, and a request for
  // 1000 pixels becomes 500 points. While either size is unknown, a point counts as one pixel.
  const float pixelsPerPoint = points > 0 && pixels > 0 ? static_cast<float>(pixels) / points : 1;
  SDL_SetWindowSize(m_Window, std::lround(width / pixelsPerPoint), std::lround(height / pixelsPerPoint));
}

void Window::DrawScene() {
  const PixelRect area = Area();
  bool stale = TakeWindowExposure();
  if (area.right - area.left != m_Picture.Width() || area.bottom - area.top != m_Picture.Height()) {
    // The picture follows the window's size, and a new bitmap has nothing on the display yet, so
    // it must be shown whole.
    m_Picture = Bitmap(area.right - area.left, area.bottom - area.top);
    stale = true;
  }
  // Where nothing has changed, the display keeps what it shows.
  const bool changed = Renderer::Draw(m_Picture, Renderer::Purpose::Moving, &m_Changed);
  if (stale) {
    // Makes PresentOnSurface paint the bars again as well, not just the picture.
    m_SurfaceShown = false;
    Present(m_Picture);
  } else if (changed) {
    Present(m_Picture, m_Changed);
  }
}

void Window::Present(const Bitmap& picture, const std::vector<PixelRect>& changed) {
  const PixelRect place = Area();
  const SDL_Rect area = ToSdl(place);
  // A picture made for another size is dropped, because the copies below take the window's size
  // and the picture's to be equal.
  if (area.w != picture.Width() || area.h != picture.Height()) return;
  if (!m_Renderer) return PresentOnSurface(picture, changed);
  // A new texture has undefined content, so all of the picture is uploaded to it, whatever
  // `changed` says.
  const bool fresh = !m_Texture || m_TextureWidth != area.w || m_TextureHeight != area.h;
  if (fresh) {
    if (m_Texture) SDL_DestroyTexture(m_Texture);
    m_Texture = SDL_CreateTexture(m_Renderer, SDL_PIXELFORMAT_RGB888, SDL_TEXTUREACCESS_STREAMING, area.w, area.h);
    m_TextureWidth = area.w;
    m_TextureHeight = area.h;
  }
  const std::vector<PixelRect> everything{picture.Bounds()};
  for (const PixelRect& rect : fresh ? everything : changed) {
    // Clipping keeps the source pointer and the copied size inside the picture.
    const PixelRect part = rect.Intersection(picture.Bounds());
    if (part.IsEmpty()) continue;
    const SDL_Rect to = ToSdl(part);
    SDL_UpdateTexture(m_Texture, &to, picture.Row(part.top) + part.left, area.w * sizeof(Pixel));
  }
  // After a present, SDL leaves the back buffer's content undefined. The bars and the whole
  // texture are therefore drawn each time, even when only a small part was uploaded.
  SDL_SetRenderDrawColor(m_Renderer, kBarColor.r, kBarColor.g, kBarColor.b, kBarColor.a);
  SDL_RenderClear(m_Renderer);
  SDL_RenderCopy(m_Renderer, m_Texture, nullptr, &area);
  SDL_RenderPresent(m_Renderer);
}

// Copies only the changed rows into the window's pixels and hands only those to the display.
void Window::PresentOnSurface(const Bitmap& picture, const std::vector<PixelRect>& changed) {
  // Fetched anew each time, since a resize makes the earlier surface invalid.
  SDL_Surface* surface = SDL_GetWindowSurface(m_Window);
  if (!surface) return;
  const PixelRect place = Area();
  std::vector<PixelRect> parts;
  std::vector<SDL_Rect> shown;
  // Fills two lists in step: parts[i] is in the picture's coordinates, shown[i] is the same
  // rectangle in the window's.
  const auto list = [&](const PixelRect& rect) {
    const PixelRect part = rect.Intersection(picture.Bounds());
    if (part.IsEmpty()) return;
    parts.push_back(part);
    shown.push_back({place.left + part.left, place.top + part.top, part.right - part.left, part.bottom - part.top});
  };
  if (SDL_MUSTLOCK(surface)) SDL_LockSurface(surface);
  // The texture's size stands for the surface's here.
  const bool whole = !m_SurfaceShown || surface->w != m_TextureWidth || surface->h != m_TextureHeight;
  if (whole) {
    m_TextureWidth = surface->w;
    m_TextureHeight = surface->h;
    SDL_FillRect(surface, nullptr, SDL_MapRGB(surface->format, kBarColor.r, kBarColor.g, kBarColor.b));
    list(picture.Bounds());
  } else {
    for (const PixelRect& rect : changed) list(rect);
  }
  // The parts do not overlap, and each is only copied, so the pixel workers share them, as many as the pixels need:
  // a thread copies this many in about a tenth of a millisecond, less than waking it costs.
  constexpr int64_t kPixelsPerThread = 1 << 18;
  int64_t pixels = 0;
  for (const PixelRect& part : parts) pixels += int64_t{part.right - part.left} * (part.bottom - part.top);
  // A full 640 x 1138 picture has 728,320 pixels, which makes 1 + 2 = 3 threads; a change of 100 x
  // 100 stays on one. WideThreads is the upper limit.
  const int threads = static_cast<int>(std::min<int64_t>(PixelWorkers::WideThreads(), 1 + pixels / kPixelsPerThread));
  PixelWorkers::ShareWide(
      static_cast<int>(parts.size()),
      [&](int i) {
        const PixelRect& part = parts[i];
        const SDL_Rect& to = shown[i];
        // The pitch is in bytes and may include padding, so rows are stepped by it and not by the
        // width.
        auto* first =
            static_cast<uint8_t*>(surface->pixels) + to.y * surface->pitch + to.x * surface->format->BytesPerPixel;
        SDL_ConvertPixels(to.w, to.h, SDL_PIXELFORMAT_RGB888, picture.Row(part.top) + part.left,
                          picture.Width() * sizeof(Pixel), surface->format->format, first, surface->pitch);
      },
      threads);
  if (whole) {
    // The bars were filled too, so the display is handed the entire surface. This has to wait
    // until the copying is done, which reads its targets from `shown`.
    shown = {{0, 0, surface->w, surface->h}};
    m_SurfaceShown = true;
  }
  if (SDL_MUSTLOCK(surface)) SDL_UnlockSurface(surface);
  if (!shown.empty()) SDL_UpdateWindowSurfaceRects(m_Window, shown.data(), static_cast<int>(shown.size()));
}

void Window::ShowError(const std::string& message) {
  // The message box may fail as well; the player's message is then not repeated, only SDL's reason
  // is printed.
  if (SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, SDL_GetWindowTitle(m_Window), message.c_str(), m_Window) != 0) {
    fmt::print(stderr, "The message could not be shown in a window: {}\n", SDL_GetError());
  }
}

Affine Window::PointsToScreen() const {
  int width = 0, height = 0;
  SDL_GetWindowSize(m_Window, &width, &height);
  const SDL_Rect area = FitScreen(width, height);
  // Builds the way from screen units to points and inverts it. Points count down from the top and
  // screen units up from the bottom, hence the negative height and the origin at the area's lower
  // edge. In a window of 640 x 1138 points, with a screen of that size, the point (100, 138)
  // becomes (100, 1000).
  return Affine::From(Vector2(area.x, area.y + area.h), 0, Vector2(area.w, -area.h) / Host::ScreenSize()).Inverse();
}
