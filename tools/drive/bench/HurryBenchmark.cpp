// What a hall frame costs with Hurry held: under the screen's effects, and the same hold without them.

#include <algorithm>
#include <numeric>
#include <optional>

#include "data/GameDataMgr.h"
#include "drive/AdvancedGame.h"
#include "drive/NewGame.h"
#include "drive/bench/Benchmark.h"
#include "engine/input/Input.h"
#include "hall/hud/FBtn_Speed.h"
#include "hall/model/HallTuning.h"
#include "hall/model/ViewHallUserData.h"
#include "ui/scene/BaseSceneNode.h"
#include "ui/screens/PopMgr.h"

namespace {

constexpr int kHurryWarmUpFrames = 30 * 60, kHurryFrames = 10 * 60, kHurryFirstFrames = 10, kHurryBareFrames = 60;
constexpr int kHurryQuickFrames = 5;
constexpr int kHurryWidth = 540, kHurryHeight = 960;

double MeanOf(const std::vector<double>& times) { return std::reduce(times.begin(), times.end()) / times.size(); }

double Percentile99Of(std::vector<double> times) {
  std::ranges::sort(times);
  return times.at(times.size() * 99 / 100);
}

// Holds Hurry with its power full for the frames measured, each frame timed whole: the update, drawing and
// presenting, by the wall clock and in processor time; the last frame of the hold is kept as a picture of that name.
// Gives how long the first frame of the hold took by the wall clock.
double ReportHold(Driver& driver, bool quick, const std::string& name) {
  GameDataMgr::_ViewHallUserData()->SetSpeedPower(static_cast<float>(Tuning<HallTuning>()->HallSpeedMax));
  const Vector2 button = driver.Reach("FBtn_Speed");
  Input::FeedPress(button);
  std::vector<double> wall, processor;
  std::optional<double> first;
  bool timing = false;
  const Benchmark::DrawFigures drawn = Benchmark::MeasureDrawing(
      driver, kHurryWidth, kHurryHeight,
      [&](int frames, const std::function<void()>& frame) {
        for (int i = 0; i < frames; ++i) {
          PopMgr::Instance()->CloseAll();
          const Benchmark::Spent spent = Benchmark::SpentOn(frame);
          if (!first) first = spent.wall;
          if (timing) {
            wall.push_back(spent.wall);
            processor.push_back(spent.processor);
          }
        }
        timing = true;  // After the first frames, when nothing was rasterised yet.
      },
      quick ? 1 : kHurryFirstFrames, quick ? kHurryQuickFrames : kHurryFrames,
      quick ? kHurryQuickFrames : kHurryBareFrames);
  if (!quick) driver.Shot("bench-" + name);
  Input::FeedRelease(button);
  driver.Step();
  Benchmark::Report(name + "_frame_ms", MeanOf(wall));
  Benchmark::Report(name + "_frame_p99_ms", Percentile99Of(wall));
  Benchmark::Report(name + "_frame_cpu_ms", MeanOf(processor));
  Benchmark::Report(name + "_draw_ms", MeanOf(drawn.whole));
  Benchmark::Report(name + "_draw_cpu_ms", MeanOf(drawn.processor));
  return first.value_or(0);
}

}  // namespace

// The agency of the end of the game in its hall, Hurry held first with the effects switched off, then as the game
// holds it.
void Benchmark::Hurry(Driver& driver, bool quick) {
  StartAdvancedGame(driver);
  SkipIntroductions();
  BaseSceneNode::FocusView(EGameView::View_Hall);
  driver.Step(quick ? kHurryQuickFrames : kHurryWarmUpFrames);
  GameAccelScreenFXAsset& effects = FBtn_Speed::Instance()->screenFXAsset;
  const GameAccelScreenFXAsset asHeld = effects;
  effects.m_FlashWhiteFX.m_IsEnable = effects.m_DistortionFX.m_IsEnable = false;
  ReportHold(driver, quick, "hurry_plain");
  effects = asHeld;
  // The hold without the effects has drawn the hall once already: what the first frame under them costs more is
  // their setting up.
  Benchmark::Report("hurry_first_frame_ms", ReportHold(driver, quick, "hurry"));
}
