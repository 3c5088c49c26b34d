/*
 * Holds the widgets and the state of the popup that sends a guide with a tour group. The mission
 * in m_Data is the source from which InitData derives the config rows and the pool of guides, and
 * the Draw methods read the result. m_CurSelectTG ties the parts together: it decides the award
 * counts, the selection panel and whether a dispatch can go ahead.
 */
#pragma once

#include "data/goods/GoodsItem.h"
#include "ui/screens/PopBase.h"
#include "ui/widgets/Sol_TGroupTGCell.h"

struct OnGeneralArgs;
class Animator;
class GoodsItemsGroup;
class TableView;
class TGroupUserDataArgs;
class TGUserDataArgs;
struct RoleCfgsItem;
struct TGCfgsItem;
struct TGRarityCfgsItem;
struct TGroupCfgsItem;
struct TGroupRCfgsItem;

// Picks the guide for one waiting tour group and sends it. The awards show what the chosen guide adds.
class Pop_TGroupTGDispatch : public PopBase {
  COMPONENT(Pop_TGroupTGDispatch, PopBase, m_UIBtn_Close, m_UIBtn_JumpTG, m_UIBtn_Dispatch, m_KVTxt_Name, m_KVTxt_Des,
            m_Awards, m_Tran_NotSelect, m_Tran_Select, m_Sol_TGroupTGCell, m_KVTxt_SelectName, m_KVTxt_SelectBuff,
            m_KVTxt_RarityBuff, m_TV_TGContent, m_Sol_TGCellTemplate, m_Tran_NoTG, m_KVTxt_NeedLv, m_KVTxt_NeedTime,
            m_KVTxt_NoTG, m_Animator_ItemRefreshFX, m_Tran_ItemRefreshFXContent)

 public:
  // With the mission in a Common_GeneralArgs.
  static Ref<Pop_TGroupTGDispatch> Open(const OpenData& data);
  // Hands over no mission. While m_Data is null, InitData returns at once and the mission part
  // stays blank.
  static Ref<Pop_TGroupTGDispatch> Open();
  Ref<Pop_TGroupTGDispatch> SetOnCloseCall(Action<Ref<Pop_TGroupTGDispatch>> onClose);

  void Init(const OpenData& data) override;
  void OnOpen(const OpenData& data) override;
  void RefreshUI(const OpenData& data = {}) override;
  void Close() override;
  void OnRecycled() override;

  // Null until a free guide is tapped, and null again once InitData has run for a mission.
  Shared<TGCfgsItem> curSelectTG() const { return m_CurSelectTG; }

  Ref<UIButton> m_UIBtn_Dispatch;
  Ref<TableView> m_TV_TGContent;

 private:
  void InitData();
  void DrawMission();
  void DrawPool();
  void DrawBottom();
  void DrawSelection();
  void OnCellTapped(Ref<Sol_TGroupTGCell> cell);
  void PlayAwardEffects();
  void ReturnEffect(const Ref<Animator>& fx);
  void OnDispatch();
  void OnJumpTG();
  void OnStatusChanged(const OnGeneralArgs&);

  Ref<UIButton> m_UIBtn_Close, m_UIBtn_JumpTG;
  Ref<CustomImageText> m_KVTxt_Name, m_KVTxt_SelectBuff;
  Ref<KVText> m_KVTxt_Des, m_KVTxt_SelectName, m_KVTxt_RarityBuff, m_KVTxt_NeedLv, m_KVTxt_NeedTime;
  Ref<CustomImageText> m_KVTxt_NoTG;
  Ref<GoodsItemsGroup> m_Awards;
  Ref<Node> m_Tran_NotSelect, m_Tran_Select, m_Tran_NoTG;
  Ref<Sol_TGroupTGCell> m_Sol_TGroupTGCell, m_Sol_TGCellTemplate;
  Ref<Animator> m_Animator_ItemRefreshFX;
  Ref<Node> m_Tran_ItemRefreshFXContent;
  // The effects made so far, idle and playing alike, kept for reuse.
  std::vector<Ref<Animator>> m_ItemRefreshFXL;

  Shared<TGroupUserDataArgs> m_Data;
  Shared<TGroupCfgsItem> m_TGroupCfg;
  // While a tutorial is guiding this is a changed copy, not the row that the mission returned.
  Shared<TGroupRCfgsItem> m_TGroupRCfg;
  // Best guide first. The table's rows are cut from it by index, so a change here needs a redraw.
  std::vector<Shared<TGCfgsItem>> m_FullCondTGL;
  Shared<TGCfgsItem> m_CurSelectTG;
  Action<Ref<Pop_TGroupTGDispatch>> m_OnClose;
};
