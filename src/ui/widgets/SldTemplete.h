#pragma once

class KVText;
class Slider;

// `<ValueBar>`: a progress bar that writes its value as a percentage, as "3/10" or as a duration.
class SldTemplete : public Component {
  COMPONENT(SldTemplete, Component, showModle, progressSld, progressTxt)

 public:
  NESTED_ENUM(ESldShowModle, None, PercentRation, RealData, Timer1)

  void SetProgressValue(float current, float total);
  void SetSldShowModle(ESldShowModle mode);
  float progress() const { return totalValue != 0 ? curValue / totalValue : 0; }

  Ref<Slider> progressSld;
  Ref<KVText> progressTxt;

 private:
  void Draw();
  std::string ValueText() const;

  ESldShowModle showModle = ESldShowModle::None;
  float curValue = 0, totalValue = 0;
};
