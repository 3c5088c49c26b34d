/*
 * Declares the guide collection popup and the cell it clones for each guide. The popup keeps the
 * sorted guides and the cells built from them, and a cell refers back to its popup so that a tap
 * can close it.
 */
#pragma once

#include "ui/screens/PopBase.h"

class Pop_TGMap;
class RedDot;
class TGUserDataArgs;
struct RoleCfgsItem;
struct TGCfgsItem;
struct TGRarityCfgsItem;

// A guide in the collection: in colour once recruited or nearly so, grey otherwise, with what keeps it busy.
class Sol_TGMapCell : public Component {
  COMPONENT(Sol_TGMapCell, Component, m_UIBtn_Cell, m_KVImg_Bg, m_KVImg_Border, m_KVImg_Icon, m_KVImg_GreyMask,
            m_KVImg_Shiny, m_KVTxt_Name, m_KVTxt_Lv, m_Tran_Lv, m_Tran_Time, m_KVTxt_Time, m_RedDot_New, m_RedDot_LvUp,
            m_RedDot_Compound)

 public:
  void Init(const Ref<Pop_TGMap>& popup, const Shared<TGCfgsItem>& guide);
  void RefreshUI();
  void OnDisabled() override;

  Shared<TGCfgsItem> tgCfgsItem;
  // Dereferenced only where m_IsRecruit is true; keep that test in front of new uses.
  Shared<TGUserDataArgs> tgUserData;
  Shared<RoleCfgsItem> roleCfgsItem;
  Shared<TGRarityCfgsItem> rarityCfgsItem;
  // Read once in Init, so a cell does not notice a later recruitment until it is initialised
  // again.
  bool m_IsRecruit = false;

 private:
  void DrawGuide();
  void DrawCountdown();
  void OnTap();
  // Depends on tgCfgsItem: changing the guide while a timer runs would leave that timer under the
  // old key.
  std::string TimerKey() const;

  Ref<Pop_TGMap> popTGMap;
  Ref<UIButton> m_UIBtn_Cell;
  Ref<KVImage> m_KVImg_Bg, m_KVImg_Border, m_KVImg_Icon, m_KVImg_GreyMask, m_KVImg_Shiny;
  Ref<CustomImageText> m_KVTxt_Name;
  Ref<KVText> m_KVTxt_Lv, m_KVTxt_Time;
  Ref<Node> m_Tran_Time, m_Tran_Lv;
  Ref<RedDot> m_RedDot_New, m_RedDot_LvUp, m_RedDot_Compound;
};

// Every guide who can be recruited: the recruited first, then those ready to compound, then the rest.
class Pop_TGMap : public PopBase {
  COMPONENT(Pop_TGMap, PopBase, m_UIBtn_Close, m_UIBtn_Recruit, m_Tran_Recruited, m_Tran_Others, m_Divider,
            m_Sol_TGMapCell)

 public:
  static Ref<Pop_TGMap> Open();

  void Init(const OpenData& data) override;
  void OnOpen(const OpenData& data) override;
  void RefreshUI(const OpenData& data = {}) override;

  Ref<UIButton> m_UIBtn_Recruit, m_UIBtn_Close;
  // Filled by OnOpen and only read by RefreshUI, so a bare refresh keeps the old grouping.
  std::vector<Shared<TGCfgsItem>> m_AreadyRecruitTGL, m_NotRecruitTGL;
  std::vector<Ref<Sol_TGMapCell>> m_AreadyRecruitTGMapCellL, m_NotRecruitTGMapCellL;

 private:
  void OnRecruit();

  Ref<Node> m_Tran_Recruited, m_Tran_Others, m_Divider;
  Ref<Sol_TGMapCell> m_Sol_TGMapCell;
};
