#pragma once

#include "engine/tween/Tween.h"
#include "tourguides/screens/TourGuideOpenArgs.h"
#include "ui/screens/PopBase.h"

class Slider;
class TGUserDataArgs;
struct RoleCfgsItem;
struct TGCfgsItem;
struct TGRarityCfgsItem;

// Ends a busy guide's wait: at once for diamonds, priced by the seconds left, or shorter by a watched ad. Closes by
// itself, and only then calls back, as soon as the guide is free.
class Pop_ADSpeedTGTime : public PopBase {
  COMPONENT(Pop_ADSpeedTGTime, PopBase, m_UIBtn_Cancel, m_UIBtn_AD, m_UIBtn_Diamond, m_KVImg_HeadBg, m_KVImg_Border,
            m_KVImg_Icon, m_KVTxt_Lv, m_KVTxt_Name, m_KVTxt_Status, m_KVTxt_Mission, m_KVTxt_RemainTime, m_Sld_Time,
            m_KVTxt_AD, m_KVTxt_Price)

 public:
  static Ref<Pop_ADSpeedTGTime> Open(const Pop_ADSpeedTGTimeOpenArgs& args);
  static Ref<Pop_ADSpeedTGTime> Open();
  Ref<Pop_ADSpeedTGTime> SetCloseCall(Action<Ref<Pop_ADSpeedTGTime>> onClose);
  // For the tutorial: the next diamond tap on a tour ends it without paying.
  void SetGuideFree();

  // Diamonds for the seconds left, at a rate written as a decimal text (0 when it is not a number).
  static int64_t Price(const std::string& ratePerSecond, int64_t secondsLeft);

  void Init(const OpenData& data) override;
  void OnOpen(const OpenData& data) override;
  void RefreshUI(const OpenData& data = {}) override;
  void OnEnabled() override;
  void OnDisabled() override;

  Ref<UIButton> m_UIBtn_Cancel, m_UIBtn_AD, m_UIBtn_Diamond;
  Shared<TGCfgsItem> tgCfg() const { return m_TGCfg; }

 private:
  void ReadKind();
  // Whether the guide is still busy in the popup's kind, with the seconds left and in all.
  bool StillBusy(int64_t& remain, int64_t& total) const;
  int64_t CurrentPrice() const;
  void DrawGuide();
  void DrawTime();
  void DrawAdText();
  void OnDiamond();
  void OnAD();
  void AdWatched();
  // The guide's running tour ends now, and is finished at once.
  static void EndTourAt(int64_t time, const std::string& guideId);
  void Redraw();
  std::string TimerKey() const;

  Ref<KVImage> m_KVImg_HeadBg, m_KVImg_Border, m_KVImg_Icon;
  Ref<KVText> m_KVTxt_Lv, m_KVTxt_Name, m_KVTxt_Status, m_KVTxt_RemainTime, m_KVTxt_AD;
  Ref<CustomImageText> m_KVTxt_Mission, m_KVTxt_Price;
  Ref<Slider> m_Sld_Time;

  Shared<TGUserDataArgs> m_TGData;
  Shared<TGCfgsItem> m_TGCfg;
  Shared<TGRarityCfgsItem> m_TGRarityCfg;
  Shared<RoleCfgsItem> m_RoleCfg;
  int32_t m_DealType = 0;
  bool isGuideFree = false;
  bool m_IsClosing = false;
  Tween m_SldTweener;
  Action<Ref<Pop_ADSpeedTGTime>> m_OnCloseCall;
};
