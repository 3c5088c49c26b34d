#pragma once

#include <optional>

#include "core/GameBase.h"
#include "minigames/explore/model/ExploreGridGeneration.h"
#include "minigames/explore/scene/ExploreGrid.h"

class ExploreGridAward;
class ExploreNPCEventCell;
class ExploreNormalGoodsCell;
class ExploreSpotOrServiceCell;
class ExploreTGDebrisCell;
class TAStoreUserDataArgs;
class Window_ExploreGame;

// Builds one explore game in its window, once, at the window's first draw: the grid, the guide, the final award, the
// obstacles, the three stages of awards on the way, and the fog. Afterwards it answers for the grid as a whole.
class ExploreGridController : public GameBase {
  COMPONENT(ExploreGridController, GameBase, m_ExploreGridPre, m_ExploreFragPre, m_ExploreObstacle,
            m_ExploreTGDebrisCellPre, m_ExploreNPCEventCellPre, m_ExploreNormalGoodsCellPre,
            m_ExploreSpotOrServiceCellPre, m_ExploreObstacleTypeL)

 public:
  void OnPauseToggle() override {}

  void Init(const Ref<Window_ExploreGame>& window, const std::vector<std::string>& exploreMapIds);
  void RefreshMapGridUI();
  void RefreshFinalAwardUI();
  void RefreshObstacleUI();
  void RefreshNormalNPC1UI();
  void RefreshNormalAward1UI();
  void RefreshNormalAward2UI();
  void RefreshFragUI();

  int64_t GetPropertyActionValue() const { return m_Generation ? m_Generation->GetPropertyActionValue() : 0; }
  int64_t LowPoolThreshold() const { return m_Generation ? m_Generation->LowPoolThreshold() : 0; }
  std::vector<Ref<ExploreGrid>> GetAroundFourGrid(const Ref<ExploreGrid>& cell) const;
  std::vector<Ref<ExploreGrid>> GetAroundEightGrid(const Ref<ExploreGrid>& cell) const;
  OptionalRef<ExploreGrid> GetGrid(ExploreIndex index) const;
  // The cell that the tutorial sends the guide to first.
  OptionalRef<ExploreGrid> GuideNexitGrid() const;

  // For scripted set-ups.
  void RefreshForceAwardUI(ExploreIndex index, const Shared<ExploreGoodsAward>& row,
                           std::vector<EExploreAwardTag> tags);
  void ForceSpawnAward(ExploreIndex index, const Shared<ExploreGoodsAward>& row, std::vector<EExploreAwardTag> tags) {
    RefreshForceAwardUI(index, row, std::move(tags));
  }
  void ForceSpawnFrag(ETGPropertyType property, int64_t cost, ExploreIndex index);
  void ForceSpawnExpBookInPlayerLeft();

  // Ends the game when nothing is left, or offers more points when nothing left can be paid.
  void CheckGameCanAutoEnd();
  // The final award is taken: every hidden tile shows, and the end test runs.
  void ShowAllGridInfo();

  // The grid as it stands now, as the rules see it.
  ExploreBoard board() const;
  // In creation order.
  const std::vector<Ref<ExploreGrid>>& cells() const { return m_ExploreGridD; }
  const std::vector<Ref<ExploreGrid>>& exploreGridD() const { return m_ExploreGridD; }

  Shared<ExploreMapCfgItem> exploreCfg() const { return m_ExploreCfg; }
  Shared<TAStoreUserDataArgs> taStoreUserData() const { return m_TAStoreUserData; }
  OptionalRef<ExploreSpotOrServiceCell> exploreSpotOrServiceCell;
  int64_t adAddActionCount = 0;
  int64_t entryGameFindRouteCount = 0;
  std::string finalAwardRouteID;

  Ref<ExploreGrid> m_ExploreGridPre;
  Ref<ExploreFrag> m_ExploreFragPre;
  Ref<ExploreObstacle> m_ExploreObstacle;
  Ref<ExploreTGDebrisCell> m_ExploreTGDebrisCellPre;
  Ref<ExploreNPCEventCell> m_ExploreNPCEventCellPre;
  Ref<ExploreNormalGoodsCell> m_ExploreNormalGoodsCellPre;
  Ref<ExploreSpotOrServiceCell> m_ExploreSpotOrServiceCellPre;
  std::vector<ExploreObstacleTypeInfo> m_ExploreObstacleTypeL;

 private:
  void RefreshNormalAwardUI(EExploreAwardTag tag);
  // Makes the views of the awards that the rules have placed since.
  void ShowNewAwards();
  Ref<ExploreGridAward> SpawnExploreGridAward(const ExploreAwardInfo& info);
  Ref<ExploreSpotOrServiceCell> CreateSpotOrServiceCell(const ExploreAwardInfo& info);
  Ref<ExploreFrag> SpawnFrag(const Ref<ExploreGrid>& cell, ETGPropertyType property, int64_t cost);
  Shared<NPCEventCfgsItem> TutorialEvent() const;
  // The cell, or none with an error line that names the index in `failure`.
  OptionalRef<ExploreGrid> GetGridToForce(ExploreIndex index, const std::string& failure) const;

  Ref<Window_ExploreGame> m_Window;
  Shared<ExploreMapCfgItem> m_ExploreCfg;
  Shared<TAStoreUserDataArgs> m_TAStoreUserData;
  std::optional<ExploreGridGeneration> m_Generation;
  // The cells in creation order; GetGrid finds one by its index.
  std::vector<Ref<ExploreGrid>> m_ExploreGridD;
};
