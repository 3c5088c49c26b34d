#pragma once

#include "engine/ui/Image.h"

// The image of the game's templates: `<Image>` and `<Icon>`.
class KVImage : public Image {
  COMPONENT(KVImage, Image)
};

// Draws nothing, but catches taps.
class KVImageBox : public Graphic {
  COMPONENT(KVImageBox, Graphic)
};

// An image cut to a disc as wide as its rectangle, grey where it is not yet filled.
class KVCircleImage : public Image {
  COMPONENT(KVCircleImage, Image, segements, showPercent, accurateRaycast)

 public:
  static constexpr Color GRAY_COLOR = Color::FromBytes(60, 60, 60);

  bool BuildMesh(Mesh& mesh) const override;
  bool AcceptsHit(Vector2 localPoint) const override;

  int segements = 50;
  float showPercent = 1;
  bool accurateRaycast = false;

 private:
  Color GetOriginColor() const;
};

// Answers which graphic of its own canvas lies on top at a screen position.
class KVGraphicRaycaster : public Component {
  COMPONENT(KVGraphicRaycaster, Component)

 public:
  Ref<Node> Raycast(Vector2 screenPosition) const;
};
