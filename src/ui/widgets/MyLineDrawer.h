#pragma once

#include "engine/ui/Image.h"

// A thick line with round joints and ends, through points in its node's coordinates.
class MyLineDrawer : public Image {
  COMPONENT(MyLineDrawer, Image, pointer, radio, headPointCount)

 public:
  void SetPointer(std::vector<Vector2> points) { pointer = std::move(points); }
  void AddPointer(Vector2 point) { pointer.push_back(point); }
  Vector3 LastPoint() const { return Vector3(pointer.empty() ? Vector2(0) : pointer.back(), 0); }
  // Counter-clockwise.
  static Vector2 RotateVector2(float degrees, Vector2 point, Vector2 origin);

  bool BuildMesh(Mesh& mesh) const override;

  std::vector<Vector2> pointer;
  float radio = 30;        // Half the width.
  int headPointCount = 7;  // The corners of a round end, up to 179.

 private:
  void AddSegment(Mesh& mesh, Vector2 start, Vector2 end) const;
  void AddCap(Mesh& mesh, Vector2 center, Vector2 from, Vector2 to) const;
};
