#pragma once

#include "ui/screens/PopBase.h"

// A warning with a confirm (left) and a cancel (right) answer; either one closes it. The setters draw at once.
class Pop_Warning : public PopBase {
  COMPONENT(Pop_Warning, PopBase, ImgTxt_Des, UIBtn_Cancel, KVTxt_Cancel, UIBtn_Confirm, KVTxt_Confirm)
  METHODS(OnCloseAnimEnd)

 public:
  static Ref<Pop_Warning> Open();

  // The message is a finished text, the labels are keys.
  Pop_Warning& SetDes(const std::string& message);
  Pop_Warning& SetLeftBtnDes(const std::string& key);
  Pop_Warning& SetRightBtnDes(const std::string& key);
  Pop_Warning& SetLeftBtnClick(Action<> action);
  Pop_Warning& SetRightBtnClick(Action<> action);
  Pop_Warning& SetOnCloseCallBack(Action<> action);

  void Init(const OpenData& data) override;
  void OnClosed() override;
  void OnCloseAnimEnd() { Close(); }

 private:
  void Answer(const Action<>& action);

  Ref<CustomImageText> ImgTxt_Des;
  Ref<UIButton> UIBtn_Cancel, UIBtn_Confirm;
  Ref<KVText> KVTxt_Cancel, KVTxt_Confirm;
  Action<> onLeftClick, onRightClick, onCloseClick;
  bool m_IsAnswered = false;
};
