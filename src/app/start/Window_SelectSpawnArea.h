#pragma once

#include "ui/screens/SolBase.h"
#include "ui/screens/WindowBase.h"

class Animator;
class InputField;
class Window_SelectSpawnArea;

// A region on offer, as the window's template gives it.
struct SpawnAreaInfo {
  std::string m_AreaID;
  Vector3 m_TargetRotation;  // Of the earth, so that the region is on top.
  Ref<Node> m_Build;
  FIELDS(m_AreaID, m_TargetRotation, m_Build)
};

// The button of one region.
class Sol_AreaSelect : public SolBase {
  COMPONENT(Sol_AreaSelect, SolBase, m_Tran_Select, m_KVTxt_Area, m_KVImg_Lock, m_Btn)

 public:
  void Init(const Ref<Window_SelectSpawnArea>& window, const Shared<SpawnAreaInfo>& info);
  void RefreshUI();

 private:
  void OnBtnClick();

  Ref<Node> m_Tran_Select;
  Ref<KVText> m_KVTxt_Area;
  Ref<KVImage> m_KVImg_Lock;
  Ref<UIButton> m_Btn;
  Ref<Window_SelectSpawnArea> m_Window;
  Shared<SpawnAreaInfo> m_Info;
};

// Where a new player chooses the agency's home region and its name.
class Window_SelectSpawnArea : public WindowBase {
  COMPONENT(Window_SelectSpawnArea, WindowBase, m_SpawnAreaInfos, m_SpawnAreaLimitL, m_DialogAnim, m_Tran_BuildContent,
            m_Tran_Earth, m_KVTxt_AreaDes, m_Sol_AreaSelect, m_Inpt_Named, m_KVTxt_NameSuffix, m_KVTxt_NameRule,
            m_UIBtn_RandomName, m_UIBtn_MakeSure)

 public:
  static Ref<Window_SelectSpawnArea> Open();
  // The longest beginning of the text that fits; a Chinese character counts twice.
  static std::string CutStr(int maxWidth, const std::string& text);

  // Ends once region and name are confirmed.
  Routine Complete();

  void Init(const OpenData& data) override;
  void OnOpen(const OpenData& data) override;
  void RefreshUI(const OpenData& data = {}) override;
  void OnRecycled() override;

  void SetCurSelectSpawnAreaInfo(const Shared<SpawnAreaInfo>& info);
  bool CheckSpawnAreaIsLimit(const std::string& areaId) const;

  std::vector<std::string> m_SpawnAreaLimitL;  // The regions that are locked.
  Shared<SpawnAreaInfo> m_CurSelectSpawnAreaInfo;
  Ref<Animator> m_DialogAnim;

 private:
  void RefreshEarthBgUI();
  void ShowSelectedBuilding();
  void RefreshAreaDesUI();
  void RefreshSelectAreaAndNamedUI();
  void OnUIBtn_RandomNameClick();
  void OnInpt_NameEndEdit(const std::string& text);
  // Tells the rule for names while the player types, and what the name as typed breaks of it.
  void ShowNameRule(const std::string& text);
  void OnUIBtn_MakeSureClick();
  // Tells the player what is wrong with a name that it refuses.
  bool CheckName(const std::string& name) const;
  void AskToFound(const std::string& areaId, const std::string& regionName);

  std::vector<Shared<SpawnAreaInfo>> m_SpawnAreaInfos;
  Ref<Node> m_Tran_BuildContent, m_Tran_Earth;
  Ref<KVText> m_KVTxt_AreaDes, m_KVTxt_NameSuffix, m_KVTxt_NameRule;
  Ref<Sol_AreaSelect> m_Sol_AreaSelect;
  Ref<InputField> m_Inpt_Named;
  Ref<UIButton> m_UIBtn_RandomName, m_UIBtn_MakeSure;

  std::string m_CurNamed;
  std::vector<Ref<Sol_AreaSelect>> m_SolAreaSelectL;
  bool m_IsClose = false;
};
