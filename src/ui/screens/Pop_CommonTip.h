#pragma once

#include "ui/screens/PopBase.h"

// A question with up to three answers: confirm, cancel, watch an ad. A button shows only when it has a callback, and
// only that callback can close the dialog. The setters take keys or finished texts and draw nothing:
//
//   Pop_CommonTip::Open()->SetContent(key).SetAgreenButtonTxt(yes).SetAgreenAction(onYes).RefreshUI();
class Pop_CommonTip : public PopBase {
  COMPONENT(Pop_CommonTip, PopBase, m_Tran_CommonTip, m_KVTxt_Title, m_KVTxt_Content, m_Tran_Button, m_UIBtn_Cancel,
            m_KVTxt_Cancel, m_KVTxt_CancelDown, m_UIBtn_Agreen, m_KVTxt_Agreen, m_Tran_AD, m_UIBtn_AD, m_KVTxt_AD,
            m_Tran_ADDownImgTxt, m_ImgTxt_ADBtnDown)

 public:
  using Answer = Action<Ref<Pop_CommonTip>>;

  static Ref<Pop_CommonTip> Open();
  static Ref<Pop_CommonTip> OpenNewVersion();
  // An answer that does nothing but close the dialog.
  static void Dismiss(Ref<Pop_CommonTip> dialog) { dialog->Close(); }

  Pop_CommonTip& SetTitle(std::string text) { return Set(m_Setup.titleTxt, std::move(text)); }
  Pop_CommonTip& SetContent(std::string text) { return Set(m_Setup.contentTxt, std::move(text)); }
  Pop_CommonTip& SetAgreenButtonTxt(std::string text) { return Set(m_Setup.agreenTxt, std::move(text)); }
  Pop_CommonTip& SetCancelButtonTxt(std::string text) { return Set(m_Setup.cancelTxt, std::move(text)); }
  Pop_CommonTip& SetCancelButtonDownTxt(std::string text) { return Set(m_Setup.cancelBtnDownTxt, std::move(text)); }
  Pop_CommonTip& SetAgreenAction(Answer answer) { return Set(m_Setup.onAgreen, std::move(answer)); }
  Pop_CommonTip& SetCancelAction(Answer answer) { return Set(m_Setup.onCancel, std::move(answer)); }
  Pop_CommonTip& SetADBtn(Answer answer, std::string label, std::string secondLine = "");

  void Init(const OpenData& data) override;
  void OnOpen(const OpenData& data) override;
  void RefreshUI(const OpenData& data = {}) override;

  Ref<UIButton> m_UIBtn_Cancel, m_UIBtn_Agreen, m_UIBtn_AD;

 private:
  struct Setup {
    std::string titleTxt, contentTxt, cancelTxt, cancelBtnDownTxt, agreenTxt, adBtnTxt, adBtnDownTxt;
    Answer onCancel, onAgreen, onAdBtn;
  };

  template <class T>
  Pop_CommonTip& Set(T& field, T value) {
    field = std::move(value);
    return *this;
  }

  Ref<Node> m_Tran_CommonTip, m_Tran_Button, m_Tran_AD, m_Tran_ADDownImgTxt;
  Ref<KVText> m_KVTxt_Title, m_KVTxt_Content, m_KVTxt_Cancel, m_KVTxt_CancelDown, m_KVTxt_Agreen, m_KVTxt_AD;
  Ref<CustomImageText> m_ImgTxt_ADBtnDown;
  Setup m_Setup;
};
