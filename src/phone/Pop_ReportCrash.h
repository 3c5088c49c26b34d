#pragma once

#include "ui/screens/PopBase.h"

// The support popup: version, device id and the log. Nothing is ever uploaded.
class Pop_ReportCrash : public PopBase {
  COMPONENT(Pop_ReportCrash, PopBase, UIBtn_LogViewer, UIBtn_Upload, UIBtn_Uid, KVTxt_Uid, UIBtn_Close, _VerText)
  METHODS(Btn_OpenLog)

 public:
  static Ref<Pop_ReportCrash> Open();

  void Init(const OpenData& data) override;
  void RefreshUI(const OpenData& data = {}) override;
  // Every fifth call flips the switch that writes information lines in a release build.
  void Btn_OpenLog();

 private:
  Ref<UIButton> UIBtn_LogViewer, UIBtn_Upload, UIBtn_Uid, UIBtn_Close;
  Ref<KVText> KVTxt_Uid, _VerText;
  int touchCount = 0;
};
