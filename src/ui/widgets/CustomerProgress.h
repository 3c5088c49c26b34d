#pragma once

class MyLineDrawer;

// Shows progress as a line along the first part of a path.
class CustomerProgress : public Component {
  COMPONENT(CustomerProgress, Component, m_value, line, points)

 public:
  // From 0 to 1.
  void SetValue(float newValue);
  float value() const { return m_value; }

  void OnFirstFrame() override { SetValue(m_value); }

 private:
  float m_value = 0;
  Ref<MyLineDrawer> line;
  std::vector<Ref<Node>> points;
};
