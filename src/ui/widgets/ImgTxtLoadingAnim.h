#pragma once

class CustomImageText;
class KVText;

// Steps through status texts, such as a loading message with ever more dots.
class ImgTxtLoadingAnim : public Component {
  COMPONENT(ImgTxtLoadingAnim, Component, enableStart, intv, status, suffix, customImageText, cusKVText)

 public:
  void StartAnim();
  void StopAnim() { m_Cycle.Stop(); }
  bool isPlay() const { return m_Cycle.IsRunning(); }
  // Both start the cycle anew.
  void SetStatusMsg(std::vector<std::string> keys);
  void SetSuffixMsg(std::vector<std::string> texts);
  std::string GetSuffix(int index) const;

  void OnEnabled() override;
  void OnDisabled() override { StopAnim(); }

 private:
  Routine Cycle();
  void Show(const std::string& text);

  bool enableStart = true;
  float intv = 0.5f;
  std::vector<std::string> status, suffix;
  OptionalRef<CustomImageText> customImageText;
  OptionalRef<KVText> cusKVText;
  RoutineHandle m_Cycle;
};
