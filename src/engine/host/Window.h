#pragma once

#include <string>
#include <vector>

#include "engine/render/raster/Bitmap.h"

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Window;

// The desktop window. The picture is drawn on the CPU at the window's real pixel size and keeps its shape, with bars
// at the sides where needed.
class Window {
 public:
  // Throws std::runtime_error with a sentence for the player when it cannot be opened.
  explicit Window(const std::string& title);
  // Exactly so many pixels, where the display has room: for measuring.
  Window(const std::string& title, int width, int height);
  ~Window();
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  void DrawScene();
  // Shows a picture of the size that the window draws at; of what it showed before, only `changed` is replaced.
  void Present(const Bitmap& picture, const std::vector<PixelRect>& changed);
  void Present(const Bitmap& picture) { Present(picture, {picture.Bounds()}); }
  // The size of the picture that DrawScene draws, in pixels.
  PixelRect Area() const;
  // Makes the window so many pixels large, where the display has room.
  void SetPixelSize(int width, int height);
  void ShowError(const std::string& message);

  // From the points that the desktop reports to the game's screen units.
  Affine PointsToScreen() const;

 private:
  void Open(const std::string& title, int width, int height);
  void Close();

  void PresentOnSurface(const Bitmap& picture, const std::vector<PixelRect>& changed);

  SDL_Window* m_Window = nullptr;
  // Without a graphics device the picture goes straight to the window's own pixels, and there is no renderer.
  SDL_Renderer* m_Renderer = nullptr;
  SDL_Texture* m_Texture = nullptr;
  int m_TextureWidth = 0, m_TextureHeight = 0;
  Bitmap m_Picture;
  std::vector<PixelRect> m_Changed;
  bool m_SurfaceShown = false;  // Whether the window's pixels hold the last picture, bars included.
};
