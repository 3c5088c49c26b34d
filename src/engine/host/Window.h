#pragma once

#include <string>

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
  ~Window();
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  void DrawScene();
  void ShowError(const std::string& message);

  // From the points that the desktop reports to the game's screen units.
  Affine PointsToScreen() const;

 private:
  void Close();

  SDL_Window* m_Window = nullptr;
  SDL_Renderer* m_Renderer = nullptr;
  SDL_Texture* m_Texture = nullptr;
  Bitmap m_Picture;
};
