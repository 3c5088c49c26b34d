#pragma once

#include "ui/screens/PopBase.h"

class DisplayTargetChildSwitchTool;
struct ConfigDownState;

// Development builds: offers the server's newer tables, shows their download and reloads them.
class Pop_NewConfig : public PopBase {
  COMPONENT(Pop_NewConfig, PopBase, _Text, _Display, m_text)
  METHODS(Btn_Down, Btn_ReTry, Btn_DownSuc)

 public:
  static Ref<Pop_NewConfig> Open();

  void OnOpen(const OpenData& data) override;

  void Btn_Down();
  void Btn_ReTry();
  void Btn_DownSuc();
  void DownState(const ConfigDownState& state);

 private:
  // In the order of the template's children.
  enum class Page { Offer, Success, Failure, Downloading };

  void Show(Page page);
  void Download();
  Routine IUpdatePar();
  Routine ReloadTables();

  Ref<CustomImageText> _Text;
  Ref<DisplayTargetChildSwitchTool> _Display;
  Ref<KVText> m_text;
};
