#pragma once

#include "ui/hud/FuncButton.h"

class CustomerNode;
struct OnGeneralArgs;

// Shows the face of the visitor with an offer while the player looks elsewhere, and leads there.
class FBtn_BuffSpcu : public FuncButton<FBtn_BuffSpcu> {
  COMPONENT(FBtn_BuffSpcu, FuncButton<FBtn_BuffSpcu>, m_KVImg_CusIcon)

 public:
  void OnCreated() override;
  void OnClickButton() override;
  void SetBtnShowStatus(bool show) { node()->SetActive(show); }

 private:
  void RefreshUI();
  void OnSpcuCusInSceneArgs(const OnGeneralArgs&) { RefreshUI(); }

  Ref<KVImage> m_KVImg_CusIcon;
};

// The same for the troublemaker. For the poacher it also counts the customers lost.
class FBtn_DebuffSpcu : public FuncButton<FBtn_DebuffSpcu> {
  COMPONENT(FBtn_DebuffSpcu, FuncButton<FBtn_DebuffSpcu>, m_KVImg_CusIcon, m_NumText, m_CardObj)

 public:
  void OnCreated() override;
  void OnClickButton() override;
  void RefreshUI();
  void SetBtnShowStatus(bool show, const std::string& cfgId);

 private:
  void ShowIcon(const std::string& roleId);
  void OnSpcuCusInSceneArgs(const OnGeneralArgs&) { RefreshUI(); }
  void OnBehav6RecruitCustomer(const OnGeneralArgs&) { RefreshUI(); }

  Ref<KVImage> m_KVImg_CusIcon;
  Ref<KVText> m_NumText;
  Ref<Node> m_CardObj;
};
