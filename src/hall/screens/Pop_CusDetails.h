/*
 * Declares a customer's album page and the award cell it repeats. The page receives its customer
 * in the opening args and hands each cell one relation row; the cells then read and update the
 * player's record themselves, without reporting back to the page.
 */
#pragma once

#include "hall/model/CusMapInfo.h"
#include "ui/screens/PopBase.h"
#include "ui/screens/SolBase.h"

class ConditionList;
class Goods_Item;
class RedDot;
class RoleIntro;
class Slider;
struct CusRelationCfgsItem;
struct CustomerCfgsItem;

struct Pop_CusDetailsOpenArgs {
  // Decided by the opener and not looked up again by the page. When false, the customer is drawn
  // as a stranger and the relation stays hidden.
  bool m_IsUnlock = false;
  CusMapInfo m_CusMapInfo;
};

// What one relation level brings: goods to claim once, or a story to watch at will.
class Sol_CusRelationAward : public SolBase {
  COMPONENT(Sol_CusRelationAward, SolBase, m_UIBtn_Btn, m_Goods_Templete, m_KVImg_Story, m_KVImg_Lock, m_KVImg_Mask,
            m_KVImg_HighLight, m_KVTxt_AwardStatus, m_redDot, m_CanGetColor, m_OtherColor)

 public:
  void Init(const Shared<CusRelationCfgsItem>& relationCfg);

 private:
  // Worked out on demand and not stored. An open story level is Story whether watched or not;
  // Claimable and Claimed apply to goods.
  enum class State { Locked, Story, Claimable, Claimed };

  State state() const;
  bool IsStory() const;
  std::string StatusText() const;
  void RefreshUI();
  void OnTap();
  void ClaimGoods();
  void WatchStory();
  void MarkAsTaken();

  Ref<UIButton> m_UIBtn_Btn;
  Ref<Goods_Item> m_Goods_Templete;
  Ref<KVImage> m_KVImg_Story, m_KVImg_Lock, m_KVImg_Mask, m_KVImg_HighLight;
  Ref<KVText> m_KVTxt_AwardStatus;
  Ref<RedDot> m_redDot;
  // The first colours the status text of a Claimable award, the second that of the other three
  // states.
  Color m_CanGetColor, m_OtherColor;
  Shared<CusRelationCfgsItem> m_RelationCfg;
};

// A customer's page of the album: who it is, when they come, and how good a friend they are.
class Pop_CusDetails : public PopBase {
  COMPONENT(Pop_CusDetails, PopBase, m_Intro, m_Conditions, m_Tran_Relation, m_KVTxt_RelationCur,
            m_Sld_RelationProgress, m_ImgTxt_RelationProgress, m_Sol_CusRelationAward)

 public:
  // Takes a Pop_CusDetailsOpenArgs.
  static Ref<Pop_CusDetails> Open(const OpenData& data = {});

  void OnOpen(const OpenData& data) override;
  void RefreshUI(const OpenData& data = {}) override;

 private:
  void DrawRelation(const CustomerCfgsItem& row);
  void DrawAwards(const CustomerCfgsItem& row);

  Ref<RoleIntro> m_Intro;
  Ref<ConditionList> m_Conditions;
  Ref<Node> m_Tran_Relation;
  Ref<KVText> m_KVTxt_RelationCur;
  Ref<Slider> m_Sld_RelationProgress;
  Ref<CustomImageText> m_ImgTxt_RelationProgress;
  // The template that DrawAwards copies; the copies are kept in m_AwardCells from one draw to the
  // next.
  Ref<Sol_CusRelationAward> m_Sol_CusRelationAward;
  std::vector<Ref<Sol_CusRelationAward>> m_AwardCells;
  // Null until opened with matching data.
  Shared<Pop_CusDetailsOpenArgs> m_Args;
};
