/*
 * Declares the window that holds the state of one explore game: the guide's three property pools,
 * the configuration of the store and guide, and the goods, services and routes won so far. Other
 * classes work through it: they check and spend the pools, add to the lists, and reach the grid
 * layers, the player and the grid controller by its getters. The lists only have read access from
 * outside, so additions go through the Add methods. The refresh methods are separate from those
 * that change state.
 */
#pragma once

#include "data/goods/GoodsItem.h"
#include "engine/tween/Tween.h"
#include "minigames/explore/model/ExploreBoard.h"
#include "ui/screens/WindowBase.h"

// The references below are declared over types that are only named here, so a source file that
// calls into one of them must include its header itself.
class Animator;
class CustomImageText;
class ExploreFlyActionToUI;
class ExploreGridController;
class ExplorePlayer;
class Grid;
struct RoleCfgsItem;
struct SecondAreaItem;
struct SpotServiceCfgsItem;
struct TAStoreCfgsItem;
struct TGCfgsItem;
struct TGLevelItem;
struct TGRarityCfgsItem;
struct TravelRouteCfgsItem;
struct Window_ExploreGameOpenArgs;

// The fog-grid explore game of one store and one guide. The guide's three property pools pay the fog; what the game
// wins is listed here and handed out by the result.
class Window_ExploreGame : public WindowBase {
  // These names repeat members declared further down, so a rename has to be made in both places.
  // The three pools are the only private members in the list.
  COMPONENT(Window_ExploreGame, WindowBase, m_Tran_MapArea, m_Tran_Board, m_Tran_GridLayout, m_Tran_PlayerLayer,
            m_Tran_ObstacleLayer, m_Tran_AwardLayer, m_Tran_FragLayer, m_Tran_Dis, m_KVTxt_Dis, m_Tran_SpotFinal,
            m_KVImg_SpotFinal, m_Tran_NPCFinal, m_KVImg_NPCFinal, m_Tran_Finded, m_RadarAnim, m_PropertyIcons,
            m_PropertyTexts, m_PropertyAnims, m_KVImg_TGBg, m_KVImg_TGBorder, m_KVImg_TGIcon, m_KVTxt_TGLv, m_UIBtn_Bag,
            m_UIBtn_EndGame, m_UIBtn_ADAddAction, m_ImgTxt_ADAddAction, m_ExplorePlayer, m_ExploreFlyActionToUI,
            m_ExploreGridController, isFindFinalAward, runCount, IsCanClickAd, adFree, m_Property1, m_Property2,
            m_Property3)

 public:
  static Ref<Window_ExploreGame> Open();
  static Ref<Window_ExploreGame> Open(const Window_ExploreGameOpenArgs& args);

  void Init(const OpenData& data) override;
  void OnOpen(const OpenData& data) override;
  // A default argument follows the static type of the call: through a WindowBase reference the
  // base's default applies, if it has one, not this one.
  void RefreshUI(const OpenData& data = {}) override;
  void OnRecycled() override;

  void InitData();
  void InitPlayerPropertyData();
  void InitPlayerBagData();
  // Const, so asking leaves the pool fields unchanged; spending goes through ReleaseTGProperty.
  bool CheckTGPropertyIsEnough(ETGPropertyType property, int64_t amount) const;
  bool ReleaseTGProperty(ETGPropertyType property, int64_t amount);
  void AddActionPoint(const OrderedMap<ETGPropertyType, int64_t>& points);
  void AddAllActionPoint(int64_t amount);
  // Appends without merging: two additions of the same goods give two entries. It doesn't redraw
  // anything.
  void AddGoodsItemInBag(const GoodsItem& goods) { m_AreadyGetGoodL.push_back(goods); }
  void AddTravelRouteInBag(const Shared<TravelRouteCfgsItem>& route, Action<> onClose);
  void AddSpotServiceInBag(const Shared<SpotServiceCfgsItem>& service, Action<> onClose);
  void RefreshRemianDis(bool isEnd);
  void RefreshPlayerPropertyUI(bool tween);
  void RefreshTGBaseInfoUI();
  void RefreshADAddPropertyUI();
  void SetAdFree(bool free);
  void OpenResult();
  // The world-map tutorial is playing its guided explore.
  static bool IsTutorialExplore();
  // Reports a step of that tutorial while a tutorial guides and it is not complete.
  static void ReportTutorialStep(const std::string& reportId);

  int64_t property1() const { return m_Property1; }
  int64_t property3() const { return m_Property3; }
  // Returned by value in the order 1, 2, 3, so it is a snapshot that later spending doesn't
  // change. The second pool has no getter of its own and is read from here.
  ExplorePools pools() const { return {m_Property1, m_Property2, m_Property3}; }
  const std::string& taStoreCfgID() const { return m_TAStoreCfgID; }
  const std::string& tgCfgID() const { return m_TGCfgID; }
  // Null until the field has been set, so a caller checks the result before using it.
  Shared<TAStoreCfgsItem> taStoreCfg() const { return m_TAStoreCfg; }
  Shared<SecondAreaItem> secondAreaCfg() const { return m_SecondAreaCfg; }
  Shared<RoleCfgsItem> _tgRoleCfg() const { return m_TGRoleCfg; }
  // Refers to the live list, not a copy. AddGoodsItemInBag may reallocate it, so don't keep
  // iterators or element references across an addition.
  const std::vector<GoodsItem>& areadyGetGoodL() const { return m_AreadyGetGoodL; }
  const std::vector<Shared<SpotServiceCfgsItem>>& spotServiceL() const { return m_SpotServiceL; }
  const std::vector<Shared<TravelRouteCfgsItem>>& travelRouteL() const { return m_TravelRouteL; }
  Ref<ExplorePlayer> explorePlayer() const { return m_ExplorePlayer; }
  Ref<ExploreGridController> exploreGridController() const { return m_ExploreGridController; }
  Ref<Node> bagButton() const;
  // Where cells, the guide and what lies on the grid are made.
  Ref<Node> gridLayout() const { return m_Tran_GridLayout; }
  // Holds the grid and all on it; scaled so that a grid of any size fills the map.
  Ref<Node> board() const { return m_Tran_Board; }
  Ref<Node> obstacleLayer() const { return m_Tran_ObstacleLayer; }
  Ref<Node> awardLayer() const { return m_Tran_AwardLayer; }
  Ref<Node> fragLayer() const { return m_Tran_FragLayer; }

  // The initial values here and below apply once, at construction. A window object that is used
  // again keeps its old values until code resets them.
  bool isFindFinalAward = false;
  bool adFree = false;
  std::string oldAdText;
  bool IsCanClickAd = true;
  int runCount = 0;
  Shared<TGLevelItem> tgLvCfg;

  Ref<Node> m_Tran_MapArea, m_Tran_Board, m_Tran_GridLayout, m_Tran_PlayerLayer, m_Tran_ObstacleLayer,
      m_Tran_AwardLayer, m_Tran_FragLayer, m_Tran_Dis;
  Ref<KVText> m_KVTxt_Dis;
  Ref<Node> m_Tran_SpotFinal;
  Ref<KVImage> m_KVImg_SpotFinal;
  Ref<Node> m_Tran_NPCFinal;
  Ref<KVImage> m_KVImg_NPCFinal;
  Ref<Node> m_Tran_Finded;
  Ref<Animator> m_RadarAnim;
  std::vector<Ref<KVImage>> m_PropertyIcons;
  std::vector<Ref<KVText>> m_PropertyTexts;
  std::vector<Ref<Animator>> m_PropertyAnims;
  Ref<KVImage> m_KVImg_TGBg, m_KVImg_TGBorder, m_KVImg_TGIcon;
  Ref<KVText> m_KVTxt_TGLv;
  Ref<UIButton> m_UIBtn_Bag, m_UIBtn_EndGame, m_UIBtn_ADAddAction;
  Ref<CustomImageText> m_ImgTxt_ADAddAction;
  Ref<ExplorePlayer> m_ExplorePlayer;
  Ref<ExploreFlyActionToUI> m_ExploreFlyActionToUI;
  Ref<ExploreGridController> m_ExploreGridController;

 private:
  // Gives a writable reference, so a pool can be changed in place. It isn't const, which is why a
  // const method can't call it.
  int64_t& Pool(ETGPropertyType property);
  void TryLowPoolRefill();
  void OnBagClick();
  void OnEndGameClick();
  void OnADAddActionClick();
  void PlayRadar(bool closer);
  void RunWhenGuideStands(Action<> action);
  // Takes the action by value, so the routine has its own copy while it waits; a reference to a
  // caller's temporary could be gone by then.
  Routine IRunWhenGuideStands(Action<> action);

  std::string m_TAStoreCfgID, m_TGCfgID;
  std::vector<std::string> m_ExploreGameIDs;
  Shared<TAStoreCfgsItem> m_TAStoreCfg;
  Shared<SecondAreaItem> m_SecondAreaCfg;
  Shared<TGCfgsItem> m_TGCfg;
  Shared<RoleCfgsItem> m_TGRoleCfg;
  Shared<TGRarityCfgsItem> m_TGRarityCfg;
  int64_t m_Property1 = 0, m_Property2 = 0, m_Property3 = 0;
  int64_t m_TrrigerServiceSkillAddActionCount = 0;
  // Starts below zero, so a real distance of 0 can be told from "none yet".
  int64_t m_LastRemainDis = -1;
  std::vector<GoodsItem> m_AreadyGetGoodL;
  std::vector<Shared<SpotServiceCfgsItem>> m_SpotServiceL;
  std::vector<Shared<TravelRouteCfgsItem>> m_TravelRouteL;
  // Both this list and the tweens start empty and need to be sized before they are indexed.
  std::vector<int64_t> m_ShownPools;
  std::vector<Tween> m_PoolTweens;
  bool m_IsBuilt = false;
};
