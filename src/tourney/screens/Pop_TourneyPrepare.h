/*
 * Declares the popups that come between the schedule and a match, together with the guide cell
 * used by the first of them. The preparation popup keeps its round data and config rows in public
 * fields, so its separate refresh methods and outside code can read the same state. A chosen guide
 * comes back to it as an ID. The warning popup carries its own station list and one agree call,
 * which leaves the next step to whoever set that call.
 */
#pragma once

#include "tourney/model/TourneyInRaceUserDataArgs.h"
#include "ui/screens/PopBase.h"
#include "ui/screens/SolBase.h"

class Sol_TourneyNotSkillStation;
class Sol_TourneyPrepareStation;
// Only handles to these rows appear below, so a forward declaration is enough; code that reads
// their fields needs the full definitions.
struct RoleCfgsItem;
struct TGCfgsItem;
struct TGLevelItem;
struct TGRarityCfgsItem;
struct TourneyCfgsItem;
struct TourneyRoundCfgs;
struct TourneyTAStoreCfgsItem;

// A guide as it lines up for a round: portrait, level, rarity frame, and whether it moves first.
class Sol_TourneyPrepareTGCell : public SolBase {
  COMPONENT(Sol_TourneyPrepareTGCell, SolBase, m_KVImg_Icon, m_KVImg_Border, m_KVTxt_Lv, m_Tran_First, m_Tran_Select,
            m_Tran_GreyMask)

 public:
  void Init(const Shared<TGCfgsItem>& tgCfgsItem, const Shared<TGLevelItem>& tgLevelItem,
            const Shared<RoleCfgsItem>& roleCfgsItem, bool isFirst);

  Shared<TGCfgsItem> tgCfg;
  Shared<TGLevelItem> tgLvCfg;
  Shared<RoleCfgsItem> roleCfg;
  Shared<TGRarityCfgsItem> rarityCfg;
  bool m_IsFirst = false;

 private:
  Ref<KVImage> m_KVImg_Icon, m_KVImg_Border;
  Ref<KVText> m_KVTxt_Lv;
  Ref<Node> m_Tran_First;
  // Unlike the plain Ref members, these may be unset, so test them before use.
  OptionalRef<Node> m_Tran_Select, m_Tran_GreyMask;
};

// The next round before it starts: the cup, the rival and its guide, the stations, and the player's pick of guide.
class Pop_TourneyPrepare : public PopBase {
  COMPONENT(Pop_TourneyPrepare, PopBase, m_KVImg_Cup, m_KVTxt_CupName, m_KVTxt_RoundName, m_KVTxt_Venue,
            m_KVTxt_SelfName, m_KVTxt_EnemyName, m_KVTxt_SelfScore, m_KVTxt_EnemyScore, m_Tran_SelfTG,
            m_Tran_SelfTGAnchor, m_Sol_EnemyTG, m_Tran_StationContent, m_Sol_Station, m_UIBtn_Close, m_UIBtn_Help,
            m_UIBtn_Go, m_Tran_GoGrey, m_FullColor, m_NotFullColor, m_Sol_SelfTGTemplate)

 public:
  // Takes no data, so a caller cannot say which round is meant; the schedule and the cup list both
  // open it this way.
  static Ref<Pop_TourneyPrepare> Open();

  void Init(const OpenData& data) override;
  void OnOpen(const OpenData& data) override;
  void RefreshUI(const OpenData& data = {}) override;
  // Public, unlike OnSelectTGClick, so that code outside the popup can hand over the choice.
  void OnSelectTG(const std::string& selectTGID);

  Shared<TourneyCfgsItem> m_TourneyCfg;
  // A nested type cannot be forward-declared, which is why its header is included above while the
  // config rows are only declared.
  TourneyInRaceUserDataArgs::Round m_RoundData;
  Shared<TourneyRoundCfgs> m_RoundCfg;
  Shared<TourneyTAStoreCfgsItem> m_TourneyTAStoreCfg;
  Shared<TGCfgsItem> m_EnemyTG;
  Shared<TGLevelItem> m_EnemyTGLv;
  Shared<RoleCfgsItem> m_EnemyRole;
  Shared<TGCfgsItem> m_SelfTG;
  Color m_FullColor, m_NotFullColor;
  // The own guide's slot, whose button opens the picker, and the start of the match.
  Ref<Node> m_Tran_SelfTG;
  Ref<UIButton> m_UIBtn_Go;

 private:
  void RefreshBaseInfo();
  void RefreshEnemyTG();
  void RefreshSelfTG();
  void OnSelectTGClick();
  void OnGoClick();
  void StartMatch();
  int64_t EnemyScore() const;

  Ref<KVImage> m_KVImg_Cup;
  Ref<KVText> m_KVTxt_CupName, m_KVTxt_RoundName, m_KVTxt_Venue, m_KVTxt_SelfName, m_KVTxt_EnemyName, m_KVTxt_SelfScore,
      m_KVTxt_EnemyScore;
  Ref<Node> m_Tran_SelfTGAnchor, m_Tran_StationContent, m_Tran_GoGrey;
  Ref<Sol_TourneyPrepareTGCell> m_Sol_EnemyTG, m_Sol_SelfTGTemplate;
  Ref<Sol_TourneyPrepareStation> m_Sol_Station;
  Ref<UIButton> m_UIBtn_Close, m_UIBtn_Help;
  // Optional and not named in COMPONENT, unlike the template and the anchor, so test it before
  // use.
  OptionalRef<Sol_TourneyPrepareTGCell> m_SelfTGCell;
  std::vector<Ref<Sol_TourneyPrepareStation>> m_StationCells;
};

// Before a match: these stations will offer the player no cards. Its switch stops the warning for good.
class Pop_TourneyNotSkillStationTip : public PopBase {
  COMPONENT(Pop_TourneyNotSkillStationTip, PopBase, m_Tran_Content, m_Sol_Station, m_Tog_NeverShow, m_UIBtn_Agreen,
            m_UIBtn_Close)

 public:
  using AgreeCall = Action<Ref<Pop_TourneyNotSkillStationTip>>;
  static Ref<Pop_TourneyNotSkillStationTip> Open(const OpenData& data = {});

  void Init(const OpenData& data) override;
  void OnOpen(const OpenData& data) override;
  void RefreshUI(const OpenData& data = {}) override;
  // Returns the popup so that calls can be chained. The stored call takes the popup as its
  // argument and can therefore close it.
  Pop_TourneyNotSkillStationTip& SetAgreenBtnClick(AgreeCall onAgreen);

  std::vector<Shared<TourneyStationUserDataArgs>> m_InvalidStationDataL;
  AgreeCall m_OnAgreen;

 private:
  void OnAgree();
  void OnSwitch(bool on);

  Ref<Node> m_Tran_Content;
  Ref<Sol_TourneyNotSkillStation> m_Sol_Station;
  // The inline "class" declares Toggle on the spot, so it needs no forward declaration at the top.
  Ref<class Toggle> m_Tog_NeverShow;
  Ref<UIButton> m_UIBtn_Agreen, m_UIBtn_Close;
  std::vector<Ref<Sol_TourneyNotSkillStation>> m_Cells;
};
