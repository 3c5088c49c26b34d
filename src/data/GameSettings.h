#pragma once

#include "data/BaseCfgs.h"
#include "data/GameSettingsItem.h"

// The table of one row that holds the tuning values, read from {"data": {...}}, with the developer panel's overrides.
class GameSettings : public TableBase {
 public:
  int64_t GetSignQuesProb() const { return data->SignQuesProb + m_ExtraSignQuesProb; }
  void SetExtraSignQuesProb(int64_t value) { m_ExtraSignQuesProb = value; }

  // The zooms of the world map.
  float wmMaxScale() const { return Zoom(data->WMMaxScale, m_DevWMMaxScale); }
  float wmMinScale() const { return Zoom(data->WMMinScale, m_DevWMMinScale); }
  float wmDefaultScale() const { return Zoom(data->WMDefaultScale, m_DevWMDefaultScale); }
  float wmTAStoreShowDetailScale() const { return Zoom(data->WMTAStoreShowDetailScale, m_DevWMTAStoreShowDetailScale); }
  float wmShowServiceScale() const { return Zoom(data->WMShowServiceScale, m_DevWMShowServiceScale); }
  float wmShowTGHeadScale() const { return Zoom(data->WMShowTGHeadScale, m_DevWMShowTGHeadScale); }
  float wmFocusServiceScale() const { return Zoom(data->WMFocusServiceScale, m_DevWMFocusServiceScale); }
  float wmFocusTAStoreScale() const { return Zoom(data->WMFocusTAStoreScale, m_DevWMFocusTAStoreScale); }

  Value Contents() override;

  Shared<GameSettingsItem> data;

  int64_t m_ExtraSignQuesProb = 0;
  bool m_IsDevWMConstrain = false;  // The zooms below replace the file's.
  float m_DevWMMaxScale = 1;
  float m_DevWMMinScale = 1;
  float m_DevWMDefaultScale = 1;
  float m_DevWMTAStoreShowDetailScale = 1;
  float m_DevWMShowServiceScale = 1;
  float m_DevWMShowTGHeadScale = 1;
  float m_DevWMFocusServiceScale = 1;
  float m_DevWMFocusTAStoreScale = 1;

 private:
  bool ReadRows(const std::string& text, const std::string& fileName) override;
  bool HasRows() const override { return data != nullptr; }
  void GenericDicFromDeserializedList() override {}
  float Zoom(const std::string& tuned, float developer) const;
};

// The tuning values in short: the row's own, `Tuning()->LoadTips`, and a feature's part, `Tuning<HallTuning>()`.
Shared<const GameSettingsItem> Tuning();
template <class Part>
Shared<const Part> Tuning() {
  return std::shared_ptr<const Part>(Tuning()->Get<Part>());
}

DECLARE_TABLE(GameSettings)
