#pragma once

#include "data/player/TravelScoreGain.h"
#include "ui/hud/FuncButton.h"

class Slider;

// The agency's level, with a bar for each of the three scores that lead to the next. A tap opens the details.
class FBtn_TravelLv : public FuncButton<FBtn_TravelLv> {
  COMPONENT(FBtn_TravelLv, FuncButton<FBtn_TravelLv>, m_Bars, m_KVImg_LvIcon, m_KVTxt_Lv, m_KVTxt_TravelLvText,
            m_ScorePointPre)

 public:
  // Not the numbering of TravelAgencyLvCfgs::ScoreType.
  enum ScoreType {
    kAgencyScore = TravelScoreGain::kAgency,
    kSpotScore = TravelScoreGain::kSpot,
    kGuideScore = TravelScoreGain::kGuide
  };
  static constexpr float kFlightSeconds = 0.6f;

  // Queues a "+N" text, to be shown when the next score point lands.
  static void AddAScoreChange(int scoreType, int64_t gain);
  static void ClickInvoke();

  // Flies a point of the score's colour from a world position into its bar.
  void FlyScorePoint(int scoreType, Vector3 start, float duration = kFlightSeconds, Action<> endAction = {});
  void PlayPropertyAddTextAnim(int scoreType, int64_t gain);
  void RefreshUI();

  void OnClickButton() override { ClickInvoke(); }
  void OnEnabled() override;
  void OnDisabled() override;

 private:
  struct ScoreChangeInfo {
    int m_ScoreType;
    int64_t m_ChangeValue;
  };
  struct ScoreBar {
    Ref<Slider> slider;  // Its node has the animator that flashes it, and points land there.
    Ref<Node> fullMark;
    Color color;
    std::string gainText;  // A language key.
    FIELDS(slider, fullMark, color, gainText)
  };

  const ScoreBar& BarOf(int scoreType) const;
  void RefreshSlider(int scoreType, int64_t score, int64_t span);
  void OnStoreChanged(const struct OnCommonStringArgs&) { RefreshUI(); }
  void OnPointLanded(int scoreType, const Action<>& endAction);
  Routine StartShowAddValue();

  static inline std::vector<ScoreChangeInfo> m_ScoreChangedQ;

  std::vector<ScoreBar> m_Bars;  // In the order of ScoreType.
  Ref<KVImage> m_KVImg_LvIcon;
  Ref<KVText> m_KVTxt_Lv;
  Ref<KVText> m_KVTxt_TravelLvText;  // On a plate; the plate and the point are hidden, and copied for each use.
  Ref<KVImage> m_ScorePointPre;
  bool m_IsSync = false;
  bool m_IsShowingGains = false;
};
