#pragma once

class SpriteRenderer;

// A ring in the scene that fills by whole degrees.
class SpriteCircleProgressBar : public Component {
  COMPONENT(SpriteCircleProgressBar, Component, circleSpr)

 public:
  float Value() const { return _value; }
  // From 0 to 1.
  void SetValue(float value);
  Color color() const;
  void SetColor(Color color);

 private:
  Ref<SpriteRenderer> circleSpr;
  float _value = 0;
};
