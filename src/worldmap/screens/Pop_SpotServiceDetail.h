#pragma once

#include "ui/screens/PopBase.h"
#include "ui/screens/SolBase.h"

class PropertyChangeTemplete;
class TableView;
struct ServiceSkillTypeCfgsItem;
struct SpotServiceCfgsItem;
struct SpotServiceLvCfg;

// A partner's skill: its name, and what it does at the partner's level.
class Sol_SpotServiceFeature : public SolBase {
  COMPONENT(Sol_SpotServiceFeature, SolBase, m_KVTxt_Name, m_KVTxt_Des)

 public:
  void Init(const std::string& title, const std::string& description);

 private:
  Ref<KVText> m_KVTxt_Name, m_KVTxt_Des;
};

// One partner: its level and state, its totals now and at the next level, and its skill.
class Pop_SpotServiceDetail : public PopBase {
  COMPONENT(Pop_SpotServiceDetail, PopBase, m_KVImg_Bg, m_KVImg_Icon, m_KVImg_Star, m_KVTxt_Name, m_KVTxt_Lv,
            m_KVTxt_Status, m_Tran_AffectInfo, m_Tran_Title, m_CageInfo_Templete, m_Tran_ServiceFeature,
            m_Sol_SpotServiceFeature, m_Tran_UpServiceTip, m_UIBtn_Close)

 public:
  // Takes a Common_StringArgs with the partner's id.
  static Ref<Pop_SpotServiceDetail> Open();

  void Init(const OpenData& data) override;
  void OnOpen(const OpenData& data) override;
  void RefreshUI(const OpenData& data = {}) override;

 private:
  void InitData();
  void RefreshBaseInfoUI();
  void RefreshAffectInfoUI();
  void RefreshServiceFeatureUI();
  void RefreshUpLvTipUI();

  Ref<KVImage> m_KVImg_Bg, m_KVImg_Icon, m_KVImg_Star;
  Ref<KVText> m_KVTxt_Name, m_KVTxt_Lv, m_KVTxt_Status;
  Ref<Node> m_Tran_AffectInfo, m_Tran_Title, m_Tran_ServiceFeature, m_Tran_UpServiceTip;
  Ref<PropertyChangeTemplete> m_CageInfo_Templete;
  Ref<Sol_SpotServiceFeature> m_Sol_SpotServiceFeature;
  Ref<UIButton> m_UIBtn_Close;

  std::string m_ServiceId;
  Shared<SpotServiceCfgsItem> m_ServiceCfg;
  Shared<SpotServiceLvCfg> m_CurLv, m_NextLv;
  std::vector<Ref<PropertyChangeTemplete>> m_PropertyChangeL;
  std::vector<Ref<Sol_SpotServiceFeature>> m_SolSpotServiceFeatureL;
};

// A kind of skill the partners have brought, and what it gives the agency in all.
class Sol_ServiceSkillCell : public SolBase {
  COMPONENT(Sol_ServiceSkillCell, SolBase, m_KVImg_IconBg, m_KVImg_Icon, m_KVTxt_Name, m_KVTxt_GlobalAffect)

 public:
  void Init(const Shared<ServiceSkillTypeCfgsItem>& type);
  void RefreshUI();
  const Shared<ServiceSkillTypeCfgsItem>& serviceSkillTypeCfgsItem() const { return m_Type; }

 private:
  Ref<KVImage> m_KVImg_IconBg, m_KVImg_Icon;
  Ref<KVText> m_KVTxt_Name, m_KVTxt_GlobalAffect;
  Shared<ServiceSkillTypeCfgsItem> m_Type;
};

// The kinds of skill gained from the partners signed so far.
class Pop_ServiceSkillList : public PopBase {
  COMPONENT(Pop_ServiceSkillList, PopBase, m_TV_Skill, m_KVTxt_Title, m_Tran_Empty, m_UIBtn_Close)

 public:
  static Ref<Pop_ServiceSkillList> Open();

  void Init(const OpenData& data) override;
  void OnOpen(const OpenData& data) override;
  void RefreshUI(const OpenData& data = {}) override;

 private:
  Ref<TableView> m_TV_Skill;
  Ref<KVText> m_KVTxt_Title;
  Ref<Node> m_Tran_Empty;
  Ref<UIButton> m_UIBtn_Close;
  std::vector<Shared<ServiceSkillTypeCfgsItem>> m_ServiceSkillTypeL;
};
