#pragma once

class KVImage;
class KVText;

ENUM(ProgressBarDirection, LeftToRight, RightToLeft)

// `<FillBar>`: a progress bar with any text on it. RightToLeft shows what is still missing.
class UIProgressBar : public Component {
  COMPONENT(UIProgressBar, Component, _FillImage, _Text, _Direction)

 public:
  // Writes "cur/max".
  void SetProgress(float cur, float max);
  void SetProgress(float cur, float max, const std::string& text);
  // Fills that fraction, whatever the direction.
  void SetProgress(float progress, const std::string& text);

  Ref<KVImage> _FillImage;
  Ref<KVText> _Text;

 private:
  ProgressBarDirection _Direction = ProgressBarDirection::LeftToRight;
};
