#pragma once

#include "minigames/quiz/model/QuizService.h"
#include "ui/screens/PopBase.h"
#include "ui/screens/SolBase.h"

class UICharacter;
class UIEquip;
class UIProgressBar;
struct CustomerCfgsItem;
struct HallEquipLV;
struct PlaceItem;
struct RECOMMSpotItem;
struct ViewEquipCfgsItem;

// One step of the quiz: while it runs, a right answer pays this much.
struct RECOMMStepInfo {
  float m_StepStartTime = 0, m_StepEndTime = 0;
  int64_t m_MoneyAmount = 0;  // explore power
  int64_t m_GoodfeelingAmount = 0;
  std::string m_TipMsg;
};

// One hint, revealed when its step begins.
class Sol_RECOMMTip : public SolBase {
  COMPONENT(Sol_RECOMMTip, SolBase, m_KVTxt_Tip)

 public:
  void Init(const RECOMMStepInfo& info);

 private:
  Ref<KVText> m_KVTxt_Tip;
};

// A candidate spot: its button, picture, selection frame and answer marks.
struct RECOMMCandidate {
  Ref<UIButton> m_UIBtn;
  Ref<KVImage> m_KVImg_Icon;
  Ref<Node> m_Frame, m_Right, m_Wrong;
  FIELDS(m_UIBtn, m_KVImg_Icon, m_Frame, m_Right, m_Wrong)
};

// A customer at a desk asks where to go. Hints come one by one; the sooner the right spot is recommended, the more
// explore power and goodwill it pays. A wrong pick costs time; when time is up the customer leaves.
class Pop_RecommendSpot : public PopBase {
  COMPONENT(Pop_RecommendSpot, PopBase, m_UICharacter, m_UIEquip, m_Sld_Time, m_Tran_StepPoints, m_Tran_StepPointPre,
            m_Tran_Tips, m_Sol_RECOMMTipPre, m_ImgTxt_Award, m_CandidateL, m_Tran_Candidate, m_KVTxt_Name, m_KVTxt_Des,
            m_UIBtn_Recommend, m_UIBtn_Skip, m_KVTxt_CloseCountDown, m_KVTxt_Refuse, m_UIBtn_Close, m_CusCfgId,
            m_RightIndex)

 public:
  // Takes a Pop_RecommendSpotOpenArgs.
  static Ref<Pop_RecommendSpot> Open(const OpenData& data = {});

  Self& SetOnSelectCorrect(Action<> callback);
  // The flag tells whether any candidate was picked before the time ran out.
  Self& SetOnSelectFault(Action<bool> callback);

  void Init(const OpenData& data) override;
  void OnOpen(const OpenData& data) override;
  void RefreshUI(const OpenData& data = {}) override;
  void FrameTick() override;
  void OnRecycled() override;

  const std::vector<RECOMMStepInfo>& steps() const { return m_RECOMMSetpInfoL; }
  const std::vector<Shared<PlaceItem>>& candidates() const { return m_SelectPlaceL; }

 private:
  void BuildSteps();
  void RefreshCandidates();
  void RefreshTips();
  void RefreshStepPoints();
  void RefreshEnd();
  void OnSelect(int index);
  void OnRecommend();
  void Skip();
  void PayRightPick();
  Routine WaiteClose();
  Routine PlaySitting();
  bool IsRight(int index) const;

  Ref<UICharacter> m_UICharacter;
  Ref<UIEquip> m_UIEquip;
  Ref<UIProgressBar> m_Sld_Time;
  Ref<Node> m_Tran_StepPoints, m_Tran_StepPointPre, m_Tran_Tips;
  Ref<Sol_RECOMMTip> m_Sol_RECOMMTipPre;
  Ref<CustomImageText> m_ImgTxt_Award;
  std::vector<RECOMMCandidate> m_CandidateL;
  Ref<Node> m_Tran_Candidate;
  Ref<KVText> m_KVTxt_Name, m_KVTxt_Des, m_KVTxt_CloseCountDown, m_KVTxt_Refuse;
  Ref<UIButton> m_UIBtn_Recommend, m_UIBtn_Skip, m_UIBtn_Close;

  float m_TotalTime = 0, m_PassTime = 0;
  bool m_IsEndTimer = false;
  int m_SelectIndex = 0;
  Shared<CustomerCfgsItem> m_CusCfg;
  Shared<PlaceItem> m_PlaceCfg;
  Shared<ViewEquipCfgsItem> m_ViewEquipCfg;
  Shared<HallEquipLV> m_EquipLvCfg;
  Shared<const RECOMMSpotItem> m_RECOMMSpotCfg;
  std::vector<Shared<PlaceItem>> m_SelectPlaceL;
  std::vector<RECOMMStepInfo> m_RECOMMSetpInfoL;
  OrderedMap<int, bool> m_SelectResultDic;
  Action<> m_OnSelectCorrect;
  Action<bool> m_OnSelectFault;
  bool m_IsCallbackRun = false;
  std::vector<Ref<Sol_RECOMMTip>> m_RECOMMTipL;
  std::vector<Ref<Node>> m_StepPointL;
  int m_CloseCountDown = 0;
  // Who asks, and which candidate is right; for the driver's view, as the screen never tells before the answer.
  std::string m_CusCfgId;
  int m_RightIndex = -1;
};
