/*
 * Times two kinds of plain work as yardsticks: a crowd that walks a walled grid, and the blending
 * of given pictures onto a bitmap. The crowd's walls, paths and goals all come from one seeded
 * generator, so the order of its draws decides the whole run. Each measurement collects one time
 * per frame and hands the list to the same summary. Setting up the crowd and sorting the blends
 * into bands happen before the clock starts.
 */
#include "drive/bench/BareLoop.h"

#include <algorithm>
#include <cstdint>
#include <numeric>
#include <queue>

#include "drive/bench/Benchmark.h"
#include "engine/host/Window.h"
#include "engine/render/raster/PixelWorkers.h"

namespace {

// The grid is square, so this one number bounds both x and y and is the row stride of every cell
// index.
constexpr int kGridSize = 96;
constexpr float kCellsPerFrame = 0.05f;
constexpr uint32_t kWallEvery = 7;
constexpr int kBandRows = 16;
constexpr Pixel kGrey = 0xff808080;

// Chance of its own, so that the game's stays untouched.
class Dice {
 public:
  // The same seed gives the same sequence, and so the same grid and the same walks.
  explicit Dice(uint64_t seed) : m_State(seed) {}
  uint32_t Next() {
    m_State = m_State * 6364136223846793005ull + 1442695040888963407ull;
    // Keeps the top 31 bits, because the low bits of a generator that wraps at a power of two
    // repeat after short periods.
    return static_cast<uint32_t>(m_State >> 33);
  }
  // The limit must be above zero, as it is the divisor; the result runs from 0 to limit - 1.
  int Below(int limit) { return static_cast<int>(Next() % static_cast<uint32_t>(limit)); }

 private:
  uint64_t m_State;
};

struct Cell {
  int x = 0, y = 0;
};

class Grid {
 public:
  // Walls stand only in rows 1, 5, 9 and so on up to 93, where about six cells in seven are
  // blocked. The rows between stay open, so a path has to look for the gaps.
  explicit Grid(Dice& dice) : m_Walls(kGridSize * kGridSize) {
    for (int y = 1; y < kGridSize - 1; y += 4) {
      for (int x = 0; x < kGridSize; ++x) m_Walls[Index({x, y})] = dice.Next() % kWallEvery != 0;
    }
  }

  bool IsFree(Cell cell) const {
    // The bounds come first, since Index would turn a cell outside the grid into another cell's
    // number or one past the end.
    return cell.x >= 0 && cell.y >= 0 && cell.x < kGridSize && cell.y < kGridSize && !m_Walls[Index(cell)];
  }
  static int Index(Cell cell) { return cell.y * kGridSize + cell.x; }

  // A* with four neighbours; empty when the goal cannot be reached.
  std::vector<Cell> Path(Cell from, Cell to) {
    m_Cost.assign(m_Walls.size(), INT32_MAX);
    m_From.assign(m_Walls.size(), -1);
    // The distance without walls never exceeds the real one, so the first time the goal is taken
    // from the queue its cost is the lowest.
    const auto guess = [&](Cell cell) { return std::abs(cell.x - to.x) + std::abs(cell.y - to.y); };
    using Open = std::pair<int, int>;  // Estimate, then cell.
    std::priority_queue<Open, std::vector<Open>, std::greater<>> open;
    m_Cost[Index(from)] = 0;
    open.push({guess(from), Index(from)});
    while (!open.empty()) {
      // A cell may be queued more than once, as entries are not updated in place. An outdated one
      // does no harm: its neighbours already have costs as low as it could offer.
      const int at = open.top().second;
      open.pop();
      if (at == Index(to)) break;
      const Cell cell{at % kGridSize, at / kGridSize};
      for (const Cell step : {Cell{1, 0}, Cell{-1, 0}, Cell{0, 1}, Cell{0, -1}}) {
        const Cell next{cell.x + step.x, cell.y + step.y};
        if (!IsFree(next) || m_Cost[at] + 1 >= m_Cost[Index(next)]) continue;
        m_Cost[Index(next)] = m_Cost[at] + 1;
        m_From[Index(next)] = at;
        open.push({m_Cost[Index(next)] + guess(next), Index(next)});
      }
    }
    std::vector<Cell> path;
    // The start has no predecessor either, so the second test tells a goal equal to the start, a
    // path of one cell, from one that was not reached.
    if (m_From[Index(to)] < 0 && Index(to) != Index(from)) return path;
    // Follows the predecessors back from the goal and stops after the start, whose entry stays -1
    // because no step can beat its cost of 0.
    for (int at = Index(to); at >= 0; at = m_From[at]) path.push_back({at % kGridSize, at / kGridSize});
    std::ranges::reverse(path);
    return path;
  }

 private:
  std::vector<bool> m_Walls;
  std::vector<int> m_Cost, m_From;
};

struct Agent {
  std::vector<Cell> path;
  float along = 0;  // In cells from the start of the path.
  Vector2 position{};
  float depth = 0;
};

// Catmull-Rom through the cells of the path, so that corners are rounded.
Vector2 OnCurve(const std::vector<Cell>& path, float along) {
  const int last = static_cast<int>(path.size()) - 1;
  // The path must not be empty. With five cells and along at 2.25, i is 2 and t is 0.25, and the
  // curve runs from cell 2 to cell 3 with cells 1 and 4 shaping it.
  const int i = std::clamp(static_cast<int>(along), 0, last);
  const float t = along - i;
  const auto at = [&](int k) {
    // Past either end the end cell is repeated, so the first and last stretches need no case of
    // their own.
    const Cell& cell = path[std::clamp(k, 0, last)];
    return Vector2(cell.x, cell.y);
  };
  const Vector2 p0 = at(i - 1), p1 = at(i), p2 = at(i + 1), p3 = at(i + 2);
  return 0.5f * (2.0f * p1 + (p2 - p0) * t + (2.0f * p0 - 5.0f * p1 + 4.0f * p2 - p3) * t * t +
                 (3.0f * p1 - p0 - 3.0f * p2 + p3) * t * t * t);
}

// Ends because the rows without walls always offer free cells. The braces fix the order of the two
// draws, x before y, which keeps a seed's run repeatable.
Cell RandomFreeCell(const Grid& grid, Dice& dice) {
  while (true) {
    const Cell cell{dice.Below(kGridSize), dice.Below(kGridSize)};
    if (grid.IsFree(cell)) return cell;
  }
}

// Takes its own copy, since it sorts it. No times give all zeros.
BareLoop::Times Summarise(std::vector<double> times) {
  BareLoop::Times summary;
  if (times.empty()) return summary;
  summary.mean = std::reduce(times.begin(), times.end()) / static_cast<double>(times.size());
  std::ranges::sort(times);
  // Of 200 times this is index 198, the second longest; with 100 or fewer it is the longest
  // itself.
  summary.p99 = times.at(times.size() * 99 / 100);
  summary.worst = times.back();
  return summary;
}

}  // namespace

BareLoop::Times BareLoop::Logic(int agents, int frames) {
  Dice dice(static_cast<uint64_t>(agents));
  Grid grid(dice);
  std::vector<Agent> crowd(agents);
  // Each starts somewhere along a path of its own, so that the searches spread over the frames as in the game.
  for (Agent& agent : crowd) {
    const Cell start = RandomFreeCell(grid, dice);
    agent.path = grid.Path(start, RandomFreeCell(grid, dice));
    // An agent that cannot reach its goal stands on its start, because OnCurve needs at least one
    // cell.
    if (agent.path.empty()) agent.path = {start};
    agent.along = static_cast<float>(dice.Below(static_cast<int>(agent.path.size())));
  }
  std::vector<int> order(agents);
  std::vector<double> times;
  float checksum = 0;
  for (int frame = 0; frame < frames; ++frame) {
    times.push_back(Benchmark::MillisecondsOf([&] {
      for (Agent& agent : crowd) {
        agent.along += kCellsPerFrame;
        // On the last cell the next search starts from there, so the agent does not jump. A path
        // of one cell meets this at once and draws a new goal in the next frame.
        if (agent.along >= static_cast<float>(agent.path.size()) - 1) {
          const Cell from = agent.path.back();
          agent.path = grid.Path(from, RandomFreeCell(grid, dice));
          if (agent.path.empty()) agent.path = {from};
          agent.along = 0;
        }
        agent.position = OnCurve(agent.path, agent.along);
        agent.depth = -agent.position.y;
      }
      // The order is reset each frame, so the sort does not profit from the previous result, and
      // agents of equal depth stay in index order.
      std::iota(order.begin(), order.end(), 0);
      std::ranges::stable_sort(order, {}, [&](int i) { return crowd[i].depth; });
      checksum += crowd[order.front()].position.x;
    }));
  }
  if (checksum < 0) LogInfo("the bare loop wandered off the grid");  // Keeps the work from being optimised away.
  return Summarise(std::move(times));
}

BareLoop::Times BareLoop::Draw(const std::vector<Compositor::BlendCopy>& blends, Bitmap& target, Window* window,
                               int frames) {
  std::vector<double> times;
  double processor = 0;
  for (int frame = 0; frame < frames; ++frame) {
    // Clearing, blending and presenting all count towards the frame's time.
    const Benchmark::Spent spent = Benchmark::SpentOn([&] {
      target.Fill(kGrey);
      Compositor compositor(target);
      for (const Compositor::BlendCopy& blend : blends) compositor.Copy(blend.pixels, blend.left, blend.top);
      if (window) window->Present(target);
    });
    times.push_back(spent.wall);
    processor += spent.processor;
  }
  BareLoop::Times summary = Summarise(std::move(times));
  summary.processor = frames > 0 ? processor / frames : 0;
  return summary;
}

BareLoop::Times BareLoop::DrawAreas(const std::vector<Compositor::BlendCopy>& blends, Bitmap& target, Window* window,
                                    const std::vector<FrameAreas>& areas, int frames) {
  // Each band of rows knows, in order, the blends that reach into it, so that a band looks at no other.
  std::vector<std::vector<const Compositor::BlendCopy*>> byBand((target.Height() + kBandRows - 1) / kBandRows);
  for (const Compositor::BlendCopy& blend : blends) {
    // Cut to the target's rows, so that a blend partly above or below it gets no band outside the
    // list. One with top 20 and height 30 ends at row 50 and enters bands 1, 2 and 3.
    const int top = std::max(0, blend.top), bottom = std::min(target.Height(), blend.top + blend.pixels.Height());
    for (int band = top / kBandRows; band * kBandRows < bottom; ++band) byBand[band].push_back(&blend);
  }
  std::vector<double> times;
  double processor = 0;
  std::vector<PixelRect> bands;
  // Without areas no frame runs, which also keeps the remainder below from dividing by zero.
  for (int frame = 0; frame < frames && !areas.empty(); ++frame) {
    const FrameAreas& these = areas[frame % areas.size()];
    const Benchmark::Spent spent = Benchmark::SpentOn([&] {
      bands.clear();
      for (const PixelRect& area : these.drawn) {
        // Cuts at multiples of 16, not every 16 rows from the area's top: rows 10 to 40 become
        // 10-16, 16-32 and 32-40. Each piece thus lies in one band, and that band's list holds all
        // the blends it needs.
        for (int top = area.top; top < area.bottom; top = (top / kBandRows + 1) * kBandRows) {
          bands.push_back({area.left, top, area.right, std::min(area.bottom, (top / kBandRows + 1) * kBandRows)});
        }
      }
      PixelWorkers::ShareWide(static_cast<int>(bands.size()), [&](int i) {
        const PixelRect& band = bands[i];
        target.FillArea(band, kGrey);
        Compositor compositor(target);
        // The clip keeps a blend that reaches into several bands from being drawn outside this
        // piece.
        compositor.SetClip(band);
        for (const Compositor::BlendCopy* blend : byBand[band.top / kBandRows]) {
          compositor.Copy(blend->pixels, blend->left, blend->top);
        }
      });
      if (window && !these.presented.empty()) window->Present(target, these.presented);
    });
    times.push_back(spent.wall);
    processor += spent.processor;
  }
  BareLoop::Times summary = Summarise(std::move(times));
  summary.processor = frames > 0 ? processor / frames : 0;
  return summary;
}
