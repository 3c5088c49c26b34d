#pragma once

#include "ui/screens/WindowBase.h"

class Animator;

// The five-page comic that a new player sees once. A tap finishes the running page, or turns to the next.
class Window_Comics : public WindowBase {
  COMPONENT(Window_Comics, WindowBase, UIBtn_Next, UIBtn_Skip, Tran_Tips, anim)
  METHODS(OnPerAnimOver)

 public:
  static constexpr int kPageCount = 5;

  static Ref<Window_Comics> Open();
  static bool WasSeen();

  // Ends once the player has left the comic; the window stays a moment longer.
  Routine Complete();

  void Init(const OpenData& data) override;
  void OnOpen(const OpenData& data) override;
  void RefreshUI(const OpenData& data = {}) override;
  void OnClosed() override;
  // The end event of every page.
  void OnPerAnimOver();

  int index = 0;  // The first page that has not ended.

 private:
  void OnUIBtn_NextClick();
  void OnUIBtn_SkipClick();

  Ref<UIButton> UIBtn_Next, UIBtn_Skip;
  Ref<Node> Tran_Tips;
  Ref<Animator> anim;
  bool isClose = false;
};
