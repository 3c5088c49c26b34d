/*
 * Declares the set-up screen of a bus tour. The store and the guide chosen here are its whole
 * result: OnOpen sets their defaults, the player or SetTAStoreAndTG changes them, and the Draw
 * methods show them. After any change to either, RefreshUI has to run, as the setters do not
 * redraw.
 */
#pragma once

#include "ui/screens/PopBase.h"

class Animator;
class GoodsTemplete;
class Slider;
class Sol_TGroupTGCell;
class TableView;
struct TAStoreCfgsItem;
struct TGCfgsItem;

// Before a bus tour: where the bus goes and which guide leads it. Next goes on to the route puzzle.
class Pop_BusTGroupTGSet : public PopBase {
  COMPONENT(Pop_BusTGroupTGSet, PopBase, m_Anim, m_UIBtn_Close, m_UIBtn_Next, m_UIBtn_ChangeTA, m_UIBtn_SeeTG,
            m_KVTxt_AgencyName, m_KVTxt_CusNum, m_KVImg_TAIcon, m_KVTxt_Star, m_KVTxt_TAName, m_AwardPoolL,
            m_Tran_TANew, m_Tran_ChangeTANew, m_KVTxt_BestScore, m_KVTxt_NeedScore, m_Sol_SelectTG,
            m_Sol_TGCellTemplate, m_KVTxt_TGName, m_KVTxt_TGScore, m_Tran_ChooseTGHint, m_Tran_NoTG, m_TV_Content,
            m_Tran_Load, m_KVTxt_Load, m_Sld_Load, m_Tran_NotFullTip, m_Tran_NextMask, m_FullTGScoreColor,
            m_NotFullTGScoreColor)
  METHODS(OpenOneLineGame)

 public:
  // Cells in one table row. The row count and the slice of guides given to a row are both worked
  // out from it.
  static constexpr int kGuidesPerRow = 4;

  static Ref<Pop_BusTGroupTGSet> Open();
  Ref<Pop_BusTGroupTGSet> SetTAStoreAndTG(Shared<const TAStoreCfgsItem> store, Shared<const TGCfgsItem> guide);

  void Init(const OpenData& data) override;
  void OnOpen(const OpenData& data) override;
  void RefreshUI(const OpenData& data = {}) override;
  // At the end of the Next animation.
  void OpenOneLineGame();

  // Null when no store is configured; drawing and OnNext both allow for that.
  Shared<const TAStoreCfgsItem> m_TAStoreCfg;
  // Null until a guide is tapped or handed in, and again after a busy guide is freed.
  Shared<const TGCfgsItem> m_CurSelectTGCfgsItem;
  std::vector<Shared<TGCfgsItem>> m_FullCondTGL;  // best score first
  Ref<TableView> m_TV_Content;
  Ref<UIButton> m_UIBtn_Next;

 private:
  void ListGuides();
  void DrawCover();
  void DrawDestination();
  void DrawGuideChoice();
  void DrawBusLoad();
  void OnGuideTapped(Ref<Sol_TGroupTGCell> cell);
  // The chosen guide as a non-const config, or null.
  Shared<TGCfgsItem> ChosenGuide() const;
  void OnNext();
  void OnChangeTA();
  void OnSeeTG();
  void OnClose();
  // Score from the config at the guide's present level.
  int64_t GuideScore(const TGCfgsItem& guide) const;

  Ref<Animator> m_Anim;
  Ref<UIButton> m_UIBtn_Close, m_UIBtn_ChangeTA, m_UIBtn_SeeTG;
  Ref<KVText> m_KVTxt_AgencyName, m_KVTxt_Star, m_KVTxt_TAName, m_KVTxt_BestScore, m_KVTxt_NeedScore, m_KVTxt_TGName,
      m_KVTxt_Load;
  Ref<CustomImageText> m_KVTxt_CusNum, m_KVTxt_TGScore;
  Ref<KVImage> m_KVImg_TAIcon;
  // Filled from the front with the store's award and then contracts.
  std::vector<Ref<GoodsTemplete>> m_AwardPoolL;
  Ref<Node> m_Tran_TANew, m_Tran_ChangeTANew, m_Tran_ChooseTGHint, m_Tran_NoTG, m_Tran_Load, m_Tran_NotFullTip,
      m_Tran_NextMask;
  Ref<Sol_TGroupTGCell> m_Sol_SelectTG, m_Sol_TGCellTemplate;
  Ref<Slider> m_Sld_Load;
  // Score text colours: the first when the guide meets the store's needed score, the second when
  // not.
  Color m_FullTGScoreColor = Color::FromRgb(0x5cbf4a), m_NotFullTGScoreColor = Color::FromRgb(0xef5350);
};
