/*
 * Declares a popup that is set up by chained setters, drawn by a refresh and answered by one
 * button.
 */
#pragma once

#include "ui/screens/PopBase.h"

// A notice with one button, which only calls back. Call RefreshUI after the setters.
class Pop_CommonWarning : public PopBase {
  COMPONENT(Pop_CommonWarning, PopBase, Tran_CommonWarning, KVTxt_Title, KVTxt_Content, UIBtn_Tips, KVTxt_Tips)

 public:
  // Empty before PopMgr::Init has run, so setters can be chained onto it only after that.
  static Ref<Pop_CommonWarning> Open();
  static Ref<Pop_CommonWarning> OpenNewVersion();

  Pop_CommonWarning& SetTitle(const std::string& text);
  Pop_CommonWarning& SetTip(const std::string& text);
  Pop_CommonWarning& SetBtnTxt(const std::string& text);
  Pop_CommonWarning& SetBtnClickAction(Action<Ref<Pop_CommonWarning>> onClick);

  void Init(const OpenData& data) override;
  // The data goes unread; what is drawn comes from the stored texts alone.
  void RefreshUI(const OpenData& data = {}) override;

 private:
  Ref<Node> Tran_CommonWarning;
  Ref<KVText> KVTxt_Title, KVTxt_Content, KVTxt_Tips;
  Ref<UIButton> UIBtn_Tips;
  std::string title, tip, btnTxt;
  Action<Ref<Pop_CommonWarning>> action;
};
