#pragma once

#include "hall/screens/LevelUpPanel.h"
#include "ui/screens/PopBase.h"

class Slider;
struct OnCommonStringArgs;
struct ViewEquipCfgsItem;

// One facility: what it does, what its next level needs, and the ways to buy that level or hurry its delivery.
class Pop_ViewEquipDetails : public PopBase {
  COMPONENT(Pop_ViewEquipDetails, PopBase, m_KVTxt_Title, m_KVImg_Icon, m_Sld_LookStage, m_KVTxt_Name, m_KVTxt_Lv,
            m_Tran_Lv, m_KVTxt_Des, m_KVTxt_UnlockDes, m_Panel, m_Tran_BuyOrUpLv, m_PriceBtn_BuyOrUpLv)

 public:
  // Takes a Common_StringArgs with the facility's id.
  static Ref<Pop_ViewEquipDetails> Open(const OpenData& data = {});

  Ref<Pop_ViewEquipDetails> SetOnCloseCall(Action<> action);
  // The facility shown.
  const std::string& equipId() const { return m_EquipId; }

  void Init(const OpenData& data) override;
  void OnOpen(const OpenData& data) override;
  void RefreshUI(const OpenData& data = {}) override;
  void OnClosed() override;
  void OnRecycled() override;

  Ref<Node> m_Tran_BuyOrUpLv;
  Ref<PriceBtnTpl> m_PriceBtn_BuyOrUpLv;

 private:
  void ReadSavedData();
  std::optional<LevelOffer> offer() const { return LevelOffer::Of(m_NextLvCfg); }
  void OnDeliveryChanged(const OnCommonStringArgs& facility);

  void DrawHeader();
  void DrawLookStage(const HallEquipLV& look);
  Routine CountDownDelivery();

  void Buy();
  void OfferTopUp();
  void BuyWithTopUp();
  void SkipDelivery();
  void LevelUp(const Ref<Node>& button);
  void ShowResult();
  void LeaveAfterJump(const std::string& shownId);

  Ref<KVText> m_KVTxt_Title, m_KVTxt_Name, m_KVTxt_Lv, m_KVTxt_Des, m_KVTxt_UnlockDes;
  Ref<KVImage> m_KVImg_Icon;
  Ref<Slider> m_Sld_LookStage;
  Ref<Node> m_Tran_Lv;
  Ref<LevelUpPanel> m_Panel;

  std::string m_EquipId;
  Shared<ViewEquipCfgsItem> m_Cfg;
  int64_t m_Lv = 0;
  Shared<HallEquipLV> m_LvCfg, m_NextLvCfg;  // None before it is bought; none at the top level.
  bool m_IsInDeliver = false;
  Action<> m_OnClose;
};
