/*
 * Declares the window for one guide and the smaller fragment window it opens. Both follow the same
 * course: Open hands over the args, Init binds the buttons, OnOpen stores the args, RefreshUI
 * draws, and Close runs the callback given through SetOnCloseCall. In the details window the
 * private data members form one snapshot that DataStep fills together, so they should be changed
 * there and not one by one.
 */
#pragma once

#include "data/goods/GoodsItem.h"
#include "tourguides/screens/TourGuideOpenArgs.h"
#include "ui/screens/PopBase.h"

class Animator;
class ConditionList;
class GoodsItemsGroup;
class GoodsTemplete;
class PriceBtnTpl;
class PropertyChangeList;
class TGUserDataArgs;
class UICharacter;
struct InBagItemCfgsItem;
struct RoleCfgsItem;
struct TGLevelItem;
struct TGRarityCfgsItem;

// One guide: what it is, what keeps it busy, and what its next level asks. Compounds, levels up and converts.
class Pop_TGDetails : public PopBase {
  // Names the widget fields declared below; a field that is renamed has to be renamed in this list
  // too.
  COMPONENT(Pop_TGDetails, PopBase, m_UIBtn_Close, m_PriceBtn_Compound, m_PriceBtn_UpLv, m_UIBtn_ADFill,
            m_UIBtn_Convert, m_UIBtn_SpeedUp, m_Tran_Btns, m_KVImg_Bg, m_KVImg_Border, m_Figure, m_Tran_Lv, m_KVTxt_Lv,
            m_KVTxt_Name, m_KVTxt_Score, m_KVTxt_Des, m_KVImg_DebrisIcon, m_KVTxt_Debris, m_KVTxt_Status,
            m_KVTxt_StatusLine, m_KVTxt_Time, m_Properties, m_Tran_Cond, m_KVTxt_CondTitle, m_Conditions,
            m_Tran_Consume, m_Consume, m_KVImg_TopLv, m_KVImg_ConvertIcon, m_KVTxt_ConvertAmount, m_LvUpFX)

 public:
  static Ref<Pop_TGDetails> Open(const Pop_TGDetailsOpenArgs& args);
  Ref<Pop_TGDetails> SetOnCloseCall(Action<> onClose);

  void Init(const OpenData& data) override;
  void OnOpen(const OpenData& data) override;
  void RefreshUI(const OpenData& data = {}) override;
  void Close() override;
  void OnRecycled() override;

  Ref<PriceBtnTpl> m_PriceBtn_Compound, m_PriceBtn_UpLv;
  Ref<UIButton> m_UIBtn_Convert, m_UIBtn_Close, m_UIBtn_ADFill;
  // Level at the last DataStep; 0 means not recruited. LevelUp and FillByAd store m_Lv + 1, so a
  // stale value here would store a wrong level.
  int64_t m_Lv = 0;

 private:
  // Must run before RefreshUI whenever game data has changed, since the Draw methods read the
  // cached members.
  void DataStep();
  void DrawBase();
  void DrawStatus();
  void DrawProperties();
  void DrawNeeds();
  void DrawButtons();
  void OnSpeedUp();
  void OnUpLv();
  void OnCompound();
  void OnConvert();
  void OnADFill();
  // Runs as the reward callback of the ad started in OnADFill.
  void FillByAd();
  // Spends the next level's goods and raises the guide; says what is missing.
  bool LevelUp(bool offerGoods);
  // Same text for the window object's whole life, as starting and stopping the timer both depend
  // on it.
  std::string TimerKey() const;
  void StopTimer();

  Ref<UIButton> m_UIBtn_SpeedUp;
  Ref<Node> m_Tran_Btns, m_Tran_Cond, m_Tran_Consume, m_Tran_Lv;
  Ref<KVImage> m_KVImg_Bg, m_KVImg_Border, m_KVImg_DebrisIcon, m_KVImg_TopLv, m_KVImg_ConvertIcon;
  Ref<UICharacter> m_Figure;
  Ref<CustomImageText> m_KVTxt_Name;
  Ref<KVText> m_KVTxt_Lv, m_KVTxt_Score, m_KVTxt_Des, m_KVTxt_Debris, m_KVTxt_Status, m_KVTxt_StatusLine, m_KVTxt_Time,
      m_KVTxt_CondTitle, m_KVTxt_ConvertAmount;
  Ref<PropertyChangeList> m_Properties;
  Ref<ConditionList> m_Conditions;
  Ref<GoodsItemsGroup> m_Consume;
  Ref<Animator> m_LvUpFX;

  Shared<const TGCfgsItem> m_TGCfg;
  Shared<TGUserDataArgs> m_TGData;
  // Configs for m_Lv and m_Lv + 1. A null first one selects the recruit view, a null second one
  // the top-level view.
  Shared<TGLevelItem> m_TGLvCfg, m_TGNextLvCfg;
  Shared<TGRarityCfgsItem> m_TGRarityCfgsItem;
  Shared<RoleCfgsItem> m_RoleCfgsItem;
  // Universal fragment whose quality matches the guide's rarity, or null if no row matches.
  Shared<InBagItemCfgsItem> m_OmnipotentDebrisItem;
  // Full cost of the next level, books included; the displayed list filters them out.
  std::vector<GoodsItem> m_ConsumeL;
  Action<> m_OnClose;
};

// Turns universal fragments into one guide's own, one for one, no more than its next level is missing.
class Pop_TGConvert : public PopBase {
  COMPONENT(Pop_TGConvert, PopBase, m_UIBtn_Close, m_UIBtn_Convert, m_Source, m_Target)

 public:
  static Ref<Pop_TGConvert> Open(const Pop_TGConvertOpenArgs& args);
  Ref<Pop_TGConvert> SetOnCloseCall(Action<> onClose);

  void Init(const OpenData& data) override;
  void OnOpen(const OpenData& data) override;
  void RefreshUI(const OpenData& data = {}) override;
  void Close() override;

  Ref<UIButton> m_UIBtn_Convert;

 private:
  void OnConvert();

  Ref<UIButton> m_UIBtn_Close;
  Ref<GoodsTemplete> m_Source, m_Target;
  // Source holds the universal fragment with the amount owned, target the guide's fragment with
  // the amount its next level needs.
  Pop_TGConvertOpenArgs m_Args;
  Action<> m_OnClose;
};
