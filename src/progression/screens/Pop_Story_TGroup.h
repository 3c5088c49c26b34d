#pragma once

#include "engine/tween/Tween.h"
#include "progression/screens/Pop_Story.h"
#include "progression/screens/Pop_StoryTGroupOpenArgs.h"

class DisplayTargetChildSwitchTool;
struct TGroupAnswerCfgsItem;

// The tourists' question at a bus station, answered by the guide as a chat. Lines and answers may earn goods and
// good rate, answers may cost some; what is collected goes to the bus trip when the popup is gone, not to the bag.
class Pop_Story_TGroup : public Pop_Story {
  COMPONENT(Pop_Story_TGroup, Pop_Story, m_EmojiDur, m_WaiteChooseShowNextDur, m_Display, m_KVImg_Spot, m_KVTxt_Spot,
            m_KVImg_Score, m_KVTxt_Score, m_Tran_Result, m_Tran_AwardContent, m_AwardTxtPre, m_Tran_HappyTG,
            m_Tran_SadTG, m_KVTxt_ResultTitle)

 public:
  using OnChatEnd = Action<std::vector<GoodsItem>, int64_t>;

  static Ref<Pop_Story_TGroup> Open(const Pop_StoryTGroupOpenArgs& args);
  // Runs once the popup has closed; the plain story's callback at its last message stays beside it.
  Ref<Pop_Story_TGroup> SetOnChatEnd(OnChatEnd callback);
  using Pop_Story::SetOnChatEnd;

  void OnOpen(const OpenData& data) override;
  void RefreshUI(const OpenData& data = {}) override;
  void FrameTick() override;
  void OnRecycled() override;
  void OnDisabled() override;

 private:
  enum Face { Neutral = 0, Right = 1, Wrong = 2 };

  Shared<StoryChatChooseInfo> OptionFor(const Shared<ChatActionArgs>& action) const override;
  void OnActionCurrent(const Shared<ChatActionArgs>& action) override;
  void OnOptionPicked(Shared<ChatActionArgs> action) override;
  bool IsPickShowing() const override { return m_IsPickShowing; }
  Routine ShowPickThenGoOn(Shared<ChatActionArgs> action, bool isRight);
  Routine ShowCloseLater();
  bool HasAward(const Shared<ChatActionArgs>& action) const;
  void ShowFace(Face face);
  void DrawResult();

  float m_EmojiDur = 1.2f, m_WaiteChooseShowNextDur = 0.8f;
  Ref<DisplayTargetChildSwitchTool> m_Display;
  Ref<KVImage> m_KVImg_Spot, m_KVImg_Score;
  Ref<KVText> m_KVTxt_Spot, m_KVTxt_Score, m_KVTxt_ResultTitle;
  Ref<Node> m_Tran_Result, m_Tran_AwardContent, m_Tran_HappyTG, m_Tran_SadTG;
  Ref<CustomImageText> m_AwardTxtPre;

  std::string m_RouteID;
  Shared<TGroupAnswerCfgsItem> m_TGroupAnswerCfgsItem;
  std::vector<GoodsItem> m_GoodsAwardL;
  int64_t m_GoodRateAmount = 0;
  int m_DisPlayIndex = Neutral;
  float m_DisplayStatusDur = 0;
  std::vector<Sequence> m_SeqTweenerL;
  std::vector<Ref<CustomImageText>> m_AwardTxtL;
  bool m_IsCloseShown = false;
  bool m_IsPickShowing = false;
  OnChatEnd m_OnChatEnd;
};
