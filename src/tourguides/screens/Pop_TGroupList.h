#pragma once

#include "data/goods/GoodsItem.h"
#include "engine/tween/Tween.h"
#include "ui/screens/PopBase.h"

struct OnGeneralArgs;
class Animator;
class GoodsItemsGroup;
class Pop_TGroupList;
class RedDot;
class Slider;
class Sol_TGroupTGCell;
class TableView;
class TGroupUserDataArgs;
class UICharacter;
struct TGroupCfgsItem;
struct TGroupRCfgsItem;

// One tour group in the list: waiting to be sent, on its way, or back with its awards. The last cell has no group and
// counts down to the next one.
class Sol_TGroupCell : public Component {
  COMPONENT(Sol_TGroupCell, Component, m_UIBtn_Jump, m_KVTxt_Jump, m_Tran_Body, m_KVImg_RarityIcon, m_KVTxt_Name,
            desText, m_Awards, m_Sld_Progress, sldText, m_UIBtn_Dispatch, m_UIBtn_Speed, m_UIBtn_Get,
            m_KVTxt_DispatchTime, m_KVTxt_RemainTime, m_Tran_Guide, m_KVImg_GuideBg, m_KVImg_GuideBorder,
            m_KVImg_GuideIcon, m_Character, m_Tran_NoGuide, m_RedDot, m_Animation)

 public:
  void Init(const Ref<Pop_TGroupList>& _pop, const Shared<TGroupUserDataArgs>& _data);
  void OnEnabled() override;
  void OnDisabled() override;

  Shared<TGroupUserDataArgs> m_Data;
  Shared<TGroupCfgsItem> m_TGroupCfg;
  Shared<TGroupRCfgsItem> m_TGroupRCfg;
  Ref<KVImage> m_KVImg_RarityIcon;
  Ref<UIButton> m_UIBtn_Dispatch, m_UIBtn_Speed, m_UIBtn_Get;

 private:
  void InitData();
  void RefreshUI();
  void DrawMission();
  void DrawProgress(bool isFirst);
  void DrawEmpty();
  void Tick();
  void OnDispatch();
  void OnSpeed();
  void OnGet();
  void OnJump();
  std::string TimerKey() const;

  Ref<Pop_TGroupList> m_Pop;
  std::vector<GoodsItem> m_ShownAwards;
  Ref<UIButton> m_UIBtn_Jump;
  Ref<CustomImageText> m_KVTxt_Jump;
  Ref<Node> m_Tran_Body, m_Tran_Guide, m_Tran_NoGuide;
  Ref<KVText> m_KVTxt_Name, desText, sldText, m_KVTxt_DispatchTime, m_KVTxt_RemainTime;
  Ref<GoodsItemsGroup> m_Awards;
  Ref<Slider> m_Sld_Progress;
  Ref<KVImage> m_KVImg_GuideBg, m_KVImg_GuideBorder, m_KVImg_GuideIcon;
  Ref<UICharacter> m_Character;
  Ref<RedDot> m_RedDot;
  Ref<Animator> m_Animation;
  Tween SldTweener;
};

// A guide's head that pops up over the list when it sets off.
class TGroupSucAnim : public Component {
  COMPONENT(TGroupSucAnim, Component, m_Sol_TGroupTGCell, m_Animator)
  METHODS(OnAnimComplete)

 public:
  void ShowAnim(const Shared<TGroupUserDataArgs>& mission);
  void OnAnimComplete();

 private:
  Ref<Sol_TGroupTGCell> m_Sol_TGroupTGCell;
  Ref<Animator> m_Animator;
};

// The desk of tour groups: every group, by state and rarity; a few refreshes a day for an ad.
class Pop_TGroupList : public PopBase {
  COMPONENT(Pop_TGroupList, PopBase, m_UIBtn_Close, m_TV_Content, m_Sol_TGroupCell, m_UIBtn_Refresh,
            m_ImgTxt_RefreshTip, m_ImgTxt_SubTGroupCD, m_KVTxt_ADCount, m_SucAnim)

 public:
  static Ref<Pop_TGroupList> Open();
  // For the tutorials: the next refresh is free and brings a rare group.
  void GuideSetFree(bool isFree);

  void Init(const OpenData& data) override;
  void OnOpen(const OpenData& data) override;
  void InitData();
  void RefreshUI(const OpenData& data = {}) override;
  void OnRecycled() override;

  // Pays out a group, perhaps doubled, and tells of a partner service found on the way.
  void GetTGroupAward(const Shared<TGroupUserDataArgs>& mission, bool _isDouble);
  void GetGroupAward(const Shared<TGroupUserDataArgs>& mission);

  std::vector<Shared<TGroupUserDataArgs>> m_TGroupDataL;
  bool IsAreadlyRefresh = false;
  Ref<TableView> m_TV_Content;
  Ref<UIButton> m_UIBtn_Refresh;

 private:
  void DrawCounts();
  void OnUIBtn_RefreshClick();
  void Refresh(bool isFree);
  void OnStatusChanged(const OnGeneralArgs&);
  void OnCountChanged();
  void OnDispatched(const OnGeneralArgs& args);

  Ref<UIButton> m_UIBtn_Close;
  Ref<CustomImageText> m_ImgTxt_RefreshTip, m_ImgTxt_SubTGroupCD;
  Ref<KVText> m_KVTxt_ADCount;
  Ref<TGroupSucAnim> m_SucAnim;
  Ref<Sol_TGroupCell> m_Sol_TGroupCell;
  Shared<TGroupRCfgsItem> m_ADMustTGroupRCfg;
  bool isGuideFree = false;
  std::string tempRefeshTipText;
};

// What a group brought back, taken as it is or doubled by an ad.
class Pop_TGGetAward : public PopBase {
  COMPONENT(Pop_TGGetAward, PopBase, title, illustration, tipMsg, itemsGroup, Btn_NormalGet, Btn_DoubbleGet)

 public:
  static Ref<Pop_TGGetAward> Open();
  Ref<Pop_TGGetAward> SetTitle(const std::string& text);
  Ref<Pop_TGGetAward> SetIllustrationsSprite(const std::string& bundle, const std::string& sprite);
  Ref<Pop_TGGetAward> SetTip(const std::string& text);
  Ref<Pop_TGGetAward> SetGoodsInfo(const std::vector<GoodsItem>& goods);
  void SetGetCallBack(Action<bool> callback);

  void Init(const OpenData& data) override;

  Ref<UIButton> Btn_NormalGet, Btn_DoubbleGet;

 private:
  void NormalGet();
  void DoubbleGet();

  Ref<KVText> title, tipMsg;
  Ref<KVImage> illustration;
  Ref<GoodsItemsGroup> itemsGroup;
  Action<bool> OnGetCallBack;
};
