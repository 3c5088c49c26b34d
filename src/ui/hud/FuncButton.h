#pragma once

#include "core/GameBase.h"
#include "engine/templates/Template.h"
#include "engine/tween/Tween.h"
#include "ui/hud/FlyIn.h"
#include "ui/screens/ScreenPart.h"

class CustomImageText;
class KVImage;
class KVText;
class UIButton;

// What every button of the HUD does. `_Button` defaults to the UIButton on the same node.
class BaseFuncButton : public GameBase, public ScreenPart {
  COMPONENT(BaseFuncButton, GameBase, _Button)

 public:
  // The tap action. It runs after the click sound, unless the first tutorial blocks the HUD.
  virtual void OnClickButton() = 0;
  virtual void OnClickSound();
  virtual void OnDownButton() {}
  virtual void OnUpButton() {}
  // Where fly-ins land.
  virtual Ref<Node> GetMoveTarget() const { return node(); }
  void ClickButton();

  // True while the first tutorial teaches handing out leaflets: then the HUD buttons of every window refuse taps.
  // The street's window fills it in when the program loads.
  static inline bool (*isGuideTouchClosed)() = nullptr;

  // A tracked sequence is completed at once when the button is disabled. One that has ended drops out by itself.
  void AddSeq(const Tween& sequence);
  void RemoveSeq(const Tween& sequence) { std::erase(seqL, sequence); }
  Vector3 _MoveTargetLocalScaleBase() const { return m_RestScale; }

  // An override calls `Base::` first.
  void OnFirstFrame() override { m_RestScale = GetMoveTarget()->LocalScale(); }
  void OnEnabled() override;
  void OnDisabled() override;
  void OnPauseToggle() override {}
  std::string templeteName() const override { return "FBtnUI"; }

  OptionalRef<UIButton> _Button;

 protected:
  Template GetFlyTemplate(const std::string& name);

 private:
  std::vector<Tween> seqL;
  std::map<std::string, Template> m_FlyObjDic;
  Vector3 m_RestScale{1};
};

// A HUD button, of which one at a time is live: `class FBtn_Gift : public FuncButton<FBtn_Gift>` with
// `COMPONENT(FBtn_Gift, FuncButton<FBtn_Gift>, fields...)`.
template <class T>
class FuncButton : public BaseFuncButton {
 public:
  // Empty while no window shows such a button.
  static Ref<T> Instance() { return s_Instance.template As<T>(); }

  void OnClickButton() override {}
  void OnEnabled() override {
    s_Instance = this;
    BaseFuncButton::OnEnabled();
  }
  void OnDisabled() override {
    if (s_Instance == this) s_Instance = nullptr;
    BaseFuncButton::OnDisabled();
  }

  // Shows the effect at a world position and flies its icons into the button. The callback runs whatever happens.
  void FlyCollectFx(int64_t count, Vector3 start, const std::string& templateName, const std::string& clipName,
                    Action<> callback = {}) {
    kFlyIn.Collect(GetFlyTemplate(templateName), count, start, clipName, std::move(callback));
  }
  // The same with the goods' own icon.
  static void FlyCollectFx_Static(int64_t count, Vector3 start, const std::string& goodsId,
                                  const std::string& templateName, const std::string& clipName,
                                  Action<> callback = {}) {
    kFlyIn.Collect(LoadAsset<Template>(ABNames::ui, templateName), count, start, clipName, std::move(callback),
                   goodsId);
  }
  static void AnimOverMoveToWithEff(float delay, const Ref<FlyToUINeedCloneChildItem>& effect, Action<> callback) {
    kFlyIn.FlyIconsAfter(delay, effect, std::move(callback));
  }
  static Tween MoveTo(const Ref<Node>& object) { return kFlyIn.Move(object); }
  static void MoveToWithEffect(const Ref<Node>& object, const Action<>& callback) {
    kFlyIn.MoveAndPulse(object, callback);
  }

 private:
  static inline Ref<BaseFuncButton> s_Instance;
  static constexpr FlyIn kFlyIn{&s_Instance};
};
