#pragma once

#include "tourney/model/TourneyInRaceRoundUserDataArgs.h"
#include "ui/screens/PopBase.h"
#include "ui/screens/SolBase.h"

class Animator;
class TourneyProcedureCtrl;
struct TourneySkillCfgsItem;

// A card dealt at a station: the skill it holds and what that does. It stays on screen while its skill runs.
class Sol_TourneyStationCard : public SolBase {
  COMPONENT(Sol_TourneyStationCard, SolBase, m_KVImg_Icon, m_KVTxt_Name, m_KVTxt_Des, m_UIBtn_Card, m_Tran_Chosen,
            m_Anim)

 public:
  using TapCall = Action<Ref<Sol_TourneyStationCard>>;

  void Init(const std::string& id, bool select);
  Sol_TourneyStationCard& SetOnBtnClickCall(TapCall call);
  void SetIsSelect();
  void PlayReleaseAnim();
  void PlayReleaseFadeOutAnim();
  void PlayFadeOutAnim();

  std::string skillID;
  Shared<TourneySkillCfgsItem> skillCfg;
  // Chosen, or not the player's to choose.
  bool isSelect = false;
  TapCall m_OnBtnCall;

 private:
  void OnBtnClick();
  void PlayAnim(const std::string& clip);

  Ref<KVImage> m_KVImg_Icon;
  Ref<KVText> m_KVTxt_Name, m_KVTxt_Des;
  Ref<UIButton> m_UIBtn_Card;
  OptionalRef<Node> m_Tran_Chosen;
  OptionalRef<Animator> m_Anim;
};

// The cards of a station: the player takes one, or all of them after an ad; the rival's pick is shown the same way.
// The match closes it once the last chosen card has done its work.
class Pop_TourneyStationCard : public PopBase {
  COMPONENT(Pop_TourneyStationCard, PopBase, m_KVTxt_Title, m_KVTxt_Des, m_Tran_CardContent, m_Sol_Card,
            m_UIBtn_ADGetAllCard)

 public:
  using SelectCall = Action<std::vector<Ref<Sol_TourneyStationCard>>>;

  static Ref<Pop_TourneyStationCard> Open(const OpenData& data = {});

  void Init(const OpenData& data) override;
  void OnOpen(const OpenData& data) override;
  void RefreshUI(const OpenData& data = {}) override;
  void OnClosed() override;

  Pop_TourneyStationCard& SetOnSelectCall(SelectCall call);
  void SelectCard(const Ref<Sol_TourneyStationCard>& card);
  void OnSelectCard(const Ref<Sol_TourneyStationCard>& card);
  void OnUIBtn_ADGetAllCardClick();
  // Whether this opening's choice has been made.
  bool hasChosen() const { return m_HasChosen; }

  // While set, every card shows this skill instead of the station's.
  static std::string m_SkillID;

  bool m_IsSelfAction = false;
  bool m_CanShowADGetAllBtn = false;
  std::vector<std::string> m_SkillIDL;
  Shared<TourneyStationUserDataArgs> m_StationData;
  SelectCall m_OnSelectCall;
  Ref<TourneyProcedureCtrl> procedureCtrl;
  std::vector<Ref<Sol_TourneyStationCard>> stationCardL;

 private:
  void RefreshCards();
  void OnAdWatched();
  // Hands the choice on; a station gives one choice per opening.
  void Choose(std::vector<Ref<Sol_TourneyStationCard>> cards);

  Ref<KVText> m_KVTxt_Title, m_KVTxt_Des;
  Ref<Node> m_Tran_CardContent;
  Ref<Sol_TourneyStationCard> m_Sol_Card;
  Ref<UIButton> m_UIBtn_ADGetAllCard;
  bool m_HasChosen = false;
};
