/*
 * Declares the partner popup and the two widgets nested in it: the popup holds a list of cells,
 * and each cell holds a list of effect rows. The popup hands each cell a partner and itself; the
 * cell reads the popup's choice and sends taps back through OnServiceCellClick. On signing, the
 * popup works directly on the chosen cell's button and inner node, and takes the old and new level
 * rows from it for the later states.
 */
#pragma once

#include "data/effects/Affect.h"
#include "engine/tween/Tween.h"
#include "ui/screens/PopBase.h"
#include "ui/screens/SolBase.h"

class Animator;
class PropertyChangeTemplete;
class Pop_FindService;
struct SecondAreaItem;
struct ServiceSkillCfgsItem;
struct ServiceSkillLvCfgs;
struct SpotServiceCfgsItem;
struct SpotServiceLvCfg;
struct TAStoreCfgsItem;

// Choosing, then the handshake or the stars of the signing, then the partner's totals at its new level.
ENUM(EFindServiceStatus, WaiteChoose, ShowSignOrUpLv, ShowCageInfo)

// One kind of a skill's effect: what it comes to now, and after the next level.
class Sol_FindServiceSkillAffect : public SolBase {
  COMPONENT(Sol_FindServiceSkillAffect, SolBase, m_KVTxt_Title, m_KVTxt_Pre, m_KVImg_Arrow, m_KVTxt_Last)

 public:
  void Init(const std::string& affectType, const std::vector<Affect>& before, const std::vector<Affect>& after);

 private:
  Ref<KVText> m_KVTxt_Title, m_KVTxt_Pre, m_KVTxt_Last;
  Ref<KVImage> m_KVImg_Arrow;
};

// An offered partner: its picture, name and store, its level, and what its skill gains by the signing.
class Sol_FindServiceCell : public SolBase {
  COMPONENT(Sol_FindServiceCell, SolBase, m_UIBtn_Cell, m_RTran_ServiceCell, m_KVImg_CellBg, m_KVImg_CellBgHL,
            m_KVTxt_Name, m_KVImg_New, m_KVTxt_TAStore, m_Tran_AffectContent, m_Sol_FindServiceSkillAffect,
            m_KVImg_ServiceBg, m_KVImg_ServiceIcon, m_Tran_Star, m_KVTxt_Lv)

 public:
  // One effect type's totals up to the skill's present level and up to its next.
  struct AffectPreAndLast {
    // Empty when the skill has no present level, or when the type first appears at the next one.
    std::vector<Affect> m_PreAffectL;
    std::vector<Affect> m_LastAffectL;
  };

  void Init(const Ref<Pop_FindService>& pop, const Shared<SpotServiceCfgsItem>& service);
  void RefreshUI();
  // Called once the signing is done, in place of a new Init, which would read the raised level and
  // move both level rows up by one.
  void RefreshAfterUpLvUI();

  const Shared<SpotServiceCfgsItem>& spotServiceCfgsItem() const { return m_SpotServiceCfgsItem; }
  // Both rows stand as of the last Init. After a signing, the current row is therefore the level
  // before it and the next row the level just reached.
  const Shared<SpotServiceLvCfg>& curSpotServiceLvCfg() const { return m_CurSpotServiceLvCfg; }
  const Shared<SpotServiceLvCfg>& nextSpotServiceLvCfg() const { return m_NextSpotServiceLvCfg; }

  // The popup switches this off in every visible cell when a signing starts; Init switches it on
  // again.
  Ref<UIButton> m_UIBtn_Cell;
  // The part that is hidden or slid on signing. The cell's own node stays active, which is how the
  // popup tells cells in use from spare copies.
  Ref<Node> m_RTran_ServiceCell;

 private:
  void OnCellTapped();
  void DrawAffects();

  Ref<KVImage> m_KVImg_CellBg, m_KVImg_CellBgHL, m_KVImg_New, m_KVImg_ServiceBg, m_KVImg_ServiceIcon;
  Ref<KVText> m_KVTxt_Name, m_KVTxt_TAStore, m_KVTxt_Lv;
  Ref<Node> m_Tran_AffectContent, m_Tran_Star;
  Ref<Sol_FindServiceSkillAffect> m_Sol_FindServiceSkillAffect;

  // Set by Init; taps are sent here.
  Ref<Pop_FindService> m_Pop;
  bool m_IsSelect = false;
  Shared<SpotServiceCfgsItem> m_SpotServiceCfgsItem;
  // A null current row marks a partner not yet signed. A null next row sends a signing back to
  // choosing.
  Shared<SpotServiceLvCfg> m_CurSpotServiceLvCfg, m_NextSpotServiceLvCfg;
  Shared<TAStoreCfgsItem> m_TAStoreCfg;
  Shared<SecondAreaItem> m_SecondAreaCfg;
  Shared<ServiceSkillCfgsItem> m_ServiceSkillCfg;
  // A null next row makes the cell ignore taps and skip drawing.
  Shared<ServiceSkillLvCfgs> m_CurServiceSkillLvCfg, m_NextServiceSkillLvCfg;
  std::vector<Ref<Sol_FindServiceSkillAffect>> m_ServiceSkillAffectL;
};

// The find-partner draw: up to three partners to choose from, one of which is signed or raised a level for contracts.
// A rewarded ad offers others.
class Pop_FindService : public PopBase {
  COMPONENT(Pop_FindService, PopBase, m_KVTxt_PadTitle, m_Tran_ChoosServiceContent, m_Sol_FindServiceCell,
            m_Tran_FeedBack, m_Go_HandShakeFeedBack, m_Go_StarFeedBack, m_KVTxt_LvFeedBack, m_KVTxt_LvFeedBack_Lower,
            m_KVTxt_LvFeedBack_Higher, m_Tran_AffectInfo, m_CageInfo_Templete, m_Tran_AffectTitle,
            m_Tran_SignAndRefreshBtns, m_UIBtn_ADRefreshList, m_UIBtn_Sign, m_UIBtn_Close, m_ShowLastCageInfoIntv,
            m_UpLvAnim, m_CurStatus)

 public:
  // How long the handshake or the stars stay before the totals replace them.
  static constexpr float kFeedbackSeconds = 2;

  static Ref<Pop_FindService> Open();

  void Init(const OpenData& data) override;
  void OnOpen(const OpenData& data) override;
  void RefreshUI(const OpenData& data = {}) override;
  void OnDisabled() override;
  void OnRecycled() override;

  // Ignored outside the choosing state, so the choice cannot change once a signing has begun.
  void OnServiceCellClick(const Ref<Sol_FindServiceCell>& _cell);
  const Shared<SpotServiceCfgsItem>& curSelectService() const { return m_CurSelectService; }
  EFindServiceStatus curStatus() const { return m_CurStatus; }

  std::vector<Ref<Sol_FindServiceCell>> m_SolFindServiceCellL;
  Ref<UIButton> m_UIBtn_Sign;

 private:
  void InitWaiteChooseData();
  void RefreshWaiteChooseUI();
  void RefreshShowSignOrUpLvUI();
  void RefreshShowCageInfoUI();
  void RefreshCageInfoUI();
  // Started by name from RefreshUI and stopped by the same name in OnDisabled; the two names must
  // match.
  Routine ShowLastCageInfo();
  void OnUIBtn_SignClick();
  void OnUIBtn_ADRefreshListClick();
  void OnFeedbackShown();
  void SetTitle(const std::string& key);

  Ref<KVText> m_KVTxt_PadTitle, m_KVTxt_LvFeedBack, m_KVTxt_LvFeedBack_Lower, m_KVTxt_LvFeedBack_Higher;
  Ref<Node> m_Tran_ChoosServiceContent, m_Tran_FeedBack, m_Go_HandShakeFeedBack, m_Go_StarFeedBack, m_Tran_AffectInfo,
      m_Tran_AffectTitle, m_Tran_SignAndRefreshBtns;
  Ref<Sol_FindServiceCell> m_Sol_FindServiceCell;
  Ref<PropertyChangeTemplete> m_CageInfo_Templete;
  Ref<UIButton> m_UIBtn_ADRefreshList, m_UIBtn_Close;
  Ref<Animator> m_UpLvAnim;
  float m_ShowLastCageInfoIntv = 0.3f;

  // Decides what RefreshUI draws and whether the buttons and cells respond.
  EFindServiceStatus m_CurStatus = EFindServiceStatus::WaiteChoose;
  // OnOpen sets both sizes again, so a value given before opening doesn't last.
  int64_t m_SelectServicePoolSize = 10;
  int64_t m_SelectChooseSize = 3;
  std::vector<Shared<SpotServiceCfgsItem>> m_WaiteChooseServiceCfgL;
  // Null when the offer is empty.
  Shared<SpotServiceCfgsItem> m_CurSelectService;
  // Null until a signing finds the chosen partner's cell; the feedback and the totals take their
  // levels from it.
  Ref<Sol_FindServiceCell> m_SelectServiceCell;
  std::vector<Ref<PropertyChangeTemplete>> m_CageTplL;
  std::vector<Tween> m_TweenerL;
};
