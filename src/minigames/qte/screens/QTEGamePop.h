#pragma once

#include "data/TextList.h"
#include "data/goods/GoodsItem.h"
#include "engine/base/Random.h"
#include "engine/tween/Tween.h"
#include "ui/screens/PopBase.h"

class FlyToUINeedCloneChildItem;

// The three states of every timed game; each game names the enumeration after itself.
ENUM(EQTEGameStatus, WaiteStart, Start, Result)

// The frame that the timed games share: waiting with a first-run tip, playing with the time factor at 1, and the
// result, which counts the award up. The popup never pays: the end callback hands the goods to whoever opened it,
// however the popup closes. A result on show when the game quits or restarts closes as its button would, so that what
// it counted is not lost with it.
class QTEGamePop : public PopBase {
  COMPONENT(QTEGamePop, PopBase, m_UIBtn_Start, m_UIBtn_Close, m_UIBtn_Help, m_Tran_Result, m_ImgTxt_Award,
            m_KVImg_Girl_True, m_KVImg_Girl_False, m_AwardCont)

 public:
  void Init(const OpenData& data) override;
  void OnRecycled() override;
  void OnDestroyed() override;
  void OnAppQuit() override { CloseOnResult(); }

  EQTEGameStatus curStatus() const { return m_CurStatus; }
  void OnUIBtn_StartClick();
  void ChangeCurStatus(EQTEGameStatus status);
  // Icons fly from `startPos` into the score; only for contracts and good rate.
  void FlyCollectFX(Vector3 startPos);

 protected:
  // What every open argument carries.
  void TakeCommonArgs(const std::string& awardGoodsId, int64_t baseAmount, float extraDur, Action<GoodsItem> onEnded);
  // A fresh generator, the counter at 0 and the play time drawn from the game's setting plus the extra time.
  void InitBaseData(const TextList& durRange);
  void RefreshFrame();
  void AddAward(float ratio);
  void PunishAward(float ratio);
  void RefreshAwardUI();
  void CloseOnResult();
  // The play time just ran out, or the game ended another way.
  void EndRun();
  // The global game speed times the frame time times the time factor.
  float ScaledFrameTime() const;

  // Each game names these widgets; the frame on its own, as the content check builds it, has none.
  virtual Ref<KVImage> ScoreIcon() const { return nullptr; }
  virtual Ref<KVText> ScoreText() const { return nullptr; }
  virtual Ref<Node> FirstTip() const { return nullptr; }
  // True once, at the very first open of the game.
  virtual bool TakeFirstOpen() { return false; }

  std::string m_AwardGoodsID;
  int64_t m_AwardBaseAmount = 0;
  int64_t m_AwardCont = 0;
  float m_ExtraDur = 0;
  float m_TotalDur = 0;
  float m_TimeFactor = 0;
  Action<GoodsItem> m_OnEnded;
  std::vector<Sequence> m_SeqTweenerL;
  EQTEGameStatus m_CurStatus = EQTEGameStatus::WaiteStart;
  RandomSource m_Random;

  Ref<UIButton> m_UIBtn_Start, m_UIBtn_Close, m_UIBtn_Help;
  Ref<Node> m_Tran_Result;  // the card that holds the result's widgets
  Ref<CustomImageText> m_ImgTxt_Award;
  Ref<KVImage> m_KVImg_Girl_True, m_KVImg_Girl_False;

 private:
  Tween m_ResultCount;
};

// The three games that end with their countdown: food, hotel and shop.
class QTETimedGamePop : public QTEGamePop {
  COMPONENT(QTETimedGamePop, QTEGamePop, m_Tran_FirstGuide, m_KVTxt_Timer, m_KVImg_ScoreIcon, m_KVTxt_Score)

 public:
  void FrameTick() override;

 protected:
  void RefreshTimer();
  // Runs every frame in Start, after the countdown, with the scaled frame time.
  virtual void PlayTick(float detailTime) {}

  Ref<KVImage> ScoreIcon() const override { return m_KVImg_ScoreIcon; }
  Ref<KVText> ScoreText() const override { return m_KVTxt_Score; }
  Ref<Node> FirstTip() const override { return m_Tran_FirstGuide; }

  Ref<Node> m_Tran_FirstGuide;
  Ref<KVText> m_KVTxt_Timer;
  Ref<KVImage> m_KVImg_ScoreIcon;
  Ref<KVText> m_KVTxt_Score;
};
